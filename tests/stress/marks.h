#pragma once
// The marks the workstations' edits carry, so that the check tells every write apart and
// orders the writes of one workstation: a note edit adds the line "<ws>#<seq>;", a customer
// edit writes "K<ws>#<seq>", a quantity edit the workstation and the number in four base-36
// digits. Each workstation counts its own numbers upwards.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillox::stress {

std::string NoteMarker(int ws, int seq);
std::string CustomerValue(int ws, int seq);
std::string QuantityValue(int ws, int seq);

struct TMarker {
    int ws = 0;
    int seq = 0;
};

// The marker a note line is, if it is one.
std::optional<TMarker> ParseMarker(std::string_view line);

// A note (its lines separated by CR LF, as the editor and the file hold it) as the markers
// in it, in order, and the lines that are none.
struct TNoteLines {
    std::vector<std::string> markers;
    std::vector<std::string> junk;
};
TNoteLines NoteLines(std::string_view note);

// Where the note's line `n` (counted from 0) begins: after n line ends; the note's length when
// it has fewer.
std::size_t LineStart(std::string_view note, int n);

}  // namespace quillox::stress
