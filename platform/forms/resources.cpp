/*
 * Finds embedded files by name and reads the size of PNG pictures from their header. The lookups
 * share one index, sorted on first use; it holds views, so the file bytes are not copied.
 */
#include "platform/forms/resources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform::forms {

// Generated at build time from resources/ (cmake/EmbedResources.cmake).
namespace embedded {
extern const TResource kResources[];
extern const std::size_t kResourceCount;
}  // namespace embedded

const std::vector<TResource>& Resources() {
    static const std::vector<TResource> sorted = [] {
        std::vector<TResource> all(embedded::kResources,
                                   embedded::kResources + embedded::kResourceCount);
        // FindResource searches by halving, so this order must match its comparison.
        std::sort(all.begin(), all.end(),
                  [](const TResource& a, const TResource& b) { return a.name < b.name; });
        return all;
    }();
    return sorted;
}

std::optional<std::string_view> FindResource(std::string_view name) {
    const std::vector<TResource>& all = Resources();
    auto it = std::lower_bound(all.begin(), all.end(), name,
                               [](const TResource& r, std::string_view n) { return r.name < n; });
    // lower_bound gives the first name not less than the one sought, which may be a different
    // name.
    if (it == all.end() || it->name != name) return std::nullopt;
    return it->data;
}

namespace {

uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended. The bytes 00 00 01 2C give 300.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | uint8_t(bytes[at + i]);
    return v;
}

}  // namespace

std::optional<TPicture> FindPicture(std::string_view name) {
    std::optional<std::string_view> data = FindResource(name);
    // A PNG file: the signature, then the header chunk with width and height.
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), the chunk's length and type (4 each), and width and height
    // at 16 and 20.
    if (!data || data->size() < 24 || data->substr(0, 8) != kSignature) return std::nullopt;
    if (data->substr(12, 4) != "IHDR") return std::nullopt;
    return TPicture{std::string(name), int(BigEndian32(*data, 16)), int(BigEndian32(*data, 20))};
}

}  // namespace platform::forms
