#include "platform/files/posix_new_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace platform::files {

// The umask cannot be read without changing it, except from the process's status.
mode_t NewFileMode() {
    mode_t mask = 022;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0) continue;
        mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        break;
    }
    return 0666 & ~mask;
}

bool GiveGroupAccess(int fd, int directory) {
    struct stat dir {};
    struct stat file {};
    if (fstat(directory, &dir) != 0 || fstat(fd, &file) != 0) return false;
    if ((dir.st_mode & S_IWGRP) == 0) return true;
    if (file.st_gid != dir.st_gid && fchown(fd, static_cast<uid_t>(-1), dir.st_gid) != 0) {
        return true;  // not a member of the directory's group: the file stays the user's
    }
    return fchmod(fd, (file.st_mode & 07777) | S_IRGRP | S_IWGRP) == 0;
}

}  // namespace platform::files
