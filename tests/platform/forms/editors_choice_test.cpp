// The check box, the radio group, the spinner and the combo box: what the program's settings
// raise (nothing, for the check box and the radio group), what the user's clicks raise, and
// how each keeps its value within its range.

#include <string>

#include "editors_fixture.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/radio_group.h"
#include "platform/forms/up_down.h"
#include "platform/nls/cp850.h"

namespace platform::forms {
namespace {

// The two clicks come by different routes, the pointer and then Space on the focused box, and both
// toggle and raise the event. They leave the box off, so a disabled box that still toggled would
// show up as checked at the end.
TEST_F(EditorsTest, CheckBoxFromCodeRaisesNoClickTheUsersClickTogglesThenClicks) {
    auto* box = Add<TCheckBox>("CheckBox1");
    Show();
    // Reads the state when the event arrives, so "click on" for the first click proves that the
    // toggle comes before the event.
    box->OnClick = [&](TObject*) { log.push_back(box->Checked() ? "click on" : "click off"); };
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_TRUE(log.empty());
    user.click(*box);
    user.focus(*box);
    user.press(kbSpace);
    EXPECT_EQ(log, (LogLines{"click on", "click off"}));
    box->SetEnabled(false);
    box->UserClick();
    EXPECT_FALSE(box->Checked());
}

// Four items give the valid indexes 0 to 3, with -1 for no selection; the cases in the tests count
// on this.
class RadioGroupTest : public EditorsTest {
protected:
    void SetUp() override {
        group = Add<TRadioGroup>("RadioGroup1");
        for (const char* item : {"  Angelegt", "  Bestellt", "  Geliefert", "  Ausgeliefert"}) {
            group->Items().Add(item);
        }
        Show();
        group->OnClick = [this](TObject*) {
            log.push_back("click " + std::to_string(group->ItemIndex()));
        };
    }
    TRadioGroup* group = nullptr;
};

// Too large an index goes to the last item and a negative one to -1. Setting 4 from 1 gives 3,
// which tells clamping apart from ignoring the call, as that would leave 1.
TEST_F(RadioGroupTest, IndexFromCodeStaysWithinTheItemsAndRaisesNoClick) {
    struct Case {
        int from;
        int set;
        int result;
    } cases[] = {
        {0, 2, 2}, {3, 4, 3}, {1, 4, 3}, {0, 99, 3}, {2, -1, -1}, {2, -5, -1}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        group->SetItemIndex(c.from);
        group->SetItemIndex(c.set);
        EXPECT_EQ(group->ItemIndex(), c.result) << c.from << " -> " << c.set;
    }
    EXPECT_TRUE(log.empty());
}

// Item 2 is already selected when it is clicked, yet the click is logged. The keys then move from
// 3 up to 2 and right to 3, each raising a click as the pointer does.
TEST_F(RadioGroupTest, TheUsersClickSelectsAndClicksAlsoOnTheSelectedItem) {
    group->SetItemIndex(2);
    user.click(*group, 2);
    user.click(*group, 3);
    user.press(kbUp);
    user.press(kbRight);
    EXPECT_EQ(log, (LogLines{"click 2", "click 3", "click 2", "click 3"}));
}

// Deleting the selected last of four items moves the index from 3 to 2, and clearing the list
// gives -1. With one new item, setting 1 is clamped to 0. None of these steps counts as a click.
TEST_F(RadioGroupTest, ReplacedItemsKeepTheIndexWithinThem) {
    group->SetItemIndex(3);
    group->Items().Delete(3);
    EXPECT_EQ(group->ItemIndex(), 2);
    group->Items().Clear();
    EXPECT_EQ(group->ItemIndex(), -1);
    group->Items().Add("  Neu");
    group->SetItemIndex(1);
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_TRUE(log.empty());
}

class UpDownTest : public EditorsTest {
protected:
    void SetUp() override {
        edit = Add<TEdit>("Edit10");
        // Read-only stops typing in the field, but the spinner still writes its position there.
        edit->SetReadOnly(true);
        upDown = Add<TUpDown>("UpDown1");
        upDown->SetAssociate(edit);
        upDown->SetMin(10);
        upDown->SetMax(999);
        Show();
    }
    TEdit* edit = nullptr;
    TUpDown* upDown = nullptr;
};

TEST_F(UpDownTest, PositionFromCodeIsClampedAndShownInTheAssociate) {
    struct Case {
        int set;
        int position;
    } cases[] = {{5, 10}, {10, 10}, {11, 11}, {999, 999}, {1500, 999}, {-3, 10}};
    for (const Case& c : cases) {
        upDown->SetPosition(c.set);
        EXPECT_EQ(upDown->Position(), c.position) << c.set;
        EXPECT_EQ(edit->Text(), std::to_string(c.position)) << c.set;
    }
    // The last case left the position at 10, so raising the minimum has to pull it up to 500 and
    // rewrite the text. Lowering the maximum does the same downwards, from 999 to 600.
    upDown->SetMin(500);
    EXPECT_EQ(edit->Text(), "500");
    upDown->SetPosition(999);
    upDown->SetMax(600);
    EXPECT_EQ(edit->Text(), "600");
}

TEST_F(UpDownTest, StepsOfTheUserStopAtTheEndsOrWrapAndArrowKeysStepInTheEdit) {
    upDown->SetPosition(998);
    int clicks = 0;
    upDown->OnClick = [&](TObject*) { ++clicks; };
    user.step(*upDown, 1);
    user.step(*upDown, 1);
    EXPECT_EQ(upDown->Position(), 999);
    // With wrap on, a step past 999 lands on the minimum 10, and a step below 10 goes back to 999.
    upDown->SetWrap(true);
    user.step(*upDown, 1);
    EXPECT_EQ(edit->Text(), "10");
    user.step(*upDown, -1);
    EXPECT_EQ(edit->Text(), "999");
    upDown->SetWrap(false);
    // The focus is on the edit, not on the spinner: the associate's Down key is what steps the
    // position.
    user.focus(*edit);
    user.press(kbDown);
    EXPECT_EQ(edit->Text(), "998");
    upDown->SetArrowKeys(false);
    user.press(kbDown);
    EXPECT_EQ(edit->Text(), "998");
    // Five fits the four steps plus the first Down, including the step that was held at 999.
    EXPECT_EQ(clicks, 5);
}

class ComboBoxTest : public EditorsTest {
protected:
    // All three events go into one log, so the tests check their order as well as their number.
    void SetUp() override {
        combo = Add<TComboBox>("ComboBox1");
        Show();
        combo->OnChange = [this](TObject*) { log.push_back("change " + combo->Text()); };
        combo->OnItemFocus = LogItem("focus");
        combo->OnItemSelect = LogItem("select");
    }
    TComboBox* combo = nullptr;
};

// The caller asks for one line fewer than it has suppliers (at most 23); the box shows at
// least one line and never more than it has items.
TEST_F(ComboBoxTest, DropDownShowsItsCountWithinOneAndTheNumberOfItems) {
    struct Case {
        int items;
        int dropDownCount;
        // The lower limit wins for an empty list: 0 items with a count of 8 still give 1 line.
        // With 2 items the same count gives 2.
        int lines;
    } cases[] = {{1, 0, 1}, {5, 4, 4}, {0, 8, 1}, {2, 8, 2}, {30, 23, 23}};
    for (const Case& c : cases) {
        combo->Items().Clear();
        for (int i = 0; i < c.items; ++i) combo->Items().Add("L" + std::to_string(i));
        combo->SetDropDownCount(c.dropDownCount);
        EXPECT_EQ(combo->VisibleDropDownLines(), c.lines)
            << c.items << " items, count " << c.dropDownCount;
    }
}

// Sorting is on before the first item is added, so each one has to go to its place. Comparing
// plain bytes would put the lower-case "bosch" after "Wagner".
TEST_F(ComboBoxTest, SortedBoxListsItsItemsInTheGermanOrder) {
    combo->SetSorted(true);
    for (const char* name : {"Würth", "Marrowquist", "bosch", "Ahlers", "Wagner"}) {
        combo->Items().Add(nls::Utf8ToCp850(name).value());
    }
    const char* expected[] = {"Ahlers", "bosch", "Marrowquist", "Wagner", "Würth"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(combo->Items()[i], nls::Utf8ToCp850(expected[i]).value()) << i;
    }
}

// Setting 1 again raises nothing. Index 7 empties the text, which raises a change but no item
// focus, as no item is selected.
TEST_F(ComboBoxTest, SelectingAnItemPutsItsTextInThenRaisesItemFocus) {
    for (const char* item : {"Ahlers", "Bosch", "Wagner"}) combo->Items().Add(item);
    combo->SetItemIndex(1);
    combo->SetItemIndex(1);
    combo->SetItemIndex(7);  // none such: no selection, no text
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(log, (LogLines{"change Bosch", "focus 1", "change "}));
}

// The second choice finds the position still on 2, so it restores the text and raises select
// without another focus. Up moves to item 1 and raises focus but no select, which belongs to the
// drop-down.
TEST_F(ComboBoxTest, ChoosingFromTheDropDownSelectsThenRaisesItemSelect) {
    for (const char* item : {"Ahlers", "Bosch", "Wagner"}) combo->Items().Add(item);
    user.choose(*combo, 2);
    user.type("x");
    user.choose(*combo, 2);  // the edited text goes back to the item's
    user.press(kbUp);
    EXPECT_EQ(log, (LogLines{"change Wagner", "focus 2", "select 2", "change Wagnerx",
                             "change Wagner", "select 2", "change Bosch", "focus 1"}));
}

// Text the program shows puts the list's position on the item of that text, or on none; Up
// and Down then go on from there. No item-focus event: nothing was chosen.
// A read-only box takes no choice of the user's, from its list or by Up and Down.
TEST_F(ComboBoxTest, AReadOnlyBoxTakesNoChoice) {
    for (const char* item : {"Ahlers", "Bosch"}) combo->Items().Add(item);
    combo->SetReadOnly(true);
    user.focus(*combo);
    // Both inputs would leave a trace if taken: the choice would show "Bosch", and Down from no
    // selection would show "Ahlers".
    user.choose(*combo, 1);
    user.press(kbDown);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// Text that matches no item gives position -1, from which Down goes to the first item, so "Bauer
// Metall" leads to "Ahlers". From "Zander Holz" at 3, Up goes to 2, "Wagner".
TEST_F(ComboBoxTest, TextFromTheProgramSetsThePositionUpAndDownGoOnFromIt) {
    for (const char* item : {"Ahlers", "Bosch", "Wagner", "Zander Holz"}) combo->Items().Add(item);
    struct Case {
        const char* text;
        TKeyCode key;
        int position;
        const char* after;
    } cases[] = {
        {"Zander Holz", kbUp, 3, "Wagner"},
        {"", kbDown, -1, "Ahlers"},
        {"Bosch", kbDown, 1, "Wagner"},
        {"Bauer Metall", kbDown, -1, "Ahlers"},
        {"Bosch", kbUp, 1, "Ahlers"},
    };
    user.focus(*combo);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        combo->SetText(c.text);
        EXPECT_EQ(combo->ItemIndex(), c.position);
        log.clear();
        user.press(c.key);
        EXPECT_EQ(combo->Text(), c.after);
    }
    // the user's typing leaves the position where it was
    combo->SetText("Bosch");
    // Typing does not look the text up again as SetText does, so the position stays on 1 although
    // the text is no longer that item's.
    user.type("x");
    EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(ComboBoxTest, AltDownOpensTheDropDownAltUpClosesIt) {
    combo->Items().Add("Ahlers");
    user.focus(*combo);
    user.press(kbAlt | kbDown);
    EXPECT_TRUE(combo->DroppedDown());
    // Opening the list selects nothing; without Alt, Down would have put the item's text in.
    EXPECT_EQ(combo->Text(), "");
    user.press(kbAlt | kbUp);
    EXPECT_FALSE(combo->DroppedDown());
    combo->SetEnabled(false);
    user.press(kbAlt | kbDown);
    EXPECT_FALSE(combo->DroppedDown());
}

TEST_F(ComboBoxTest, TypingKeepsMaxLengthAndADropDownListTakesNone) {
    combo->SetMaxLength(5);
    user.focus(*combo);
    // Characters past the limit are dropped one by one, so the first five stay.
    user.type("Marrowquist");
    EXPECT_EQ(combo->Text(), "Marro");
    combo->SetStyle(TComboBoxStyle::DropDownList);
    user.type("x");
    EXPECT_EQ(combo->Text(), "Marro");
}

}  // namespace
}  // namespace platform::forms
