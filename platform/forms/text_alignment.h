#pragma once
// How a caption stands inside its control.

namespace platform::forms {

enum class TAlignment : int {
    LeftJustify = 0,
    RightJustify = 1,
    Center = 2,
};

}  // namespace platform::forms
