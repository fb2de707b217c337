// Compiled, not run: with LITERAL_TEXT set to a text code page 850 cannot hold, or to bytes
// that are not UTF-8, the compile must fail.
#include "platform/nls/cp850_literal.h"

using namespace platform::nls::literals;

std::string Text() { return LITERAL_TEXT ""_cp850; }
