#pragma once
// Which opened files the file services keep: regular files on a file system whose files have
// real lengths. Anything else in a file's place (a directory, a FIFO, a device, a socket) and
// the files of the kernel's own file systems (/proc, /sys and their kind, whose files say 0
// bytes or one page and read without end or wait for data) are files that cannot be opened.
// The test looks at the opened descriptor, so it is about the very file that was opened.

namespace platform::files {

// 0 for a file to keep; otherwise the error an open of it gives: EISDIR for a directory, ENXIO
// for everything else.
int RefusedFileError(int fd);

}  // namespace platform::files
