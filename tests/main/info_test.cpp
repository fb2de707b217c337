// The about window: opened from the main menu with the workstation title in its caption,
// closed with OK, Esc, Return or the keypad's Enter.

#include <string>
#include <vector>

#include "main/info.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/key_codes.h"
#include "program_fixture.h"

namespace quillox::testing {
namespace {

using namespace platform::forms;

// Opens the modal about window through the main menu and checks its caption and the ways to close
// it. What happens inside the window is handed to whenModal before chooseMenu opens it; the checks
// after chooseMenu then find the window closed again.
class InfoTest : public ProgramTest {
protected:
    TInfo& Info() { return *program->Info; }
    TMenuItem& InfoItem() {
        return *dynamic_cast<TMenuItem*>(Haupt().FindComponent("MenuItem18"));
    }
};

TEST_F(InfoTest, TheCaptionNamesTheWorkstation) {
    // Without arguments the caption still ends in four blanks; after /R or /r the next argument is
    // shown as given, so platz.cfg keeps its extension.
    const struct {
        std::vector<std::string> arguments;
        std::string caption;
    } cases[] = {
        {{}, "MQ-Quillox Info    "},
        {{"/R", "KASSE"}, "MQ-Quillox Info    Arbeitsplatz KASSE"},
        {{"/r", "platz.cfg"}, "MQ-Quillox Info    Arbeitsplatz platz.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Start(c.arguments);
        std::string shown;
        // The caption is read while the window is open; Esc then ends the modal showing.
        user->whenModal([&] {
            EXPECT_EQ(backend.InnermostModal(), &Info());
            shown = Info().Caption();
            user->press(kbEsc);
        });
        user->chooseMenu(InfoItem());
        EXPECT_EQ(shown, c.caption);
        EXPECT_FALSE(Info().Showing());
    }
}

TEST_F(InfoTest, EscReturnEnterAndOkCloseOtherKeysDoNothing) {
    Start();
    for (uint32_t key : {kbEsc, kbReturn, kbEnter}) {
        SCOPED_TRACE(key);
        user->whenModal([&] {
            // Ctrl+Return and Shift+Esc contain a closing key, but the modifier makes another
            // code, so the window must stay open.
            for (uint32_t other : {kbF2, kbTab, kbCtrl | kbReturn, kbShift | kbEsc, 0x61u}) {
                user->press(other);
                EXPECT_TRUE(Info().Showing());
            }
            // The handler can change the code it is given, so it gets a copy; comparing that with
            // key shows the closing key is left unconsumed.
            uint32_t code = key;
            user->run([&] { Info().InfoFenstScan(&Info(), code); });
            EXPECT_EQ(code, key);
        });
        user->chooseMenu(InfoItem());
        EXPECT_FALSE(Info().Showing());
    }
    // The button closes the window without any key, so it gets a showing of its own.
    user->whenModal([&] {
        user->click(*dynamic_cast<TExplorerButton*>(Info().FindComponent("ExplorerButton1")));
    });
    user->chooseMenu(InfoItem());
    EXPECT_FALSE(Info().Showing());
}

}  // namespace
}  // namespace quillox::testing
