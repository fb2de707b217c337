// The scans of the program at the speed of the disk: the list load, the category switch, the
// search that finds nothing, the selection that reports nothing and the compaction of a
// delete, each through the program's own code (the program running headless on a temporary
// directory of two order categories), timed beside its physical reference in the same run
// (read(2) of the same bytes in 1 MiB blocks; a copy with fsync for the compaction and the
// delete, each side timed after the disk's write-back was settled), at 100,000 and 1,000,000
// entries a category. The counter "ratio" is the operation's time over the reference's.
//
// A category of 1,000,000 entries is 1.7 GB; the directory holds two, and the compaction
// writes a third while it runs. The directory is removed at the end.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "bench_directory.h"
#include "physical_reference.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/key_codes.h"
#include "reports/sel_aus.h"
#include "reports/sel_fenst.h"
#include "reports/sel_fenst_unit.h"
#include "reports/su_fenst.h"
#include "reports/su_fenst_unit.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"

namespace {

using namespace quillox;
using namespace quillox::bench;
using platform::forms::TExplorerButton;
using platform::forms::TMsgResult;

platform::forms::TExplorerButton& Button(BenchDirectory& d, const char* name) {
    return *dynamic_cast<TExplorerButton*>(d.Haupt().FindComponent(name));
}

// The program's resident memory in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Ends the benchmark with an error when the scripted user or a check reported one.
void Check(benchmark::State& state, BenchDirectory& d, bool ok, const char* what) {
    std::string failure = d.TakeFailure();
    if (!ok) failure += what;
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}

void ShowCategory(BenchDirectory& d, int category) {
    if (d.Haupt().TabSet1->TabIndex() != category) d.User().clickTab(*d.Haupt().TabSet1, category);
}

void BM_ListLoad(benchmark::State& state) {
    BenchDirectory& d = DirectoryOf(static_cast<int>(state.range(0)));
    ShowCategory(d, 0);
    MeasureBeside(state, [&] { return ReadReference({d.DataFile(0)}); },
                  [&] { d.Haupt().FileUPD(); });
    state.counters["resident_MiB"] = ResidentMiB();
    Check(state, d, d.Haupt().ListBox1->Items().Count() == d.Records(), "wrong line count");
}

void BM_CategorySwitch(benchmark::State& state) {
    BenchDirectory& d = DirectoryOf(static_cast<int>(state.range(0)));
    auto other = [&] { return 1 - d.Haupt().TabSet1->TabIndex(); };
    MeasureBeside(state, [&] { return ReadReference({d.DataFile(other())}); },
                  [&] { d.User().clickTab(*d.Haupt().TabSet1, other()); });
    Check(state, d, d.Haupt().ListBox1->Items().Count() == d.Records(), "wrong line count");
}

void BM_SearchNoHit(benchmark::State& state) {
    BenchDirectory& d = DirectoryOf(static_cast<int>(state.range(0)));
    TSuFenst& su = *d.Program().SuFenst;
    auto search = [&] {
        d.User().answerNext(TMsgResult::Ok);  // the term was not found
        d.User().whenModal([&] {
            su.Edit1->UserSetText("Nirgendwo");
            su.RadioGroup1->SetItemIndex(TSuFenst::kGlobal);
            d.User().press(platform::forms::kbReturn);
        });
        d.User().run([&] { d.Haupt().SuchFenstShow(nullptr); });
    };
    MeasureBeside(state, [&] { return ReadReference({d.DataFile(0), d.DataFile(1)}); }, search);
    Check(state, d, !d.Program().SuFenstUnit.SuGefunden, "the term was found");
}

void BM_SelectionNothingReported(benchmark::State& state) {
    BenchDirectory& d = DirectoryOf(static_cast<int>(state.range(0)));
    TSelFenst& sel = *d.Program().SelFenst;
    auto select = [&] {
        d.User().whenModal([&] {
            if (sel.RadioGroup1->ItemIndex() != 1) d.User().click(*sel.RadioGroup1, 1);
            if (!sel.CheckBox2->Checked()) d.User().click(*sel.CheckBox2);
            sel.ComboBox1->SetText("Niemand");
            d.User().click(*sel.ExplorerButton2);
        });
        d.User().click(Button(d, "ExplorerButton3"));
    };
    MeasureBeside(state, [&] { return ReadReference({d.DataFile(0), d.DataFile(1)}); }, select);
    Check(state, d, d.Program().SelFenstUnit.SelKeineDaten, "something was reported");
}

// The delete's compaction of category 1 through the data-file protocol: the exclusive test,
// the mark, the copy without the marked record and the replacement. The entry goes back
// afterwards, untimed.
void BM_Compaction(benchmark::State& state) {
    BenchDirectory& d = DirectoryOf(static_cast<int>(state.range(0)));
    const int mitte = d.Records() / 2;
    bool ok = true;
    auto compact = [&] {
        TDatenbank datenbank(d.Program().Environment.files, 1000);
        datenbank.SetFile(1, d.DataFile(1), d.Path("Temp1.TMP"));
        ok = ok && datenbank.Hold() && datenbank.Remove(mitte).Geschrieben;
    };
    MeasureBesideSettled(state, [&] { return CopyReference(d.DataFile(1), d.Path("copy")); },
                         compact, [&] { d.Append(1, mitte); });
    Check(state, d, ok, "the compaction failed");
}

// The whole delete command as the user gives it on category 0: the line clicked, the delete
// button clicked, the question answered; the compaction and the reload of the list. The entry
// goes back afterwards, untimed, and the list is reloaded.
void BM_DeleteCommand(benchmark::State& state) {
    BenchDirectory& d = DirectoryOf(static_cast<int>(state.range(0)));
    ShowCategory(d, 0);
    const int mitte = d.Records() / 2;
    auto remove = [&] {
        d.User().click(*d.Haupt().ListBox1, mitte);
        d.User().answerNext(TMsgResult::Yes);
        d.User().click(Button(d, "ExplorerButton2"));
    };
    bool ok = true;
    auto restore = [&] {
        ok = ok && d.Haupt().ListBox1->Items().Count() == d.Records() - 1;
        d.Append(0, mitte);
        d.Haupt().FileUPD();
    };
    MeasureBesideSettled(state, [&] { return CopyReference(d.DataFile(0), d.Path("copy")); },
                         remove, restore);
    Check(state, d, ok, "the entry was not deleted");
}

void Register(const char* name, void (*function)(benchmark::State&), int records,
              int iterations) {
    benchmark::RegisterBenchmark(name, function)
        ->Arg(records)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

}  // namespace

int main(int argc, char** argv) {
    // All operations of one size run before the next size, so each directory is made once.
    for (const int records : {100'000, 1'000'000}) {
        const int iterations = records > 100'000 ? 3 : 10;
        Register("ListLoad", BM_ListLoad, records, iterations);
        Register("CategorySwitch", BM_CategorySwitch, records, iterations);
        Register("SearchNoHit", BM_SearchNoHit, records, iterations);
        Register("SelectionNothingReported", BM_SelectionNothingReported, records, iterations);
        Register("Compaction", BM_Compaction, records, iterations);
        Register("DeleteCommand", BM_DeleteCommand, records, iterations);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RemoveDirectory();
    return 0;
}
