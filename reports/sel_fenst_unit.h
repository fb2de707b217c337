#pragma once
// The window results of the selection window.

#include <cstdint>

namespace quillox {

struct TSelFenstUnit {
    int16_t SelTabIndex = 0;  // the category the selection window opens on
    int32_t SelHauptWidth = 0;
    int32_t SelHauptHeight = 0;
    bool SelAusGezeigt = false;
};

}  // namespace quillox
