// The pauses. Now and then the run holds every workstation still and leads them through the
// phases of a pause together (run_files.h): in the round, the odd workstations add entries to
// category 0 while the even ones hold a note edit open on a hot entry there, so that each
// even one's save falls after changes made elsewhere during its edit; then every workstation
// lets its timer tick and compares its entry list with the file, which nobody changes
// meanwhile. A save that hid the changes made elsewhere leaves a list without them.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main/haupt.h"
#include "platform/forms/key_codes.h"
#include "run_files.h"
#include "shared/datensatz.h"
#include "shared/texte.h"
#include "start_data.h"
#include "station.h"

namespace quillox::stress {
namespace {

// How long a workstation waits for the run's next phase, in seconds.
constexpr int kPatience = 120;
constexpr int64_t kAutoUPDZeit = 60000;

// The articles of a data file's records, in order: "" for a marked record.
std::vector<std::string> ArticlesOfFile(const std::string& path) {
    const std::string bytes = ReadWholeFile(path);
    std::vector<std::string> articles;
    for (std::size_t start = 0; start < bytes.size(); start += SatzLaenge) {
        const std::string kopf = KopfText(std::string_view(bytes).substr(start, KopfLaenge));
        articles.push_back(OhneRandBlanks(KopfFeld(kopf, FeldArtikel)));
    }
    return articles;
}

}  // namespace

void TStation::Pause() {
    const int k = pauses_ + 1;
    if (!Exists(RunFile(plan_.runDir, kPausePhases[0], k))) return;
    pauses_ = k;
    TTyped held;
    for (const char* phase : kPausePhases) {
        if (!WaitFor(RunFile(plan_.runDir, phase, k), kPatience)) return;
        PlayPhase(phase, held);
        Touch(RunFile(plan_.runDir, phase, k, plan_.ws));
    }
    WaitFor(RunFile(plan_.runDir, kPauseEnd, k), kPatience);
}

void TStation::PlayPhase(const std::string& phase, TTyped& held) {
    const bool edits = plan_.ws % 2 == 0;
    if (phase == "begin" && edits && ShowHot(plan_.ws / 2)) {
        backend_.ClearRecords();
        held = TypeIntoNote();
    }
    if (phase == "add" && !edits) {
        backend_.ClearRecords();
        if (Cat() != kHotCategory) user_->clickTab(*H().TabSet1, kHotCategory);
        if (Cat() == kHotCategory) Add();
    }
    if (phase == "leave" && !held.operation.op.empty()) LeaveEdit(held);
    if (phase == "look") LookAtList();
}

// After a tick the list shows the file: a line per record, each with its article (a marked
// record as an empty line). A tick whose reload an injected fault hit proves nothing.
void TStation::LookAtList() {
    backend_.TakeUnusedScript();
    user_->press(platform::forms::kbEsc);
    const int64_t hits = files_.Hits();
    user_->advance(kAutoUPDZeit);
    if (files_.Hits() != hits) return;
    const std::vector<std::string> file = ArticlesOfFile(DataFile(plan_.dataDir, Cat()));
    const int lines = H().ListBox1->Items().Count();
    std::string what;
    if (lines != static_cast<int>(file.size())) {
        what = std::to_string(lines) + " lines, the file holds " + std::to_string(file.size());
    }
    for (int i = 0; i < lines && what.empty() && i < static_cast<int>(file.size()); ++i) {
        if (ArticleOfLine(i) != file[i]) {
            what = "line " + std::to_string(i) + " shows \"" + ArticleOfLine(i) +
                   "\", the file holds \"" + file[i] + "\"";
        }
    }
    if (!what.empty()) what = "category " + std::to_string(Cat()) + ": " + what;
    journal_.List(plan_.ws, what);
}

}  // namespace quillox::stress
