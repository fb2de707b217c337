// The keyboard of the main window: which key runs which command in which handler, which keys
// are consumed, the focus keys and menu items, Return walking the input fields, the pop-up
// menus at the pointer and the note editor's clipboard commands.

#include <string>

#include "entry_list_fixture.h"
#include "platform/forms/key_codes.h"

namespace quillox::testing {
namespace {

using namespace platform::forms;

enum class Handler { Window, Note };
// What the user does when the command asks something.
enum class Script { None, CancelInput, AnswerNo, CloseModal };

class KeysTest : public EntryListTest {
protected:
    void StartOnOrders() {
        StartOn(true, {Entry("Hammer", "0", "2", "Meier"), Entry("Zange")});
        Select(0);
    }

    // The key goes to one handler directly, with the focus where the test put it; the code as
    // the handler left it.
    uint32_t Scan(Handler handler, uint32_t code) {
        user->run([&] {
            if (handler == Handler::Window) {
                Haupt().ShorKeyScan(Haupt().ListBox1, code);
            } else {
                Haupt().Memo1KeyScan(Haupt().Memo1, code);
            }
        });
        return code;
    }
    TControl& FocusOf(Handler handler) {
        if (handler == Handler::Window) return *Haupt().ListBox1;
        return *Haupt().Memo1;
    }
    TControl* Focused() { return program->Application.Focused(); }
    TMenuItem& Item(const char* name) {
        return *dynamic_cast<TMenuItem*>(Haupt().FindComponent(name));
    }

    // Scripts the answer; counts the windows shown modally.
    void Prepare(Script script) {
        modalsShown = 0;
        if (script == Script::CancelInput) user->cancelInput();
        if (script == Script::AnswerNo) user->answerNext(TMsgResult::No);
        if (script == Script::CloseModal) {
            user->whenModal([this] {
                ++modalsShown;
                user->close(*backend.InnermostModal());
            });
        }
    }
    // Boxes, input boxes and modal windows the command showed.
    int Asked() const {
        return int(backend.Boxes().size() + backend.Inputs().size()) + modalsShown;
    }

    int modalsShown = 0;
};

// --- the command keys ---

struct CommandCase {
    const char* what;
    uint32_t code;
    Script script;
    int asked;    // -1: the command is not looked at, only the key's consumption
    bool inNote;  // the note's handler runs it as well
};

TEST_F(KeysTest, CommandKeysRunTheirCommandOnceAndOnlyTheWindowHandlerConsumesThem) {
    const CommandCase cases[] = {
        {"F9 new entry", kbF9, Script::CancelInput, 1, true},
        {"F4 delete", kbF4, Script::AnswerNo, 1, true},
        {"F5 category chooser", kbF5, Script::CloseModal, 1, true},
        {"Ctrl+Alt+F10 status step", kbCtrlAlt | kbF10, Script::AnswerNo, 1, true},
        {"F12 before any search", kbF12, Script::None, 0, false},
        {"F2 copy", kbF2, Script::CloseModal, -1, true},
        {"F3 move", kbF3, Script::CloseModal, -1, true},
        {"F6 selection", kbF6, Script::CloseModal, -1, true},
        {"F11 search", kbF11, Script::CloseModal, -1, true},
    };
    StartOnOrders();
    for (const CommandCase& c : cases) {
        for (Handler handler : {Handler::Window, Handler::Note}) {
            if (handler == Handler::Note && !c.inNote) continue;
            SCOPED_TRACE(std::string(c.what) + (handler == Handler::Note ? " in the note" : ""));
            user->focus(FocusOf(handler));
            backend.ClearRecords();
            Prepare(c.script);
            const uint32_t left = Scan(handler, c.code);
            EXPECT_EQ(left, handler == Handler::Window ? 0u : c.code);
            if (c.asked >= 0) {
                EXPECT_EQ(Asked(), c.asked);
                EXPECT_EQ(backend.TakeUnusedScript(), "");
            }
            // Whatever the commands built elsewhere asked, the next case starts afresh.
            backend.TakeUnusedScript();
        }
    }
}

TEST_F(KeysTest, KeysWithoutACommandPassTheHandlersUntouched) {
    const struct {
        const char* what;
        uint32_t code;
        Handler handler;
    } cases[] = {
        {"Shift+F9", kbShift | kbF9, Handler::Window}, {"Ctrl+F9", kbCtrl | kbF9, Handler::Window},
        {"Alt+F9", kbAlt | kbF9, Handler::Note},       {"Ctrl+F5", kbCtrl | kbF5, Handler::Window},
        {"Ctrl+F10", kbCtrl | kbF10, Handler::Note},   {"Alt+F5", kbAlt | kbF5, Handler::Note},
        {"F7 in the list", kbF7, Handler::Window},     {"F12 in the note", kbF12, Handler::Note},
        {"F8", kbF8, Handler::Window},                 {"F10", kbF10, Handler::Note},
        {"Tab", kbTab, Handler::Window},               {"cursor down", kbDown, Handler::Note},
        {"Ctrl+Insert", kbCtrl | kbInsert, Handler::Note},
        {"Shift+Insert", kbShift | kbInsert, Handler::Note},
        {"Shift+Delete", kbShift | kbDelete, Handler::Window},
        {"Return in the list", kbReturn, Handler::Window},
        {"Return in the note", kbReturn, Handler::Note},
        {"Enter in the note", kbEnter, Handler::Note},
    };
    StartOnOrders();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TControl& start = FocusOf(c.handler);
        user->focus(start);
        backend.ClearRecords();
        const std::string note = Haupt().Memo1->Text();
        // A box or a modal window would stop the scripted user: none is expected.
        EXPECT_EQ(Scan(c.handler, c.code), c.code);
        EXPECT_EQ(Focused(), &start);
        EXPECT_EQ(Haupt().Memo1->Text(), note);
        EXPECT_EQ(Asked(), 0);
    }
}

// The whole road of a key: F7 in the note appends the date stamp, in any other field
// nothing; F9 in the note adds an entry once and leaves the note's text alone.
TEST_F(KeysTest, F7StampsOnlyTheNoteAndF9InTheNoteAddsOnce) {
    StartOnOrders();
    THaupt& h = Haupt();
    user->focus(*h.Edit1);
    user->press(kbF7);
    EXPECT_EQ(h.Memo1->Text(), "");
    EXPECT_EQ(h.Edit1->Text(), "Hammer");

    user->focus(*h.Memo1);
    user->press(kbF7);
    EXPECT_EQ(h.Memo1->Text(), "[24.12.2026  09:30]");

    backend.ClearRecords();
    user->inputNext("Feile");
    user->press(kbF9);
    EXPECT_EQ(backend.Inputs().size(), 1u);
    EXPECT_EQ(List().Items().Count(), 3);
    EXPECT_EQ(h.Memo1->Text(), "");
}

// --- the focus keys and the focus commands of the menu ---

TEST_F(KeysTest, FocusKeysAndMenuItemsMoveTheFocusAndPassTheKeyOn) {
    StartOnOrders();
    THaupt& h = Haupt();
    const struct {
        uint32_t code;
        const char* item;  // the menu item with the same effect, if any
        TControl* target;
    } cases[] = {
        {kbEsc, nullptr, h.ListBox1},
        {kbCtrlAlt | kbF2, "MenuItem24", h.ListBox1},
        {kbCtrlAlt | kbF3, "MenuItem15", h.Edit1},
        {kbCtrlAlt | kbF5, "MenuItem20", h.Edit3},
        {kbCtrlAlt | kbF7, "MenuItem21", h.Edit2},
        {kbCtrlAlt | kbF8, "MenuItem22", h.ComboBox1},
        {kbCtrlAlt | kbF9, "MenuItem25", h.Memo1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target->Name());
        // A field other than the target, so that the move is seen.
        TControl& other = c.target == h.Edit1 ? static_cast<TControl&>(*h.Edit2) : *h.Edit1;
        user->focus(other);
        EXPECT_EQ(Scan(Handler::Window, c.code), c.code);
        EXPECT_EQ(Focused(), c.target);
        if (c.target != h.Memo1) {
            user->focus(*h.Memo1);
            EXPECT_EQ(Scan(Handler::Note, c.code), c.code);
            EXPECT_EQ(Focused(), c.target);
        }
        if (!c.item) continue;
        user->focus(other);
        user->chooseMenu(Item(c.item));
        EXPECT_EQ(Focused(), c.target);
    }
}

// The menu names the focus keys as Ctrl+Shift, which reaches the program on this desktop (the
// X server keeps Ctrl+Alt with a function key for switching to a text console); the back end
// gives Ctrl+Shift the codes of Ctrl+Alt.
TEST_F(KeysTest, FocusItemsNameTheCtrlShiftKeys) {
    StartOnOrders();
    const struct {
        const char* item;
        const char* key;
    } cases[] = {
        {"MenuItem15", "\tStrg-Umschalt+F3"}, {"MenuItem20", "\tStrg-Umschalt+F5"},
        {"MenuItem21", "\tStrg-Umschalt+F7"}, {"MenuItem22", "\tStrg-Umschalt+F8"},
        {"MenuItem23", "\tStrg-Umschalt+F10"}, {"MenuItem24", "\tStrg-Umschalt+F2 o. ESC"},
        {"MenuItem25", "\tStrg-Umschalt+F9"}, {"MenuItem38", "\tStrg-Umschalt+F10"},
    };
    for (const auto& c : cases) {
        const std::string& caption = Item(c.item).Caption();
        EXPECT_TRUE(caption.ends_with(c.key)) << c.item << ": " << caption;
    }
}

// Esc in the list that has the focus is no focus change, so the list's enter handling does
// not run again; the menu item runs it in full all the same.
TEST_F(KeysTest, EscInTheFocusedListChangesNothingTheMenuItemResetsTheList) {
    StartOnOrders();
    TMenuItem& markAll = *Haupt().MenuItem48;
    user->focus(List());
    markAll.SetEnabled(true);
    user->press(kbEsc);
    EXPECT_TRUE(markAll.Enabled());
    user->chooseMenu(Item("MenuItem24"));
    EXPECT_FALSE(markAll.Enabled());
}

// --- Return and keypad Enter ---

TEST_F(KeysTest, ReturnWalksTheInputFieldsOfTheCategoryKind) {
    for (bool bestell : {true, false}) {
        SCOPED_TRACE(bestell ? "order category" : "notes category");
        StartOn(bestell, {Entry("Hammer")});
        Select(0);
        THaupt& h = Haupt();
        struct {
            TControl* from;
            TControl* to;
        } walks[] = {
            {h.Edit1, bestell ? static_cast<TControl*>(h.Edit3) : h.Memo1},
            {h.Edit3, h.Edit2},
            {h.Edit2, h.Memo1},
            {h.ComboBox1, h.Memo1},
        };
        for (const auto& w : walks) {
            if (!bestell && w.from != h.Edit1) continue;
            for (uint32_t key : {kbReturn, kbEnter}) {
                SCOPED_TRACE(w.from->Name());
                user->focus(*w.from);
                EXPECT_EQ(Scan(Handler::Window, key), 0u);
                EXPECT_EQ(Focused(), w.to);
            }
        }
    }
}

// Pressed by the user: the window's handler walks the order category's fields, and in the
// note Return reaches the note as a line break.
TEST_F(KeysTest, ReturnPressedWalksToTheNoteWhichTakesItAsALineBreak) {
    StartOnOrders();
    THaupt& h = Haupt();
    user->focus(*h.Edit1);
    user->press(kbReturn);
    EXPECT_EQ(Focused(), h.Edit3);
    user->press(kbEnter);
    EXPECT_EQ(Focused(), h.Edit2);
    user->press(kbReturn);
    EXPECT_EQ(Focused(), h.Memo1);
    user->press(kbReturn);
    EXPECT_EQ(Focused(), h.Memo1);
    EXPECT_EQ(h.Memo1->Text(), "\r\n");
}

// --- the pop-up menus ---

TEST_F(KeysTest, TheRightButtonOpensThePopUpMenuAtThePointer) {
    StartOnOrders();
    THaupt& h = Haupt();
    auto* listMenu = dynamic_cast<TPopupMenu*>(h.FindComponent("PopupMenu1"));
    auto* noteMenu = dynamic_cast<TPopupMenu*>(h.FindComponent("PopupMenu2"));
    const struct {
        const char* what;
        TControl* control;
        bool right;
        TPopupMenu* opened;
        TControl* focus;  // after the release, coming from Edit1
    } cases[] = {
        {"right in the list", h.ListBox1, true, listMenu, h.ListBox1},
        {"left in the list", h.ListBox1, false, nullptr, h.ListBox1},
        {"right in the note", h.Memo1, true, noteMenu, h.Edit1},
        {"left in the note", h.Memo1, false, nullptr, h.Memo1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user->focus(*h.Edit1);
        backend.lastPopup = nullptr;
        if (c.right) {
            user->rightClick(*c.control);
        } else {
            user->click(*c.control);
        }
        EXPECT_EQ(backend.lastPopup, c.opened);
        EXPECT_EQ(Focused(), c.focus);
        if (c.opened) {
            EXPECT_EQ(backend.lastPopupPos, backend.pointer);
        }
    }
}

// --- the note editor's clipboard ---

TEST_F(KeysTest, ClipboardCommandsActOnTheNote) {
    StartOn(true, RecordBytes(Entry("Hammer"), "Nagel"));
    Select(0);
    THaupt& h = Haupt();
    user->focus(*h.Memo1);
    const std::string note = h.Memo1->Text();

    user->chooseMenu(Item("MenuItem50"));
    EXPECT_EQ(h.Memo1->SelText(), note);
    user->chooseMenu(Item("MenuItem44"));
    EXPECT_EQ(backend.ClipboardText(), note);
    EXPECT_EQ(h.Memo1->Text(), note);

    backend.SetClipboardText("");
    user->chooseMenu(*h.MenuItem42);
    EXPECT_EQ(backend.ClipboardText(), note);
    EXPECT_EQ(h.Memo1->Text(), "");
    EXPECT_TRUE(U().Datenbank.EntryChanged());
}

// Pasting from the note's pop-up menu while another field has the focus moves the focus to
// the note first, which opens the note's record edit, then inserts the text.
TEST_F(KeysTest, PasteMovesTheFocusToTheNoteFirst) {
    StartOnOrders();
    THaupt& h = Haupt();
    user->focus(List());
    backend.SetClipboardText("Zwei Nagel");
    user->chooseMenu(Item("MenuItem45"));
    EXPECT_EQ(Focused(), h.Memo1);
    EXPECT_TRUE(U().Datenbank.RecordEditOpen());
    EXPECT_EQ(h.Memo1->Text(), "Zwei Nagel");
    EXPECT_TRUE(U().Datenbank.EntryChanged());
}

// The note's pop-up "Ausschneiden" while another control has the focus: the note takes the
// focus first, so the cut runs inside a record edit of the shown entry and is saved when the
// note is left; no false refusal, and no changed mark is left for the next entry.
TEST_F(KeysTest, CutFromThePopupMenuRunsInsideARecordEdit) {
    StartOn(true, RecordBytes(Entry("Hammer"), "Nagel\r\n") + RecordBytes(Entry("Zange")));
    Select(0);
    THaupt& h = Haupt();
    user->run([&] { h.Memo1->SelectAll(); });

    user->chooseMenu(Item("MenuItem46"));

    EXPECT_TRUE(backend.Boxes().empty());
    EXPECT_EQ(Focused(), h.Memo1);
    EXPECT_EQ(h.Memo1->Text(), "");
    user->focus(List());
    EXPECT_EQ(Record(0), RecordBytes(Entry("Hammer")));

    const auto stamp = disk.Stamp(Path(kData));
    Select(1);
    user->focus(*h.Edit1);
    user->focus(List());
    EXPECT_EQ(disk.Stamp(Path(kData)), stamp) << "the unchanged entry is not written";
}

}  // namespace
}  // namespace quillox::testing
