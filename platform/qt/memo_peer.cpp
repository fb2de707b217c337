#include "platform/qt/memo_peer.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "platform/forms/memo.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

MemoPeer::MemoPeer(QtBackend& backend, fk::TMemo& memo, QWidget* parent)
    : TextPeer(backend, memo, new QPlainTextEdit(parent)) {
    QPlainTextEdit& text = Text();
    Watch(text.viewport());
    text.viewport()->setAcceptDrops(false);
    QObject::connect(&text, &QPlainTextEdit::textChanged, this, [this] {
        if (!syncing_) WidgetEdited(FromQtLines(Text().toPlainText()));
    });
    QObject::connect(&text, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        QTextCursor cursor = Text().textCursor();
        const std::string& content = Edit().Text();
        int start = FromQtPos(content, cursor.selectionStart());
        int end = FromQtPos(content, cursor.selectionEnd());
        ReportSelection(start, end - start);
    });
}

QPlainTextEdit& MemoPeer::Text() const { return static_cast<QPlainTextEdit&>(*Widget()); }

fk::TMemo& MemoPeer::Memo() const { return static_cast<fk::TMemo&>(Control()); }

void MemoPeer::ShowText() {
    QString text = ToQtLines(Memo().Text());
    if (Text().toPlainText() != text) Text().setPlainText(text);
    ShowSelection();
}

void MemoPeer::ShowSelection() {
    const std::string& content = Memo().Text();
    QTextCursor cursor = Text().textCursor();
    cursor.setPosition(ToQtPos(content, Memo().SelStart()));
    cursor.setPosition(ToQtPos(content, Memo().SelStart() + Memo().SelLength()),
                       QTextCursor::KeepAnchor);
    Text().setTextCursor(cursor);
    Text().ensureCursorVisible();
}

void MemoPeer::ApplyScrolling() {
    QPlainTextEdit& text = Text();
    text.setLineWrapMode(Memo().WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    int bars = int(Memo().ScrollBars());
    auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded; };
    text.setHorizontalScrollBarPolicy(policy(bars & int(fk::TScrollStyle::Horizontal)));
    text.setVerticalScrollBarPolicy(policy(bars & int(fk::TScrollStyle::Vertical)));
}

void MemoPeer::Sync(TChange what) {
    syncing_ = true;
    switch (what) {
    case TChange::Text:
        ShowText();
        break;
    case TChange::Selection:
        ShowSelection();
        break;
    case TChange::State:
        Text().setReadOnly(Memo().ReadOnly());
        Peer::Sync(what);
        break;
    case TChange::Appearance:
        ApplyScrolling();
        Peer::Sync(what);
        break;
    default:
        Peer::Sync(what);
    }
    syncing_ = false;
}

}  // namespace platform::qt
