/*
 * Drives a TPrinter against a device that records what reaches it, so no real printer is needed.
 * Settings and job calls are compared as one ordered list, printed texts separately with their
 * position and font. The other tests check that calls out of turn raise EPlatform and leave the
 * state as it was.
 */
#include "platform/printer/printer.h"

#include <gtest/gtest.h>

#include "platform/printer/recording_printer_device.h"

namespace platform::printer {
namespace {

class PrinterTest : public ::testing::Test {
protected:
    // The device has to stand before the printer: members are built in this order and destroyed in
    // reverse, so the device outlives the printer that is given it.
    RecordingPrinterDevice device;
    TPrinter printer{device};
};

TEST_F(PrinterTest, JobReachesTheDeviceInOrderWithTheCanvasFont) {
    printer.SetPrinterIndex(1);
    printer.SetTitle("MQ-Quillox");
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    printer.Canvas().SetFont({"System Monospaced", 10});
    int h = printer.Canvas().TextHeight("Marrowquist");
    int top = printer.PageHeight();
    printer.Canvas().TextOut(0, top - h, "Marrowquist Quillox Testdruck");
    printer.Canvas().TextOut(0, top - 3 * h, "Lieferant: Test Lieferant");
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());

    // The Helv entry comes first although the test never asks for that font; it is the one in
    // force before SetFont.
    std::vector<std::string> calls{"SetFont Helv 10", "SetPrinterIndex 1", "SetTitle MQ-Quillox",
                                   "BeginDoc", "SetFont System Monospaced 10", "EndDoc"};
    EXPECT_EQ(device.Calls(), calls);
    TFont mono{"System Monospaced", 10};
    // The two heights differ by 2 * h = 100, so h is 50 and the page height 6600: 6600 - 50 = 6550
    // and 6600 - 150 = 6450.
    std::vector<PrintedText> texts{{0, 6550, "Marrowquist Quillox Testdruck", mono},
                                   {0, 6450, "Lieferant: Test Lieferant", mono}};
    EXPECT_EQ(device.Texts(), texts);
    EXPECT_EQ(printer.Title(), "MQ-Quillox");
    EXPECT_EQ(printer.PrinterIndex(), 1);
}

TEST_F(PrinterTest, PrinterIndexAcceptsTheDefaultQueueAndTheListedOnesOnly) {
    struct Case {
        int index;
        bool accepted;
    };
    const Case cases[] = {{-1, true}, {0, true}, {1, true}, {-2, false}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Starting from 0 each time shows that a refused index leaves the earlier one in place.
        printer.SetPrinterIndex(0);
        if (c.accepted) {
            printer.SetPrinterIndex(c.index);
            EXPECT_EQ(printer.PrinterIndex(), c.index);
        } else {
            EXPECT_THROW(printer.SetPrinterIndex(c.index), EPlatform);
            EXPECT_EQ(printer.PrinterIndex(), 0);
        }
    }
}

TEST_F(PrinterTest, DrawingAndEndingOutsideAJobRaise) {
    EXPECT_THROW(printer.Canvas().TextOut(0, 0, "x"), EPlatform);
    EXPECT_THROW(printer.EndDoc(), EPlatform);
    EXPECT_EQ(printer.Canvas().TextHeight("x"), device.textHeight);  // measuring needs no job
    printer.BeginDoc();
    // The second BeginDoc is refused, but the job already running goes on.
    EXPECT_THROW(printer.BeginDoc(), EPlatform);
    EXPECT_TRUE(printer.Printing());
    EXPECT_TRUE(device.Texts().empty());
}

TEST_F(PrinterTest, AJobTheDeviceCannotStartRaisesAndLeavesThePrinterIdle) {
    device.canBeginDoc = false;
    EXPECT_THROW(printer.BeginDoc(), EPlatform);
    EXPECT_FALSE(printer.Printing());
    // A failed start must not open the canvas for drawing either.
    EXPECT_THROW(printer.Canvas().TextOut(0, 0, "x"), EPlatform);
}

}  // namespace
}  // namespace platform::printer
