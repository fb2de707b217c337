/*
 * Connects the platform's controls and message loop to Qt. Changes come in through FormLoaded,
 * ControlChanged and FocusChanged and go to the peers in peers_, which are made parent first and
 * dropped child first. Time runs through one single-shot timer: SchedulePump arms it, Pump lets
 * the application process its messages and arms it again for the next due timer. WaitForEvents and
 * the two dialogs open a LoopScope around Qt's loop, without which Pump does nothing, and call
 * RethrowPending after the scope has closed.
 */
#include "platform/qt/qt_backend.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QMenu>
#include <QScreen>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/qt/coords.h"
#include "platform/qt/font_map.h"
#include "platform/qt/form_peer.h"
#include "platform/qt/input_box.h"
#include "platform/qt/menu_builder.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_loop.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/standard_peers.h"
#include "platform/qt/tone.h"

namespace platform::qt {

QtBackend::QtBackend() : tone_(PlayTone), bell_([] { QApplication::beep(); }) {
    clock_.start();
    pump_.setSingleShot(true);
    pump_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pump_, &QTimer::timeout, [this] { Pump(); });
    RegisterStandardPeers(registry_);
}

QtBackend::~QtBackend() = default;

// --- the message loop ---

int64_t QtBackend::NowMs() { return clock_.elapsed(); }

void QtBackend::SchedulePump(int64_t dueMs) {
    if (dueMs < 0) return;
    // At 1000 ms a due time of 1250 gives a delay of 250; a time already past gives 0, and one too
    // far off for an int is cut to INT32_MAX.
    int delay = int(std::clamp<int64_t>(dueMs - NowMs(), 0, INT32_MAX));
    // The earlier tick wins: with 100 ms left a wish for 250 changes nothing, since Pump asks for
    // the next due time when it fires; with 400 left the timer restarts at 250.
    if (pump_.isActive() && pump_.remainingTime() <= delay) return;
    pump_.start(delay);
}

void QtBackend::Pump() {
    if (!app_ || !LoopScope::Inside()) return;
    RunFromQt([this] { app_->ProcessMessages(); });
    // With something pending no further tick is armed: it waits for RethrowPending, after the Qt
    // loop has returned.
    if (!HasPending()) SchedulePump(app_->NextTimerDue());
}

void QtBackend::WaitForEvents(int64_t untilMs) {
    {
        LoopScope scope;
        // WaitForMoreEvents blocks until something arrives, so the armed timer is what ends the
        // wait when untilMs comes.
        SchedulePump(untilMs);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    RethrowPending();
}

void QtBackend::Wake() { SchedulePump(0); }

// --- dialogs ---

QWidget* QtBackend::ActiveWindow() const {
    TForm* active = app_ ? app_->ActiveForm() : nullptr;
    if (!active || !active->Visible()) return nullptr;
    return WidgetOf(*active);
}

TMsgResult QtBackend::MessageBox(const std::string& text, const std::string& title,
                                 TMsgButtons buttons, TMsgIcon icon) {
    TMsgResult result;
    {
        LoopScope scope;
        // The timer may be idle here. An immediate tick runs Pump inside the box's own loop, and
        // Pump then keeps the platform's timers going while the box is open.
        Wake();
        result = RunMessageBox(ToQString(text), PlainTitle(title), buttons, icon, ActiveWindow());
    }
    // Called once the box is gone and the scope closed; if this throws, the answer is dropped.
    RethrowPending();
    return result;
}

bool QtBackend::InputQuery(const std::string& title, const std::string& prompt,
                           std::string& value) {
    bool answered;
    {
        LoopScope scope;
        Wake();
        answered = RunInputBox(PlainTitle(title), ToQString(prompt), value, bell_, ActiveWindow());
    }
    RethrowPending();
    return answered;
}

// The menu opens and the call returns; the item the user chooses is clicked from the loop.
void QtBackend::ShowPopupMenu(TPopupMenu& menu, TPoint screenPos) {
    auto* popup = new QMenu;
    popup->setFont(ToQFont(menu.Font()));
    FillMenu(*popup, menu.Items(), [this](TMenuItem& item) {
        RunFromQt([this, &item] { app_->Dispatch([&item] { item.UserClick(); }); });
    });
    // The popup has no parent, so it must delete itself. Qt hides a menu before it reports the
    // chosen item; deleteLater, unlike delete, keeps the menu alive for that.
    QObject::connect(popup, &QMenu::aboutToHide, popup, &QObject::deleteLater);
    popup->popup(ToQtPoint(screenPos, ScreenHeight()));
}

// --- desktop services ---

void QtBackend::Beep(int frequencyHz, int durationMs) {
    if (tone_ && tone_(frequencyHz, durationMs)) return;
    if (bell_) bell_();
}

std::string QtBackend::ClipboardText() {
    std::optional<std::string> text = FromQString(QGuiApplication::clipboard()->text());
    if (text) return *text;
    Beep(1000, 200);  // the clipboard holds characters code page 850 has not: nothing to paste
    return {};
}

void QtBackend::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}

int QtBackend::ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }

// The full height of the primary screen, including what a taskbar covers. It is also the base for
// converting points to and from the platform's lower-left origin.
int QtBackend::ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

TPoint QtBackend::PointerPos() { return FromQtPoint(QCursor::pos(), ScreenHeight()); }

int QtBackend::TextWidth(const TFont& font, const std::string& text) {
    return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(text));
}

int QtBackend::TextHeight(const TFont& font) { return QFontMetrics(ToQFont(font)).height(); }

// --- windows and their peers ---

Peer* QtBackend::PeerOf(const TControl& control) const {
    // The key is the address alone, so an entry has to go before its control does, or a new
    // control at the same address would find the old peer.
    auto it = peers_.find(&control);
    return it == peers_.end() ? nullptr : it->second.get();
}

QWidget* QtBackend::WidgetOf(const TControl& control) const {
    Peer* peer = PeerOf(control);
    return peer ? peer->Widget() : nullptr;
}

FormPeer* QtBackend::FormPeerOf(TForm& form) const {
    // The cast relies on a form's entry being the FormPeer that FormLoaded stored; nullptr passes
    // through for a form not loaded.
    return static_cast<FormPeer*>(PeerOf(form));
}

void QtBackend::FormLoaded(TForm& form) {
    if (PeerOf(form)) return;
    auto peer = std::make_unique<FormPeer>(*this, form);
    FormPeer* raw = peer.get();
    // Stored before CreatePeers runs, which looks up the parent's peer and uses it without a check
    // for nullptr.
    peers_[&form] = std::move(peer);
    raw->SyncAll();
    CreatePeers(form);
}

void QtBackend::CreatePeers(TControl& parent) {
    QWidget* container = PeerOf(parent)->Container();
    for (TControl* child : parent.Controls()) {
        auto peer = registry_.Create(*this, *child, container);
        Peer* raw = peer.get();
        peers_[child] = std::move(peer);
        raw->SyncAll();
        CreatePeers(*child);
    }
}

// A control that came after its form was loaded gets its peer when it first changes.
Peer* QtBackend::EnsurePeer(TControl& control) {
    if (Peer* peer = PeerOf(control)) return peer;
    TControl* parent = control.Parent();
    // Climbs to the nearest ancestor with a peer and makes the missing ones on the way down: for a
    // new button in a new panel, first the panel's, then the button's. Without such an ancestor
    // the result is nullptr and nothing is made.
    Peer* parentPeer = parent ? EnsurePeer(*parent) : nullptr;
    if (!parentPeer) return nullptr;
    auto peer = registry_.Create(*this, control, parentPeer->Container());
    Peer* raw = peer.get();
    peers_[&control] = std::move(peer);
    raw->SyncAll();
    return raw;
}

void QtBackend::DropPeers(TControl& control) {
    // Reads the control's list of children, so the control must still be whole when its form is
    // forgotten.
    for (TControl* child : control.Controls()) DropPeers(*child);
    // FocusChanged dereferences lastFocused_, so it must not outlive the control.
    if (lastFocused_ == &control) lastFocused_ = nullptr;
    peers_.erase(&control);
}

void QtBackend::ForgetForm(TForm& form) { DropPeers(form); }

// A dialog stands above the window active below it; a window shown modelessly while a modal
// one is active stands above the modal one.
void QtBackend::FormShown(TForm& form, bool modal) {
    FormPeer* peer = FormPeerOf(form);
    if (!peer) return;
    TForm* active = app_ ? app_->ActiveForm() : nullptr;
    bool below = active && active != &form && active->Visible();
    // A plain form shown while an ordinary one is active gets no window to stand above; a dialog
    // does, and so does any form while the active one is modal.
    bool above = below && (peer->IsDialog(modal) || active->Modal());
    peer->Show(modal, above ? WidgetOf(*active) : nullptr);
}

void QtBackend::FormHidden(TForm& form) {
    if (FormPeer* peer = FormPeerOf(form)) peer->Hide();
}

// A peer made just now shows the control as it is, every aspect of it.
void QtBackend::ControlChanged(TControl& control, TChange what, const TLineChanges& lines) {
    Peer* peer = PeerOf(control);
    if (!peer) {
        EnsurePeer(control);
        return;
    }
    if (what == TChange::Items) {
        peer->SyncLines(lines);
        return;
    }
    peer->Sync(what);
}

// Every window shows which control has the focus, however it got there (the desktop's style
// marks it only after a focus move by the keyboard).
void QtBackend::FocusChanged(TControl* focused) {
    if (focused != lastFocused_) {
        if (Peer* old = lastFocused_ ? PeerOf(*lastFocused_) : nullptr) old->FocusMoved(false);
        lastFocused_ = focused;
        if (Peer* now = focused ? PeerOf(*focused) : nullptr) now->FocusMoved(true);
    }
    // Reached also when the focused control is the same as before, so Qt's focus is set again even
    // if it has wandered off.
    if (!focused) return;
    QWidget* widget = WidgetOf(*focused);
    if (!widget) return;
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform::qt
