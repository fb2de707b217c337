#pragma once
// How well text stands out from what lies behind it: the contrast ratio of two colours as the
// usual accessibility guidelines define it, from 1 (the same) to 21 (black on white), from the
// colours' relative luminance. Text is readable from a ratio of 4.5 on.

#include <vector>

#include <QColor>

namespace platform::qt {

constexpr double kReadableContrast = 4.5;

double RelativeLuminance(const QColor& color);
double Contrast(const QColor& a, const QColor& b);
// Of the candidates, the colour whose least contrast against any of the backdrop's colours is
// the greatest (the first of equals).
QColor MostReadable(const std::vector<QColor>& candidates, const std::vector<QColor>& backdrop);

}  // namespace platform::qt
