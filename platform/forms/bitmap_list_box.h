#pragma once
// A list box whose lines each show a picture beside their text: the index of a picture of an
// image list, kept with the line (it moves with its line when lines are exchanged or sorted).
// A line added without a picture has none (-1). The list box rules hold unchanged.

#include <string>

#include "platform/forms/list_box.h"

namespace platform::forms {

class TBitmapListBox : public TListBox {
public:
    static constexpr int kNoImage = TStrings::kNoTag;

    TBitmapListBox(TComponent* owner, std::string name);

    // Appends a line with its picture; returns the line's index.
    int AddWithImage(std::string text, int imageIndex);
    int ImageAt(int index) const { return Items().Tag(index); }
    void SetImage(int index, int imageIndex) { Items().SetTag(index, imageIndex); }
};

}  // namespace platform::forms
