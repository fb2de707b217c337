// Writing a record: the head and note bytes of a saved entry, the status an order category
// writes back, a write that fails, the program's own write as no foreign change, and the
// append to another category.

#include <string>

#include "entry_list_fixture.h"
#include "platform/files/faulty_file_system.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;
using platform::forms::TMsgButtons;
using platform::forms::TMsgResult;

// A note of exactly `bytes` bytes as the note editor gives it: lines of at most 98 letters,
// each followed by CR LF.
std::string NoteOf(std::size_t bytes) {
    std::string note;
    // Each pass adds 98 letters and CR LF, 100 bytes in all, with the next letter of the alphabet,
    // and stops when fewer than 100 bytes are left. For 1594 that is 15 lines and a rest of 94.
    for (char c = 'a'; note.size() + 100 <= bytes; ++c) note += std::string(98, c) + "\r\n";
    // The rest becomes a last line that includes its own CR LF: 94 bytes give 92 times "z" and the
    // line end. The rest must be at least 2, because the count is unsigned.
    return note + std::string(bytes - note.size() - 2, 'z') + "\r\n";
}

TEST_F(EntryListTest, FiveLetterArticleIsFollowedByBlanks) {
    StartOn(true, {Entry("Hammer", "1", "2", "Meier", "Alt")});
    Select(0);
    Change(*Haupt().Edit1, "Hebel");
    // The article starts at byte 4, after the status and three blanks, and takes 30 bytes. The new
    // name is one letter shorter than "Hammer", so an old letter left behind would show among the
    // 25 blanks.
    EXPECT_EQ(Head(0).substr(4, 30), "Hebel" + std::string(25, ' '));
    EXPECT_EQ(Record(0), RecordBytes(Entry("Hebel", "1", "2", "Meier", "Alt")));
}

TEST_F(EntryListTest, NoteIsStoredUpToItsFieldLength) {
    struct Case {
        const char* name;
        std::string memo;
        std::string stored;  // the note bytes the field holds, before its NUL if it has one
    };
    // A last line without a line end gets one, but an empty note stays empty. A note of 1595 bytes
    // fills the field and has no NUL; with 1596 the final LF is lost and the stored note ends with
    // CR.
    const Case cases[] = {
        {"empty", "", ""},
        {"three letters without Return", "abc", "abc\r\n"},
        {"1594 bytes", NoteOf(1594), NoteOf(1594)},
        {"1595 bytes", NoteOf(1595), NoteOf(1595)},
        {"1596 bytes, cut between CR and LF", NoteOf(1596), NoteOf(1596).substr(0, 1595)},
        {"a line of 300 letters is stored as lines of 255 and 45", std::string(300, 'a') + "\r\nb",
         std::string(255, 'a') + "\r\n" + std::string(45, 'a') + "\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh file whose first note is "alt", so the empty case shows
        // that the old text is cleared. The second record is there to be selected later, which
        // makes the program load the first one again.
        StartOn(false, RecordBytes(Entry("Hammer"), "alt\r\n") + RecordBytes(Entry("Zange")));
        Select(0);
        Change(*Haupt().Memo1, c.memo);

        // The note field follows the head directly within the record.
        const std::string field = Record(0).substr(KopfLaenge, NotizLaenge);
        EXPECT_EQ(field.substr(0, c.stored.size()), c.stored);
        if (c.stored.size() < NotizLaenge) {
            EXPECT_EQ(field[c.stored.size()], '\0');
        }
        // The end mark after the note field is still in place, so a note that is too long does not
        // run over it.
        EXPECT_EQ(Record(0).back(), '@');
        // Read back from the file.
        Select(1);
        Select(0);
        EXPECT_EQ(Haupt().Memo1->Text(), c.stored);
    }
}

TEST_F(EntryListTest, StatusFourIsWrittenBackAsZeroInAnOrderCategory) {
    StartOn(true, {Entry("Hammer", "4")});
    Select(0);
    // Only the article is changed; the status is rewritten along with the rest of the record.
    Change(*Haupt().Edit1, "Zange");
    EXPECT_EQ(Head(0)[0], '0');
    EXPECT_EQ(List().ImageAt(0), 0);
}

TEST_F(EntryListTest, OwnWriteIsNoForeignChange) {
    StartOn(true, {Entry("Hammer")});
    Select(0);
    Change(*Haupt().Edit1, "Zange");
    // The stamp the program remembers must equal the file's after its own write, otherwise the
    // next comparison would take that write for another workstation's.
    EXPECT_EQ(U().Datenbank.DataFileAge(), disk.Stamp(Path(kData)));
}

TEST_F(EntryListTest, FailedWriteIsReportedAndTheFileShown) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing; the file
        // system to arm is passed in.
        void (*arm)(FaultyFileSystem&);
        // False for the short write, since part of the record may have reached the file by then.
        bool fileUnchanged;
    };
    const Case cases[] = {
        {"write", [](FaultyFileSystem& f) { f.FailNext(FaultyFileSystem::Op::Write, kData); }, true},
        {"short", [](FaultyFileSystem& f) { f.ShortWriteNext(10, kData); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the program is built, because its file system is chosen there.
        onFaultyDisk = true;
        const std::string bytes = RecordBytes(Entry("Hammer", "1", "2", "Meier"), "Notiz\r\n");
        StartOn(true, bytes);
        Select(0);
        // Boxes are counted from here, so those of an earlier pass do not matter.
        const std::size_t boxes = backend.Boxes().size();
        // Armed right before the change, so that the fault meets the write of this record.
        c.arm(faults);
        user->answerNext(TMsgResult::Ok);
        Change(*Haupt().Edit1, "Zange");

        ASSERT_EQ(backend.Boxes().size(), boxes + 1);
        EXPECT_EQ(backend.Boxes().back().text, "Der Eintrag konnte nicht gespeichert werden !");
        EXPECT_EQ(backend.Boxes().back().title, "Fehler");
        EXPECT_EQ(backend.Boxes().back().buttons, TMsgButtons::Ok);
        EXPECT_FALSE(U().Datenbank.RecordEditOpen());
        if (c.fileUnchanged) {
            EXPECT_EQ(ReadFile(kData), bytes);
        }
        // The list and the editors show what the file holds.
        const std::string kopf = KopfText(Head(0));
        // The expected line is worked out from the file's present bytes, not from constants, so
        // the same checks hold for the untouched and the partly written record.
        EXPECT_EQ(List().Items()[0], ListZeile(KopfFelder(kopf), true));
        EXPECT_EQ(List().ItemIndex(), 0);
        EXPECT_EQ(Haupt().Memo1->Text(), NotizText(Record(0).substr(KopfLaenge)));
        // Even after the failure the remembered stamp is that of the file, so what is on disk does
        // not count as a foreign change.
        EXPECT_EQ(U().Datenbank.DataFileAge(), disk.Stamp(Path(kData)));
    }
}

TEST_F(EntryListTest, AppendWritesAFreshCopyAtTheTargetsEnd) {
    const std::string target = RecordBytes(Entry("Bohrer")) + RecordBytes(Entry("Feile"));
    WriteFile("MQQ1.MQT", target);
    TSatzPuffer satz = Entry("Zange", "2", "3", "Meier", "Alt");
    satz.DatumBestellt = "02.12.2026";
    satz.DatumGeliefert = "03.12.2026";
    WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}, {"Lager", true}}));
    WriteFile(kData, RecordBytes(satz));
    Start();
    Select(0);
    // Kept to show that the append leaves the entry's own file alone.
    const auto age = U().Datenbank.DataFileAge();

    user->run([&] {
        // The target file is named and append mode switched on before the append begins; only then
        // does saving go to the target instead of the entry's own file. The mode is switched off
        // afterwards so that a later save goes to the own file again.
        U().TargetDatenbank.SetFile(1, Path("MQQ1.MQT"), Path("Temp1.TMP"));
        U().AppendMode = true;
        U().TargetDatenbank.BeginAppend();
        Haupt().Speichern();
        U().AppendMode = false;
    });

    const std::string written = ReadFile("MQQ1.MQT");
    ASSERT_EQ(written.size(), 3u * SatzLaenge);
    // The records already in the target stay as they were, and the new one comes third.
    EXPECT_EQ(written.substr(0, 2 * SatzLaenge), target);
    EXPECT_EQ(written.substr(2 * SatzLaenge, KopfLaenge),
              KopfBytes(Entry("Zange", "0", "3", "Meier", "Alt")));
    // The entry on screen keeps its own status and dates.
    EXPECT_EQ(U().SatzPuffer.Status, "2");
    // Only the written copy starts over with status "0" and without the later dates.
    EXPECT_EQ(U().SatzPuffer.DatumGeliefert, "03.12.2026");
    EXPECT_EQ(U().Datenbank.DataFileAge(), age);
    EXPECT_EQ(ReadFile(kData), RecordBytes(satz));
}

}  // namespace
}  // namespace quillox::testing
