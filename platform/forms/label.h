#pragma once
// A line of text. It never takes the focus. With ParentColor, or without a colour of its own,
// it is drawn in its parent's colour.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/text_alignment.h"

namespace platform::forms {

class TLabel : public TControl {
public:
    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 20;

    TLabel(TComponent* owner, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool on);
    // The background colour the label is drawn in.
    TColor DrawColor() const;

private:
    std::string caption_;
    TAlignment alignment_ = TAlignment::LeftJustify;
    bool parentColor_ = false;
};

}  // namespace platform::forms
