// The throwaway category's life (with --removals, by the last workstation only): the settings
// dialog removes the last category ("Löschen", Yes, OK) or adds it again under a new name
// ("Hinzufügen", the name, OK). Each new life has a name of its own, so the check tells the
// entries of one life from those of the next.

#include <string>

#include "main/haupt.h"
#include "platform/forms/menu.h"
#include "platform/headless/headless_backend.h"
#include "run_files.h"
#include "settings/setup.h"
#include "start_data.h"
#include "station.h"

namespace quillox::stress {
namespace {

using namespace platform::forms;

// A close that could not write the settings leaves the dialog open: OK again, this many times.
constexpr int kCloseTries = 500;

}  // namespace

void TStation::ChangeCategories() {
    if (!MayChangeCategories()) return;
    auto* menu = dynamic_cast<TMenuItem*>(H().FindComponent("MenuItem16"));
    if (!menu) return;
    const bool remove = TabCount() == kThrowaway + 1;
    TOperation operation;
    operation.op = remove ? "remove" : "readd";
    operation.cat = kThrowaway;
    operation.tab = remove ? TabName(kThrowaway) : "Wegwerf" + std::to_string(++seq_);
    Begin(operation);

    TSetup& setup = *program_->Setup;
    user_->whenModal([&] {
        if (remove) {
            user_->click(*setup.ListBox1, kThrowaway);
            user_->answerNext(TMsgResult::Yes);
            user_->click(*setup.BitBtn2);
        } else {
            user_->inputNext(operation.tab);
            user_->click(*setup.BitBtn3);
        }
        for (int i = 0; i < kCloseTries && setup.Visible(); ++i) {
            if (i > 0) SleepMs(10);
            user_->click(*setup.BitBtn1);
        }
    });
    user_->chooseMenu(*menu);

    const bool done = remove ? TabCount() == kThrowaway
                             : TabCount() == kThrowaway + 1 && TabName(kThrowaway) == operation.tab;
    End(done ? "ok" : "failed", operation);
}

}  // namespace quillox::stress
