/*
 * Logs calls as text lines in order and keeps drawn texts in a separate list.
 */
#include "platform/printer/recording_printer_device.h"

namespace platform::printer {

void RecordingPrinterDevice::SetPrinterIndex(int index) {
    index_ = index;
    calls_.push_back("SetPrinterIndex " + std::to_string(index));
}

void RecordingPrinterDevice::ShowJobProperties() { calls_.push_back("ShowJobProperties"); }

void RecordingPrinterDevice::SetTitle(const std::string& title) {
    title_ = title;
    calls_.push_back("SetTitle " + title);
}

bool RecordingPrinterDevice::BeginDoc() {
    calls_.push_back("BeginDoc");
    // A refused start is logged too, so the log shows attempts, not only started jobs.
    return canBeginDoc;
}

void RecordingPrinterDevice::EndDoc() { calls_.push_back("EndDoc"); }

void RecordingPrinterDevice::SetFont(const TFont& font) {
    font_ = font;
    calls_.push_back("SetFont " + font.name + " " + std::to_string(font.size));
}

void RecordingPrinterDevice::TextOut(int x, int y, const std::string& text) {
    // The font is stored by value, so a later SetFont leaves recorded texts unchanged.
    texts_.push_back({x, y, text, font_});
}

}  // namespace platform::printer
