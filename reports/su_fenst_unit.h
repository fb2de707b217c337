#pragma once
// The window results and the state of the search window.

#include <cstdint>
#include <string>

namespace quillox {

struct TSuFenstUnit {
    bool KeinWeiterSuchen = true;  // continuing a search is not possible
    bool SuGefunden = false;
    int32_t SuTabIndex = 0;
    int32_t SuEintragIndex = 0;
    bool SuAbbruch = false;
    std::string SuBegriff;
};

}  // namespace quillox
