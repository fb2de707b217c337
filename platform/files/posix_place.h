#pragma once
// Where a path leads: the directory its last name stands in, held open, and that name, with
// the links on the last name followed only under the link rule. Every open, creation and
// replacement of the file services goes through it, so that a link which somebody else put
// into a shared directory never redirects them.
//
// The link rule: a link may be followed when it belongs to the process's user or to the owner
// of the directory it stands in (the rule Linux applies in sticky shared directories); nobody
// else can redirect an open through it. Each link is looked at through a descriptor of the
// link itself, and the name it leads to is opened relative to a descriptor of its directory
// without following a link (O_NOFOLLOW), so no link can take another's place between the
// look and the open. The directories on the way to a last name are taken as the path (or
// the followed link) names them.
//
// Nothing is created through a link: a file that a link names must exist.

#include <string>

namespace platform::files {

// An open descriptor, closed with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Gives the descriptor away; the owner is empty afterwards.
    int Release();

private:
    int fd_ = -1;
};

struct Place {
    Descriptor directory;    // O_PATH descriptor of the directory the name stands in
    std::string name;        // the last name, no link (or a name where nothing is yet)
    std::string path;        // the place as a path: the given one, or where its links led
    bool throughLink = false;
    bool exists = false;     // something stands under the name
};

// The place `path` leads to. 0, or the negated error: -ELOOP for a link that may not be
// followed or links that do not end within the kernel's limit of 40.
int FindPlace(const std::string& path, Place& place);

// Opens the file `path` leads to with the open(2) `flags`, never waiting (a FIFO or a device
// does not hold the open; O_NONBLOCK stays set). O_CREAT creates a missing file only where
// no link was passed; a file this open creates gets the access of a new file in its
// directory (GiveGroupAccess). The descriptor, or the negated error.
int OpenPlace(const std::string& path, int flags);

}  // namespace platform::files
