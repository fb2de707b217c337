#pragma once
// The one change that turns a text into another, as Qt's own editing makes it (a paste with the
// middle mouse button, a drop): the part between the texts' common beginning and common end.

#include <algorithm>
#include <cstddef>

namespace platform::qt {

struct TextChange {
    size_t start = 0;     // where the change begins in both texts
    size_t removed = 0;   // characters of the old text replaced
    size_t inserted = 0;  // characters of the new text put in their place
};

template <class Text>
TextChange ChangeBetween(const Text& before, const Text& after) {
    size_t shorter = std::min<size_t>(before.size(), after.size());
    size_t start = 0;
    while (start < shorter && before[start] == after[start]) ++start;
    size_t end = 0;
    auto sameFromEnd = [&](size_t i) {
        return before[before.size() - 1 - i] == after[after.size() - 1 - i];
    };
    while (end < shorter - start && sameFromEnd(end)) ++end;
    return {start, before.size() - start - end, after.size() - start - end};
}

}  // namespace platform::qt
