#pragma once
// The resources embedded into the program at build time: every file of resources/ (the
// window layouts and the pictures), by its path inside that folder ("haupt.yaml",
// "pictures/ball_red.png").

#include <optional>
#include <string_view>
#include <vector>

#include "platform/forms/picture.h"

namespace platform::forms {

struct TResource {
    std::string_view name;
    std::string_view data;  // the file's bytes
};

// The resource of that name, or nullopt.
std::optional<std::string_view> FindResource(std::string_view name);
// The embedded PNG picture of that name with its size; nullopt when there is none.
std::optional<TPicture> FindPicture(std::string_view name);
// All resources, sorted by name.
const std::vector<TResource>& Resources();

}  // namespace platform::forms
