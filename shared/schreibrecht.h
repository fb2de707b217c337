#pragma once
// An open for writing that the permissions refused: the file's or its directory's, as in a
// shared directory whose files another user created for himself alone. The user is told so,
// instead of the nearest message, which would send him waiting for a lock nobody holds.

#include <string>

#include "platform/files/file_system.h"
#include "platform/forms/application.h"

namespace quillox {

// Whether the failed open that gave `h` was refused for want of permission.
bool OhneSchreibrecht(platform::files::Handle h);

// The error box "Keine Schreibberechtigung für die Datei " + the file's name + " !".
void SchreibrechtFehlt(platform::forms::TApplication& app, const std::string& datei);

}  // namespace quillox
