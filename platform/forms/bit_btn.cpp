/*
 * Only passes its class name and default size to TButtonControl.
 */
#include "platform/forms/bit_btn.h"

namespace platform::forms {

TBitBtn::TBitBtn(TComponent* owner, std::string name)
    : TButtonControl(owner, std::move(name), "TBitBtn", kDefaultWidth, kDefaultHeight) {}

}  // namespace platform::forms
