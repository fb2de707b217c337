/*
 * Writes the journal of a run as lines of tab-separated fields, stamped with the monotonic clock,
 * and reads such lines back into structures. The fields of an operation are known by position
 * alone, so one added or moved on the writing side has to move on the reading side too. Stuck and
 * list lines are shorter and carry a text instead of an operation.
 */
#include "journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>

#include "run_files.h"

namespace quillox::stress {

// Widened before the multiplication; 12 s and 5 ns give 12000000005. Setting the wall clock does
// not move this clock, and processes of one machine share it, so times from their journals can be
// compared.
int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
}

// Gives one part more than there are separators, empty ones included: "a,,b" gives three parts.
// ReadJournal needs this to find fields by position.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(separator, begin)) != std::string::npos;
         begin = end + 1) {
        parts.push_back(text.substr(begin, end - begin));
    }
    parts.push_back(text.substr(begin));
    return parts;
}

// Split would make one empty element of an empty text, so the empty list is caught first.
std::vector<std::string> List(const std::string& text) {
    if (text.empty()) return {};
    return Split(text, ',');
}

// Counterpart of Text: a negative number is written as an empty field and comes back as -1.
int Number(const std::string& text) { return text.empty() ? -1 : std::stoi(text); }

std::string Text(int number) { return number < 0 ? "" : std::to_string(number); }

std::vector<std::string> Fields(const std::string& kind, int ws, const TOperation& o) {
    return {kind,       std::to_string(MonotonicNs()), std::to_string(ws), o.op,
            Text(o.cat), o.tab, o.article, Text(o.toCat), o.toTab, o.marker, o.customer,
            o.quantity, o.status, Joined(o.base), Joined(o.trimmed)};
}

constexpr std::size_t kOperationFields = 15;  // up to and with "trimmed"

}  // namespace

TJournal::TJournal(const std::string& path) {
    // Appends to a file that is already there. If the open fails, fd_ is negative, Write drops its
    // lines and the destructor closes nothing.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

TJournal::~TJournal() {
    if (fd_ >= 0) ::close(fd_);
}

void TJournal::Start(int ws, const TOperation& operation) {
    Write(Fields("start", ws, operation));
}

void TJournal::Outcome(const std::string& kind, int ws, const TOperation& operation,
                       int64_t lockT, int64_t hits) {
    std::vector<std::string> fields = Fields(kind, ws, operation);
    // These land at positions 15 and 16, behind the operation.
    fields.push_back(std::to_string(lockT));
    fields.push_back(std::to_string(hits));
    Write(fields);
}

void TJournal::Stuck(int ws, const std::string& what) {
    Write({"stuck", std::to_string(MonotonicNs()), std::to_string(ws), what});
}

void TJournal::List(int ws, const std::string& what) {
    Write({"list", std::to_string(MonotonicNs()), std::to_string(ws), what});
}

// Nothing is escaped, so a field may hold neither a tab nor a newline. The first field must not be
// empty, or the tab behind it would be left out.
void TJournal::Write(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    line += "\n";
    // One write of the whole line: a killed process leaves it whole or not at all.
    if (fd_ >= 0 && ::write(fd_, line.data(), line.size()) < 0) return;
}

std::vector<TJournalLine> ReadJournal(const std::string& path) {
    const std::string text = ReadWholeFile(path);
    std::vector<TJournalLine> lines;
    std::size_t begin = 0;
    // Text behind the last newline is no line and is left out.
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
        const std::vector<std::string> f = Split(text.substr(begin, end - begin), '\t');
        if (f.size() < 4) continue;
        TJournalLine line;
        line.kind = f[0];
        line.t = std::stoll(f[1]);
        line.ws = std::stoi(f[2]);
        if (line.kind == "stuck" || line.kind == "list") {
            line.what = f[3];
            lines.push_back(std::move(line));
            continue;
        }
        if (f.size() < kOperationFields) continue;
        TOperation& o = line.operation;
        o.op = f[3];
        o.cat = Number(f[4]);
        o.tab = f[5];
        o.article = f[6];
        o.toCat = Number(f[7]);
        o.toTab = f[8];
        o.marker = f[9];
        o.customer = f[10];
        o.quantity = f[11];
        o.status = f[12];
        o.base = List(f[13]);
        o.trimmed = List(f[14]);
        // Both extra fields must be there. A start line has 15 fields and leaves lockT and hits at
        // their initial values.
        if (f.size() > kOperationFields + 1) {
            line.lockT = std::stoll(f[15]);
            line.hits = std::stoll(f[16]);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace quillox::stress
