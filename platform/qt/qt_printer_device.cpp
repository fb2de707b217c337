/*
 * Prints jobs through one QPrinter that lives as long as the device, so queue and page settings
 * carry over from job to job. A job runs from BeginDoc to EndDoc, and painter_ is set just for
 * that span; outside it TextOut and EndDoc do nothing. The font is kept apart from the painter, so
 * it can be chosen and measured before a job starts.
 */
#include "platform/qt/qt_printer_device.h"

#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/nls/cp850.h"
#include "platform/qt/font_map.h"
#include "platform/qt/qt_loop.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// A queue's name is a label of the list only: a character code page 850 has not shows as "?".
std::string QueueLabel(const QString& name) {
    std::string label;
    // Going by whole code points gives one "?" for a character that takes two UTF-16 units.
    for (char32_t ch : name.toUcs4()) {
        std::optional<uint8_t> byte = platform::nls::UnicodeToCp850(ch);
        label += byte ? char(*byte) : '?';
    }
    return label;
}

}  // namespace

QtPrinterDevice::QtPrinterDevice() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

std::unique_ptr<QtPrinterDevice> QtPrinterDevice::ToPdf(const std::string& path) {
    auto device = std::make_unique<QtPrinterDevice>();
    device->toPdf_ = true;
    device->printer_->setOutputFormat(QPrinter::PdfFormat);
    device->printer_->setOutputFileName(QString::fromStdString(path));
    return device;
}

QtPrinterDevice::~QtPrinterDevice() {
    // Ends a job left open while the printer it paints on still exists.
    if (painter_ && painter_->isActive()) painter_->end();
}

std::vector<std::string> QtPrinterDevice::Printers() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(QueueLabel(name));
    return names;
}

void QtPrinterDevice::SetPrinterIndex(int index) {
    index_ = index;
    if (toPdf_) return;  // a queue name would switch the printer from the file to the queue
    QStringList names = QPrinterInfo::availablePrinterNames();
    // The list is read anew, so the index counts in the queues of this moment; -1 or an index past
    // the end selects the default queue.
    bool listed = index >= 0 && index < names.size();
    printer_->setPrinterName(listed ? names[index] : QPrinterInfo::defaultPrinterName());
}

void QtPrinterDevice::ShowJobProperties() {
    {
        LoopScope scope;
        QPageSetupDialog dialog(printer_.get());
        dialog.exec();
    }
    RethrowPending();
}

int QtPrinterDevice::PageHeight() { return printer_->height(); }

void QtPrinterDevice::SetTitle(const std::string& title) { printer_->setDocName(ToQString(title)); }

bool QtPrinterDevice::BeginDoc() {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        // Without this reset a failed start would look like an open job.
        painter_.reset();
        return false;
    }
    painter_->setFont(font_);
    return true;
}

void QtPrinterDevice::EndDoc() {
    if (!painter_) return;
    painter_->end();
    painter_.reset();
}

void QtPrinterDevice::SetFont(const platform::printer::TFont& font) {
    font_ = ToQFont(font);
    if (painter_) painter_->setFont(font_);
}

int QtPrinterDevice::TextHeight(const std::string&) {
    return QFontMetrics(font_, printer_.get()).height();
}

void QtPrinterDevice::TextOut(int x, int y, const std::string& text) {
    if (!painter_) return;
    // On a page 1000 units high, y = 100 with a descent of 20 puts the base line at 1000 - 100 -
    // 20 = 880.
    int baseline = PageHeight() - y - painter_->fontMetrics().descent();
    painter_->drawText(QPoint(x, baseline), ToQString(text));
}

}  // namespace platform::qt
