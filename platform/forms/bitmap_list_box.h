#pragma once
// A list box whose lines each show a picture beside their text: the index of a picture of its
// image list (Images), kept with the line (it moves with its line when lines are exchanged or
// sorted). A line added without a picture has none (-1). The list box rules hold unchanged.

#include <string>
#include <string_view>

#include "platform/forms/image_list.h"
#include "platform/forms/list_box.h"

namespace platform::forms {

class TBitmapListBox : public TListBox {
public:
    static constexpr int kNoImage = TStrings::kNoTag;

    TBitmapListBox(TComponent* owner, std::string name);

    // Appends a line with its picture (TStrings::AddText); returns the line's index.
    int AddWithImage(std::string_view text, int imageIndex);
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
