#pragma once
// The check box on a QCheckBox and the radio group on a QGroupBox of QRadioButtons. The
// controls keep the marks: a click goes to the control (UserClick), which the buttons then
// show; keys go to the control. The group with the focus shows it on its marked button.

#include <vector>

#include "platform/qt/peer.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

namespace platform::forms {
class TCheckBox;
class TRadioGroup;
}  // namespace platform::forms

namespace platform::qt {

class CheckBoxPeer : public Peer {
public:
    CheckBoxPeer(QtBackend& backend, platform::forms::TCheckBox& box, QWidget* parent);
    void Sync(TChange what) override;

protected:
    bool EatsMouse() const override { return false; }

private:
    QCheckBox& Box() const;
};

class RadioGroupPeer : public Peer {
public:
    RadioGroupPeer(QtBackend& backend, platform::forms::TRadioGroup& group, QWidget* parent);
    void Sync(TChange what) override;

protected:
    bool EatsMouse() const override { return false; }

private:
    QGroupBox& Group() const;
    platform::forms::TRadioGroup& Radio() const;
    void MakeButtons();
    void ShowSelection();

    std::vector<QAbstractButton*> buttons_;
};

}  // namespace platform::qt
