#pragma once
// The inside of one stress workstation (workstation.h): the program on the headless back end
// over the fault-injecting file system, the scripted user, the journal, and the operations,
// each a method. The operations see only what a user sees: the controls, the boxes, the list.
//
// Each workstation adds entries named "W<ws>-<n>" and only deletes, copies and moves its own,
// each into a category where that entry never was, so that category and article name one entry
// for its whole life. Edits and status steps go to any entry, half of them to the hot ones.

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "journal.h"
#include "main/haupt.h"
#include "main/program.h"
#include "platform/files/faulty_file_system.h"
#include "platform/files/posix_file_system.h"
#include "platform/forms/edit.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/scripted_user.h"
#include "platform/nls/clock.h"
#include "platform/printer/recording_printer_device.h"
#include "workstation.h"

namespace quillox::stress {

class TStation {
public:
    explicit TStation(const TWorkstationPlan& plan);
    int Run();

    // The operations (the table in station.cpp).
    void Add();
    void EditNote();
    void EditCustomer();
    void EditQuantity();
    void StepStatus();
    void DeleteByKey();
    void DeleteByDrop();
    void CopyByChooser();
    void MoveByChooser();
    void CopyByDrag();
    void MoveByDrag();
    void Tick();
    void SwitchTab();
    void ChangeCategories();

private:
    THaupt& H() { return *program_->Haupt; }
    int Cat() { return H().TabSet1->TabIndex(); }
    int TabCount() { return H().TabSet1->Tabs().Count(); }
    std::string TabName(int cat);
    int Random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool MayChangeCategories() const;

    // --- what the screen shows ---
    // Whether the current category is an order category: its status group is on the screen.
    bool OrderCategory();
    // The article the editors show, without blanks around it.
    std::string Shown();
    // The article of list line i as the list shows it; "" for a line the list does not have.
    std::string ArticleOfLine(int i);
    // The line that shows `article`, or -1.
    int LineOf(const std::string& article);
    // The outcome the boxes since the operation began tell: "refused", "failed", or "" when
    // no error box came.
    std::string Told() const;
    bool Asked() const;  // a question came
    // What the screen shows now, in one line, for the report of a dropped operation: the
    // focused control, the list's line and length, the shown article, the end of the note,
    // whether the editors take keys, and the boxes since the operation began.
    std::string Screen();

    // --- choosing what to work on ---
    // Shows hot entry i (switching to its category); false when it is not in the list.
    bool ShowHot(int i);
    // Shows a hot entry or, as often, a random line of the current category; false when no
    // line could be selected. `orderOnly`: never in a notes category, whose editors have no
    // such fields.
    bool ShowTarget(bool orderOnly);
    // Selects a line of one of this workstation's own entries; its article, or "".
    std::string ShowOwnEntry();
    // A category the entry never stood in, other than the current one; -1 when none is left.
    int NewTargetFor(const std::string& article);

    // --- the journal ---
    // The operation on the shown entry of the current category.
    TOperation Here(const std::string& op);
    void Begin(const TOperation& operation);
    // A dropped operation on a shown entry is also reported on standard error with what the
    // screen showed when it was found dropped (`screen`, or the screen now).
    void End(const std::string& outcome, const TOperation& operation, int64_t lockT = 0,
             const std::string& screen = "");

    // --- shared steps of the operations ---
    // An edit typed and not yet left: the operation, when the keys were taken (the record
    // lock held; 0 when they were not), and whether the editor shows them.
    struct TTyped {
        TOperation operation;
        int64_t lockT = 0;
        bool taken = false;
        std::string screen;  // when the keys were not taken: the screen then
    };
    // Enters the shown entry's note and types a marker line at its end.
    TTyped TypeIntoNote();
    // Leaves the editor (which saves) and journals what the screen told.
    void LeaveEdit(const TTyped& typed);
    // Types `text` key by key into the focused control, stopping at the first box; the time
    // the keys were taken (the record lock held), or 0.
    int64_t TypeKeys(const std::string& text);
    void EditField(platform::forms::TEdit& field, const std::string& op, const std::string& value);
    void CopyOrMove(bool move, bool byDrag);
    // The copy or move itself; the outcome journaled.
    std::string CarryOut(TOperation& operation, bool move, bool byDrag);
    void Delete(bool byDrop);
    // Where a press with the mouse selects the selected line again (the list scrolled).
    platform::forms::TPoint PressOnSelected();

    // --- the run's rhythm (station.cpp, pause.cpp) ---
    void FromTheList();
    void Step();
    // Tells the run that it may kill this workstation now (with --crash: arms its death).
    void Halfway();
    void Finish();
    // Takes part in the run's pause when it asks for one.
    void Pause();
    void PlayPhase(const std::string& phase, TTyped& held);
    void LookAtList();

    TWorkstationPlan plan_;
    std::mt19937 random_;
    TJournal journal_;
    platform::headless::HeadlessBackend backend_;
    platform::files::PosixFileSystem disk_;
    platform::files::FaultyFileSystem files_{disk_};
    platform::nls::FixedClock clock_{{2026, 12, 24, 9, 30, 0, 0}};
    platform::printer::RecordingPrinterDevice printer_;
    std::unique_ptr<TProgram> program_;
    std::unique_ptr<platform::headless::ScriptedUser> user_;
    int seq_ = 0;  // this workstation's numbers: marks, articles, throwaway names
    int64_t hitsAtLastOutcome_ = 0;
    int pauses_ = 0;  // the run's pauses taken part in
    bool dieOnSecondWrite_ = false;  // with --crash, during the killed workstation's last add
    // This workstation's entries: the categories each stands in now, and where it ever stood.
    std::map<std::string, std::set<int>> own_;
    std::map<std::string, std::set<int>> visited_;
};

}  // namespace quillox::stress
