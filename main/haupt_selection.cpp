// The command that opens the selection window.

#include "main/haupt.h"
#include "main/program.h"
#include "reports/info_dial.h"
#include "reports/sel_fenst.h"
#include "reports/sel_fenst_unit.h"

namespace quillox {

void THaupt::SelfenstShow(TObject*) {
    TSelFenstUnit& sel = P.SelFenstUnit;
    // The report window takes its size from the main window as it is now.
    sel.SelHauptWidth = Width();
    sel.SelHauptHeight = Height();
    P.SelFenst->ShowModal();
    // The run closed the wait box already; closing a closed box has no effect.
    P.InfoDial->Close();
    if (!sel.SelAusGezeigt) ListBox1->SetFocus();
}

}  // namespace quillox
