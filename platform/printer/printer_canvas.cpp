/*
 * Forwards font, measuring and drawing to the printer's device; of these, only drawing needs a
 * running job.
 */
#include "platform/printer/printer_canvas.h"

#include "platform/printer/printer.h"

namespace platform::printer {

void TPrinterCanvas::SetFont(const TFont& font) {
    // Font() answers from this copy.
    font_ = font;
    printer_.Device().SetFont(font);
}

int TPrinterCanvas::TextHeight(const std::string& text) {
    return printer_.Device().TextHeight(text);
}

void TPrinterCanvas::TextOut(int x, int y, const std::string& text) {
    printer_.RequirePrinting();
    printer_.Device().TextOut(x, y, text);
}

}  // namespace platform::printer
