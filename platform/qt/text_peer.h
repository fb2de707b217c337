#pragma once
// What the peers of entry fields share. The control holds the text, the caret and the
// selection; the Qt widget shows them. Every key is the field's: a key with a code goes to the
// platform (scan, then the field's own editing), a character code page 850 cannot hold is
// refused with the bell, anything else does nothing. Qt places the caret and selects with the
// mouse; the peer reports that to the control. Text that reaches the widget another way
// (an input method, a middle-button paste) goes to the control as typed, or is refused with
// the bell.

#include <QString>

#include "platform/forms/custom_edit.h"
#include "platform/qt/peer.h"

namespace platform::qt {

using platform::forms::TCustomEdit;

class TextPeer : public Peer {
protected:
    TextPeer(QtBackend& backend, TCustomEdit& edit, QWidget* widget);

    TCustomEdit& Edit() const { return static_cast<TCustomEdit&>(Control()); }
    bool KeyPressed(QKeyEvent& event) override;
    bool EatsMouse() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The user typed this text (an input method's result).
    void Type(const QString& text);
    // The widget's text changed without the control (Qt's own editing): the control takes what
    // was put in as typed in place of what it replaced, and the widget shows what the control
    // made of it.
    void WidgetEdited(const std::optional<std::string>& text);
    // Qt moved the caret or the selection (positions in the control's text): the selection
    // from `anchor` to the caret.
    void ReportSelection(int anchor, int caret);
    void Bell();

    // True while the peer itself writes into the widget: its signals are no user's.
    bool syncing_ = false;
};

}  // namespace platform::qt
