#pragma once
// The printer object: the program's one printer. It lists the system's printer queues, keeps
// the current one (-1 is the system's default queue), opens the driver's job-properties
// dialog, and prints jobs of text drawn on its canvas. The back end's device does the work;
// misuse and failures raise EPlatform with the class library's message.

#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/printer/printer_canvas.h"
#include "platform/printer/printer_device.h"

namespace platform::printer {

class TPrinter {
public:
    explicit TPrinter(PrinterDevice& device);
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    std::vector<std::string> Printers() { return device_.Printers(); }
    int PrinterIndex() { return device_.PrinterIndex(); }
    // -1 selects the system's default queue; an index beyond the list raises EPlatform.
    void SetPrinterIndex(int index);
    void ShowJobProperties() { device_.ShowJobProperties(); }

    // The height of the printable page in device units.
    int PageHeight() { return device_.PageHeight(); }

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    bool Printing() const { return printing_; }
    // Starts a job; raises EPlatform when one runs already or none can be started.
    void BeginDoc();
    // Ends the running job; raises EPlatform when none runs.
    void EndDoc();

    TPrinterCanvas& Canvas() { return canvas_; }

private:
    friend class TPrinterCanvas;
    PrinterDevice& Device() { return device_; }
    void RequirePrinting() const;

    PrinterDevice& device_;
    TPrinterCanvas canvas_;
    std::string title_;
    bool printing_ = false;
};

}  // namespace platform::printer
