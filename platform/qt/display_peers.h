#pragma once
// The peers of the controls that only show something: the label (QLabel), the panel and the
// tool bar (bevelled frames, plain lines for a tool bar that is not 3D; a panel's caption),
// the gradient (painted with a linear gradient from StartColor to EndColor, the background
// beneath its siblings) and the picture (QLabel with the embedded picture).

#include "platform/qt/peer.h"

namespace platform::forms {
class TGradient;
class TImage;
class TLabel;
class TPanel;
class TToolbar;
}  // namespace platform::forms

namespace platform::qt {

class LabelPeer : public Peer {
public:
    LabelPeer(QtBackend& backend, platform::forms::TLabel& label, QWidget* parent);
    void Sync(TChange what) override;
};

class PanelPeer : public Peer {
public:
    PanelPeer(QtBackend& backend, platform::forms::TPanel& panel, QWidget* parent);
    void Sync(TChange what) override;
};

class ToolbarPeer : public Peer {
public:
    ToolbarPeer(QtBackend& backend, platform::forms::TToolbar& bar, QWidget* parent);
    void Sync(TChange what) override;
};

class GradientPeer : public Peer {
public:
    GradientPeer(QtBackend& backend, platform::forms::TGradient& gradient, QWidget* parent);
    void Sync(TChange what) override;
    bool IsBackground() const override { return true; }
};

class ImagePeer : public Peer {
public:
    ImagePeer(QtBackend& backend, platform::forms::TImage& image, QWidget* parent);
    void Sync(TChange what) override;
};

}  // namespace platform::qt
