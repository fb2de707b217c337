/*
 * Constructs a flat button with its own default size; TButtonControl supplies the behaviour.
 */
#include "platform/forms/explorer_button.h"

namespace platform::forms {

TExplorerButton::TExplorerButton(TComponent* owner, std::string name)
    : TButtonControl(owner, std::move(name), "TExplorerButton", kDefaultWidth, kDefaultHeight) {}

}  // namespace platform::forms
