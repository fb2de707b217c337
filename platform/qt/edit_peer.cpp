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
    QObject::connect(&line, &QLineEdit::selectionChanged, this, [this] {
        QLineEdit& l = Line();
        if (l.hasSelectedText()) ReportSelection(l.selectionStart(), int(l.selectedText().size()));
    });
    QObject::connect(&line, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        if (!Line().hasSelectedText()) ReportSelection(position, 0);
    });
}

QLineEdit& EditPeer::Line() const { return static_cast<QLineEdit&>(*Widget()); }

void EditPeer::ShowText(QLineEdit& line, const TCustomEdit& edit) {
    QString text = ToQString(edit.Text());
    if (line.text() != text) line.setText(text);
    if (edit.SelLength() > 0) {
        line.setSelection(edit.SelStart(), edit.SelLength());
    } else {
        line.setCursorPosition(edit.SelStart());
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
