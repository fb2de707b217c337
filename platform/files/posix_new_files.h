#pragma once
// What a file that the file services create gets: the permission bits the process's umask
// leaves of 0666, and, in a directory whose group may write it, write access for that group
// whatever the umask, so that a group of users can work in a shared directory.

#include <sys/types.h>

namespace platform::files {

// The permission bits the process's umask leaves of 0666, as a newly created file gets them.
mode_t NewFileMode();

// The new file `fd` in the directory `directory` (a descriptor of it): when the directory's
// group may write it, the file gets that group (a set-group-ID directory has given it already;
// otherwise where the process is a member of it) and read and write for the group. Where the
// process cannot give the file that group, the file stays as it is. False when a change that
// was due failed.
bool GiveGroupAccess(int fd, int directory);

}  // namespace platform::files
