#pragma once
// The multi-line entry field on a QPlainTextEdit (see TextPeer): word wrap and scroll bars as
// the memo says; the memo's CR LF line ends are Qt's LF.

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

private:
    QPlainTextEdit& Text() const;
    platform::forms::TMemo& Memo() const;
    void ShowText();
    void ShowSelection();
    void ApplyScrolling();
};

}  // namespace platform::qt
