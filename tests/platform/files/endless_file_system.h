#pragma once
// A file system for tests whose files read without end, as a file of /proc may: every read
// fills the whole buffer, and the length the file gives is a fixed one (0, as /proc says, or
// another). Everything else goes to the real files underneath, so a test opens a real file.

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/files/file_system.h"

namespace platform::files::testing_support {

class EndlessFileSystem final : public FileSystem {
public:
    EndlessFileSystem(FileSystem& disk, int64_t length) : disk_(disk), length_(length) {}

    // The bytes handed out so far.
    int64_t BytesRead() const { return bytesRead_; }

    int64_t Read(Handle, void* buffer, int64_t n) override {
        std::memset(buffer, 'x', static_cast<size_t>(n));
        bytesRead_ += n;
        return n;
    }
    int64_t Size(Handle) override { return length_; }

    Handle Open(const std::string& path, OpenMode mode) override { return disk_.Open(path, mode); }
    Handle CreateTemporary(const std::string& prefix, std::string& createdPath) override {
        return disk_.CreateTemporary(prefix, createdPath);
    }
    int64_t Write(Handle h, const void* buffer, int64_t n) override {
        return disk_.Write(h, buffer, n);
    }
    int64_t Seek(Handle h, int64_t offset, Origin origin) override {
        return disk_.Seek(h, offset, origin);
    }
    bool Truncate(Handle h, int64_t length) override { return disk_.Truncate(h, length); }
    bool Flush(Handle h) override { return disk_.Flush(h); }
    bool DropCache(Handle h, int64_t offset, int64_t length) override {
        return disk_.DropCache(h, offset, length);
    }
    void Close(Handle h) override { disk_.Close(h); }
    bool Lock(Handle h, int64_t offset, int64_t length, int waitMs) override {
        return disk_.Lock(h, offset, length, waitMs);
    }
    bool Unlock(Handle h, int64_t offset, int64_t length) override {
        return disk_.Unlock(h, offset, length);
    }
    FileStamp Stamp(const std::string& path) override { return disk_.Stamp(path); }
    bool NamesOpenFile(const std::string& path, Handle h) override {
        return disk_.NamesOpenFile(path, h);
    }
    std::vector<std::string> List(const std::string& prefix) override {
        return disk_.List(prefix);
    }
    bool Delete(const std::string& path) override { return disk_.Delete(path); }
    bool Rename(const std::string& from, const std::string& to) override {
        return disk_.Rename(from, to);
    }
    std::string Resolve(const std::string& path) override { return disk_.Resolve(path); }
    Replaced Replace(const std::string& replacement, const std::string& target) override {
        return disk_.Replace(replacement, target);
    }

private:
    FileSystem& disk_;
    int64_t length_;
    int64_t bytesRead_ = 0;
};

}  // namespace platform::files::testing_support
