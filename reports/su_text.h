#pragma once
// Text preparation of the search: trimming and finding a term.

#include <string>
#include <string_view>

#include "shared/texte.h"

namespace quillox {

// Whether `begriff` occurs in `text` as a contiguous substring; an empty term occurs nowhere.
inline bool Enthaelt(std::string_view text, std::string_view begriff) {
    return !begriff.empty() && text.find(begriff) != std::string_view::npos;
}

}  // namespace quillox
