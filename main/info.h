#pragma once
// The about window: the program's name and version, what it is, the systems it runs on and
// the support contact. The main window shows it modally; OK, Esc, Return and the keypad's
// Enter close it.

#include <cstdint>

#include "generated/main/info_components.h"
#include "shared/window.h"

namespace quillox {

class TInfo : public TWindow, public TInfoComponents {
public:
    explicit TInfo(platform::forms::TApplication& app);
    void Publish(platform::forms::TPublished& p) override;

    void InfoFenstScan(platform::forms::TObject* sender, uint32_t& keyCode);
    void InfoZumachen(platform::forms::TObject* sender);
};

}  // namespace quillox
