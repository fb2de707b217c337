#include "platform/files/posix_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "platform/files/posix_new_files.h"

namespace platform::files {

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

int Descriptor::Release() { return std::exchange(fd_, -1); }

namespace {

// The most links one name may pass through, as the kernel counts them.
constexpr int kMaxLinks = 40;

// How often an open looks again when the name changed between the look and the open.
constexpr int kLooks = 8;

int OpenAtRetrying(int at, const char* path, int flags, mode_t permissions = 0666) {
    for (;;) {
        int fd = ::openat(at, path, flags | O_CLOEXEC, permissions);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

// The directory part of `path` and its last name; the directory "." when it has none.
void Split(const std::string& path, std::string& directory, std::string& name) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        directory = ".";
        name = path;
        return;
    }
    directory = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
}

// Opens the directory that `path`'s last name stands in, relative to `at`, into `place`.
int OpenDirectoryOf(int at, const std::string& path, Place& place) {
    std::string directory;
    Split(path, directory, place.name);
    place.directory = Descriptor(OpenAtRetrying(at, directory.c_str(), O_PATH | O_DIRECTORY));
    return place.directory ? 0 : -errno;
}

// The link rule (see the header).
bool MayFollow(const struct stat& link, int directory) {
    if (link.st_uid == geteuid()) return true;
    struct stat owner {};
    return fstat(directory, &owner) == 0 && owner.st_uid == link.st_uid;
}

// The text of the link `fd` (an O_PATH descriptor of the link itself); false on failure.
bool ReadLink(int fd, std::string& target) {
    char buffer[PATH_MAX];
    ssize_t n = readlinkat(fd, "", buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == static_cast<ssize_t>(sizeof buffer)) {
        errno = ENAMETOOLONG;
        return false;
    }
    target.assign(buffer, static_cast<size_t>(n));
    return true;
}

std::string DirectoryText(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The place behind the link `link` that stands at `place`.
int FollowLink(int link, Place& place) {
    std::string target;
    if (!ReadLink(link, target)) return -errno;
    const bool absolute = !target.empty() && target[0] == '/';
    Place next;
    next.path = absolute ? target : DirectoryText(place.path) + "/" + target;
    next.throughLink = true;
    if (int error = OpenDirectoryOf(absolute ? AT_FDCWD : place.directory.Get(), target, next)) {
        return error;
    }
    place = std::move(next);
    return 0;
}

}  // namespace

int FindPlace(const std::string& path, Place& place) {
    place = Place{};
    place.path = path;
    if (int error = OpenDirectoryOf(AT_FDCWD, path, place)) return error;
    for (int hop = 0;; ++hop) {
        Descriptor name(
            OpenAtRetrying(place.directory.Get(), place.name.c_str(), O_PATH | O_NOFOLLOW));
        if (!name) return errno == ENOENT ? 0 : -errno;
        struct stat info {};
        if (fstat(name.Get(), &info) != 0) return -errno;
        place.exists = true;
        if (!S_ISLNK(info.st_mode)) return 0;
        if (hop == kMaxLinks || !MayFollow(info, place.directory.Get())) return -ELOOP;
        if (int error = FollowLink(name.Get(), place)) return error;
    }
}

int OpenPlace(const std::string& path, int flags) {
    for (int look = 0; look < kLooks; ++look) {
        Place place;
        if (int error = FindPlace(path, place)) return error;
        int open = flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
        if (place.throughLink) open &= ~O_CREAT;
        const int directory = place.directory.Get();
        const char* name = place.name.c_str();
        if (open & O_CREAT) {
            int fd = OpenAtRetrying(directory, name, open | O_EXCL);
            if (fd >= 0) {
                GiveGroupAccess(fd, directory);
                return fd;
            }
            if (errno != EEXIST) return -errno;
            open &= ~O_CREAT;
        }
        int fd = OpenAtRetrying(directory, name, open);
        if (fd >= 0) return fd;
        // The name became a link, or went away, since the look: look again.
        if (errno == ELOOP || (errno == ENOENT && (flags & O_CREAT) && !place.throughLink)) {
            continue;
        }
        return -errno;
    }
    return -ELOOP;
}

}  // namespace platform::files
