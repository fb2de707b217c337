/*
 * Resolves a line's picture on request through an image list that it doesn't own.
 */
#include "platform/forms/bitmap_list_box.h"

namespace platform::forms {

TBitmapListBox::TBitmapListBox(TComponent* owner, std::string name)
    : TListBox(owner, std::move(name), "TBitmapListBox") {}

void TBitmapListBox::SetImages(TImageList* images) {
    if (images == images_) return;
    images_ = images;
    Changed(TChange::Appearance);
}

TPicture TBitmapListBox::PictureAt(int index) const {
    // With no image list set, every line's picture is empty.
    if (!images_) return {};
    return images_->Picture(ImageAt(index));
}

}  // namespace platform::forms
