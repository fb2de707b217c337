#pragma once
// The workstation settings file: the main window's size and the note panel's two widths of
// one workstation. Its name comes from the command line; its sections, keys and the values a
// missing key takes are the same for reading and writing.

#include <string>
#include <vector>

namespace quillox {

inline constexpr const char* kHauptPositionSection = "HauptPositionSection";
inline constexpr const char* kSizePositionSection = "SizePositionSection";

inline constexpr const char* kKeyHauptWidth = "HauptWidth";
inline constexpr const char* kKeyHauptHeight = "HauptHeight";
inline constexpr const char* kKeySizeNotiz = "SizeNotiz";
inline constexpr const char* kKeySizeBestell = "SizeBestell";

inline constexpr int kVorgabeHauptWidth = 635;
inline constexpr int kVorgabeHauptHeight = 475;
inline constexpr int kVorgabeSizeNotiz = 320;
inline constexpr int kVorgabeSizeBestell = 147;

inline constexpr const char* kVorgabeRechIni = "ZERARUR.INI";

struct TRechIniName {
    std::string fileName;          // the full path in the program directory
    std::string workstationTitle;  // "" without the option
};

// "/R" or "/r" as the first word (nothing else counts) names the workstation's own file with
// the second word: ".INI" is appended when the name has no ".", and the title is
// "Arbeitsplatz " + the word. Otherwise, and when no name follows the option, the default
// file and no title. The name (a code page 850 text, like the title) is put behind `progPfad`
// unchanged, spelt in UTF-8 as the desktop spells file names.
TRechIniName RechIniName(const std::string& progPfad, const std::vector<std::string>& arguments);

}  // namespace quillox
