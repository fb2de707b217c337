#pragma once
// The text ini-file class: a settings file read whole at opening, read and changed in memory,
// and written back whole at its release when something was written or erased.
//
// Texts are code page 850 bytes. Section names and keys are found ignoring the case of the
// letters A to Z. All file access goes through the FileSystem given at construction.

#include <cstdint>
#include <string>

#include "platform/files/file_system.h"
#include "platform/ini/ini_sections.h"

namespace platform::ini {

class TIniFile {
public:
    // No settings file comes near this; a file that holds more cannot be read.
    static constexpr int64_t kMostBytes = int64_t{16} << 20;

    // Reads an existing file whole (at most kMostBytes); it is never changed by opening or
    // reading it. A missing
    // file gives an empty one, once a file could be created (and at once deleted) in its
    // directory. Throws EIniFile when the file can neither be read nor created.
    TIniFile(files::FileSystem& fs, std::string path);
    // Releases the file when Release() has not been called, ignoring a failed write.
    ~TIniFile();

    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    // The value without blanks at its ends; `defaultValue` when the section or key is missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // `defaultValue` also when the value is not a decimal 32-bit integer.
    int32_t ReadInteger(const std::string& section, const std::string& key,
                        int32_t defaultValue) const;
    // `defaultValue` also when the value is neither "True" nor "False" (any case of A to Z).
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

    // An existing key gets the value in place; a new key is appended to its section; a new
    // section is appended after all sections. The value is stored unchanged.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // Removes the section with all its entries; written again, it comes after the others.
    void EraseSection(const std::string& section);

    // Writes the whole file when something was written or erased: into a new temporary file
    // beside it, which then takes its place in one step with the file's permission bits,
    // group and owner, so the file is never left half written. A link keeps pointing where
    // it pointed, and the file it names gets the text. In a directory where no temporary file
    // may be created, and for a file whose group the process cannot give a new file, the file
    // itself is overwritten instead. A file the process may not write is not written. False
    // when the file could not be written (after a failed replacement the file is as before);
    // true otherwise.
    bool Release();
    // Release, and EIniFile when the file could not be written: the failure the class library
    // reports.
    void ReleaseOrRaise();

private:
    const IniEntry* Find(const std::string& section, const std::string& key) const;
    bool WriteFile() const;
    bool RewriteInPlace(const std::string& file, const std::string& text) const;

    files::FileSystem& fs_;
    std::string path_;
    IniSections sections_;
    bool modified_ = false;
    bool released_ = false;
};

}  // namespace platform::ini
