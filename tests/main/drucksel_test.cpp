// The printer selection window: the queue list filled at the first showing, the choice of
// the current printer, the job properties, and the test page with its seven lines from the
// top of the page downwards.

#include <algorithm>

#include "platform/forms/explorer_button.h"
#include "program_fixture.h"
#include "reports/drucksel.h"

namespace quillox::testing {
namespace {

using platform::forms::TExplorerButton;
using platform::forms::TFont;
using platform::forms::TMsgResult;
using platform::printer::PrintedText;

class DruckselTest : public ProgramTest {
protected:
    TDrucksel& Window() { return *program->Drucksel; }
    void ShowWindow() {
        user->run([&] { Window().Show(); });
    }
    // The printer calls since the mark.
    std::vector<std::string> CallsSince(size_t mark) const {
        const auto& calls = printer.Calls();
        return {calls.begin() + static_cast<long>(mark), calls.end()};
    }
    static std::vector<PrintedText> TestPage(int T, int h) {
        const TFont font{"System Monospaced", 10};
        return {{0, T - h, "Marrowquist Quillox Testdruck", font},
                {0, T - 3 * h, "Lieferant: Test Lieferant", font},
                {0, T - 4 * h, "Artikel  : Test Artikel    Menge: 1234", font},
                {0, T - 5 * h, "Kunde    : Test Kunde", font},
                {0, T - 6 * h, "Notiz    :", font},
                {0, T - 7 * h, "Test Text einer Notiz", font}};
    }
};

// The list holds the queues; the edit part names the current printer, none for the
// system's default queue.
TEST_F(DruckselTest, TheFirstShowingListsTheQueuesAndNamesTheCurrentPrinter) {
    const struct {
        std::vector<std::string> queues;
        int current;
        const char* shown;
    } cases[] = {
        {{"Drucker 1", "Drucker 2", "Laser"}, 1, "Drucker 2"},
        {{"Drucker 1", "Drucker 2", "Laser"}, 2, "Laser"},
        {{"Drucker 1", "Drucker 2"}, -1, ""},
        {{}, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        printer.printers = c.queues;
        Start();
        program->Printer.SetPrinterIndex(c.current);
        ShowWindow();
        auto& list = *Window().Printerlist;
        ASSERT_EQ(list.Items().Count(), static_cast<int>(c.queues.size()));
        for (int i = 0; i < list.Items().Count(); ++i) EXPECT_EQ(list.Items()[i], c.queues[i]);
        EXPECT_EQ(list.Text(), c.shown);
        EXPECT_EQ(program->Printer.PrinterIndex(), c.current) << "showing chooses nothing";
    }
}

// The list is filled once: a later showing keeps it even when the queues changed.
TEST_F(DruckselTest, ALaterShowingKeepsTheList) {
    Start();
    ShowWindow();
    user->click(*Window().ExplorerButton2);
    printer.printers = {"Neu"};
    ShowWindow();
    EXPECT_EQ(Window().Printerlist->Items().Count(), 2);
    EXPECT_EQ(Window().Printerlist->Items()[0], "Drucker 1");
}

// A printer chosen in the list is the current one and receives the test page; "Drucken"
// ends the modal showing.
TEST_F(DruckselTest, TheChosenPrinterReceivesTheTestPage) {
    Start();
    size_t mark = printer.Calls().size();
    user->whenModal([&] {
        user->choose(*Window().Printerlist, 1);
        EXPECT_EQ(program->Printer.PrinterIndex(), 1);
        user->click(*Window().ExplorerButton1);
    });
    user->run([&] { Window().ShowModal(); });

    EXPECT_FALSE(Window().Visible());
    std::vector<std::string> calls = CallsSince(mark);
    auto title = std::find(calls.begin(), calls.end(), "SetTitle MQ-Quillox");
    ASSERT_NE(title, calls.end());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), title),
              (std::vector<std::string>{"SetPrinterIndex 1", "SetPrinterIndex 1"}));
    EXPECT_EQ(printer.Texts().size(), 6u);
}

// Seven lines, one text height apart, the first directly below the top edge, in portrait
// and landscape alike; one job titled "MQ-Quillox" on the default queue without a choice.
TEST_F(DruckselTest, TheTestPageHasItsLinesFromTheTopDownwards) {
    const struct {
        int pageHeight;
        int textHeight;
    } pages[] = {{6600, 50}, {4800, 61}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.pageHeight);
        printer = {};
        printer.pageHeight = page.pageHeight;
        printer.textHeight = page.textHeight;
        Start();
        ShowWindow();
        size_t mark = printer.Calls().size();
        user->click(*Window().ExplorerButton1);

        EXPECT_EQ(printer.Texts(), TestPage(page.pageHeight, page.textHeight));
        EXPECT_EQ(CallsSince(mark),
                  (std::vector<std::string>{"SetTitle MQ-Quillox", "BeginDoc",
                                            "SetFont System Monospaced 10", "EndDoc"}));
        EXPECT_EQ(program->Printer.PrinterIndex(), -1);
        EXPECT_FALSE(program->Printer.Printing());
        EXPECT_FALSE(Window().Visible());
    }
}

TEST_F(DruckselTest, AbbruchClosesAndOptionenOpensTheJobProperties) {
    Start();
    ShowWindow();
    size_t mark = printer.Calls().size();
    user->click(*Window().ExplorerButton3);
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"ShowJobProperties"});
    EXPECT_TRUE(Window().Visible());

    user->click(*Window().ExplorerButton2);
    EXPECT_FALSE(Window().Visible());
    EXPECT_TRUE(printer.Texts().empty());
}

// A job that cannot start reaches the message loop's question box; "No" goes on with the
// window open, and a later "Drucken" prints.
TEST_F(DruckselTest, AJobThatCannotStartIsReportedAndTheProgramGoesOn) {
    printer.canBeginDoc = false;
    Start();
    ShowWindow();
    user->answerNext(TMsgResult::No);
    user->click(*Window().ExplorerButton1);

    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_TRUE(backend.Boxes()[0].text.ends_with(" !\nProgramm beenden ?"))
        << backend.Boxes()[0].text;
    EXPECT_TRUE(printer.Texts().empty());
    EXPECT_FALSE(program->Printer.Printing());
    EXPECT_TRUE(Window().Visible());
    EXPECT_TRUE(Haupt().Showing());

    printer.canBeginDoc = true;
    user->click(*Window().ExplorerButton1);
    EXPECT_EQ(printer.Texts(), TestPage(printer.pageHeight, printer.textHeight));
    EXPECT_FALSE(Window().Visible());
}

}  // namespace
}  // namespace quillox::testing
