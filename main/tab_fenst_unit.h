#pragma once
// The window result of the category chooser.

#include <cstdint>

namespace quillox {

struct TTabFenstUnit {
    // Preset by the caller with the current category; the chosen line after a choice.
    int32_t TabFenstIndex = 0;
};

}  // namespace quillox
