#pragma once
// The check after a stress run: the data files against what the journals say they must hold
// (model.h). Each figure counts entries (or files) with that fault:
//
//   lost         an entry shown done is not there, or a marker of a note edit shown done is
//                missing from its note and no other workstation ever saw it there
//   torn         a record without its end mark, or a file whose length is no whole number of
//                records
//   duplicated   an entry is there twice, or there besides where it must be (a refused move
//                that left its copy)
//   stale        a write over a newer version from an older one: a field holding a value it
//                held before its latest write shown done, a note missing a marker another
//                workstation had seen in it, markers of one workstation out of their order, or
//                a marker back that an edit had cut off
//   resurrected  an entry that was gone for good (deleted, moved away, or in a category
//                removed since) is there again
//   wrong        content that no write shown done or in doubt gave: a value or marker of
//                another entry or of a refused edit, a marker twice, a note line that is no
//                marker, an entry without an article
//   unconfirmed  an entry nobody was shown as done (a failed add whose record is there)
//   dropped      operations on a shown entry that did nothing without a message (a fault
//                with --dropped)
//   leftovers    with --crash: what the killed workstation's delete left (its temporary file,
//                its marked record) still there after a later delete in that category
//   stale lists  in a pause of every workstation, after a timer tick, an entry list that does
//                not show its file (a reload missed, a change elsewhere hidden)
//   locked       data files with a lock held while every workstation waits idle
//   stuck        scripts the program went apart from

#include <cstdint>
#include <string>
#include <vector>

#include "model.h"
#include "switches.h"

namespace quillox::stress {

struct TFindings {
    TCounts counts;
    int entries = 0;  // entries that must be there
    int lost = 0;
    int torn = 0;
    int duplicated = 0;
    int stale = 0;
    int resurrected = 0;
    int wrong = 0;
    int unconfirmed = 0;
    int leftovers = 0;
    int staleLists = 0;
    int locked = 0;
    int stuck = 0;
    std::vector<std::string> messages;

    bool Good(const TSwitches& switches) const;
};

// Whether any lock is held on the data files of the directory (tried without waiting).
int LockedFiles(const std::string& dataDir);

// Checks the data files in `dataDir` against the journals in `runDir`; `killed` is the
// workstation killed in the middle, at `killedAt` (CLOCK_MONOTONIC).
TFindings Check(const std::string& dataDir, const std::string& runDir, int workstations,
                int killed, int64_t killedAt, const TSwitches& switches);

}  // namespace quillox::stress
