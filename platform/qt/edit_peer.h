#pragma once
// The entry field on a QLineEdit (see TextPeer).

#include <utility>

#include "platform/qt/text_peer.h"

class QLineEdit;

namespace platform::qt {

class EditPeer : public TextPeer {
public:
    EditPeer(QtBackend& backend, TCustomEdit& edit, QWidget* parent);
    void Sync(TChange what) override;

    // Shows the control's text, caret and selection in a line edit (also a combo box's).
    static void ShowText(QLineEdit& line, const TCustomEdit& edit);
    // The line edit's selection: from the anchor to the caret.
    static std::pair<int, int> SelectionOf(const QLineEdit& line);

private:
    QLineEdit& Line() const;
};

}  // namespace platform::qt
