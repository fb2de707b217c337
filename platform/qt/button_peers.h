#pragma once
// The push buttons: a flat QToolButton for the explorer button, a QPushButton for the bit
// button, each with its picture beside the caption. A flat button shows no face of its own,
// so its caption stands on what lies behind it (a dark gradient, a dark panel): without a
// text colour of its own it writes in the colour that reads best there, dark or light. A click goes to the control (UserClick);
// the mouse otherwise reaches the control too, and Qt draws the pressing. The spinner: two
// arrow buttons that step the control (UserStep).

#include "platform/qt/peer.h"

namespace platform::forms {
class TButtonControl;
class TUpDown;
}  // namespace platform::forms

namespace platform::qt {

class ButtonPeer : public Peer {
public:
    // `flat`: the explorer button's look; otherwise a raised push button.
    ButtonPeer(QtBackend& backend, platform::forms::TButtonControl& button, QWidget* parent,
               bool flat);
    void Sync(TChange what) override;

protected:
    bool EatsMouse() const override { return false; }

private:
    void ApplyCaptionColour();

    bool flat_;
};

class UpDownPeer : public Peer {
public:
    UpDownPeer(QtBackend& backend, platform::forms::TUpDown& upDown, QWidget* parent);
    void Place() override;

protected:
    bool EatsMouse() const override { return false; }

private:
    QWidget* up_;
    QWidget* down_;
};

}  // namespace platform::qt
