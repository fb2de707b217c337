// Filling the entry list: 100,000 lines with their pictures, painting off, on the headless
// back end, against the plainest fill of the same lines into a vector.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/form.h"
#include "platform/headless/headless_backend.h"

namespace {

using namespace platform::forms;

constexpr int kLines = 100000;

// A list line as the entry list shows it: 61 characters.
std::string LineText(int i) {
    std::string text = "Artikel " + std::to_string(i);
    text.resize(61, ' ');
    return text;
}

void BM_VectorFill(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::pair<std::string, int>> lines;
        for (int i = 0; i < kLines; ++i) lines.emplace_back(LineText(i), i % 5);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_VectorFill)->Unit(benchmark::kMillisecond);

void BM_ListBoxFillPaintingOff(benchmark::State& state) {
    platform::headless::HeadlessBackend backend;
    TApplication app(backend);
    TForm form(app, "Form1", "TForm");
    auto* list = Create<TBitmapListBox>(&form, "ListBox1");
    list->SetParent(&form);
    form.Loaded();
    form.Show();
    for (auto _ : state) {
        list->BeginUpdate();
        list->Clear();
        for (int i = 0; i < kLines; ++i) list->AddWithImage(LineText(i), i % 5);
        list->EndUpdate();
        list->SetItemIndex(0);
        benchmark::DoNotOptimize(list->Items().Count());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ListBoxFillPaintingOff)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
