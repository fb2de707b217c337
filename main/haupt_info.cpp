// The about window, opened from the main menu with the workstation title in its caption, so
// that the user sees which workstation settings file the program was started with.

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/info.h"
#include "main/program.h"

namespace quillox {

void THaupt::InfoShow(TObject*) {
    // Without a workstation title the caption ends with the four blanks.
    P.Info->SetCaption("MQ-Quillox Info    " + U.WorkstationTitle);
    P.Info->ShowModal();
}

}  // namespace quillox
