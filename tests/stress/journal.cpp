#include "journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>

namespace quillox::stress {

int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

TJournal::TJournal(const std::string& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

TJournal::~TJournal() {
    if (fd_ >= 0) ::close(fd_);
}

void TJournal::Write(const std::string& kind, int ws, const std::vector<std::string>& fields,
                     int64_t t) {
    std::string line = kind + "\t" + std::to_string(t ? t : MonotonicNs()) + "\t" +
                       std::to_string(ws);
    for (const std::string& field : fields) line += "\t" + field;
    line += "\n";
    // One write of the whole line: a killed process leaves it whole or not at all.
    if (fd_ >= 0 && ::write(fd_, line.data(), line.size()) < 0) return;
}

namespace {

// The fields of a line between its tabs, empty ones too.
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> felder;
    std::size_t begin = 0;
    for (std::size_t tab; (tab = zeile.find('\t', begin)) != std::string::npos; begin = tab + 1) {
        felder.push_back(zeile.substr(begin, tab - begin));
    }
    felder.push_back(zeile.substr(begin));
    return felder;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    for (int versuch = 0; versuch < 5; ++versuch) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ESTALE) continue;
        if (fd < 0) return "";
        // A network client reads up to the length it keeps for a while, and from the pages it
        // kept of the file, also across opens: the length asked of the server and the pages
        // dropped first, the read has what the other clients wrote last.
        struct statx info {};
        statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &info);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        std::string text;
        char block[65536];
        ssize_t n = 0;
        while ((n = ::read(fd, block, sizeof block)) > 0) text.append(block, n);
        const int error = n < 0 ? errno : 0;
        ::close(fd);
        if (error != ESTALE) return text;
    }
    return "";
}

std::vector<TEintrag> ReadJournal(const std::string& path) {
    const std::string text = ReadWholeFile(path);
    std::vector<TEintrag> entries;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
        std::vector<std::string> felder = Felder(text.substr(begin, end - begin));
        if (felder.size() < 3) continue;
        TEintrag e;
        e.kind = felder[0];
        e.t = std::stoll(felder[1]);
        e.ws = std::stoi(felder[2]);
        e.fields.assign(felder.begin() + 3, felder.end());
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace quillox::stress
