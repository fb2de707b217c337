#pragma once
// The order in which sorted lists and boxes show their items (code page 850 texts), as a German
// reader expects it in a list of names: letters compare without regard to case, and accented
// letters and umlauts count as their base letter (Ä as A, ö as o, ü as u, é as e), ß as "ss",
// Æ as "ae". Digits and punctuation keep their code order before the letters; other symbols
// follow the letters. Texts that are equal by these rules are ordered by their bytes, so that
// the order is total: "Abel" comes before "abel", "Muller" before "Müller".

#include <string>
#include <string_view>

namespace platform::forms {

// Less than zero when `a` comes before `b`, zero when they are the same text, greater otherwise.
int CompareText850(std::string_view a, std::string_view b);

// The text as these rules compare it (upper case, accents and umlauts taken off).
std::string SortKey850(std::string_view text);

}  // namespace platform::forms
