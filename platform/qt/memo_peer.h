#pragma once
// The multi-line entry field on a QPlainTextEdit (see TextPeer): word wrap and scroll bars as
// the memo says; the memo's CR LF line ends are Qt's LF.
//
// A memo that was only appended to since it was last shown (a report growing line by line)
// gets only the new part, with the caret placed at the end without walking the text: adding
// to a long text costs what is added, not what is there. The appended parts are gathered and
// go into the widget together when Qt next processes its events (before it paints), or before
// anything else reaches the widget, so a report that grows by many small blocks within one
// handler is laid out once.

#include <QString>
#include <QTimer>

#include "platform/qt/text_peer.h"

class QPlainTextEdit;

namespace platform::forms {
class TMemo;
}

namespace platform::qt {

class MemoPeer : public TextPeer {
public:
    MemoPeer(QtBackend& backend, platform::forms::TMemo& memo, QWidget* parent);
    void Sync(TChange what) override;
    // Puts what was appended into the widget now.
    void Flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit& Text() const;
    platform::forms::TMemo& Memo() const;
    void ShowText();
    // Whether the widget shows the beginning of the memo's text and the rest was appended.
    bool OnlyAppended(const std::string& content) const;
    void ShowSelection();
    // A position in the memo's text as a position in the widget's.
    int QtPosition(const std::string& content, int pos) const;
    void ApplyScrolling();

    // How much of the memo's text the widget shows (with what waits to go in), of which
    // generation (-1: unknown).
    size_t shownSize_ = 0;
    int shownGeneration_ = -1;
    QString pending_;
    QTimer flush_;
};

}  // namespace platform::qt
