#pragma once
// The printer selection window: lists the printer queues, makes the chosen one the current
// printer of the program's printer object, opens the driver's job properties and prints a
// fixed test page.

#include "generated/reports/drucksel_components.h"
#include "shared/window.h"

namespace quillox {

struct TWindowContext;

class TDrucksel : public TWindow, public TDruckselComponents {
public:
    explicit TDrucksel(TWindowContext& context);
    void Publish(platform::forms::TPublished& p) override;

    void Druckstart(platform::forms::TObject* sender);
    void DruckSelzu(platform::forms::TObject* sender);
    void DruckerSysOptions(platform::forms::TObject* sender);
    void DruckerSelect(platform::forms::TObject* sender, int index);
    void DruckerListShow(platform::forms::TObject* sender);

private:
    TWindowContext& P;
};

}  // namespace quillox
