#pragma once
// The journal of one workstation of the stress run: one line per operation the workstation
// saw confirmed, and one line before each operation it starts, so that the check knows what a
// workstation killed in the middle may have left half done.
//
// Each line: the kind, the time (CLOCK_MONOTONIC in nanoseconds, the same on every process of
// the machine), the workstation, then the fields of the kind, separated by tabs:
//   start  <t> <ws> <what>
//   add    <t> <ws> <cat> <article> <status>
//   edit   <t> <ws> <cat> <article> <customer>     t: while the record lock was held
//   step   <t> <ws> <cat> <article> <status>       t: while the record lock was held
//   copy   <t> <ws> <cat> <article> <target> <customer>
//   move   <t> <ws> <cat> <article> <target> <customer>
//   delete <t> <ws> <cat> <article>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quillox::stress {

int64_t MonotonicNs();

struct TEintrag {
    std::string kind;
    int64_t t = 0;
    int ws = 0;
    std::vector<std::string> fields;
};

class TJournal {
public:
    explicit TJournal(const std::string& path);
    ~TJournal();
    // Writes one line at once (unbuffered), so that a process killed right after it keeps it.
    void Write(const std::string& kind, int ws, const std::vector<std::string>& fields,
               int64_t t = 0);

private:
    int fd_ = -1;
};

// The whole content of a file ("" when it cannot be read), as the server of a network share
// has it (to its length there, not from pages this machine kept). A read that the server answers with "Stale file handle" (the file
// was replaced by a delete through another client) is made again through a new open.
std::string ReadWholeFile(const std::string& path);

// Every line of a journal file; a last line without its line end (the writer was killed in
// the middle of it) is left out.
std::vector<TEintrag> ReadJournal(const std::string& path);

}  // namespace quillox::stress
