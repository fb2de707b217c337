#pragma once
// A picture as the layouts name it: the name of an embedded picture resource and its size in
// pixels. The component model only carries it; back ends load and draw the resource.

#include <string>

namespace platform::forms {

struct TPicture {
    std::string resource;  // empty: no picture
    int width = 0;
    int height = 0;

    bool Empty() const { return resource.empty(); }
    bool operator==(const TPicture&) const = default;
};

}  // namespace platform::forms
