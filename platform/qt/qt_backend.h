#pragma once
// The back end on Qt 6 Widgets: the real desktop. It needs a QApplication that lives longer
// than it, and the application object it serves (SetApplication), since input and the
// message loop run through it.
//
// The message loop: WaitForEvents lets Qt process its events until one arrives or the
// next timer is due. A single-shot "pump" timer runs the platform's posted requests and due
// timer ticks from inside Qt's own nested loops as well (message boxes, input boxes, menus,
// dialogs), so a timer ticks while a message box is open.
//
// Windows: FormLoaded makes a top-level window for the form and a peer for every control
// (chosen by class name in Peers(); unknown classes get a generic peer); changes of the
// controls reach their peers through ControlChanged.
//
// Beep: the tone of the beep's frequency and duration on the sound system (PlayTone); where
// there is none, the desktop's bell (QApplication::beep).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/forms/backend.h"
#include "platform/qt/peer_registry.h"

class QWidget;

namespace platform::forms {
class TApplication;
}

namespace platform::qt {

using namespace platform::forms;

class Peer;
class FormPeer;

class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    void SetApplication(TApplication& app) { app_ = &app; }
    TApplication& Application() const { return *app_; }

    // What a beep does: the tone, and when it cannot be played (false) the bell. PlayTone and
    // the desktop's bell unless replaced, for instance by a test.
    void SetTone(std::function<bool(int frequencyHz, int durationMs)> tone) {
        tone_ = std::move(tone);
    }
    void SetBell(std::function<void()> bell) { bell_ = std::move(bell); }

    PeerRegistry& Peers() { return registry_; }
    Peer* PeerOf(const TControl& control) const;
    QWidget* WidgetOf(const TControl& control) const;
    // Drops the peers and the window of a form that goes away (call it before the form is
    // destroyed).
    void ForgetForm(TForm& form);

    // --- Backend ---
    int64_t NowMs() override;
    void WaitForEvents(int64_t untilMs) override;
    void Wake() override;
    TMsgResult MessageBox(const std::string& text, const std::string& title, TMsgButtons buttons,
                          TMsgIcon icon) override;
    bool InputQuery(const std::string& title, const std::string& prompt,
                    std::string& value) override;
    void ShowPopupMenu(TPopupMenu& menu, TPoint screenPos) override;
    void Beep(int frequencyHz, int durationMs) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    TPoint PointerPos() override;
    int TextWidth(const TFont& font, const std::string& text) override;
    int TextHeight(const TFont& font) override;
    void FormLoaded(TForm& form) override;
    void FormShown(TForm& form, bool modal) override;
    void FormHidden(TForm& form) override;
    void FormDestroyed(TForm& form) override { ForgetForm(form); }
    void ControlChanged(TControl& control, TChange what, const TLineChanges& lines) override;
    void FocusChanged(TControl* focused) override;

private:
    // The window of the active form, which a message or input box stands above; nullptr when
    // none is shown.
    QWidget* ActiveWindow() const;
    void SchedulePump(int64_t dueMs);
    void Pump();
    void CreatePeers(TControl& parent);
    Peer* EnsurePeer(TControl& control);
    FormPeer* FormPeerOf(TForm& form) const;
    void DropPeers(TControl& control);

    TApplication* app_ = nullptr;
    QElapsedTimer clock_;
    QTimer pump_;
    std::function<bool(int, int)> tone_;
    std::function<void()> bell_;
    PeerRegistry registry_;
    std::unordered_map<const TControl*, std::unique_ptr<Peer>> peers_;
    const TControl* lastFocused_ = nullptr;  // the control FocusChanged told last
};

}  // namespace platform::qt
