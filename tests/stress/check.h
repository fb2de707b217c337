#pragma once
// The check after a stress run: the data files against the journals of the workstations.
//
// - Every record is whole: the file's length is a multiple of the record length and every
//   record ends in "@".
// - Every entry a workstation saw confirmed (added, copied or moved there, and not confirmed
//   deleted or moved away) is in its category exactly once, with the customer of its last
//   confirmed edit and the status of its last confirmed step (edits and steps are ordered by
//   the time their record lock was held).
// - Nothing is there that no workstation confirmed, except what the one operation a killed
//   workstation had begun may have left.
// - No lock is held on a data file while the surviving workstations wait idle.

#include <string>
#include <vector>

namespace quillox::stress {

struct TBefund {
    int operationen = 0;  // operations begun
    int bestaetigt = 0;   // operations confirmed
    int eintraege = 0;    // confirmed entries that should be there
    int verloren = 0;     // ... and are missing
    int zerrissen = 0;    // torn records
    int doppelt = 0;      // entries there more than once
    int falsch = 0;       // entries with another content than the last confirmed one
    int fremd = 0;        // entries nobody confirmed
    int gesperrt = 0;     // data files with a lock held while everybody was idle
    int haenger = 0;      // scripts the program went apart from
    std::vector<std::string> meldungen;

    bool Gut() const {
        return verloren == 0 && zerrissen == 0 && doppelt == 0 && falsch == 0 && fremd == 0 &&
               gesperrt == 0 && haenger == 0;
    }
};

// Whether any lock is held on the data files of the directory (tried without waiting).
int GesperrteDateien(const std::string& dir, int kategorien);

// Checks the data files of `kategorien` categories in `dir` against the journals of
// `workstations` workstations; `getoetet` is the workstation killed in the middle (-1: none).
TBefund Pruefe(const std::string& dir, int kategorien, int workstations, int getoetet);

}  // namespace quillox::stress
