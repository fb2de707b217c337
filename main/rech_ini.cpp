#include "main/rech_ini.h"

#include "platform/nls/cp850.h"

namespace quillox {

TRechIniName RechIniName(const std::string& progPfad, const std::vector<std::string>& arguments) {
    const bool option = arguments.size() >= 2 && (arguments[0] == "/R" || arguments[0] == "/r");
    if (!option) return {progPfad + kVorgabeRechIni, ""};
    const std::string& name = arguments[1];
    const std::string file = name.find('.') == std::string::npos ? name + ".INI" : name;
    // The name is a code page 850 text; the desktop spells file names in UTF-8.
    return {progPfad + platform::nls::Cp850ToUtf8(file), "Arbeitsplatz " + name};
}

}  // namespace quillox
