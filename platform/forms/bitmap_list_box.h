#pragma once
// A list box whose lines each show a picture beside their text: the index of a picture of its
// image list (Images), kept with the line (it moves with its line when lines are exchanged or
// sorted). A line added without a picture has none (-1). The list box rules hold unchanged.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/forms/image_list.h"
#include "platform/forms/list_box.h"

namespace platform::forms {

class TBitmapListBox : public TListBox {
public:
    static constexpr int kNoImage = TStrings::kNoTag;

    TBitmapListBox(TComponent* owner, std::string name);

    // Appends a line with its picture; returns the line's index.
    int AddWithImage(std::string_view text, int imageIndex) {
        return Items().Add(text, imageIndex);
    }
    // Appends a line of `length` characters with its picture, the text written in place by
    // `build` (TStrings::AddBuilt); returns the line's index.
    template <class Build>
    int AddWithImage(std::size_t length, int imageIndex, Build&& build) {
        return Items().AddBuilt(length, imageIndex, std::forward<Build>(build));
    }
    int ImageAt(int index) const { return Items().Tag(index); }
    void SetImage(int index, int imageIndex) { Items().SetTag(index, imageIndex); }

    // The pictures the lines' image indexes refer to.
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);
    // The picture of a line; empty without one.
    TPicture PictureAt(int index) const;

private:
    TImageList* images_ = nullptr;
};

}  // namespace platform::forms
