/*
 * Shows a memo's text in a QPlainTextEdit and reports back what Qt changes there itself. Sync
 * brings changes from the control; text that was only added is gathered in pending_ and inserted
 * by Flush, any other text replaces the whole. The signals textChanged and cursorPositionChanged
 * take the other way, to the control. syncing_ parts the two directions: while it is set, the
 * widget's signals are the peer's own doing and are not reported. Whatever needs the widget's text
 * complete has to call Flush first.
 */
#include "platform/qt/memo_peer.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include "platform/forms/memo.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

MemoPeer::MemoPeer(QtBackend& backend, fk::TMemo& memo, QWidget* parent)
    : TextPeer(backend, memo, new QPlainTextEdit(parent)) {
    QPlainTextEdit& text = Text();
    Watch(text.viewport());
    text.viewport()->setAcceptDrops(false);
    text.setUndoRedoEnabled(false);  // the control does the editing
    flush_.setSingleShot(true);
    QObject::connect(&flush_, &QTimer::timeout, this, [this] { Flush(); });
    QObject::connect(&text, &QPlainTextEdit::textChanged, this, [this] {
        if (syncing_) return;
        // With the generation unknown, the next ShowText compares and, if need be, sets the whole
        // text instead of appending to a text the widget may not show.
        shownGeneration_ = -1;  // Qt changed the widget's text itself
        WidgetEdited(FromQtLines(Text().toPlainText()));
    });
    QObject::connect(&text, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (syncing_) return;
        QTextCursor cursor = Text().textCursor();
        const std::string& content = Edit().Text();
        ReportSelection(FromQtPos(content, cursor.anchor()), FromQtPos(content, cursor.position()));
    });
}

QPlainTextEdit& MemoPeer::Text() const { return static_cast<QPlainTextEdit&>(*Widget()); }

fk::TMemo& MemoPeer::Memo() const { return static_cast<fk::TMemo&>(Control()); }

void MemoPeer::ShowText() {
    const std::string& content = Memo().Text();
    if (OnlyAppended(content)) {
        // With 10 bytes shown and 14 in the memo, bytes 10 to 13 are queued. shownSize_ counts
        // them as shown at once, so the next call queues only what follows them.
        pending_ += ToQtLines(content.substr(shownSize_));
        flush_.start(0);
    } else {
        pending_.clear();
        flush_.stop();
        QString text = ToQtLines(content);
        // setPlainText lays out everything anew and resets the cursor, so an equal text is left
        // alone.
        if (Text().toPlainText() != text) Text().setPlainText(text);
        ShowSelection();
    }
    shownSize_ = content.size();
    shownGeneration_ = Memo().TextGeneration();
}

// What was appended goes into the widget in one piece, which is then laid out and scrolled once
// (not step by step on the screen).
void MemoPeer::Flush() {
    if (pending_.isEmpty()) return;
    flush_.stop();
    // Flush also runs from the timer and the event filter, outside Sync, so it sets the flag
    // itself and puts back the value it found.
    bool wasSyncing = syncing_;
    syncing_ = true;
    Text().setUpdatesEnabled(false);
    QString appended;
    appended.swap(pending_);
    // A cursor of its own inserts at the end without replacing what is selected in the widget.
    QTextCursor end(Text().document());
    end.movePosition(QTextCursor::End);
    end.insertText(appended);
    ShowSelection();
    Text().setUpdatesEnabled(true);
    syncing_ = wasSyncing;
}

// The user's keys and clicks meet the whole text.
bool MemoPeer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
        Flush();
        break;
    default:
        break;
    }
    return TextPeer::eventFilter(watched, event);
}

// A line break CR LF is one character in the widget: the shown part must not end inside one.
bool MemoPeer::OnlyAppended(const std::string& content) const {
    if (shownGeneration_ != Memo().TextGeneration() || content.size() < shownSize_) return false;
    return shownSize_ == 0 || content[shownSize_ - 1] != '\r';
}

int MemoPeer::QtPosition(const std::string& content, int pos) const {
    // characterCount includes the closing paragraph separator, hence the 1: for "abc" it is 4 and
    // the end position 3. This spares ToQtPos for a caret at the end.
    if (pos >= int(content.size())) return Text().document()->characterCount() - 1;
    return ToQtPos(content, pos);
}

void MemoPeer::ShowSelection() {
    const std::string& content = Memo().Text();
    QTextCursor cursor = Text().textCursor();
    // The first call moves both ends of the selection, the second only the caret, so a selection
    // made backwards keeps its direction.
    cursor.setPosition(QtPosition(content, Memo().Anchor()));
    cursor.setPosition(QtPosition(content, Memo().Caret()), QTextCursor::KeepAnchor);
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
    // A selection may lie in text still waiting in pending_, so it goes in first. A text change
    // does not flush, or successive additions would never gather.
    if (what != TChange::Text) Flush();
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
