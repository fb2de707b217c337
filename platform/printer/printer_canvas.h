#pragma once
// The printer's drawing surface: a font, text measurement and text output in device units,
// the origin at the lower-left corner of the page.

#include <string>

#include "platform/printer/printer_device.h"

namespace platform::printer {

class TPrinter;

class TPrinterCanvas {
public:
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    // The height of the text's box in the canvas font.
    int TextHeight(const std::string& text);
    // Draws the text with the lower-left corner of its box at (x, y); only while printing.
    void TextOut(int x, int y, const std::string& text);

private:
    friend class TPrinter;
    explicit TPrinterCanvas(TPrinter& printer) : printer_(printer) {}

    TPrinter& printer_;
    TFont font_{"Helv", 10};
};

}  // namespace platform::printer
