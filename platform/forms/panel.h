#pragma once
// A container with a bevelled frame and an optional caption. Its children are laid out in its
// whole rectangle: the bevels are drawn over the edge, they take no room.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/text_alignment.h"

namespace platform::forms {

// Bevel styles of a panel's inner and outer frame.
constexpr int bvNone = 0;
constexpr int bvRaised = 1;
constexpr int bvLowered = 2;

class TPanel : public TControl {
public:
    TPanel(TComponent* owner, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    int BevelInner() const { return bevelInner_; }
    void SetBevelInner(int bevel);
    int BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(int bevel);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

private:
    std::string caption_;
    int bevelInner_ = bvNone;
    int bevelOuter_ = bvRaised;
    TAlignment alignment_ = TAlignment::Center;
};

}  // namespace platform::forms
