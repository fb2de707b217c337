// The search: the search window scans the data files of all categories for a term, the main
// window shows the hit or reports the term as not found, and F12 continues until a scan finds
// nothing or the auto-update timer ticks.
#include <string>
#include <vector>

#include "category_files.h"
#include "entry_list_fixture.h"
#include "program_fixture.h"
#include "platform/forms/key_codes.h"
#include "reports/su_fenst.h"

namespace quillox::testing {
namespace {

using namespace platform::forms;

class SearchTest : public ProgramTest {
protected:
    TSuFenst& Su() { return *program->SuFenst; }
    TSuFenstUnit& SuU() { return program->SuFenstUnit; }

    // The main window's F11 with this term (UTF-8) and scope, confirmed with Return.
    void Search(const std::string& term, int scope = TSuFenst::kGlobal) {
        // The steps for the window are handed over first, because SuchFenstShow runs it modally
        // and comes back only when it has closed.
        user->whenModal([&] {
            Su().Edit1->UserSetText(Cp(term));
            Su().RadioGroup1->SetItemIndex(scope);
            user->press(kbReturn);
        });
        user->run([&] { Haupt().SuchFenstShow(nullptr); });
    }
    // The main window's F12.
    void Continue() {
        user->run([&] { Haupt().WeiterSuche(nullptr); });
    }
    int Tab() { return Haupt().TabSet1->TabIndex(); }
    int Line() { return Haupt().ListBox1->ItemIndex(); }
};

// --- what a record's fields and note match ---

struct MatchCase {
    const char* what;
    bool bestell;
    std::string record;
    // In UTF-8, unlike the record, which holds the file's raw bytes; Search converts the term.
    const char* term;
    // 0 looks in the entry fields and the note, 1 in the entry fields alone, 2 in the note alone.
    int scope;
    bool found;
};

// The same conversion as the fixture's Cp, which is protected and cannot be reached from the free
// functions that build the cases.
std::string C(const std::string& utf8) { return platform::nls::Utf8ToCp850(utf8).value(); }

std::string NoteWith(const std::string& term, std::size_t at) {
    // The term replaces as many "x" as it has letters, so the note stays 300 bytes long and the
    // term begins at offset `at`, counted from 0.
    std::string note(300, 'x');
    note.replace(at, term.size(), term);
    return note;
}

// The record as a delete marks it: its head begins with "^^^" and a NUL.
std::string MarkedForDelete(std::string record) {
    // The mark overwrites as many bytes as it has, so the record keeps its length and the article
    // stays in the file behind the NUL.
    record.replace(0, LoeschMarke().size(), LoeschMarke());
    return record;
}

TSatzPuffer NotizEntryWithOrderFields() {
    // Each field has a text of its own, so a hit can come from one field alone: "kunde7" from the
    // customer, "03.11" from the creation date.
    return {"0", "   ", "Apfel", "12", "Kunde7", "Lieferant9", "03.11.2026", "04.11.2026",
            "05.11.2026", "06.11.2026"};
}

const std::vector<MatchCase>& MatchCases() {
    // The note is searched in pieces of 255 bytes that share one character: the first covers
    // offsets 0 to 254, the second begins at 254. "QZ" at 253 lies whole in the first piece and at
    // 254 whole in the second. Ten letters at 250 reach to 259, so neither piece holds them all
    // and the term is not found.
    static const std::vector<MatchCase> cases = {
        {"lower-case term, upper-case entry", true, Record("HAMMER"), "hammer", 0, true},
        {"upper-case term, lower-case entry", true, Record("zange"), "ZANGE", 0, true},
        {"umlauts across case", true, Record(C("Ölkanne größe")), "öLKANNE GRöß", 0, true},
        {"a term in the customer of an order", true, Record("Apfel", "", "Meier"), "eie", 0, true},
        {"order fields are not tested in notes", false,
         RecordBytes(NotizEntryWithOrderFields()), "kunde7", 0, false},
        {"order dates are not tested in notes", false,
         RecordBytes(NotizEntryWithOrderFields()), "04.11", 0, false},
        {"the creation date is tested in notes", false,
         RecordBytes(NotizEntryWithOrderFields()), "03.11", 0, true},
        {"the head ends at its first NUL", true,
         MarkedForDelete(Record("Hammer", "12", "Meier")), "hammer", 0, false},
        {"a term spanning two head fields", true, Record("Apfel", "12"), "APFEL 12", 0, false},
        {"only notes: not in the entry fields", true, Record("Hammer"), "hammer", 2, false},
        {"only the entry: not in the note", true, Record("Apfel", "", "", "Hammer"), "hammer", 1,
         false},
        {"only notes: in the note", true, Record("Apfel", "", "", "ein Hammer"), "HAMMER", 2, true},
        {"across the piece boundary", true, Record("Apfel", "", "", NoteWith("ABCDEFGHIJ", 250)),
         "abcdefghij", 0, false},
        {"the shared character begins the second piece", true,
         Record("Apfel", "", "", NoteWith("QZ", 254)), "qz", 0, true},
        {"the shared character ends the first piece", true,
         Record("Apfel", "", "", NoteWith("QZ", 253)), "qz", 0, true},
    };
    return cases;
}

TEST_F(SearchTest, TermsMatchTheFieldsOfTheCategoryKindAndTheNoteInPieces) {
    for (const MatchCase& c : MatchCases()) {
        SCOPED_TRACE(c.what);
        WriteFile("MQQLOX.INI", IniText({{"Leer", false}, {"Kategorie", c.bestell}}));
        WriteFile("MQQ1.MQT", Record("Erste") + c.record);
        // The program starts in the first pass alone. Later passes change the settings and the
        // data file under the running program, so the expectations hold only if the search goes by
        // the files as they are now.
        if (!program) Start();
        // A miss opens a message box that waits for an answer; after a hit there is none, so an
        // answer is prepared for a miss only.
        if (!c.found) user->answerNext(TMsgResult::Ok);
        Search(c.term, c.scope);
        EXPECT_EQ(SuU().SuGefunden, c.found);
        if (c.found) {
            // Both count from 0: category 0 has no data file, and the record under test follows
            // "Erste".
            EXPECT_EQ(SuU().SuTabIndex, 1);
            EXPECT_EQ(SuU().SuEintragIndex, 1);
        }
        EXPECT_FALSE(Su().Showing());
    }
}

TEST_F(SearchTest, ABlankTermLeavesTheWindowOpenAndStoresAnEmptyTerm) {
    WriteFile("MQQ1.MQT", Record("Apfel"));
    Start();
    user->whenModal([&] {
        Su().Edit1->UserSetText("  ");
        // Return with a blank term must not close the window, so Esc is needed below to let
        // SuchFenstShow return.
        user->press(kbReturn);
        EXPECT_TRUE(Su().Showing());
        EXPECT_FALSE(SuU().SuGefunden);
        EXPECT_EQ(SuU().SuBegriff, "");
        user->press(kbEsc);
    });
    user->run([&] { Haupt().SuchFenstShow(nullptr); });
    EXPECT_TRUE(SuU().SuAbbruch);
    EXPECT_TRUE(backend.Boxes().empty());
}

// --- the main window's commands ---

class SearchCommandsTest : public SearchTest {
protected:
    void SetUp() override {
        WriteFile("MQQLOX.INI", IniText({{"Notizen", false},
                                         {"Bestellung", true},
                                         {"Neu", true},
                                         {"Lager", true}}));
        WriteFile("MQQ0.MQT", Record("Apfel") + Record("Birne"));
        WriteFile("MQQ1.MQT", Record("Hammer") + Record("Zange") + Record("Hammerstiel", "2"));
        // Category 2 has no data file yet.
        WriteFile("MQQ3.MQT", Record("Nagel") + Record("Vorschlaghammer"));
        Start();
    }
};

TEST_F(SearchCommandsTest, AHitIsShownAndF12ContinuesAcrossCategoriesUntilNothingIsFound) {
    Search("hammer");
    EXPECT_EQ(Tab(), 1) << "the hit's tab";
    EXPECT_EQ(Line(), 0);
    EXPECT_TRUE(Haupt().ListBox1->Focused());
    EXPECT_FALSE(SuU().KeinWeiterSuchen);

    Continue();
    EXPECT_EQ(Tab(), 1);
    EXPECT_EQ(Line(), 2) << "the next hit after the last one";

    Continue();
    EXPECT_EQ(Tab(), 3) << "past the category without a data file";
    EXPECT_EQ(Line(), 1);

    user->answerNext(TMsgResult::Ok);
    Continue();
    EXPECT_TRUE(SuU().KeinWeiterSuchen);
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].title, "Fehler");
    EXPECT_EQ(backend.Boxes()[0].text, "Suchbegriff hammer nicht gefunden !");
    // A scan that finds nothing leaves the last hit selected.
    EXPECT_EQ(Tab(), 3);
    EXPECT_EQ(Line(), 1);
}

TEST_F(SearchCommandsTest, ANewSearchStartsAgainAtTheFirstCategory) {
    Search("hammer");
    Continue();
    Search("HAMMER");
    EXPECT_EQ(Tab(), 1);
    EXPECT_EQ(Line(), 0);
}

TEST_F(SearchCommandsTest, F12InTheWindowContinuesTheStoredTermNotTheEditedText) {
    Search("hammer");
    user->whenModal([&] {
        EXPECT_TRUE(Su().ExplorerButton2->Visible());
        Su().Edit1->UserSetText("Apfel");
        EXPECT_FALSE(Su().ExplorerButton2->Visible());
        user->press(kbF12);
    });
    user->run([&] { Haupt().SuchFenstShow(nullptr); });
    EXPECT_EQ(Tab(), 1);
    EXPECT_EQ(Line(), 2);
}

TEST_F(SearchCommandsTest, ANotFoundTermIsQuotedExactlyAsTyped) {
    user->answerNext(TMsgResult::Ok);
    Search("  Zz q ");
    ASSERT_EQ(backend.Boxes().size(), 1u);
    // Two blanks before and one after the term are kept. With the message's own blanks that makes
    // three before "Zz" and two after "q".
    EXPECT_EQ(backend.Boxes()[0].text, "Suchbegriff   Zz q  nicht gefunden !");
    EXPECT_TRUE(SuU().KeinWeiterSuchen);
    EXPECT_EQ(Tab(), 0);
    EXPECT_TRUE(Haupt().ListBox1->Focused());
}

TEST_F(SearchCommandsTest, CancellingChangesNothing) {
    Search("hammer");
    // Away from the hit's tab, so that a cancel which showed the old hit again would be noticed.
    Haupt().TabSet1->SetTabIndex(0);
    user->whenModal([&] { user->press(kbEsc); });
    user->run([&] { Haupt().SuchFenstShow(nullptr); });
    EXPECT_TRUE(SuU().SuAbbruch);
    EXPECT_EQ(Tab(), 0);
    EXPECT_FALSE(SuU().KeinWeiterSuchen);
    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_TRUE(Haupt().ListBox1->Focused());
}

TEST_F(SearchCommandsTest, TheAutoUpdateTickEndsContinuing) {
    // A scope other than the default, so that its return to kGlobal after the tick can be seen.
    Search("hammer", TSuFenst::kNurEintrag);
    ASSERT_FALSE(SuU().KeinWeiterSuchen);
    // Long enough for the auto-update timer to tick once at least. The tick clears term and scope
    // and disables the menu item, but the hit stays selected.
    user->advance(61000);
    EXPECT_TRUE(SuU().KeinWeiterSuchen);
    EXPECT_FALSE(Haupt().MenuItem53->Enabled());
    user->whenModal([&] {
        EXPECT_EQ(Su().Edit1->Text(), "");
        EXPECT_EQ(Su().RadioGroup1->ItemIndex(), TSuFenst::kGlobal);
        EXPECT_FALSE(Su().ExplorerButton2->Visible());
        user->press(kbF12);  // nothing: continuing has ended
        EXPECT_TRUE(Su().Showing());
        user->press(kbEsc);
    });
    user->run([&] { Haupt().SuchFenstShow(nullptr); });
    EXPECT_EQ(Tab(), 1);
    EXPECT_EQ(Line(), 0);
}

}  // namespace
}  // namespace quillox::testing
