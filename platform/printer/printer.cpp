/*
 * Checks queue indexes and the job state before calling the device, so that misuse raises
 * EPlatform instead of reaching it.
 */
#include "platform/printer/printer.h"

#include "platform/nls/cp850_literal.h"

namespace platform::printer {

using namespace platform::nls::literals;

TPrinter::TPrinter(PrinterDevice& device) : device_(device), canvas_(*this) {
    // Gives the device the canvas's initial font, so both agree before the first SetFont.
    device_.SetFont(canvas_.Font());
}

void TPrinter::SetPrinterIndex(int index) {
    // With two queues, -1, 0 and 1 pass and 2 raises.
    if (index < -1 || index >= static_cast<int>(device_.Printers().size())) {
        throw EPlatform("Ungültiger Druckerindex"_cp850);
    }
    device_.SetPrinterIndex(index);
}

void TPrinter::SetTitle(const std::string& title) {
    title_ = title;
    device_.SetTitle(title);
}

void TPrinter::BeginDoc() {
    if (printing_) throw EPlatform("Der Drucker druckt bereits"_cp850);
    if (!device_.BeginDoc()) throw EPlatform("Der Druckauftrag kann nicht gestartet werden"_cp850);
    // Set only once the device has accepted the job, so a refused start can be tried again.
    printing_ = true;
}

void TPrinter::EndDoc() {
    RequirePrinting();
    device_.EndDoc();
    printing_ = false;
}

void TPrinter::RequirePrinting() const {
    if (!printing_) throw EPlatform("Der Drucker druckt nicht"_cp850);
}

}  // namespace platform::printer
