#pragma once
// A non-visual list of pictures of one size, addressed by index (the entry list copies
// picture n into its lines).

#include <string>
#include <vector>

#include "platform/forms/component.h"
#include "platform/forms/picture.h"

namespace platform::forms {

class TImageList : public TComponent {
public:
    static constexpr int kDefaultSize = 16;

    TImageList(TComponent* owner, std::string name);

    int Width() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    int Height() const { return height_; }
    void SetHeight(int height) { height_ = height; }

    // Appends the picture of that resource, at the list's size; returns its index.
    int Add(const std::string& resource);
    void Clear() { pictures_.clear(); }
    int Count() const { return static_cast<int>(pictures_.size()); }
    // The picture at `index`; an empty picture for an index out of range.
    TPicture Picture(int index) const;

private:
    int width_ = kDefaultSize;
    int height_ = kDefaultSize;
    std::vector<std::string> pictures_;
};

}  // namespace platform::forms
