// Lists and choices on Qt: the control keeps lines, marks and the selection; clicks go to it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QListView>
#include <QRadioButton>

#include "platform/forms/check_box.h"
#include "platform/forms/list_box.h"
#include "platform/forms/radio_group.h"
#include "qt_form_fixture.h"
#include "qt_input.h"

namespace platform::qt {
namespace {

using QtListPeerTest = QtFormTest;

TEST_F(QtListPeerTest, ListShowsItsLinesOnceThePaintingIsOnAgain) {
    TListBox* list = Add<TListBox>("ListBox1");
    list->SetBounds(0, 0, 200, 200);
    Load();
    auto* view = WidgetOf<QListView>(list);
    ASSERT_NE(view, nullptr);
    list->BeginUpdate();
    for (const char* line : {"eins", "zwei", "drei"}) list->Items().Add(line);
    list->SetItemIndex(2);
    EXPECT_EQ(view->model()->rowCount(), 0);
    list->EndUpdate();
    ASSERT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->model()->index(1, 0).data().toString(), "zwei");
    EXPECT_EQ(view->currentIndex().row(), 2);
}

TEST_F(QtListPeerTest, ClickKeysAndDoubleClickGoThroughTheList) {
    TListBox* list = Add<TListBox>("ListBox1");
    list->SetBounds(0, 0, 200, 200);
    for (const char* line : {"eins", "zwei", "drei"}) list->Items().Add(line);
    std::vector<std::string> events;
    list->OnItemFocus = [&](TObject*, int i) { events.push_back("focus " + std::to_string(i)); };
    list->OnClick = [&](TObject*) { events.push_back("click"); };
    list->OnItemSelect = [&](TObject*, int i) { events.push_back("select " + std::to_string(i)); };
    Load();
    auto* view = WidgetOf<QListView>(list);
    QPoint second = view->visualRect(view->model()->index(1, 0)).center();
    Click(view->viewport(), second);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(app.Focused(), list);
    PressKey(view, Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().row(), 2);
    SendMouse(view->viewport(), QEvent::MouseButtonDblClick, second, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::string>{"focus 1", "click", "focus 2", "focus 1", "select 1"}));
    EXPECT_EQ(list->ItemHeight(), view->visualRect(view->model()->index(0, 0)).height());
}

TEST_F(QtListPeerTest, CheckBoxAndRadioGroupShowTheControlsMarks) {
    TCheckBox* check = Add<TCheckBox>("CheckBox1");
    check->SetCaption("Bestellung");
    TRadioGroup* radio = Add<TRadioGroup>("RadioGroup1");
    radio->SetBounds(150, 0, 200, 150);
    for (const char* item : {"  Angelegt", "  Bestellt", "  Geliefert"}) radio->Items().Add(item);
    int checkClicks = 0, radioClicks = 0;
    check->OnClick = [&](TObject*) { ++checkClicks; };
    radio->OnClick = [&](TObject*) { ++radioClicks; };
    Load();

    auto* box = WidgetOf<QCheckBox>(check);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Bestellung");
    box->click();
    EXPECT_TRUE(check->Checked());
    EXPECT_TRUE(box->isChecked());
    check->SetChecked(false);  // from code: no click
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(checkClicks, 1);

    auto buttons = WidgetOf<QGroupBox>(radio)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    buttons[2]->click();
    EXPECT_EQ(radio->ItemIndex(), 2);
    EXPECT_TRUE(buttons[2]->isChecked());
    radio->SetItemIndex(0);
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
    EXPECT_EQ(radioClicks, 1);
}

}  // namespace
}  // namespace platform::qt
