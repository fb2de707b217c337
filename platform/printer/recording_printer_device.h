#pragma once
// A printer for tests: no paper. It records every call and every text drawn with its position
// and font; the page height, the text height and the queues are plain data the test sets.

#include <string>
#include <vector>

#include "platform/printer/printer_device.h"

namespace platform::printer {

struct PrintedText {
    int x = 0;
    int y = 0;
    std::string text;
    TFont font;
    bool operator==(const PrintedText&) const = default;
};

class RecordingPrinterDevice : public PrinterDevice {
public:
    std::vector<std::string> printers{"Drucker 1", "Drucker 2"};
    int pageHeight = 6600;
    int textHeight = 50;
    bool canBeginDoc = true;

    // The calls in order, as "SetTitle MQ-Quillox", "BeginDoc", "SetFont System Monospaced 10",
    // "ShowJobProperties", "SetPrinterIndex 1", "EndDoc" (measuring and drawing are not listed).
    const std::vector<std::string>& Calls() const { return calls_; }
    // The texts drawn in the jobs so far.
    const std::vector<PrintedText>& Texts() const { return texts_; }
    const std::string& Title() const { return title_; }

    std::vector<std::string> Printers() override { return printers; }
    int PrinterIndex() override { return index_; }
    void SetPrinterIndex(int index) override;
    void ShowJobProperties() override;
    int PageHeight() override { return pageHeight; }
    void SetTitle(const std::string& title) override;
    bool BeginDoc() override;
    void EndDoc() override;
    void SetFont(const TFont& font) override;
    int TextHeight(const std::string&) override { return textHeight; }
    void TextOut(int x, int y, const std::string& text) override;

private:
    std::vector<std::string> calls_;
    std::vector<PrintedText> texts_;
    std::string title_;
    TFont font_;
    int index_ = -1;
};

}  // namespace platform::printer
