/*
 * Ranks colours by legibility: channels are made linear, weighted into a luminance, compared as a
 * ratio, and a candidate counts by its worst ratio over the backdrop. Alpha is ignored throughout.
 */
#include "platform/qt/contrast.h"

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double LeastContrast(const QColor& text, const std::vector<QColor>& backdrop) {
    // No ratio exceeds 21, so an empty backdrop gives every candidate 21 and the first one wins.
    double least = 21.0;
    for (const QColor& behind : backdrop) least = std::min(least, Contrast(text, behind));
    return least;
}

}  // namespace

double RelativeLuminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) +
           0.0722 * Linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MostReadable(const std::vector<QColor>& candidates, const std::vector<QColor>& backdrop) {
    QColor best;
    // Below every real ratio, so the first candidate is taken; without candidates the result is an
    // invalid QColor.
    double bestContrast = -1.0;
    for (const QColor& candidate : candidates) {
        double c = LeastContrast(candidate, backdrop);
        if (c > bestContrast) {
            best = candidate;
            bestContrast = c;
        }
    }
    return best;
}

}  // namespace platform::qt
