// A growing report in the memo on the Qt back end: the cost per record's block (seven lines,
// painting off while they go in) of a report of 1,000 and of 20,000 blocks, from empty to
// painted, against the same text put into a Qt text widget in one piece.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/memo.h"
#include "platform/qt/qt_backend.h"

namespace {

using namespace platform::forms;

// The lines of one record's block as the selection writes them.
const char* const kBlock[] = {
    "Lieferant:  Baumarkt Nord         Kategorie: Bestellungen",
    "Artikel:  Hammer 500 g",
    "Menge / Kunde:  12  /  Werkstatt West",
    "Status:  Bestellt  24.12.2026",
    "Notiz:",
    " ",
    " ",
};

void AddBlock(TMemo& memo) {
    memo.BeginUpdate();
    for (const char* line : kBlock) memo.Lines().Add(line);
    memo.EndUpdate();
}

QString BlockText() {
    QString text;
    for (const char* line : kBlock) text += QString::fromUtf8(line) + '\n';
    return text;
}

// A shown window with the report memo on the Qt back end.
struct Report {
    Report() {
        backend.SetApplication(app);
        memo = Create<TMemo>(&form, "Memo1");
        memo->SetParent(&form);
        form.SetBounds(0, 0, 600, 500);
        memo->SetBounds(10, 50, 580, 440);
        memo->SetScrollBars(TScrollStyle::Vertical);
        form.Loaded();
        form.Show();
        QApplication::processEvents();
    }
    ~Report() { backend.ForgetForm(form); }

    platform::qt::QtBackend backend;
    TApplication app{backend};
    TForm form{app, "Form1", "TForm"};
    TMemo* memo = nullptr;
};

// A report of N blocks from empty to painted: every block appended within the handler, then
// Qt's events (the widget takes the blocks in and paints). Items are blocks, so the rate is
// the cost of one block at that report length.
void BM_MemoReport(benchmark::State& state) {
    const int blocks = int(state.range(0));
    for (auto _ : state) {
        Report report;
        for (int i = 0; i < blocks; ++i) AddBlock(*report.memo);
        QApplication::processEvents();
        benchmark::DoNotOptimize(report.memo->Text().size());
    }
    state.SetItemsProcessed(state.iterations() * blocks);
}
BENCHMARK(BM_MemoReport)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The reference: the same report's text put into a Qt text widget in one piece and painted.
void BM_QtTextReport(benchmark::State& state) {
    const int blocks = int(state.range(0));
    const QString block = BlockText();
    for (auto _ : state) {
        QPlainTextEdit text;
        text.resize(580, 440);
        text.show();
        QString report;
        for (int i = 0; i < blocks; ++i) report += block;
        QTextCursor end(text.document());
        end.insertText(report);
        text.setTextCursor(end);
        text.ensureCursorVisible();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * blocks);
}
BENCHMARK(BM_QtTextReport)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
