// The workstation's loop: one operation after another, drawn from the table of operation
// kinds by their weights, each begun from the entry list.

#include "station.h"

#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "main/haupt.h"
#include "platform/forms/key_codes.h"
#include "run_files.h"
#include "shared/datensatz.h"
#include "shared/texte.h"
#include "start_data.h"

namespace quillox::stress {
namespace {

using namespace platform::forms;
using Op = platform::files::FaultyFileSystem::Op;

// One kind of operation and how often it comes, in parts of the sum of all weights.
struct TKind {
    const char* name;
    int weight;
    void (TStation::*run)();
};

constexpr TKind kKinds[] = {
    {"add", 14, &TStation::Add},
    {"note edit", 16, &TStation::EditNote},
    {"customer edit", 7, &TStation::EditCustomer},
    {"quantity edit", 5, &TStation::EditQuantity},
    {"status step", 6, &TStation::StepStatus},
    {"F4", 6, &TStation::DeleteByKey},
    {"drop on the delete button", 3, &TStation::DeleteByDrop},
    {"F2 copy", 4, &TStation::CopyByChooser},
    {"F3 move", 5, &TStation::MoveByChooser},
    {"drag copy", 2, &TStation::CopyByDrag},
    {"drag move", 3, &TStation::MoveByDrag},
    {"timer tick", 6, &TStation::Tick},
    {"tab switch", 8, &TStation::SwitchTab},
    {"category removal or re-adding", 1, &TStation::ChangeCategories},
};

// Full-disk writes and failed reads of the data files and the compaction's copies, one call
// in this many.
constexpr int kFullDiskOneIn = 40;
constexpr int kFailedReadOneIn = 300;
constexpr int kSlowOpenOneIn = 20;
constexpr int kSlowOpenMs = 30;
constexpr int64_t kAutoUPDZeit = 60000;
// How long a workstation waits for the run to let it end, in seconds.
constexpr int kPatience = 120;

}  // namespace

TStation::TStation(const TWorkstationPlan& plan)
    : plan_(plan),
      random_(plan.seed),
      journal_(plan.runDir + "/journal" + std::to_string(plan.ws)) {}

int TStation::Run() {
    if (plan_.switches.faults) {
        for (const char* files : {".MQT", ".TMP"}) {
            files_.DiskFullAtRandom(kFullDiskOneIn, plan_.seed + 1, files);
        }
        files_.FailAtRandom(Op::Read, kFailedReadOneIn, plan_.seed + 2, ".MQT");
        // Now and then an open is as slow as on a network share, so that another workstation's
        // whole delete may fall between the open and its share lock.
        disk_.DelayShareLocks(kSlowOpenOneIn, kSlowOpenMs, plan_.seed + 3);
    }
    program_ = std::make_unique<TProgram>(TProgramEnvironment{
        backend_, files_, clock_, printer_, plan_.dataDir + "/", {}});
    user_ = std::make_unique<platform::headless::ScriptedUser>(
        program_->Application, backend_,
        [this](const std::string& what) { journal_.Stuck(plan_.ws, what); });
    if (!program_->Start()) return 2;

    const int64_t begin = MonotonicNs();
    bool halfway = false;
    for (int64_t n = 0;; ++n) {
        if (plan_.maxOps > 0 && n >= plan_.maxOps) break;
        if (plan_.maxOps == 0 && MonotonicNs() >= plan_.untilNs) break;
        const bool half = plan_.maxOps > 0 ? n >= plan_.maxOps / 2
                                           : MonotonicNs() >= begin + (plan_.untilNs - begin) / 2;
        if (half && !halfway) {
            Halfway();
            halfway = true;
        }
        try {
            Step();
        } catch (const std::exception& e) {
            journal_.Stuck(plan_.ws, std::string("exception: ") + e.what());
            return 3;
        }
    }
    Finish();
    return 0;
}

// From here on the run may kill this workstation: it is in the middle of its work. With
// --crash it dies by itself: first it adds an entry, and dies there if the add writes the
// record in more than one piece (the second piece never comes); then inside its next delete,
// once the record is marked and the compacted copy written, just before the copy takes the
// file's place.
void TStation::Halfway() {
    Touch(RunFile(plan_.runDir, "half", -1, plan_.ws));
    if (plan_.ws != kKilled || !plan_.switches.crash) return;
    dieOnSecondWrite_ = true;
    files_.BeforeNext(Op::Write, ".MQT", [this] { if (dieOnSecondWrite_) raise(SIGKILL); }, 2);
    FromTheList();
    Add();
    dieOnSecondWrite_ = false;
    for (Op op : {Op::Replace, Op::Rename}) {
        files_.BeforeNext(op, ".MQT", [] { raise(SIGKILL); });
    }
}

// Ends the last record edit, says so, and waits until the check of the locks has run, taking
// part in the pauses meanwhile.
void TStation::Finish() {
    backend_.TakeUnusedScript();
    user_->press(kbEsc);
    Touch(RunFile(plan_.runDir, "done", -1, plan_.ws));
    for (int i = 0; i < kPatience * 100 && !Exists(RunFile(plan_.runDir, "checked")); ++i) {
        Pause();
        SleepMs(10);
    }
}

// Back in the entry list (Esc ends an open record edit), with no box recorded yet.
void TStation::FromTheList() {
    backend_.TakeUnusedScript();
    user_->press(kbEsc);
    backend_.ClearRecords();
}

// One operation, from the entry list.
void TStation::Step() {
    FromTheList();
    Pause();
    backend_.ClearRecords();
    int total = 0;
    for (const TKind& kind : kKinds) total += kind.weight;
    int draw = Random(total);
    for (const TKind& kind : kKinds) {
        draw -= kind.weight;
        if (draw >= 0) continue;
        (this->*kind.run)();
        return;
    }
}

void TStation::Tick() { user_->advance(kAutoUPDZeit); }

void TStation::SwitchTab() { user_->clickTab(*H().TabSet1, Random(TabCount())); }

bool TStation::MayChangeCategories() const {
    return plan_.switches.removals && plan_.workstations > 1 && plan_.ws == plan_.workstations - 1;
}

// --- what the screen shows ---

std::string TStation::TabName(int cat) {
    if (cat < 0 || cat >= TabCount()) return "";
    return H().TabSet1->Tabs()[cat];
}

bool TStation::OrderCategory() { return H().RadioGroup1->Visible(); }

std::string TStation::Shown() { return OhneRandBlanks(H().Edit1->Text()); }

std::string TStation::ArticleOfLine(int i) {
    if (i < 0 || i >= H().ListBox1->Items().Count()) return "";
    return OhneRandBlanks(H().ListBox1->Items()[i].substr(0, FeldArtikel.Laenge));
}

int TStation::LineOf(const std::string& article) {
    for (int i = 0; i < H().ListBox1->Items().Count(); ++i) {
        if (ArticleOfLine(i) == article) return i;
    }
    return -1;
}

std::string TStation::Told() const {
    std::string told;
    for (const auto& box : backend_.Boxes()) {
        if (box.title != "Fehler") continue;
        const bool busy = box.text.rfind("Der Datensatz wird zur Zeit bearbeitet", 0) == 0 ||
                          box.text.rfind("Die Datenbank wird zur Zeit bearbeitet", 0) == 0;
        if (!busy) return "failed";
        told = "refused";
    }
    return told;
}

std::string TStation::Screen() {
    const platform::forms::TControl* focused = program_->Application.Focused();
    const std::string note = H().Memo1->Text();
    std::string screen = "focus " + (focused ? focused->Name() : std::string("none")) +
                         ", line " + std::to_string(H().ListBox1->ItemIndex()) + " of " +
                         std::to_string(H().ListBox1->Items().Count()) + ", shown \"" +
                         Shown() + "\", note ending \"" +
                         note.substr(note.size() > 20 ? note.size() - 20 : 0) + "\"" +
                         (H().Memo1->ReadOnly() ? ", editors take no keys" : "");
    for (const auto& box : backend_.Boxes()) screen += ", box \"" + box.text + "\"";
    return screen;
}

bool TStation::Asked() const {
    for (const auto& box : backend_.Boxes()) {
        if (box.title == "Warnung") return true;
    }
    return false;
}

// --- choosing what to work on ---

bool TStation::ShowHot(int i) {
    if (Cat() != kHotCategory) user_->clickTab(*H().TabSet1, kHotCategory);
    const int line = LineOf(HotArticles()[i % HotArticles().size()]);
    if (Cat() != kHotCategory || line < 0) return false;
    user_->click(*H().ListBox1, line);
    return H().ListBox1->ItemIndex() >= 0;
}

bool TStation::ShowTarget(bool orderOnly) {
    if (Random(2) == 0) return ShowHot(Random(static_cast<int>(HotArticles().size())));
    if (orderOnly && !OrderCategory()) return false;
    const int lines = H().ListBox1->Items().Count();
    if (lines == 0) return false;
    user_->click(*H().ListBox1, Random(lines));
    return H().ListBox1->ItemIndex() >= 0;
}

std::string TStation::ShowOwnEntry() {
    const int cat = Cat();
    std::vector<int> lines;
    for (int i = 0; i < H().ListBox1->Items().Count(); ++i) {
        auto own = own_.find(ArticleOfLine(i));
        if (own != own_.end() && own->second.count(cat)) lines.push_back(i);
    }
    if (lines.empty()) return "";
    user_->click(*H().ListBox1, lines[Random(static_cast<int>(lines.size()))]);
    // The click may have reloaded the list, and the line may hold another entry now.
    std::string article = ArticleOfLine(H().ListBox1->ItemIndex());
    auto own = own_.find(article);
    if (own == own_.end() || !own->second.count(cat) || Shown() != article) return "";
    return article;
}

int TStation::NewTargetFor(const std::string& article) {
    std::vector<int> targets;
    for (int cat = 0; cat < TabCount(); ++cat) {
        if (cat != Cat() && !visited_[article].count(cat)) targets.push_back(cat);
    }
    if (targets.empty()) return -1;
    return targets[Random(static_cast<int>(targets.size()))];
}

// --- the journal ---

TOperation TStation::Here(const std::string& op) {
    TOperation operation;
    operation.op = op;
    operation.cat = Cat();
    operation.tab = TabName(Cat());
    operation.article = Shown();
    return operation;
}

void TStation::Begin(const TOperation& operation) {
    journal_.Start(plan_.ws, operation);
}

void TStation::End(const std::string& outcome, const TOperation& operation, int64_t lockT,
                   const std::string& screen) {
    const int64_t hits = files_.Hits();
    journal_.Outcome(outcome, plan_.ws, operation, lockT, hits - hitsAtLastOutcome_);
    hitsAtLastOutcome_ = hits;
    if (outcome != "dropped" || operation.article.empty()) return;
    std::fprintf(stderr, "workstation %d: %s of %s dropped; the screen: %s\n", plan_.ws,
                 operation.op.c_str(), operation.article.c_str(),
                 (screen.empty() ? Screen() : screen).c_str());
}

int64_t TStation::TypeKeys(const std::string& text) {
    for (char c : text) {
        user_->type(std::string(1, c));
        if (!backend_.Boxes().empty()) return 0;
    }
    return MonotonicNs();
}

void TStation::LeaveEdit(const TTyped& typed) {
    user_->press(kbEsc);
    const std::string told = Told();
    if (!told.empty()) return End(told, typed.operation, typed.lockT);
    End(typed.taken ? "ok" : "dropped", typed.operation, typed.lockT, typed.screen);
}

}  // namespace quillox::stress

namespace quillox::stress {

int RunWorkstation(const TWorkstationPlan& plan) {
    TStation station(plan);
    return station.Run();
}

}  // namespace quillox::stress
