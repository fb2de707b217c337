#pragma once
// The program-wide variables of the settings dialog's unit: the settings tables all windows
// share, and the lines last selected in the dialog's two lists.

#include <array>
#include <cstdint>

#include "shared/einstellungen.h"

namespace quillox {

// The settings dialog keeps the number of categories at this or below, one fewer than the
// settings tables hold, so that the reader takes every category the dialog writes.
inline constexpr int kMaxKategorien = kMaxTabs - 1;

struct TSetupUnit {
    TEinstellungen Einstellungen;
    int16_t SetupTabIndex = 0;
    int16_t SetupLieferIndex = 0;
    // The number of categories when the dialog was shown, and the categories deleted since:
    // their data files go when the close writes the settings.
    int32_t CategoriesAtOpen = 0;
    std::array<bool, kMaxTabs> RemovedCategories{};
};

}  // namespace quillox
