/*
 * Recognises a permission refusal by the negative errno in the handle and reports it in an error
 * box.
 */
#include "shared/schreibrecht.h"

#include <cerrno>

#include "platform/nls/cp850_literal.h"
#include "shared/boxes.h"

namespace quillox {

using namespace platform::nls::literals;

bool OhneSchreibrecht(platform::files::Handle h) { return h == -EACCES || h == -EPERM; }

void SchreibrechtFehlt(platform::forms::TApplication& app, const std::string& datei) {
    // Without a "/", npos + 1 is 0 and the whole text stays.
    const std::string name = datei.substr(datei.rfind('/') + 1);
    ErrorBox(app, "Keine Schreibberechtigung für die Datei "_cp850 + name + " !");
}

}  // namespace quillox
