#pragma once
// The printer on Qt PrintSupport: the system's queues, a QPrinter for the current one, a
// QPainter for the job. Device units are the printer's device pixels. The platform's y runs
// up from the lower edge of the printable page, Qt's down from its upper edge: a text whose
// box has its lower-left corner at y has its base line at page height - y - descent.
//
// Instead of a queue the device can print into a PDF file (previews and tests).

#include <memory>
#include <string>
#include <vector>

#include <QFont>
#include <QString>

#include "platform/printer/printer_device.h"

class QPainter;
class QPrinter;

namespace platform::qt {

class QtPrinterDevice : public platform::printer::PrinterDevice {
public:
    // Prints to the system's default queue until another is chosen.
    QtPrinterDevice();
    // Prints every job into this PDF file (UTF-8 path).
    static std::unique_ptr<QtPrinterDevice> ToPdf(const std::string& path);
    ~QtPrinterDevice() override;

    QPrinter& Printer() { return *printer_; }

    std::vector<std::string> Printers() override;
    int PrinterIndex() override { return index_; }
    void SetPrinterIndex(int index) override;
    void ShowJobProperties() override;
    int PageHeight() override;
    void SetTitle(const std::string& title) override;
    bool BeginDoc() override;
    void EndDoc() override;
    void SetFont(const platform::printer::TFont& font) override;
    int TextHeight(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    bool toPdf_ = false;
    int index_ = -1;
};

}  // namespace platform::qt
