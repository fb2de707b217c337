// The printer's test page drawn into a PDF file, read back with pdftotext's word boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <QPageLayout>
#include <QPrinter>

#include "platform/printer/printer.h"
#include "platform/qt/qt_printer_device.h"

namespace platform::qt {
namespace {

namespace fs = std::filesystem;

// Prints a test page into a PDF file and checks where its words ended up, once in portrait and
// once in landscape. ReadWords has pdftotext write the word boxes as HTML and parses them, Lines
// groups them into rows, and Joined turns a row back into text. The page is drawn with heights
// counted from its lower edge, while the boxes count from the upper one. Without pdftotext the
// test is skipped.
struct Word {
    double xMin, yMin, xMax, yMax;  // points, from the page's upper-left corner
    std::string text;
};

std::vector<Word> ReadWords(const fs::path& pdf) {
#ifdef PDFTOTEXT
    fs::path html = pdf;
    html.replace_extension(".html");
    std::string command = std::string(PDFTOTEXT) + " -bbox '" + pdf.string() + "' '" + html.string() + "'";
    // An empty result makes the line count in the test fail, so a failed conversion does not go
    // unnoticed.
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(html);
    std::stringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    // The raw string needs its own delimiter because the pattern itself contains a bracket
    // followed by a quote.
    std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    // The matches point into text, which therefore has to outlive the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return words;
#else
    (void)pdf;
    return {};
#endif
}

// The words grouped into lines by their upper edge, from the top of the page down.
std::vector<std::vector<Word>> Lines(const std::vector<Word>& words) {
    std::map<long, std::vector<Word>> byTop;
    // The key is the upper edge in tenths of a point, so 56.71 and 56.74 both fall under 567. The
    // map sorts the rows; within a row the words keep pdftotext's order.
    for (const Word& w : words) byTop[std::lround(w.yMin * 10)].push_back(w);
    std::vector<std::vector<Word>> lines;
    for (auto& [top, line] : byTop) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<Word>& line) {
    std::string text;
    for (const Word& w : line) text += (text.empty() ? "" : " ") + w.text;
    return text;
}

// What the printer selection window prints: the lines at T - h, T - 3h, ..., T - 7h.
const std::vector<std::pair<int, std::string>> kTestPage = {
    {1, "Marrowquist Quillox Testdruck"},
    {3, "Lieferant: Test Lieferant"},
    {4, "Artikel  : Test Artikel    Menge: 1234"},
    {5, "Kunde    : Test Kunde"},
    {6, "Notiz    :"},
    {7, "Test Text einer Notiz"},
};

class QtPrinterPdfTest : public ::testing::TestWithParam<QPageLayout::Orientation> {};

TEST_P(QtPrinterPdfTest, TestPageLinesStandWhereTheyWereDrawn) {
#ifndef PDFTOTEXT
    GTEST_SKIP() << "pdftotext is not installed";
#endif
    fs::path pdf = fs::path(::testing::TempDir()) /
                   ("quillox_test_page_" + std::to_string(int(GetParam())) + ".pdf");
    auto device = QtPrinterDevice::ToPdf(pdf.string());
    // Set before PageHeight is read, as turning the page changes its height.
    device->Printer().setPageOrientation(GetParam());
    platform::printer::TPrinter printer(*device);

    int T = printer.PageHeight();
    printer.SetTitle("MQ-Quillox");
    printer.BeginDoc();
    // The font comes before TextHeight, so that h is the line height of the text drawn below.
    printer.Canvas().SetFont({"System Monospaced", 10});
    int h = printer.Canvas().TextHeight("Marrowquist");
    for (const auto& [row, text] : kTestPage) printer.Canvas().TextOut(0, T - row * h, text);
    printer.EndDoc();

    QRectF paint = device->Printer().pageLayout().paintRectPoints();
    // A point is 1/72 inch: at 600 units per inch a unit is 0.12 points, and an h of 100 units
    // makes 12 points.
    double pointsPerUnit = 72.0 / device->Printer().resolution();
    double lineHeight = h * pointsPerUnit;
    std::vector<std::vector<Word>> lines = Lines(ReadWords(pdf));
    // Stops here on a mismatch, since the code below indexes the rows without further checks.
    ASSERT_EQ(lines.size(), kTestPage.size());

    const double top = lines[0][0].yMin;
    EXPECT_NEAR(top, paint.top(), 1.0);  // directly below the top edge
    double charWidth = (lines[0][0].xMax - lines[0][0].xMin) / 11;  // "Marrowquist"
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(kTestPage[i].second);
        // Joined puts one space between words, so the runs of spaces in the expected text are
        // reduced to one.
        EXPECT_EQ(Joined(lines[i]), std::regex_replace(kTestPage[i].second, std::regex(" +"), " "));
        // Measured from the first row: row 3 stands two line heights below it, because row 2 is
        // left empty.
        EXPECT_NEAR(lines[i][0].yMin - top, (kTestPage[i].first - 1) * lineHeight, 0.5);
        EXPECT_NEAR(lines[i][0].xMin, paint.left(), 0.5);
    }
    // The colons of the four labels stand in the tenth column.
    for (size_t i = 1; i <= 4; ++i) {
        // "Lieferant:" is a single word of ten characters, but in "Artikel  :" the colon is a word
        // of its own, the second in its row.
        const Word& label = lines[i][0].text.back() == ':' ? lines[i][0] : lines[i][1];
        SCOPED_TRACE(label.text);
        EXPECT_EQ(label.text.back(), ':');
        EXPECT_NEAR(label.xMax, paint.left() + 10 * charWidth, 0.5);
    }
    fs::remove(pdf);
    // replace_extension changes the path in place, hence the copy.
    fs::remove(fs::path(pdf).replace_extension(".html"));
}

INSTANTIATE_TEST_SUITE_P(Orientations, QtPrinterPdfTest,
                         ::testing::Values(QPageLayout::Portrait, QPageLayout::Landscape));

}  // namespace
}  // namespace platform::qt
