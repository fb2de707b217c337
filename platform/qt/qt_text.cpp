/*
 * Converts between code page 850 bytes and QString by way of UTF-8. The caption, title and tool
 * tip variants escape what Qt would interpret; the line functions map line ends and positions
 * between CR LF and LF.
 */
#include "platform/qt/qt_text.h"

#include "platform/nls/cp850.h"

namespace platform::qt {

QString ToQString(std::string_view cp850) {
    return QString::fromStdString(platform::nls::Cp850ToUtf8(cp850));
}

std::optional<std::string> FromQString(const QString& text) {
    return platform::nls::Utf8ToCp850(text.toStdString());
}

QString PlainCaption(std::string_view cp850) {
    return ToQString(cp850).replace('&', QStringLiteral("&&"));
}

QString PlainTitle(const std::string& cp850) {
    return ToQString(cp850).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString PlainToolTip(const std::string& cp850) {
    if (cp850.empty()) return {};
    // Markup collapses runs of blanks and line breaks; pre-wrap keeps them.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + ToQString(cp850).toHtmlEscaped() +
           QStringLiteral("</p>");
}

QString ToQtLines(const std::string& cp850) {
    return ToQString(cp850).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::optional<std::string> FromQtLines(const QString& text) {
    std::optional<std::string> cp850 = FromQString(text);
    if (!cp850) return std::nullopt;
    std::string out;
    for (char c : *cp850) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// With a, CR, LF, b, position 3 counts a and CR but not LF and gives 2; position 2, inside the
// pair, gives 2 as well.
int ToQtPos(const std::string& cp850, int pos) {
    int qtPos = 0;
    for (int i = 0; i < pos && i < int(cp850.size()); ++i) {
        bool secondOfPair = cp850[size_t(i)] == '\n' && i > 0 && cp850[size_t(i) - 1] == '\r';
        if (!secondOfPair) ++qtPos;
    }
    return qtPos;
}

// In the same text 2 steps over a, then over the pair, and gives 3: the result never falls between
// CR and LF.
int FromQtPos(const std::string& cp850, int qtPos) {
    int pos = 0;
    for (int seen = 0; seen < qtPos && pos < int(cp850.size()); ++seen) {
        bool pair = cp850[size_t(pos)] == '\r' && pos + 1 < int(cp850.size()) &&
                    cp850[size_t(pos) + 1] == '\n';
        pos += pair ? 2 : 1;
    }
    return pos;
}

}  // namespace platform::qt
