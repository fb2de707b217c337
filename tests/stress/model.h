#pragma once
// What the journals say the data files must hold, replayed from them: each entry at each place
// it stood (a place is a category in one of its lives, told apart by the tab name), whether it
// must be there, and what its content may be.
//
// - An operation shown done ("ok") must have happened; one refused or dropped must have changed
//   nothing; one that failed with a message may have happened (an append must have left
//   nothing); the killed workstation's last operation, begun and never ended, may have
//   happened.
// - The writes of one field of one entry are ordered by the time their record lock was held:
//   the entry must hold the latest one shown done, or a later one that may have happened.
// - Every marker an edit shown done typed into a note must be in it, unless an edit after it
//   cut it off the top.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "journal.h"

namespace quillox::stress {

struct TPlace {
    int cat = -1;
    std::string tab;
    auto operator<=>(const TPlace&) const = default;
};
using TKey = std::pair<TPlace, std::string>;  // place and article: one entry

enum class TPresence { Absent, Present, InDoubt };

// One field of an entry: the value it started with and the values written into it.
struct TField {
    struct TWrite {
        int64_t t = 0;
        std::string value;
        bool confirmed = false;
    };
    std::string initial;
    std::vector<TWrite> writes;

    // The latest confirmed write, or nullptr when there is none.
    const TWrite* Latest() const;
    // The value the entry must hold: the latest confirmed write's, or the initial one.
    std::string Expected() const;
    // Whether the entry may hold `value`: the expected one, or that of an unconfirmed write
    // after it.
    bool Allows(const std::string& value) const;
    // Whether `value` is one the field held before its expected value (a stale write's).
    bool Earlier(const std::string& value) const;
};

struct TExpectedEntry {
    TPresence presence = TPresence::Absent;
    bool everPresent = false;  // shown done there once
    bool fromRemoved = false;  // a copy or move out of a category removed before it began
    bool toldInto = false;     // a copy or move that was refused, failed or dropped went here
    TField customer;
    TField quantity;
    TField status;
    std::set<std::string> written;  // markers of edits shown done, and those it was copied with
    std::set<std::string> allowed;  // markers that may be in the note (the written ones too)
    std::set<std::string> cut;      // markers an edit that may have happened cut off the top
    std::set<std::string> cutDone;  // ... one shown done

    // The markers that must be in the note: those written and not cut off since.
    std::set<std::string> Required() const;
};

struct TCounts {
    int operations = 0;
    int ok = 0;
    int refused = 0;
    int failed = 0;
    int dropped = 0;
    int inDoubt = 0;
    int64_t hits = 0;      // calls the injected faults hit
    int64_t hitsInOk = 0;  // ... in operations shown done
    int lists = 0;         // lists compared with their files in the pauses
};

struct TModel {
    std::map<TKey, TExpectedEntry> entries;
    std::map<std::string, std::set<TPlace>> confirmedAt;  // article: where it was shown done
    std::map<std::string, std::set<int>> seenBy;          // marker: who saw it on the screen
    // A category's life: when its removal began and when it was shown done.
    std::map<TPlace, std::pair<int64_t, int64_t>> removals;
    std::map<int, int64_t> lastCompaction;  // category: the start of its last delete shown done
    std::map<int, int64_t> lastMarkLeft;    // the end of its last one that may have left its mark
    // Moves that ended with an error box, with --moves: the entry may stand at either place
    // afterwards, never at both (a move is done whole or not at all).
    std::vector<std::pair<TKey, TKey>> failedMoves;
    TCounts counts;
    std::vector<std::string> stuck;
    std::vector<std::string> staleLists;  // lists that did not show their files
};

// Replays the journals of the workstations in `runDir`; `killed` is the workstation killed in
// the middle. `strictMoves`: a move refused or dropped must have changed nothing (otherwise its
// copy in the target may be there).
TModel Replay(const std::string& runDir, int workstations, int killed, bool strictMoves);

}  // namespace quillox::stress
