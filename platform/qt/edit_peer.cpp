/*
 * Keeps a QLineEdit and its edit control in step. The user's typing goes out through WidgetEdited
 * and caret moves through ReportSelection, while Sync brings the control's text, selection and
 * state into the line. Setting the line fires its selection signals as well, so Sync holds
 * syncing_ for the whole update.
 */
#include "platform/qt/edit_peer.h"

#include <QLineEdit>

#include "platform/qt/qt_text.h"

namespace platform::qt {

EditPeer::EditPeer(QtBackend& backend, TCustomEdit& edit, QWidget* parent)
    : TextPeer(backend, edit, new QLineEdit(parent)) {
    QLineEdit& line = Line();
    line.setDragEnabled(false);
    QObject::connect(&line, &QLineEdit::textEdited, this,
                     [this](const QString& text) { WidgetEdited(FromQString(text)); });
    auto report = [this] {
        auto [anchor, caret] = SelectionOf(Line());
        ReportSelection(anchor, caret);
    };
    QObject::connect(&line, &QLineEdit::selectionChanged, this, report);
    QObject::connect(&line, &QLineEdit::cursorPositionChanged, this, report);
}

std::pair<int, int> EditPeer::SelectionOf(const QLineEdit& line) {
    int caret = line.cursorPosition();
    if (!line.hasSelectedText()) return {caret, caret};
    int start = line.selectionStart();
    int end = line.selectionEnd();
    // QLineEdit gives the bounds in ascending order, so the anchor is the bound where the caret is
    // not: bounds 2 and 5 with the caret at 2 give {5, 2}.
    return {caret == start ? end : start, caret};
}

QLineEdit& EditPeer::Line() const { return static_cast<QLineEdit&>(*Widget()); }

void EditPeer::ShowText(QLineEdit& line, const TCustomEdit& edit) {
    QString text = ToQString(edit.Text());
    // setText moves the cursor and clears the undo history, so an equal text is left alone.
    if (line.text() != text) line.setText(text);
    if (edit.SelLength() > 0) {
        line.setSelection(edit.Anchor(), edit.Caret() - edit.Anchor());  // the caret at its end
    } else {
        line.setCursorPosition(edit.Caret());
    }
}

void EditPeer::Sync(TChange what) {
    syncing_ = true;
    switch (what) {
    case TChange::Text:
    case TChange::Selection:
        ShowText(Line(), Edit());
        break;
    case TChange::State:
        Line().setReadOnly(Edit().ReadOnly());
        Peer::Sync(what);
        break;
    default:
        Peer::Sync(what);
    }
    syncing_ = false;
}

}  // namespace platform::qt
