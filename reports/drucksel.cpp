#include "reports/drucksel.h"

#include <string>
#include <vector>

#include "platform/printer/printer.h"
#include "shared/window_context.h"

namespace quillox {

using namespace platform::forms;

TDrucksel::TDrucksel(TWindowContext& context)
    : TWindow(context.Application, "Drucksel", "TDrucksel"), P(context) {}

void TDrucksel::Publish(TPublished& p) {
    PublishComponents(p);
    p.Handler("Druckstart", this, &TDrucksel::Druckstart);
    p.Handler("DruckSelzu", this, &TDrucksel::DruckSelzu);
    p.Handler("DruckerSysOptions", this, &TDrucksel::DruckerSysOptions);
    p.Handler("DruckerSelect", this, &TDrucksel::DruckerSelect);
    p.Handler("DruckerListShow", this, &TDrucksel::DruckerListShow);
}

// The test page: seven lines from the top of the page downwards, one text height apart, in a
// fixed-pitch font so that the colons of the field labels stand in one column. A failure of
// the printer (no printer, a job that cannot start) is not caught here: it leaves the handler
// and the window stays open.
void TDrucksel::Druckstart(TObject*) {
    auto& printer = P.Printer;
    int T = printer.PageHeight();
    printer.SetTitle("MQ-Quillox");
    printer.BeginDoc();
    printer.Canvas().SetFont({"System Monospaced", 10});
    int h = printer.Canvas().TextHeight("Marrowquist");
    printer.Canvas().TextOut(0, T - h, "Marrowquist Quillox Testdruck");
    // T - 2h stays empty.
    printer.Canvas().TextOut(0, T - 3 * h, "Lieferant: Test Lieferant");
    printer.Canvas().TextOut(0, T - 4 * h, "Artikel  : Test Artikel    Menge: 1234");
    printer.Canvas().TextOut(0, T - 5 * h, "Kunde    : Test Kunde");
    printer.Canvas().TextOut(0, T - 6 * h, "Notiz    :");
    printer.Canvas().TextOut(0, T - 7 * h, "Test Text einer Notiz");
    printer.EndDoc();
    Close();
}

void TDrucksel::DruckSelzu(TObject*) { Close(); }

void TDrucksel::DruckerSysOptions(TObject*) { P.Printer.ShowJobProperties(); }

void TDrucksel::DruckerSelect(TObject*, int index) { P.Printer.SetPrinterIndex(index); }

// Runs at the window's first set-up for showing (bound to the window and to the list, so it
// runs twice then: the list is replaced, not appended to). The edit part shows the current
// printer's name; the system's default queue (-1) has no name in the list and shows none.
void TDrucksel::DruckerListShow(TObject*) {
    std::vector<std::string> queues = P.Printer.Printers();
    Printerlist->Items().Clear();
    for (const std::string& name : queues) Printerlist->Items().Add(name);
    int current = P.Printer.PrinterIndex();
    bool named = current >= 0 && current < static_cast<int>(queues.size());
    Printerlist->SetText(named ? queues[current] : "");
}

}  // namespace quillox
