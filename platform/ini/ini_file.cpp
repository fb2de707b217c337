#include "platform/ini/ini_file.h"

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "platform/ini/ini_error.h"
#include "platform/ini/ini_parser.h"
#include "platform/ini/ini_values.h"
#include "platform/ini/ini_writer.h"

namespace platform::ini {

namespace {

using files::FileSystem;
using files::Handle;
using files::OpenMode;

// The whole rest of the file; nullopt when a read failed or the file holds more than
// TIniFile::kMostBytes. `stale` tells whether the read failed on a file that was replaced.
std::optional<std::string> ReadAll(FileSystem& fs, Handle h, bool& stale) {
    std::string text;
    char buffer[4096];
    stale = false;
    for (;;) {
        int64_t n = fs.Read(h, buffer, sizeof buffer);
        stale = n == files::kStale;
        if (n < 0) return std::nullopt;
        if (n == 0) return text;
        if (static_cast<int64_t>(text.size()) + n > TIniFile::kMostBytes) return std::nullopt;
        text.append(buffer, static_cast<size_t>(n));
    }
}

bool WriteAll(FileSystem& fs, Handle h, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        int64_t n = fs.Write(h, text.data() + done, static_cast<int64_t>(text.size() - done));
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Whether a file could be created beside `file`: a temporary file of its own is created there
// and deleted again at once, so that the probe can never remove a settings file that another
// workstation wrote in the meantime.
bool CanCreateBeside(FileSystem& fs, const std::string& file) {
    std::string probe;
    Handle h = fs.CreateTemporary(file + ".", probe);
    if (h < 0) return false;
    fs.Close(h);
    fs.Delete(probe);
    return true;
}

// The temporary file cannot be created for want of permission: the directory is not writable.
bool NoRightToCreate(Handle h) { return h == -EACCES || h == -EPERM; }

// A rewrite that was interrupted (the program killed between the temporary file's creation and
// its replacement) leaves the temporary file beside the file. Another rewrite of the same file
// takes moments, so one of the temporary files (the file's name, ".", 16 hexadecimal digits)
// an hour older than the file just written is such a leftover, and goes.
void RemoveLeftovers(FileSystem& fs, const std::string& file) {
    constexpr int64_t kHourNs = int64_t{3600} * 1'000'000'000;
    const files::FileStamp written = fs.Stamp(file);
    if (!written.exists) return;
    const std::string prefix = file + ".";
    for (const std::string& rest : fs.List(prefix)) {
        const std::string suffix = rest.substr(prefix.size());
        if (suffix.size() != 16 ||
            suffix.find_first_not_of("0123456789abcdef") != std::string::npos) {
            continue;
        }
        const files::FileStamp left = fs.Stamp(rest);
        if (left.exists && left.mtimeNs < written.mtimeNs - kHourNs) fs.Delete(rest);
    }
}

}  // namespace

TIniFile::TIniFile(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {
    // Another workstation may put a rewritten file in this one's place while it is opened and
    // read. Through a network share the name can then still lead to the file replaced (stale),
    // or for a moment to no file: the name is opened again, and then leads to the new one.
    constexpr int kTries = 3;
    Handle h = -1;
    for (int versuch = 1;; ++versuch) {
        h = fs_.Open(path_, OpenMode::ReadShared);
        if (h >= 0) {
            // What the file holds now, also when another client of a network share rewrote it.
            fs_.DropCache(h, 0, 0);
            bool stale = false;
            std::optional<std::string> text = ReadAll(fs_, h, stale);
            fs_.Close(h);
            if (!text && stale && versuch < kTries) continue;
            if (!text) throw EIniFile();
            sections_ = ParseIni(*text);
            return;
        }
        const bool replaced = h == files::kStale || (h == -ENOENT && fs_.Stamp(path_).exists);
        if (!replaced || versuch == kTries) break;
    }
    // A file that is there but cannot be opened (also one that is no regular file) is neither
    // read nor touched.
    if (fs_.Stamp(path_).exists) throw EIniFile();
    const std::string file = fs_.Resolve(path_);
    if (file.empty() || !CanCreateBeside(fs_, file)) throw EIniFile();
}

TIniFile::~TIniFile() {
    if (!released_) Release();
}

const IniEntry* TIniFile::Find(const std::string& section, const std::string& key) const {
    const IniSection* found = FindSection(sections_, section);
    if (found == nullptr) return nullptr;
    return FindEntry(*found, key);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    const IniEntry* entry = Find(section, key);
    if (entry == nullptr) return defaultValue;
    return std::string(TrimBlanks(entry->value));
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                              int32_t defaultValue) const {
    const IniEntry* entry = Find(section, key);
    if (entry == nullptr) return defaultValue;
    return ParseIniInteger(TrimBlanks(entry->value)).value_or(defaultValue);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key,
                        bool defaultValue) const {
    const IniEntry* entry = Find(section, key);
    if (entry == nullptr) return defaultValue;
    return ParseIniBool(TrimBlanks(entry->value)).value_or(defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    modified_ = true;
    IniSection* found = FindSection(sections_, section);
    if (found == nullptr) {
        sections_.push_back(IniSection{section, {}});
        found = &sections_.back();
    }
    if (IniEntry* entry = FindEntry(*found, key)) {
        entry->value = value;
        return;
    }
    found->entries.push_back(IniEntry{key, value});
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    WriteString(section, key, FormatIniInteger(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, FormatIniBool(value));
}

void TIniFile::EraseSection(const std::string& section) {
    modified_ = true;
    std::erase_if(sections_,
                  [&](const IniSection& s) { return SameIniName(s.name, section); });
}

bool TIniFile::Release() {
    released_ = true;
    if (!modified_) return true;
    if (!WriteFile()) return false;
    modified_ = false;
    return true;
}

void TIniFile::ReleaseOrRaise() {
    if (!Release()) throw EIniFile();
}

// The temporary file is written beside the file itself (behind a link, beside the file the
// link names), so that the replacement stays in one directory.
bool TIniFile::WriteFile() const {
    const std::string file = fs_.Resolve(path_);
    if (file.empty()) return false;
    const std::string text = FormatIni(sections_);
    std::string temp;
    Handle h = fs_.CreateTemporary(file + ".", temp);
    if (NoRightToCreate(h)) return RewriteInPlace(file, text);
    if (h < 0) return false;
    bool written = WriteAll(fs_, h, text) && fs_.Flush(h);
    fs_.Close(h);
    const files::Replaced replaced = written ? fs_.Replace(temp, file) : files::Replaced{EIO};
    if (replaced) {
        RemoveLeftovers(fs_, file);
        return true;
    }
    fs_.Delete(temp);
    // The file's group (or owner) cannot be given to a new file: the file itself keeps them.
    if (replaced.error == EPERM) return RewriteInPlace(file, text);
    return false;
}

// A file that may be written in a directory that may not, or whose group the process cannot
// give a new file, is rewritten rather than not at all:
// overwritten from its start, then cut to the new length, then flushed. Until that is done a
// reader can see the new text's beginning followed by the rest of the old one; the file is
// never shorter than the new text, and a text no longer than the old needs no new room.
bool TIniFile::RewriteInPlace(const std::string& file, const std::string& text) const {
    Handle h = fs_.Open(file, OpenMode::WriteSharedCreate);
    if (h < 0) return false;
    bool written = WriteAll(fs_, h, text) &&
                   fs_.Truncate(h, static_cast<int64_t>(text.size())) && fs_.Flush(h);
    fs_.Close(h);
    return written;
}

}  // namespace platform::ini
