#pragma once
// The note panel's width for a window width and the ratio of a category kind.

#include <cmath>
#include <optional>

namespace quillox {

// The window width divided by the ratio, rounded to the nearest integer with halves to the
// even neighbour (nearbyint in the default rounding mode); none without a usable ratio.
inline std::optional<double> PanelBreiteAusRatio(int fensterBreite, float ratio) {
    if (!(ratio > 0)) return std::nullopt;
    const double breite = std::nearbyint(static_cast<double>(fensterBreite) / ratio);
    if (!std::isfinite(breite)) return std::nullopt;
    return breite;
}

}  // namespace quillox
