#pragma once
// The journal of one workstation of the stress run: a line before each operation it starts,
// and a line with the outcome as the workstation saw it on the screen when the operation
// ended. The check replays the journals against the data files.
//
// Each line is one write, its fields separated by tabs:
//
//   <kind> <t> <ws> <op> <cat> <tab> <article> <to-cat> <to-tab> <marker> <customer>
//          <quantity> <status> <base> <trimmed> <lock-t> <hits>
//
//   kind      "start" before the operation; then one of its outcomes:
//             "ok"       the operation ended without a message: it must have happened;
//             "refused"  "... wird zur Zeit bearbeitet !": nothing may have changed;
//             "failed"   any other error box ("Der Eintrag konnte nicht gespeichert werden !"):
//                        an append must have left nothing, anything else may have happened;
//             "dropped"  no message, but the screen does not show what was done (the keys
//                        typed are not in the editor, the entry is still in the list, the
//                        question never came): nothing may have changed;
//             "gone"     an add without a message whose entry is not in the list because
//                        its category was removed elsewhere meanwhile: the entry may have
//                        been written, and went with the category's file;
//             or "stuck" <t> <ws> <what>: the script and the program went apart;
//             or "list" <t> <ws> <what>: in a pause of all workstations, after a timer tick,
//             the entry list on the screen against the file ("" when they agree).
//   t         CLOCK_MONOTONIC in nanoseconds, the same on every process of the machine
//   op        add, note, customer, quantity, step, delete, copy, move, remove, readd
//   cat, tab  the category (index and tab name) the entry stands in; the tab name tells the
//             throwaway category's successive lives apart
//   article   the entry's article, unique for the entry's whole life ("" for a line that
//             showed no entry)
//   to-cat, to-tab   the target of a copy or move
//   marker    the note line a note edit typed: "<ws>#<seq>;"
//   customer, quantity, status   the value an edit or a step wrote; for a copy or move what
//             the editors showed (the target gets them with status "0")
//   base      the markers of the note the edit typed into, or the copy or move took, as the
//             editor showed them, separated by ","
//   trimmed   the markers a note edit removed from the top of a note grown long
//   lock-t    a time at which the edit held its record lock (the keys were taken), 0 when it
//             did not come so far; the check orders the writes of one entry by it
//   hits      how many calls the injected faults hit since the workstation's last outcome:
//             during the operation and the steps that led to it (the line shown, the field
//             entered, whose reads come before the operation's start)
//
// Unused fields are empty.

#include <cstdint>
#include <string>
#include <vector>

namespace quillox::stress {

int64_t MonotonicNs();

// One operation as the journal holds it.
struct TOperation {
    std::string op;
    int cat = -1;
    std::string tab;
    std::string article;
    int toCat = -1;
    std::string toTab;
    std::string marker;
    std::string customer;
    std::string quantity;
    std::string status;
    std::vector<std::string> base;
    std::vector<std::string> trimmed;
};

struct TJournalLine {
    std::string kind;
    int64_t t = 0;
    int ws = 0;
    TOperation operation;  // not for "stuck" and "list"
    int64_t lockT = 0;
    int64_t hits = 0;
    std::string what;  // "stuck" and "list" only
};

class TJournal {
public:
    explicit TJournal(const std::string& path);
    ~TJournal();
    TJournal(const TJournal&) = delete;
    TJournal& operator=(const TJournal&) = delete;

    void Start(int ws, const TOperation& operation);
    void Outcome(const std::string& kind, int ws, const TOperation& operation, int64_t lockT,
                 int64_t hits);
    void Stuck(int ws, const std::string& what);
    void List(int ws, const std::string& what);

private:
    // Writes one line at once (unbuffered), so that a process killed right after it keeps it.
    void Write(const std::vector<std::string>& fields);

    int fd_ = -1;
};

// The whole content of a file ("" when it cannot be read), as the server of a network share
// has it (to its length there, not from pages this machine kept). A read that the server answers with "Stale file handle" (the file
// was replaced by a delete through another client) is made again through a new open.
std::string ReadWholeFile(const std::string& path);

// Every line of a journal file; a last line without its line end (the writer was killed in
// the middle of it) is left out.
std::vector<TJournalLine> ReadJournal(const std::string& path);

}  // namespace quillox::stress
