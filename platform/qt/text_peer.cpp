/*
 * Routes what the user does in an entry field to the control, so that the control's text stays the
 * one that counts. Keys go through the base class, input method text through Type, and Qt's own
 * edits through WidgetEdited, which then writes the control's text back. Text that cannot be
 * converted rings the bell and changes nothing in the control.
 */
#include "platform/qt/text_peer.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/qt/key_map.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_change.h"

namespace platform::qt {

TextPeer::TextPeer(QtBackend& backend, TCustomEdit& edit, QWidget* widget)
    : Peer(backend, edit, widget) {
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    widget->setAcceptDrops(false);
}

void TextPeer::Bell() { Backend().Beep(1000, 200); }

bool TextPeer::KeyPressed(QKeyEvent& event) {
    if (Peer::KeyPressed(event)) return true;
    // Control characters such as Tab (0x09) and combinations with Ctrl or Alt are dropped
    // silently.
    bool typed = !event.text().isEmpty() && event.text().front().unicode() >= 0x20 &&
                 !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed) Bell();  // a character code page 850 has not
    return true;
}

bool TextPeer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        auto& im = static_cast<QInputMethodEvent&>(*event);
        if (!im.commitString().isEmpty()) Type(im.commitString());
        // Consumed even without a commit, so that Qt does not put the text into the widget itself.
        return true;
    }
    return Peer::eventFilter(watched, event);
}

void TextPeer::Type(const QString& text) {
    std::optional<std::string> cp850 = FromQString(text);
    if (!cp850) {
        Bell();
        return;
    }
    TCustomEdit& edit = Edit();
    Deliver([&] { edit.UserType(*cp850); });
}

void TextPeer::WidgetEdited(const std::optional<std::string>& text) {
    if (syncing_) return;
    TCustomEdit& edit = Edit();
    if (!text) Bell();
    if (text && *text != edit.Text()) {
        // From "abcd" to "abXYd" the change starts at 2, removes 1 and inserts 2: "XY" replaces
        // "c".
        TextChange change = ChangeBetween(edit.Text(), *text);
        std::string inserted = text->substr(change.start, change.inserted);
        Deliver([&] { edit.UserReplace(int(change.start), int(change.removed), inserted); });
    }
    // Whatever the control made of it is what the widget shows.
    Sync(TChange::Text);
}

void TextPeer::ReportSelection(int anchor, int caret) {
    if (syncing_) return;
    TCustomEdit& edit = Edit();
    // A selection the control already has is not reported back to it.
    if (anchor == edit.Anchor() && caret == edit.Caret()) return;
    Deliver([&] { edit.UserSelect(anchor, caret); });
}

}  // namespace platform::qt
