#pragma once
// The platform exception of the text ini-file class.

#include "platform/error.h"
#include "platform/nls/cp850_literal.h"

namespace platform::ini {

// Raised when an ini file can neither be read nor created. The message is code page 850 text,
// like every text of the program.
class EIniFile : public EPlatform {
public:
    EIniFile() : EPlatform(Message()) {}

private:
    static std::string Message() {
        using namespace platform::nls::literals;
        return "Ini-File kann nicht geöffnet werden."_cp850;
    }
};

}  // namespace platform::ini
