#pragma once
// A value of a layout file, independent of the file's syntax: a text (already in code page
// 850), a list of values or a map of named values, with the line it stands on. The property
// setters read it through the typed accessors below; a value of the wrong type throws
// EValueError, which the form reader turns into a message naming the window, the component
// and the line.

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/types.h"

namespace platform::forms {

// A value that does not fit what the property needs. The form reader adds where it stands.
struct EValueError {
    std::string message;
    int line = 0;  // 1-based line in the layout file; 0 when unknown
};

class TValue {
public:
    enum class Kind { Text, List, Map };

    TValue() = default;
    static TValue MakeText(std::string text, int line);
    static TValue MakeList(std::vector<TValue> items, int line);
    static TValue MakeMap(std::vector<std::pair<std::string, TValue>> entries, int line);

    Kind GetKind() const { return kind_; }
    int Line() const { return line_; }

    // --- typed reads; each throws EValueError when the value does not fit ---
    // Any text, blanks kept.
    const std::string& Text() const;
    // A decimal integer, optionally negative.
    int Int() const;
    // true or false.
    bool Bool() const;
    // Six hexadecimal digits RRGGBB, or the name of a colour: clBtnShadow, cl3DLight,
    // clGrayText, clDlgWindow, clWindow, clWindowText, clBtnFace, clLtGray, clBlack, clRed.
    TColor Color() const;
    // A map {Name: text, Size: integer}.
    TFont Font() const;
    // A list of texts.
    std::vector<std::string> Strings() const;
    const std::vector<TValue>& Items() const;
    const std::vector<std::pair<std::string, TValue>>& Entries() const;
    // The entry of a map by name; throws when the map has none.
    const TValue& Entry(const std::string& name) const;
    // The entry of a map by name, or nullptr.
    const TValue* FindEntry(const std::string& name) const;
    // One of the given names; returns its position in the list.
    int OneOf(const std::vector<std::string>& names) const;

    // A short form of the value for messages ("'abc'", "a list", "a map").
    std::string Describe() const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    Kind kind_ = Kind::Text;
    int line_ = 0;
    std::string text_;
    std::vector<TValue> items_;
    std::vector<std::pair<std::string, TValue>> entries_;
};

}  // namespace platform::forms
