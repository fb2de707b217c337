// Key routing: a key goes to the focused control's OnScan, or to its window's where the
// control has none; a consumed key (set to 0) goes no further, any other reaches the control's
// own handling; Tab and Shift+Tab move the focus in tab order.

#include "headless_fixture.h"

namespace platform::headless {
namespace {

class KeyRoutingTest : public HeadlessTest {
protected:
    void SetUp() override {
        Frame(form);
        // Created out of tab order on purpose.
        c = AddControl(form, "C", 3);
        a = AddControl(form, "A", 0);
        hidden = AddControl(form, "Hidden", 1);
        b = AddControl(form, "B", 2);
        noStop = AddControl(form, "NoStop", 2);
        hidden->Hide();
        noStop->SetTabStop(false);
        form.Loaded();
        form.Show();
        a->SetFocus();
    }

    TKeyEvent Scan(std::string who, bool consume) {
        return [this, who, consume](TObject* sender, uint32_t& key) {
            log.push_back(who + (sender == &form ? " (window)" : ""));
            if (consume) key = 0;
        };
    }

    TForm form{app, "Form1", "TForm"};
    TFocusControl *a, *b, *c, *hidden, *noStop;
};

TEST_F(KeyRoutingTest, FocusedControlsOnScanElseTheWindows) {
    form.OnScan = Scan("window", false);
    user.press(kbF9);
    a->OnScan = Scan("A", false);
    user.press(kbF9);
    EXPECT_EQ(log, (LogLines{"window (window)", "A"}));
}

TEST_F(KeyRoutingTest, ConsumedKeyNeverReachesTheControlsOwnHandling) {
    struct Case {
        const char* handler;
        bool onControl;
        bool consume;
        std::vector<TKeyCode> reaching;
    };
    const Case cases[] = {
        {"control consumes", true, true, {}},
        {"control passes", true, false, {kbF9}},
        {"window consumes", false, true, {}},
        {"window passes", false, false, {kbF9}},
    };
    for (const Case& k : cases) {
        a->keys.clear();
        a->OnScan = k.onControl ? Scan("A", k.consume) : TKeyEvent{};
        form.OnScan = k.onControl ? TKeyEvent{} : Scan("window", k.consume);
        user.press(kbF9);
        EXPECT_EQ(a->keys, k.reaching) << k.handler;
    }
}

TEST_F(KeyRoutingTest, TabMovesTheFocusInTabOrder) {
    struct Case {
        TFocusControl* from;
        TKeyCode key;
        TFocusControl* to;
    };
    const Case cases[] = {
        {a, kbTab, b},
        {b, kbTab, c},
        {c, kbTab, a},
        {a, kbTab | kbShift, c},
        {b, kbBackTab, a},
    };
    for (const Case& k : cases) {
        k.from->SetFocus();
        user.press(k.key);
        EXPECT_EQ(app.Focused(), k.to) << k.from->Name() << " key " << std::hex << k.key;
    }
}

}  // namespace
}  // namespace platform::headless
