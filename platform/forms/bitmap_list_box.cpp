#include "platform/forms/bitmap_list_box.h"

namespace platform::forms {

TBitmapListBox::TBitmapListBox(TComponent* owner, std::string name)
    : TListBox(owner, std::move(name), "TBitmapListBox") {}

int TBitmapListBox::AddWithImage(std::string text, int imageIndex) {
    return Items().Add(std::move(text), imageIndex);
}

}  // namespace platform::forms
