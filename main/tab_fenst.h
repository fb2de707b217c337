#pragma once
// The category chooser: a small modal window that lists the category names and hands the
// chosen line back through TabFenstIndex.

#include <cstdint>

#include "generated/main/tabfenst_components.h"
#include "shared/window.h"

namespace quillox {

struct TTabFenstUnit;

class TTabFenst : public TWindow, public TTabFenstComponents {
public:
    TTabFenst(platform::forms::TApplication& app, TTabFenstUnit& unit);
    void Publish(platform::forms::TPublished& p) override;

    void TabfenstScan(platform::forms::TObject* sender, uint32_t& keyCode);
    void TabfensterClose(platform::forms::TObject* sender);
    void ListboxSelect(platform::forms::TObject* sender, int index);

private:
    TTabFenstUnit& U;
};

}  // namespace quillox
