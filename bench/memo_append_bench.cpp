// A growing report in the memo on the Qt back end: the cost of appending one record's block
// (seven lines, painting off while they go in) to a report that already holds 1,000 and
// 20,000 blocks, against the same lines put straight into a Qt text widget of the same length.
// The whole report of 20,000 blocks is measured once more from empty to painted.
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

void BM_MemoAppendBlock(benchmark::State& state) {
    Report report;
    for (int i = 0; i < state.range(0); ++i) AddBlock(*report.memo);
    for (auto _ : state) AddBlock(*report.memo);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemoAppendBlock)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The reference: the block inserted at the end of a Qt text widget of the same length.
void BM_QtTextAppendBlock(benchmark::State& state) {
    QPlainTextEdit text;
    text.resize(580, 440);
    text.show();
    const QString block = BlockText();
    QTextCursor end(text.document());
    for (int i = 0; i < state.range(0); ++i) end.insertText(block);
    for (auto _ : state) {
        end.movePosition(QTextCursor::End);
        end.insertText(block);
        text.setTextCursor(end);
        text.ensureCursorVisible();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QtTextAppendBlock)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// From an empty report to 20,000 blocks on the screen.
void BM_MemoReport20000(benchmark::State& state) {
    for (auto _ : state) {
        Report report;
        for (int i = 0; i < 20000; ++i) AddBlock(*report.memo);
        QApplication::processEvents();
        benchmark::DoNotOptimize(report.memo->Text().size());
    }
}
BENCHMARK(BM_MemoReport20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
