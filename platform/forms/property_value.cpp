/*
 * Turns the loosely typed values of a layout into the C++ types that the property setters take.
 * Each typed read checks the kind first and then the content, and ends in Fail when either does
 * not fit. Composite reads are built from the simple ones, so an error inside a list or map
 * carries the line of the inner value.
 */
#include "platform/forms/property_value.h"

#include <charconv>

namespace platform::forms {

namespace {

struct NamedColor {
    const char* name;
    TColor color;
};

constexpr NamedColor kNamedColors[] = {
    {"clBtnShadow", clBtnShadow}, {"cl3DLight", cl3DLight},   {"clGrayText", clGrayText},
    {"clDlgWindow", clDlgWindow}, {"clWindow", clWindow},     {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace},     {"clLtGray", clLtGray},     {"clBlack", clBlack},
    {"clRed", clRed},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Writes out only on success, so a caller can go on to try the text as something else.
bool ParseHexColor(const std::string& text, TColor& out) {
    if (text.size() != 6) return false;
    TColor value = 0;
    for (char c : text) {
        int d = HexDigit(c);
        if (d < 0) return false;
        // Each digit shifts the earlier ones up by four bits: "00010A" runs through 1 and 16 to 16
        // * 16 + 10 = 266.
        value = value * 16 + TColor(d);
    }
    out = value;
    return true;
}

}  // namespace

TValue TValue::MakeText(std::string text, int line) {
    TValue v;
    v.kind_ = Kind::Text;
    v.text_ = std::move(text);
    v.line_ = line;
    return v;
}

TValue TValue::MakeList(std::vector<TValue> items, int line) {
    TValue v;
    v.kind_ = Kind::List;
    v.items_ = std::move(items);
    v.line_ = line;
    return v;
}

TValue TValue::MakeMap(std::vector<std::pair<std::string, TValue>> entries, int line) {
    TValue v;
    v.kind_ = Kind::Map;
    v.entries_ = std::move(entries);
    v.line_ = line;
    return v;
}

// Throws with this value's own line, so call it on the innermost value at fault. As it never
// returns, readers such as Bool and Color can end with it instead of a return.
void TValue::Fail(const std::string& message) const { throw EValueError{message, line_}; }

std::string TValue::Describe() const {
    switch (kind_) {
        case Kind::Text: return "'" + text_ + "'";
        case Kind::List: return "a list";
        case Kind::Map: return "a map";
    }
    return "?";
}

const std::string& TValue::Text() const {
    if (kind_ != Kind::Text) Fail("expected a text, found " + Describe());
    return text_;
}

int TValue::Int() const {
    const std::string& t = Text();
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12px"
    // yields 12 but is refused. A leading blank or plus sign and a number beyond the range of int
    // are refused as well.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
        Fail("expected an integer, found " + Describe());
    }
    return value;
}

bool TValue::Bool() const {
    const std::string& t = Text();
    if (t == "true") return true;
    if (t == "false") return false;
    Fail("expected true or false, found " + Describe());
}

TColor TValue::Color() const {
    const std::string& t = Text();
    TColor color = 0;
    // Hexadecimal is tried first and cannot hide a name, since the names contain an "l", which is
    // no hexadecimal digit. Digits may be in either case; names must match exactly.
    if (ParseHexColor(t, color)) return color;
    for (const NamedColor& c : kNamedColors) {
        if (t == c.name) return c.color;
    }
    Fail("expected a colour (RRGGBB or a colour name), found " + Describe());
}

TFont TValue::Font() const {
    if (kind_ != Kind::Map) Fail("expected a font {Name: ..., Size: ...}, found " + Describe());
    // Unknown keys are refused before the known ones are read, so a misspelt key is reported
    // itself and not as a missing entry.
    for (const auto& [key, value] : entries_) {
        if (key != "Name" && key != "Size") value.Fail("unknown font entry '" + key + "'");
    }
    TFont font;
    font.name = Entry("Name").Text();
    font.size = Entry("Size").Int();
    if (font.size <= 0) Entry("Size").Fail("a font size must be positive");
    return font;
}

std::vector<std::string> TValue::Strings() const {
    std::vector<std::string> out;
    for (const TValue& item : Items()) out.push_back(item.Text());
    return out;
}

const std::vector<TValue>& TValue::Items() const {
    if (kind_ != Kind::List) Fail("expected a list, found " + Describe());
    return items_;
}

const std::vector<std::pair<std::string, TValue>>& TValue::Entries() const {
    if (kind_ != Kind::Map) Fail("expected a map, found " + Describe());
    return entries_;
}

// With a repeated key the first entry wins. On a text or a list this throws through Entries() and
// does not return nullptr. The pointer refers into this value and must not outlive it.
const TValue* TValue::FindEntry(const std::string& name) const {
    for (const auto& [key, value] : Entries()) {
        if (key == name) return &value;
    }
    return nullptr;
}

const TValue& TValue::Entry(const std::string& name) const {
    const TValue* value = FindEntry(name);
    if (!value) Fail("missing entry '" + name + "'");
    return *value;
}

// The position follows the caller's order: with the names "left" and "right", the text "right"
// gives 1. Reordering the names changes the results.
int TValue::OneOf(const std::vector<std::string>& names) const {
    const std::string& t = Text();
    for (size_t i = 0; i < names.size(); ++i) {
        if (t == names[i]) return int(i);
    }
    std::string choices;
    for (const std::string& n : names) choices += (choices.empty() ? "" : ", ") + n;
    Fail("expected one of " + choices + ", found " + Describe());
}

}  // namespace platform::forms
