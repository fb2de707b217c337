#pragma once
// Text helpers of the settings dialog's questions and input boxes.

#include <cstddef>
#include <string>
#include "shared/texte.h"

namespace quillox {

// The first `laenge` characters of the text.
inline std::string Vorne(const std::string& text, size_t laenge) { return text.substr(0, laenge); }

}  // namespace quillox
