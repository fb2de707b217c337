// The entry list and the entry editors: the lines and pictures of a category, the entry shown
// in the editors, the window caption, damaged data files, renewing a line, and the
// supplier-change rule.

#include <string>
#include <vector>

#include "entry_list_fixture.h"
#include "platform/files/faulty_file_system.h"

namespace quillox::testing {
namespace {

using platform::files::FaultyFileSystem;
using platform::forms::TControl;
using platform::forms::TCustomEdit;

// Builds the list line expected for an order entry: 30 + 1 + 4 + 1 + 25 = 61 characters, with the
// blanks between the columns counted. Empty arguments still take their full width, so an entry
// without quantity and customer is compared with trailing blanks included.
std::string OrderLine(const std::string& artikel, const std::string& menge,
                      const std::string& kunde) {
    return AufBreite(artikel, 30) + " " + AufBreite(menge, 4) + " " + AufBreite(kunde, 25);
}

// --- lines and pictures ---

TEST_F(EntryListTest, LinesShowTheHeadColumnsOfTheCategoryKind) {
    struct Case {
        bool bestell;
        std::vector<std::string> lines;
        std::vector<int> icons;
    };
    // Both kinds get the same two entries. The order category takes the picture from the status,
    // "0" and "1" giving 0 and 1; the notes category shows picture 4 for both and only the 30
    // characters of the article.
    const Case cases[] = {
        {true, {OrderLine("Hammer", "2", "Meier"), OrderLine("Zange", "10", "Schulze")}, {0, 1}},
        {false, {AufBreite("Hammer", 30), AufBreite("Zange", 30)}, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestell ? "order category" : "notes category");
        StartOn(c.bestell, {Entry("Hammer", "0", "2", "Meier"), Entry("Zange", "1", "10", "Schulze")});
        ASSERT_EQ(List().Items().Count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(List().Items()[i], c.lines[i]);
            EXPECT_EQ(List().Items()[i].size(), c.bestell ? 61u : 30u);
            EXPECT_EQ(List().ImageAt(i), c.icons[i]);
        }
    }
}

TEST_F(EntryListTest, StatusDigitGivesPictureAndSelectionInAnOrderCategory) {
    struct Case {
        const char* status;
        int icon;
        const char* shownStatus;
    };
    // Statuses "0" to "3" are their own picture number and anything else falls back to picture 0.
    // Only "4" is also turned into "0" in the record buffer; "7" and "x" stay there as they were
    // stored, so picture and buffer have to be checked separately.
    const Case cases[] = {{"0", 0, "0"}, {"1", 1, "1"}, {"2", 2, "2"}, {"3", 3, "3"},
                          {"4", 0, "0"}, {"7", 0, "7"}, {"x", 0, "x"}};
    std::vector<TSatzPuffer> entries;
    for (const Case& c : cases) entries.push_back(Entry("Hammer", c.status));
    StartOn(true, entries);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].status);
        Select(i);
        EXPECT_EQ(List().ImageAt(i), cases[i].icon);
        // The radio group follows the picture number and not the raw status: "7" selects button 0
        // although the buffer still says "7".
        EXPECT_EQ(Haupt().RadioGroup1->ItemIndex(), cases[i].icon);
        EXPECT_EQ(U().SatzPuffer.Status, cases[i].shownStatus);
    }
}

// --- the entry in the editors ---

TEST_F(EntryListTest, SelectedEntryFillsTheEditors) {
    // The leading blanks of "  Hammer" and " Alt" tell trimmed from untrimmed text. The last
    // field, the fourth date, is left empty to show what an unset date looks like once it has been
    // through the file.
    TSatzPuffer satz{"2",          "Res",        "  Hammer", "12", "Meier", " Alt",
                     "01.12.2026", "02.12.2026", "03.12.2026", ""};
    // The entry under test is the second record, so a read from the wrong offset would show
    // "Zange".
    StartOn(true, RecordBytes(Entry("Zange")) + RecordBytes(satz, "Zeile 1\r\nZeile 2\r\n"));
    Select(1);
    THaupt& h = Haupt();
    EXPECT_EQ(h.Edit1->Text(), "Hammer");
    EXPECT_EQ(h.Edit3->Text(), "12");
    EXPECT_EQ(h.Edit2->Text(), "Meier");
    EXPECT_EQ(h.ComboBox1->Text(), "Alt");
    EXPECT_EQ(h.RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(h.Label6->Caption(), "01.12.2026");
    EXPECT_EQ(h.Label7->Caption(), "02.12.2026");
    EXPECT_EQ(h.Label3->Caption(), "03.12.2026");
    // An empty date is stored as ten blanks, and the label shows them untrimmed, unlike the edit
    // fields.
    EXPECT_EQ(h.Label5->Caption(), std::string(10, ' '));
    EXPECT_EQ(h.Memo1->Text(), "Zeile 1\r\nZeile 2\r\n");
    // The buffer keeps the stored text at full column width, leading blanks included; only the
    // editors get the trimmed text.
    EXPECT_EQ(U().SatzPuffer.Artikel, AufBreite("  Hammer", 30));
    EXPECT_EQ(U().SatzPuffer.Lieferant, AufBreite(" Alt", 25));
    EXPECT_EQ(U().TabEntryIndex[0], 1);
    // Filling the editors is no change of the entry.
    EXPECT_TRUE(U().EditorEventsOn);
    EXPECT_FALSE(U().Datenbank.EntryChanged());
}

TEST_F(EntryListTest, ChangeMadeElsewhereIsLoadedBeforeTheEntryIsShown) {
    StartOn(true, {Entry("Hammer"), Entry("Zange")});
    Select(0);
    // Another workstation saves entry 1 and appends an entry.
    const std::string bytes = RecordBytes(Entry("Hammer")) +
                              RecordBytes(Entry("Feile", "1"), "neu\r\n") +
                              RecordBytes(Entry("Bohrer"));
    // Written past the program, which still holds the two-entry list it loaded at the start.
    // Selecting a line is what makes it notice.
    WriteFile(kData, bytes);
    Select(1);
    ASSERT_EQ(List().Items().Count(), 3);
    EXPECT_EQ(List().Items()[1], OrderLine("Feile", "", ""));
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_EQ(Haupt().Edit1->Text(), "Feile");
    EXPECT_EQ(Haupt().Memo1->Text(), "neu\r\n");
    EXPECT_EQ(Haupt().Caption(), "MQ-Quillox  Bestellung 2 / 3");
    // The remembered age has to be that of the file just loaded, or the list would count as out of
    // date although it is current.
    EXPECT_EQ(U().Datenbank.DataFileAge(), disk.Stamp(Path(kData)));
}

// Another client of a network share saved the entry since this machine read the file: the
// record is read after what the machine kept of it was dropped.
TEST_F(EntryListTest, TheShownEntryIsReadAfterWhatThisMachineKeptOfItIsDropped) {
    onFaultyDisk = true;
    StartOn(true, {Entry("Hammer"), Entry("Zange")});
    bool dropped = false;
    bool droppedBeforeTheRead = false;
    faults.BeforeNext(FaultyFileSystem::Op::DropCache, kData, [&] { dropped = true; });
    // Copies the flag at the moment of the read. If the read came first, it would copy false, and
    // a later drop could not change the result.
    faults.BeforeNext(FaultyFileSystem::Op::Read, kData, [&] { droppedBeforeTheRead = dropped; });
    Select(1);
    EXPECT_EQ(Haupt().Edit1->Text(), "Zange");
    EXPECT_TRUE(droppedBeforeTheRead);
}

TEST_F(EntryListTest, CaptionNamesCategoryLineAndCount) {
    // Twelve equal entries make the count two digits long. The list index is zero-based and the
    // caption one-based, so index 2 reads "3 / 12".
    StartOn(true, std::vector<TSatzPuffer>(12, Entry("Hammer")));
    Select(2);
    EXPECT_EQ(Haupt().Caption(), "MQ-Quillox  Bestellung 3 / 12");
}

TEST_F(EntryListTest, CaptionOfAnEmptyCategoryEndsInZeroOfZero) {
    StartOn(true, "");
    // With no line to select, the focus leaves the list and comes back, so that the caption is
    // also checked after the list is entered while empty.
    user->focus(*Haupt().Edit1);
    user->focus(List());
    EXPECT_EQ(Haupt().Caption(), "MQ-Quillox  Bestellung 0 / 0");
    EXPECT_EQ(List().Items().Count(), 0);
}

TEST_F(EntryListTest, RecordThatCannotBeReadClearsTheEditors) {
    onFaultyDisk = true;
    StartOn(true, {Entry("Hammer", "2", "5", "Meier", "Alt"), Entry("Zange")});
    Select(0);
    // Makes sure the editors were filled first; otherwise the empty fields below would not show
    // that anything was cleared.
    ASSERT_EQ(Haupt().Edit1->Text(), "Hammer");
    // Set after the first selection, so that the failure hits an open made for the second entry.
    faults.FailNext(FaultyFileSystem::Op::Open, kData);
    Select(1);
    THaupt& h = Haupt();
    // The vector type is spelled out because the pointers have different classes, from which a
    // plain braced list could not deduce one element type.
    for (TCustomEdit* field : std::vector<TCustomEdit*>{h.Edit1, h.Edit2, h.Edit3, h.ComboBox1, h.Memo1}) {
        EXPECT_EQ(field->Text(), "") << field->Name();
    }
    EXPECT_EQ(h.Label6->Caption(), "");
    // The first entry had status 2, so 0 here means that the status was reset along with the
    // texts.
    EXPECT_EQ(h.RadioGroup1->ItemIndex(), 0);
    EXPECT_TRUE(U().EditorEventsOn);
    EXPECT_FALSE(U().Datenbank.EntryChanged());
}

// --- damaged data files ---

TEST_F(EntryListTest, DamagedFilesLoadAndLoseNothing) {
    std::string withNul = RecordBytes(Entry("Hammer", "1", "2", "Meier"));
    // The article starts at byte 4 of the record, so bytes 4 to 6 hold "Ham" and byte 7 is the
    // second "m".
    withNul[7] = '\0';  // the head as text ends after "Ham"
    const std::string two = RecordBytes(Entry("Hammer")) + RecordBytes(Entry("Zange", "2"));
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A started record counts as an entry, even with a single byte. Of the 40 bytes in the second
    // case, 4 come before the article, 30 are the article and 4 the quantity, which leaves 2 for
    // the customer: "Max" becomes "Ma".
    const Case cases[] = {
        {"one byte of a third record", two + "3", {OrderLine("Hammer", "", ""),
                                                    OrderLine("Zange", "", ""), OrderLine("", "", "")}},
        {"forty bytes of a third record", two + RecordBytes(Entry("Bohrer", "1", "25", "Max")).substr(0, 40),
         {OrderLine("Hammer", "", ""), OrderLine("Zange", "", ""), OrderLine("Bohrer", "25", "Ma")}},
        {"a head with a NUL", withNul + two, {OrderLine("Ham", "", ""), OrderLine("Hammer", "", ""),
                                              OrderLine("Zange", "", "")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(true, c.bytes);
        ASSERT_EQ(List().Items().Count(), static_cast<int>(c.lines.size()));
        for (int i = 0; i < List().Items().Count(); ++i) {
            EXPECT_EQ(List().Items()[i], c.lines[i]);
            Select(i);
        }
        // Loading the file and selecting every line must not repair, pad or cut it.
        EXPECT_EQ(ReadFile(kData), c.bytes);

        // Saving the second entry leaves every other byte of the file as it was.
        Select(1);
        Change(*Haupt().Edit1, "Feile");
        const std::string after = ReadFile(kData);
        // An equal size means that the incomplete third record was neither filled up nor dropped
        // by the save.
        ASSERT_EQ(after.size(), c.bytes.size());
        EXPECT_EQ(after.substr(0, SatzLaenge), c.bytes.substr(0, SatzLaenge));
        // Each case has more than two full records, so the start position lies within the string
        // and substr does not throw.
        EXPECT_EQ(after.substr(std::size_t{2} * SatzLaenge), c.bytes.substr(std::size_t{2} * SatzLaenge));
        EXPECT_EQ(KopfFeld(KopfText(Head(1)), FeldArtikel), AufBreite("Feile", 30));
    }
}

TEST_F(EntryListTest, IncompleteRecordShowsOnlyTheBytesTheFileHas) {
    StartOn(true, RecordBytes(Entry("Hammer")) +
                      RecordBytes(Entry("Bohrer", "1", "25", "Max")).substr(0, 40));
    Select(1);
    EXPECT_EQ(Haupt().Edit1->Text(), "Bohrer");
    EXPECT_EQ(Haupt().Edit2->Text(), "Ma");
    EXPECT_EQ(Haupt().ComboBox1->Text(), "");
    EXPECT_EQ(Haupt().Label6->Caption(), "");
    // The status is the first byte of the record, so it survives the cut at 40 bytes, while
    // supplier and dates lie behind it and stay empty.
    EXPECT_EQ(Haupt().RadioGroup1->ItemIndex(), 1);
}

// The start's load cannot open the file in either of its two tries: a reload is left due, and
// the window's activation, the next check, finds the entries.
TEST_F(EntryListTest, DataFileThatCannotBeOpenedIsLoadedAtTheNextCheck) {
    onFaultyDisk = true;
    // The last argument picks which open fails, here the first and the second; later ones succeed.
    faults.FailNext(FaultyFileSystem::Op::Open, kData, 1);
    faults.FailNext(FaultyFileSystem::Op::Open, kData, 2);
    const std::string bytes = RecordBytes(Entry("Hammer")) + RecordBytes(Entry("Zange"));
    StartOn(true, bytes);
    // Both failures were used up, so the entries below come from a later open and not from a start
    // that met no fault.
    EXPECT_EQ(faults.Hits(), 2);
    EXPECT_EQ(List().Items().Count(), 2);
    // A file that could not be opened must not be taken for a missing one and replaced by an empty
    // one.
    EXPECT_EQ(ReadFile(kData), bytes);
}

TEST_F(EntryListTest, MissingDataFileIsCreatedEmpty) {
    // Only the settings file is written, so the category is known but has no data file when the
    // program starts.
    WriteFile("MQQLOX.INI", IniText({{"Bestellung", true}}));
    Start();
    EXPECT_TRUE(Exists(kData));
    EXPECT_EQ(ReadFile(kData), "");
    EXPECT_EQ(List().Items().Count(), 0);
}

// --- leaving an edit field ---

TEST_F(EntryListTest, EditedLineIsRenewedInPlace) {
    // The edited entry lies between two others, so a line added, removed or moved by the renewal
    // would show. Its status "4" gives picture 0, which must still hold afterwards.
    StartOn(true, {Entry("Hammer"), Entry("Zange", "4", "3", "Meier"), Entry("Bohrer")});
    Select(1);
    Change(*Haupt().Edit1, "Feile");
    ASSERT_EQ(List().Items().Count(), 3);
    EXPECT_EQ(List().Items()[0], OrderLine("Hammer", "", ""));
    EXPECT_EQ(List().Items()[1], OrderLine("Feile", "3", "Meier"));
    EXPECT_EQ(List().Items()[2], OrderLine("Bohrer", "", ""));
    EXPECT_EQ(List().ImageAt(1), 0);
    EXPECT_EQ(List().ItemIndex(), 1);
}

TEST_F(EntryListTest, LeavingAnUnchangedFieldWritesNothing) {
    const std::string bytes = RecordBytes(Entry("Hammer"));
    StartOn(true, bytes);
    Select(0);
    const auto stamp = disk.Stamp(Path(kData));
    THaupt& h = Haupt();
    for (TControl* field : std::vector<TControl*>{h.Edit1, h.ComboBox1, h.Memo1}) {
        user->focus(*field);
        user->focus(List());
        EXPECT_FALSE(U().Datenbank.RecordEditOpen()) << field->Name();
    }
    EXPECT_EQ(ReadFile(kData), bytes);
    // Writing the same bytes again would pass the comparison of the contents; the unchanged time
    // stamp rules that out too.
    EXPECT_EQ(disk.Stamp(Path(kData)), stamp);
}

// --- the supplier-change rule ---

TEST_F(EntryListTest, SupplierChangeOrdersTheEntryAnew) {
    const std::string blank(10, ' ');
    // Has to be the date the program under test takes as today, since the rule stores it as the
    // new order date.
    const std::string today = "24.12.2026";
    struct Case {
        const char* status;
        const char* statusAfter;
        std::string bestellt;
        std::string geliefert;
        std::string ausgeliefert;
        int icon;
    };
    // An entry not yet ordered, status 0, keeps its status and gets no date. From 1 upwards it
    // falls back to 1, ordered today, and the later dates are blanked: status 3 with three dates
    // ends as 1 with one date.
    const Case cases[] = {
        {"0", "0", blank, blank, blank, 0},
        {"1", "1", today, blank, blank, 1},
        {"2", "1", today, blank, blank, 1},
        {"3", "1", today, blank, blank, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const int digit = c.status[0] - '0';
        TSatzPuffer satz = Entry("Zange", c.status, "3", "Meier", "Alt");
        // The dates build up with the status, so status 2 has an order and a delivery date but no
        // third one.
        if (digit >= 1) satz.DatumBestellt = "02.12.2026";
        if (digit >= 2) satz.DatumGeliefert = "03.12.2026";
        if (digit >= 3) satz.DatumAusgeliefert = "04.12.2026";
        StartOn(true, {Entry("Hammer"), satz});
        Select(1);
        Change(*Haupt().ComboBox1, "Neu");

        // Read back from the file, so the rule is checked in what was stored and not only in the
        // window.
        const TSatzPuffer stored = KopfFelder(KopfText(Head(1)));
        EXPECT_EQ(stored.Status, c.statusAfter);
        EXPECT_EQ(stored.Lieferant, AufBreite("Neu", 25));
        EXPECT_EQ(stored.DatumBestellt, c.bestellt);
        EXPECT_EQ(stored.DatumGeliefert, c.geliefert);
        EXPECT_EQ(stored.DatumAusgeliefert, c.ausgeliefert);
        EXPECT_EQ(List().Items()[1], OrderLine("Zange", "3", "Meier"));
        EXPECT_EQ(List().ImageAt(1), c.icon);
        EXPECT_EQ(List().ItemIndex(), 1);
        EXPECT_EQ(Haupt().RadioGroup1->ItemIndex(), c.statusAfter[0] - '0');
        EXPECT_EQ(Haupt().Label7->Caption(), c.bestellt);
        // For status 2 and 3 the rule removes a delivery date and the label ends up empty. For 0
        // and 1 there was none, and the label still shows the ten blanks loaded from the record.
        EXPECT_EQ(Haupt().Label3->Caption(), digit >= 2 ? "" : c.geliefert);
        EXPECT_FALSE(U().Datenbank.RecordEditOpen());
    }
}

TEST_F(EntryListTest, SupplierChangedOnlyByBlanksIsNoChange) {
    TSatzPuffer satz = Entry("Zange", "2", "3", "Meier", "Alt");
    satz.DatumBestellt = "02.12.2026";
    satz.DatumGeliefert = "03.12.2026";
    StartOn(true, {satz});
    Select(0);
    // Suppliers are compared without the blanks around them. Counted as a change, this would set
    // status 1 and today's date.
    Change(*Haupt().ComboBox1, "  Alt  ");
    // Pads the expected fields to their stored widths, so that the whole head can be compared byte
    // for byte. The supplier is expected as "Alt" without the typed leading blanks.
    FelderAuffuellen(satz);
    EXPECT_EQ(Head(0), KopfBytes(satz));
    EXPECT_EQ(List().ImageAt(0), 2);
}

}  // namespace
}  // namespace quillox::testing

namespace quillox::testing {
namespace {

// A selection event for the line the editors show already reads nothing, not even a file that
// changed elsewhere; it only renews the remembered line, the caption and the search items.
TEST_F(EntryListTest, TheLineAlreadyShownIsNotReadAgain) {
    StartOn(true, {Entry("Hammer"), Entry("Zange")});
    Select(0);
    WriteFile(kData, RecordBytes(Entry("Feile")) + RecordBytes(Entry("Zange")));
    // Remembered line and caption are set to wrong values on purpose, so that the right ones
    // afterwards can only come from the call below.
    U().TabEntryIndex[0] = 1;
    program->SuFenstUnit.KeinWeiterSuchen = false;
    user->run([&] { Haupt().SetCaption(""); });

    user->run([&] { Haupt().EingabeFocus(&List(), 0); });
    // The file says "Feile" by now, so "Hammer" in the editor and in the list shows that it was
    // not read.
    EXPECT_EQ(Haupt().Edit1->Text(), "Hammer");
    EXPECT_EQ(List().Items()[0], OrderLine("Hammer", "", ""));
    EXPECT_EQ(U().TabEntryIndex[0], 0);
    EXPECT_EQ(Haupt().Caption(), "MQ-Quillox  Bestellung 1 / 2");
    EXPECT_TRUE(Haupt().MenuItem53->Enabled());
    EXPECT_TRUE(Haupt().MenuItem56->Enabled());
}

}  // namespace
}  // namespace quillox::testing
