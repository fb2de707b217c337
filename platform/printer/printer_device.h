#pragma once
// What a printer object needs of a back end: the system's printer queues, a print job, and a
// canvas that measures and draws text. Texts are code page 850. Coordinates are device units
// with the origin at the lower-left corner of the page.

#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace platform::printer {

using platform::forms::TFont;

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // The names of the printer queues, in the system's order.
    virtual std::vector<std::string> Printers() = 0;
    // The current queue: an index into Printers(), or -1 for the system's default queue.
    virtual int PrinterIndex() = 0;
    virtual void SetPrinterIndex(int index) = 0;
    // The job-properties dialog of the current queue's driver.
    virtual void ShowJobProperties() = 0;

    // The height of the printable page in device units.
    virtual int PageHeight() = 0;

    virtual void SetTitle(const std::string& title) = 0;
    // Starts a job; false when it cannot be started (no printer, no spooler).
    virtual bool BeginDoc() = 0;
    // Ends the job: the page goes to the spooler.
    virtual void EndDoc() = 0;

    virtual void SetFont(const TFont& font) = 0;
    // The height of the text's box in the current font, in device units.
    virtual int TextHeight(const std::string& text) = 0;
    // Draws the text with the lower-left corner of its box at (x, y).
    virtual void TextOut(int x, int y, const std::string& text) = 0;
};

}  // namespace platform::printer
