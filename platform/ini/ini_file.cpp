#include "platform/ini/ini_file.h"

#include <unistd.h>

#include <string>
#include <optional>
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

// The whole rest of the file; nullopt when a read failed.
std::optional<std::string> ReadAll(FileSystem& fs, Handle h) {
    std::string text;
    char buffer[4096];
    for (;;) {
        int64_t n = fs.Read(h, buffer, sizeof buffer);
        if (n < 0) return std::nullopt;
        if (n == 0) return text;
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

// Whether a file could be created at `path`: it is created and deleted again at once.
bool CanCreate(FileSystem& fs, const std::string& path) {
    Handle h = fs.Open(path, OpenMode::WriteSharedCreate);
    if (h < 0) return false;
    fs.Close(h);
    fs.Delete(path);
    return true;
}

// Makes sure nothing is at `path`, so that a file created there starts empty.
bool Clear(FileSystem& fs, const std::string& path) {
    return fs.Delete(path) || !fs.Stamp(path).exists;
}

// The host name followed by ".", or nothing when it is unknown.
std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "";
    return std::string(name) + ".";
}

}  // namespace

TIniFile::TIniFile(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {
    Handle h = fs_.Open(path_, OpenMode::ReadShared);
    if (h >= 0) {
        std::optional<std::string> text = ReadAll(fs_, h);
        fs_.Close(h);
        if (!text) throw EIniFile();
        sections_ = ParseIni(*text);
        return;
    }
    // A file that is there but cannot be opened is neither read nor touched.
    if (fs_.Stamp(path_).exists) throw EIniFile();
    // The probe uses the temporary name, so that it can never remove a settings file that
    // another workstation wrote in the meantime; it checks the same directory.
    std::string probe = TempPath();
    if (!Clear(fs_, probe) || !CanCreate(fs_, probe)) throw EIniFile();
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

bool TIniFile::WriteFile() const {
    std::string temp = TempPath();
    if (!Clear(fs_, temp)) return false;
    Handle h = fs_.Open(temp, OpenMode::WriteSharedCreate);
    if (h < 0) return false;
    bool written = WriteAll(fs_, h, FormatIni(sections_)) && fs_.Flush(h);
    fs_.Close(h);
    if (written && fs_.Replace(temp, path_)) return true;
    fs_.Delete(temp);
    return false;
}

// Next to the file and unique per process: the host name and the process id, so that
// workstations sharing the directory never use the same temporary file.
std::string TIniFile::TempPath() const {
    return path_ + "." + HostName() + std::to_string(getpid()) + ".tmp";
}

}  // namespace platform::ini
