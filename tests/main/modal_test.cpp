// The main window behind a modal window of its own: timer ticks while the search window or the
// settings dialog is open neither take the keyboard from it nor undo the user's work in it,
// and a category the dialog removed gets no data file again.

#include <functional>
#include <string>

#include "platform/forms/menu.h"
#include "platform/ini/ini_file.h"
#include "reports/su_fenst.h"
#include "settings/setup.h"
#include "category_files.h"
#include "entry_list_fixture.h"

namespace quillox::testing {
namespace {

using platform::forms::TMenuItem;
using platform::forms::TMsgResult;

class ModalTest : public EntryListTest {
protected:
    void Kategorien(int n, const std::string& editText3 = "Feld") {
        std::string text = "[TabsSection]\r\nTabAnzahl=" + std::to_string(n) + "\r\n";
        for (int i = 0; i < n; ++i) {
            const std::string k = std::to_string(i);
            text += "TabNr" + k + "=Kat" + k + "\r\nBestell" + k + "=True\r\n";
            text += "EditText3" + k + "=" + editText3 + "\r\n";
        }
        WriteFile("MQQLOX.INI", text);
    }
    // The settings dialog from the main menu; `action` runs inside it and ends by closing it.
    void Dialog(std::function<void()> action) {
        user->whenModal(std::move(action));
        auto* item = dynamic_cast<TMenuItem*>(Haupt().FindComponent("MenuItem16"));
        ASSERT_NE(item, nullptr);
        user->chooseMenu(*item);
    }
    TSetup& S() { return *program->Setup; }
    // Whether the focused control belongs to this window.
    bool FocusIn(platform::forms::TForm& form) {
        auto* focused = program->Application.Focused();
        return focused && (focused == &form || focused->OwnerForm() == &form);
    }
};

// Another workstation removes the current category while the search window is open; the tick
// goes back to category 0, and the keyboard stays with the search window until it closes.
TEST_F(ModalTest, ATickKeepsTheFocusInTheOpenSearchWindow) {
    Kategorien(2);
    WriteFile("MQQ1.MQT", testing::Record("Hammer"));
    Start();
    user->clickTab(*Haupt().TabSet1, 1);
    bool focusStayed = false;
    user->whenModal([&] {
        Kategorien(1);
        user->advance(60000);
        focusStayed = FocusIn(*program->SuFenst);
        user->press(platform::forms::kbEsc);
    });
    user->press(platform::forms::kbF11);

    EXPECT_TRUE(focusStayed);
    EXPECT_EQ(Haupt().TabSet1->TabIndex(), 0);
    EXPECT_TRUE(List().Focused());
}

// A tick while the dialog is open does not read the settings another workstation wrote: the
// caption the user changed for a category stays and is written by the close.
TEST_F(ModalTest, ATickKeepsTheUsersEditsInTheSettingsDialog) {
    Kategorien(2);
    Start();
    Dialog([&] {
        user->click(*S().ListBox1, 1);
        user->click(*S().Edit3);
        user->press(platform::forms::kbEnd);
        user->type("X");
        user->click(*S().ListBox1, 0);
        Kategorien(2, "Fremd");
        user->advance(60000);
        user->click(*S().BitBtn1);
    });
    platform::ini::TIniFile ini(disk, Path("MQQLOX.INI"));
    EXPECT_EQ(ini.ReadString("TabsSection", "EditText31", ""), "FeldX");
}

// The dialog removes the category shown: neither a tick while it is open nor the main window's
// return after it creates that category's data file again.
TEST_F(ModalTest, ARemovedCategoryGetsNoDataFileAgain) {
    Kategorien(3);
    WriteFile("MQQ2.MQT", testing::Record("Hammer"));
    Start();
    user->clickTab(*Haupt().TabSet1, 2);
    Dialog([&] {
        user->click(*S().ListBox1, 2);
        user->answerNext(TMsgResult::Yes);
        user->click(*S().BitBtn2);
        user->advance(60000);
        user->click(*S().BitBtn1);
    });
    EXPECT_FALSE(Exists("MQQ2.MQT"));
    EXPECT_EQ(Haupt().TabSet1->TabIndex(), 0);
}

}  // namespace
}  // namespace quillox::testing
