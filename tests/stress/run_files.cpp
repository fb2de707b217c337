/*
 * Small file helpers on which the run and its workstations build their signalling: one side
 * creates a marker file, the other polls for its existence. Reading takes extra steps to get past
 * a network client's cache.
 */
#include "run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace quillox::stress {

void EmptyDirectory(const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::filesystem::remove_all(entry.path());
    }
}

void Touch(const std::string& path) { std::ofstream(path) << "\n"; }

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The file is looked for before the clock, so one that is already there counts even with a limit
// of 0 seconds.
bool WaitFor(const std::string& path, int seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!Exists(path)) {
        if (std::chrono::steady_clock::now() >= limit) return false;
        SleepMs(2);
    }
    return true;
}

std::string ReadWholeFile(const std::string& path) {
    for (int tries = 0; tries < 5; ++tries) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ESTALE) continue;
        if (fd < 0) return "";
        struct statx info {};
        // The result is not used; the call is made for its effect, a forced fetch of the length
        // from the server before the first read.
        statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &info);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        std::string text;
        char block[65536];
        ssize_t n = 0;
        while ((n = ::read(fd, block, sizeof block)) > 0) text.append(block, static_cast<size_t>(n));
        // Kept before close, which may overwrite errno. A stale read starts over with an empty
        // text, at most five times in all.
        const int error = n < 0 ? errno : 0;
        ::close(fd);
        if (error != ESTALE) return text;
    }
    return "";
}

}  // namespace quillox::stress
