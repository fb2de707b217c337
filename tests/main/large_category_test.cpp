// A category with more entries than 16-bit numbers can count: selecting, editing, adding and
// deleting act on the right record.

#include <filesystem>
#include <fstream>

#include "entry_list_fixture.h"

namespace quillox::testing {
namespace {

using platform::forms::TMsgResult;

class LargeCategoryTest : public EntryListTest {
protected:
    static constexpr int kAnzahl = 66'000;  // beyond 65,536
    // A data file of kAnzahl records, all but the first and the last without content (the
    // disk keeps them as a hole).
    void StartOnLargeFile() {
        StartOn(true, RecordBytes(Entry("Erster")));
        std::filesystem::resize_file(Path(kData), int64_t{kAnzahl} * SatzLaenge);
        WriteAt(kAnzahl - 1, RecordBytes(Entry("Letzter")));
        program.reset();
        Start();
    }
    void WriteAt(int r, const std::string& bytes) {
        std::fstream file(Path(kData), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(int64_t{r} * SatzLaenge);
        file << bytes;
    }
    std::string Head(int r) const {
        std::ifstream file(Path(kData), std::ios::binary);
        file.seekg(int64_t{r} * SatzLaenge);
        std::string kopf(KopfLaenge, '\0');
        file.read(kopf.data(), KopfLaenge);
        return KopfText(kopf);
    }
    // The record a 16-bit line number would have taken instead of line r.
    static int Wrapped(int r) { return r - 65'536; }
};

TEST_F(LargeCategoryTest, EditAddAndDeleteReachTheRightRecords) {
    StartOnLargeFile();
    ASSERT_EQ(List().Items().Count(), kAnzahl);

    Select(kAnzahl - 1);
    EXPECT_EQ(Haupt().Edit1->Text(), "Letzter");
    Change(*Haupt().Edit1, "Geändert");
    EXPECT_EQ(KopfFeld(Head(kAnzahl - 1), FeldArtikel).substr(0, 8), Cp("Geändert"));
    EXPECT_EQ(Head(Wrapped(kAnzahl - 1)), "");

    user->inputNext("Neu");
    user->press(platform::forms::kbF9);
    EXPECT_EQ(KopfFeld(Head(kAnzahl), FeldArtikel).substr(0, 3), "Neu");
    EXPECT_EQ(Head(Wrapped(kAnzahl)), "");
    EXPECT_EQ(List().ItemIndex(), kAnzahl);

    user->focus(List());
    Select(kAnzahl - 1);
    user->answerNext(TMsgResult::Yes);
    user->press(platform::forms::kbF4);
    EXPECT_EQ(std::filesystem::file_size(Path(kData)), uint64_t{kAnzahl} * SatzLaenge);
    EXPECT_EQ(KopfFeld(Head(kAnzahl - 1), FeldArtikel).substr(0, 3), "Neu");
    EXPECT_EQ(KopfFeld(Head(0), FeldArtikel).substr(0, 6), "Erster");
}

}  // namespace
}  // namespace quillox::testing
