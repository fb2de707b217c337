#include "platform/files/posix_file_kind.h"

#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>

namespace platform::files {
namespace {

// The kernel's own file systems (the magic numbers of linux/magic.h): their files have no
// real length.
constexpr uint32_t kPseudoFileSystems[] = {
    0x00009fa0,  // proc
    0x62656572,  // sysfs
    0x64626720,  // debugfs
    0x74726163,  // tracefs
    0x73636673,  // securityfs
    0x0027e0eb,  // cgroup
    0x63677270,  // cgroup2
    0xcafe4a11,  // bpf
    0x62656570,  // configfs
    0x6165676c,  // pstore
    0xde5e81e4,  // efivarfs
    0x65735543,  // fusectl
    0x42494e4d,  // binfmt_misc
    0xf97cff8c,  // selinuxfs
    0x43415d53,  // smackfs
    0x6e736673,  // nsfs
    0x07655821,  // resctrl
};

bool OnPseudoFileSystem(const struct statfs& info) {
    const auto type = static_cast<uint32_t>(info.f_type);
    return std::find(std::begin(kPseudoFileSystems), std::end(kPseudoFileSystems), type) !=
           std::end(kPseudoFileSystems);
}

}  // namespace

int RefusedFileError(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return errno;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return ENXIO;
    struct statfs system {};
    if (fstatfs(fd, &system) != 0) return errno;
    return OnPseudoFileSystem(system) ? ENXIO : 0;
}

}  // namespace platform::files
