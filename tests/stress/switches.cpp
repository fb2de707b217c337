/*
 * One table pairs each switch word with a member of TSwitches, and both functions walk it, so
 * reading and giving back the words cannot disagree.
 */
#include "switches.h"

namespace quillox::stress {
namespace {

struct TSwitch {
    const char* word;
    bool TSwitches::*on;
};

constexpr TSwitch kSwitches[] = {
    {"--faults", &TSwitches::faults},   {"--moves", &TSwitches::moves},
    {"--removals", &TSwitches::removals}, {"--crash", &TSwitches::crash},
    {"--dropped", &TSwitches::dropped},
};

}  // namespace

bool TakeSwitch(const std::string& word, TSwitches& switches) {
    for (const TSwitch& s : kSwitches) {
        if (word != s.word) continue;
        switches.*s.on = true;
        return true;
    }
    return false;
}

std::vector<std::string> SwitchWords(const TSwitches& switches) {
    std::vector<std::string> words;
    for (const TSwitch& s : kSwitches) {
        // The words come out in table order, whatever order they were taken in.
        if (switches.*s.on) words.push_back(s.word);
    }
    return words;
}

}  // namespace quillox::stress
