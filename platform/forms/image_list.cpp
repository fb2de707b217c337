/*
 * Stores resource names only; the size is added when a picture is read, so a later SetWidth also
 * affects pictures added earlier.
 */
#include "platform/forms/image_list.h"

namespace platform::forms {

TImageList::TImageList(TComponent* owner, std::string name)
    : TComponent(owner, std::move(name), "TImageList") {}

int TImageList::Add(const std::string& resource) {
    pictures_.push_back(resource);
    return Count() - 1;
}

TPicture TImageList::Picture(int index) const {
    if (index < 0 || index >= Count()) return {};
    return {pictures_[size_t(index)], width_, height_};
}

}  // namespace platform::forms
