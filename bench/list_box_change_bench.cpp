// One line of the entry list changed on the Qt back end, as the main window's handlers change
// it: its text and picture replaced with painting off, a line appended, the last line deleted.
// Each at a list of 10,000 and of 1,000,000 lines, until Qt has shown it; a cost that does not
// grow with the list is the same at both lengths. The memory a line takes is counted as well:
// the heap that filling the lines took (the control's TStrings), and what showing them took
// in addition (the model and the view), each divided by the lines.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

#include <QApplication>

#include "platform/forms/application.h"
#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_backend.h"

namespace {

using namespace platform::forms;

// A list line as the entry list shows it: 61 characters.
std::string LineText(int i) {
    std::string text = "Artikel " + std::to_string(i);
    text.resize(61, ' ');
    return text;
}

// The bytes of the heap in use.
double HeapBytes() {
    struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

// A shown window with the entry list of `lines` lines on the Qt back end, the line in the
// middle selected and in view, as after a click on it.
struct EntryList {
    explicit EntryList(int lines) {
        backend.SetApplication(app);
        list = Create<TBitmapListBox>(&form, "ListBox1");
        list->SetParent(&form);
        form.SetBounds(0, 0, 600, 500);
        list->SetBounds(10, 50, 580, 440);
        form.Loaded();
        form.Show();
        QApplication::processEvents();
        double empty = HeapBytes();
        list->BeginUpdate();
        for (int i = 0; i < lines; ++i) list->AddWithImage(LineText(i), i % 5);
        double filled = HeapBytes();
        list->EndUpdate();
        list->SetItemIndex(lines / 2);
        QApplication::processEvents();
        linesBytes = (filled - empty) / lines;
        viewBytes = (HeapBytes() - filled) / lines;
    }
    ~EntryList() { backend.ForgetForm(form); }

    platform::qt::QtBackend backend;
    TApplication app{backend};
    TForm form{app, "Form1", "TForm"};
    TBitmapListBox* list = nullptr;
    // Heap bytes a line takes in the control's lines and in the model and view.
    double linesBytes = 0;
    double viewBytes = 0;
};

// The selected line's text and picture replaced, painting off, as an edit of the entry does.
void BM_ReplaceLine(benchmark::State& state) {
    EntryList entries(int(state.range(0)));
    TBitmapListBox& list = *entries.list;
    const int line = list.ItemIndex();
    int round = 0;
    for (auto _ : state) {
        ++round;
        list.BeginUpdate();
        list.Items().Set(line, LineText(round));
        list.SetImage(line, round % 5);
        list.EndUpdate();
        QApplication::processEvents();
    }
    state.counters["line_bytes"] = entries.linesBytes;
    state.counters["view_bytes"] = entries.viewBytes;
}
BENCHMARK(BM_ReplaceLine)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void AppendLine(TBitmapListBox& list) {
    list.BeginUpdate();
    list.AddWithImage(LineText(0), 0);
    list.EndUpdate();
    QApplication::processEvents();
}

void DeleteLastLine(TBitmapListBox& list) {
    list.BeginUpdate();
    list.Items().Delete(list.Items().Count() - 1);
    list.EndUpdate();
    QApplication::processEvents();
}

// A line appended, as a new entry does (the line is deleted again untimed).
void BM_AppendLine(benchmark::State& state) {
    EntryList entries(int(state.range(0)));
    for (auto _ : state) {
        AppendLine(*entries.list);
        state.PauseTiming();
        DeleteLastLine(*entries.list);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendLine)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The last line deleted, as a delete does (the line is appended first, untimed).
void BM_DeleteLine(benchmark::State& state) {
    EntryList entries(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        AppendLine(*entries.list);
        state.ResumeTiming();
        DeleteLastLine(*entries.list);
    }
}
BENCHMARK(BM_DeleteLine)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
