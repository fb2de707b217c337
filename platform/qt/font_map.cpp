/*
 * Builds a QFont by exact, case-sensitive lookup of the font's name in a fixed table. The fallback
 * is set up first, and a matching rule then overwrites it.
 */
#include "platform/qt/font_map.h"

#include <string_view>

namespace platform::qt {

namespace {

struct FaceRule {
    std::string_view name;
    const char* family;
    QFont::StyleHint hint;
    bool bold;
    bool sizeInPixels;
};

constexpr FaceRule kFaces[] = {
    {"Helv", "Sans Serif", QFont::SansSerif, false, false},
    {"WarpSans", "Sans Serif", QFont::SansSerif, false, false},
    {"WarpSans Bold", "Sans Serif", QFont::SansSerif, true, false},
    {"System VIO", "Monospace", QFont::TypeWriter, false, true},
    {"System Monospaced", "Monospace", QFont::TypeWriter, false, false},
};

}  // namespace

QFont ToQFont(const platform::forms::TFont& font) {
    QFont q;
    q.setFamily(QString::fromStdString(font.name));
    q.setStyleHint(QFont::SansSerif);
    // A size of zero or less becomes 10, because Qt refuses sizes that are not positive.
    int size = font.size > 0 ? font.size : 10;
    for (const FaceRule& rule : kFaces) {
        if (rule.name != font.name) continue;
        q.setFamily(QString::fromLatin1(rule.family));
        q.setStyleHint(rule.hint);
        q.setFixedPitch(rule.hint == QFont::TypeWriter);
        q.setBold(rule.bold);
        // Returns at once, since Qt keeps only the size set last: setPointSize below would discard
        // the pixel size.
        if (rule.sizeInPixels) {
            q.setPixelSize(size);
            return q;
        }
        break;
    }
    q.setPointSize(size);
    return q;
}

}  // namespace platform::qt
