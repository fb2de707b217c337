// Reading the shared settings file into the settings tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/files/file_test_fixture.h"
#include "platform/ini/ini_error.h"
#include "shared/einstellungen.h"

namespace {

using namespace std::string_literals;
using platform::files::testing_support::FileTestFixture;
using quillox::DropDownLines;
using quillox::LeseEinstellungen;
using quillox::TEinstellungen;

// Every name holds "alt" before a read, so that a test sees what the read left alone.
void FillOld(TEinstellungen& e) {
    e.TabNrListe.fill("alt");
    e.EditText1Liste.fill("alt");
    // With true as the old value, a flag that is false after a read must have been stored by it,
    // either from its key or from the default.
    e.BestellListe.fill(true);
    e.LieferantListe.fill("alt");
}

// The built-in captions are the same for each category tested, whether or not it takes orders. The
// index is printed to tell which category failed.
void ExpectDefaultCaptions(const TEinstellungen& e, int i) {
    EXPECT_EQ(e.EditText1Liste[i], "Artikel") << i;
    EXPECT_EQ(e.EditText2Liste[i], "Menge / Kunde") << i;
    EXPECT_EQ(e.EditText3Liste[i], "Lieferant") << i;
    EXPECT_EQ(e.StatusText1Liste[i], "Angelegt") << i;
    EXPECT_EQ(e.StatusText2Liste[i], "Bestellt") << i;
    EXPECT_EQ(e.StatusText3Liste[i], "Geliefert") << i;
    EXPECT_EQ(e.StatusText4Liste[i], "Ausgeliefert") << i;
}

class EinstellungenTest : public FileTestFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, then each test gets fresh settings with the old values
        // filled in.
        FileTestFixture::SetUp();
        e_ = std::make_unique<TEinstellungen>();
        FillOld(*e_);
    }
    std::string Ini() const { return Path("MQQLOX.INI"); }
    void Read() { LeseEinstellungen(fs_, Ini(), *e_); }

    std::unique_ptr<TEinstellungen> e_;
};

TEST_F(EinstellungenTest, MissingFileGivesTheBuiltInSettingsAndCreatesNoFile) {
    Read();
    const TEinstellungen& e = *e_;
    EXPECT_EQ(e.TabAnzahl, 2);
    EXPECT_EQ(e.TabNrListe[0], "Notizen");
    EXPECT_EQ(e.TabNrListe[1], "Bestellung");
    EXPECT_FALSE(e.BestellListe[0]);
    EXPECT_TRUE(e.BestellListe[1]);
    ExpectDefaultCaptions(e, 0);
    ExpectDefaultCaptions(e, 1);
    // Two categories and one supplier are the defaults, so the entries from index 2 and from index
    // 1 on are not touched.
    EXPECT_EQ(e.TabNrListe[2], "alt");
    EXPECT_EQ(e.LieferAnzahl, 1);
    EXPECT_EQ(e.LieferantListe[0], "Marrowquist");
    EXPECT_EQ(e.LieferantListe[1], "alt");
    EXPECT_EQ(e.AutoSaveZeit, 30000);
    EXPECT_EQ(e.AutoUPDZeit, 60000);
    // Looking for a missing file must not leave an empty one behind, neither under this name nor
    // under another in the directory.
    EXPECT_FALSE(Exists(Ini()));
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(EinstellungenTest, FileThatCanNeitherBeReadNorCreatedThrowsAndChangesNothing) {
    const std::string path = Path("missing-dir/MQQLOX.INI");
    EXPECT_THROW(LeseEinstellungen(fs_, path, *e_), platform::ini::EIniFile);
    // The count is still the 0 it had before the call, and the names are still the old ones: the
    // exception comes before anything is stored.
    EXPECT_EQ(e_->TabAnzahl, 0);
    EXPECT_EQ(e_->TabNrListe[0], "alt");
}

// One settings file and the check of what a read makes of it. The content is a std::string because
// some cases hold NUL bytes.
struct FileCase {
    const char* what;
    std::string file;
    std::function<void(const TEinstellungen&)> check;
};

// These section headers must stay defined above kFileCases: globals of one source file are
// initialized in order of definition, and the table builds its texts from them.
const std::string kTabs = "[TabsSection]\r\n";
const std::string kLiefer = "[LieferSection]\r\n";
const std::string kProgramm = "[ProgrammSection]\r\n";

const FileCase kFileCases[] = {
    {"keys and sections in other letter cases",
     "[TABSSECTION]\r\ntabanzahl=1\r\nTABNR0=Haus\r\nbestell0=True\r\nedittext10=Teil\r\n"
     "[liefersection]\r\nLIEFERANZAHL=2\r\nlieferant0=Abel\r\nLIEFERANT1=Bebel\r\n"
     "[programmsection]\r\nAUTOSAVEZEIT=10000\r\nautoupdzeit=30000\r\n",
     [](const TEinstellungen& e) {
         EXPECT_EQ(e.TabAnzahl, 1);
         EXPECT_EQ(e.TabNrListe[0], "Haus");
         EXPECT_TRUE(e.BestellListe[0]);
         EXPECT_EQ(e.EditText1Liste[0], "Teil");
         // TabAnzahl is 1 here, so category 1 is not read.
         EXPECT_EQ(e.TabNrListe[1], "alt");
         EXPECT_EQ(e.LieferAnzahl, 2);
         EXPECT_EQ(e.LieferantListe[0], "Abel");
         EXPECT_EQ(e.LieferantListe[1], "Bebel");
         EXPECT_EQ(e.AutoSaveZeit, 10000);
         EXPECT_EQ(e.AutoUPDZeit, 30000);
     }},
    {"flag words in any letter case",
     kTabs + "TabAnzahl=4\r\nBestell0=tRUE\r\nBestell1=FALSE\r\nBestell2=true\r\nBestell3=fAlSe\r\n",
     [](const TEinstellungen& e) {
         EXPECT_TRUE(e.BestellListe[0]);
         // Category 1 takes orders by default, so false here can only come from the file's FALSE.
         EXPECT_FALSE(e.BestellListe[1]);
         EXPECT_TRUE(e.BestellListe[2]);
         EXPECT_FALSE(e.BestellListe[3]);
     }},
    {"other words in a flag key give the default",
     kTabs + "TabAnzahl=3\r\nBestell0=ja\r\nBestell1=0\r\nBestell2=1\r\n",
     [](const TEinstellungen& e) {
         EXPECT_FALSE(e.BestellListe[0]);
         // Only the words true and false count as flags, digits don't: Bestell1=0 still gives
         // category 1's default of true, and Bestell2=1 gives category 2's default of false.
         EXPECT_TRUE(e.BestellListe[1]);
         EXPECT_FALSE(e.BestellListe[2]);
     }},
    {"counts above the tables are limited to them",
     kTabs + "TabAnzahl=150\r\nTabNr99=Letzte\r\n" + kLiefer +
         "LieferAnzahl=1500\r\nLieferant999=Zuletzt\r\n",
     [](const TEinstellungen& e) {
         // 150 categories become 100 and 1500 suppliers 1000. The last entry of each table, index
         // 99 and 999, is still read.
         EXPECT_EQ(e.TabAnzahl, 100);
         EXPECT_EQ(e.TabNrListe[99], "Letzte");
         EXPECT_EQ(e.LieferAnzahl, 1000);
         EXPECT_EQ(e.LieferantListe[999], "Zuletzt");
     }},
    {"negative counts read nothing",
     kTabs + "TabAnzahl=-3\r\nTabNr0=Haus\r\n" + kLiefer + "LieferAnzahl=-1\r\nLieferant0=Abel\r\n",
     [](const TEinstellungen& e) {
         // A negative count becomes 0, not the default, so even the keys present for entry 0 are
         // ignored.
         EXPECT_EQ(e.TabAnzahl, 0);
         EXPECT_EQ(e.LieferAnzahl, 0);
         EXPECT_EQ(e.TabNrListe[0], "alt");
         EXPECT_EQ(e.LieferantListe[0], "alt");
     }},
    {"counts that are no integers take the defaults",
     kTabs + "TabAnzahl=zwei\r\n" + kLiefer + "LieferAnzahl=1.5\r\n",
     [](const TEinstellungen& e) {
         // Text that isn't a whole number counts as a missing key: 2 categories and 1 supplier.
         // "1.5" is not rounded or cut to its integer part.
         EXPECT_EQ(e.TabAnzahl, 2);
         EXPECT_EQ(e.LieferAnzahl, 1);
     }},
    {"intervals of 0 and below take the settings dialog's shortest ones",
     kProgramm + "AutoSaveZeit=0\r\nAutoUPDZeit=-5\r\n",
     [](const TEinstellungen& e) {
         // These are the lower limits, not the defaults of 30000 and 60000 that apply when the
         // keys are missing.
         EXPECT_EQ(e.AutoSaveZeit, 10000);
         EXPECT_EQ(e.AutoUPDZeit, 30000);
     }},
    {"missing keys from category 2 and supplier 1 on",
     kTabs + "TabAnzahl=4\r\nTabNr2=Lager\r\n" + kLiefer + "LieferAnzahl=3\r\n",
     [](const TEinstellungen& e) {
         EXPECT_EQ(e.TabNrListe[0], "Notizen");
         EXPECT_EQ(e.TabNrListe[2], "Lager");
         // Only categories 0 and 1 and supplier 0 have built-in names; later ones without a key
         // become empty, which differs from "alt", the sign of an entry not read. The captions
         // have defaults for category 3 as well.
         EXPECT_EQ(e.TabNrListe[3], "");
         EXPECT_FALSE(e.BestellListe[3]);
         ExpectDefaultCaptions(e, 3);
         EXPECT_EQ(e.LieferantListe[0], "Marrowquist");
         EXPECT_EQ(e.LieferantListe[1], "");
         EXPECT_EQ(e.LieferantListe[2], "");
         EXPECT_EQ(e.LieferantListe[3], "alt");
     }},
    {"blanks at the ends of a name are trimmed",
     kTabs + "TabAnzahl=1\r\nTabNr0=  Haus und Hof  \r\n",
     [](const TEinstellungen& e) { EXPECT_EQ(e.TabNrListe[0], "Haus und Hof"); }},
    {"a name, a caption and a supplier end at their first NUL",
     kTabs + "TabAnzahl=1\r\nTabNr0=Lager\0 X\r\nEditText10=Teil\0\r\n"
             "StatusText40=\0Fertig\r\n"s +
         kLiefer + "LieferAnzahl=1\r\nLieferant0=Abel \0Bebel\r\n"s,
     [](const TEinstellungen& e) {
         EXPECT_EQ(e.TabNrListe[0], "Lager");
         EXPECT_EQ(e.EditText1Liste[0], "Teil");
         // The key exists, so its empty text up to the NUL is stored instead of the default
         // "Ausgeliefert".
         EXPECT_EQ(e.StatusText4Liste[0], "");
         // The blank before the NUL stays: it was inside the value, not at its end, when the
         // blanks were trimmed.
         EXPECT_EQ(e.LieferantListe[0], "Abel ");
     }},
    {"fewer categories leave the entries above as they were",
     kTabs + "TabAnzahl=1\r\n" + kLiefer + "LieferAnzahl=1\r\n",
     [](const TEinstellungen& e) {
         EXPECT_EQ(e.TabNrListe[0], "Notizen");
         EXPECT_EQ(e.TabNrListe[1], "alt");
         EXPECT_TRUE(e.BestellListe[1]);
         EXPECT_EQ(e.EditText1Liste[1], "alt");
         EXPECT_EQ(e.LieferantListe[1], "alt");
     }},
    {"a long line and binary garbage are read without harm",
     kTabs + std::string(1000, 'x') + "\r\n" + "\x01\xff\x00\x80=\x9a\x00\r\n"s +
         "TabNr0=" + std::string(1000, 'y') + "\r\nTabNr1=Lager\r\n",
     [](const TEinstellungen& e) {
         // The file has no TabAnzahl, so the default of 2 applies and both names are read.
         EXPECT_EQ(e.TabAnzahl, 2);
         // The 1000 letters may be cut, but to no more than 255 and without bytes from elsewhere;
         // the exact length is left open. The key after the long line must still be found.
         EXPECT_LE(e.TabNrListe[0].size(), 255u);
         EXPECT_EQ(e.TabNrListe[0].find_first_not_of('y'), std::string::npos);
         EXPECT_EQ(e.TabNrListe[1], "Lager");
     }},
};

TEST_F(EinstellungenTest, ReadsFilesAndNeverRewritesThem) {
    for (const FileCase& c : kFileCases) {
        SCOPED_TRACE(c.what);
        WriteFile(Ini(), c.file);
        // The cases share one settings object, so the old values are put back before each read;
        // otherwise names from the previous case could pass for ones left alone.
        FillOld(*e_);
        Read();
        c.check(*e_);
        // Limited counts and replaced intervals stay in memory; the shared file keeps its bytes.
        EXPECT_EQ(ReadFile(Ini()), c.file);
    }
}

TEST(DropDownLinesTest, OneFewerThanTheSuppliersAtMost23) {
    const struct {
        int lieferAnzahl;
        int lines;
    } kCases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 4}, {24, 23}, {30, 23}, {1000, 23}};
    // No supplier and one supplier both give 0, never -1. From 24 suppliers on the result stays at
    // 23.
    for (const auto& c : kCases) EXPECT_EQ(DropDownLines(c.lieferAnzahl), c.lines) << c.lieferAnzahl;
}

}  // namespace
