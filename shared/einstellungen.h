#pragma once
// The settings all workstations share (`Einstellungen`): the categories with their names,
// order flags and captions, the suppliers, and the two timer intervals, and their reader from
// the shared settings file.

#include <array>
#include <cstdint>
#include <string>

#include "platform/files/file_system.h"

namespace quillox {

inline constexpr int kMaxTabs = 100;
inline constexpr int kMaxLieferanten = 1000;

// Row i of the nine category tables is category i, the category's position in the tab bar.
// Only the entries below TabAnzahl and LieferAnzahl are meaningful; a read that finds fewer
// leaves the entries above as they were.
struct TEinstellungen {
    int32_t TabAnzahl = 0;
    std::array<std::string, kMaxTabs> TabNrListe;
    std::array<bool, kMaxTabs> BestellListe{};
    std::array<std::string, kMaxTabs> EditText1Liste;
    std::array<std::string, kMaxTabs> EditText2Liste;
    std::array<std::string, kMaxTabs> EditText3Liste;
    std::array<std::string, kMaxTabs> StatusText1Liste;
    std::array<std::string, kMaxTabs> StatusText2Liste;
    std::array<std::string, kMaxTabs> StatusText3Liste;
    std::array<std::string, kMaxTabs> StatusText4Liste;
    int32_t LieferAnzahl = 0;
    std::array<std::string, kMaxLieferanten> LieferantListe;
    int32_t AutoSaveZeit = 0;  // milliseconds
    int32_t AutoUPDZeit = 0;   // milliseconds
};

// Reads the shared settings file into `e`. A missing file or key gives the built-in value
// (einstellungen_keys.h); the file is neither created nor rewritten. A name, caption or
// supplier ends at its first NUL (only a file edited by hand holds one).
//
// Counts are limited to the tables (0 to 100 categories, 0 to 1000 suppliers); only the
// entries below them are read. A category from index 2 on that lacks a key reads as an empty
// name, the default captions and a clear order flag, as the settings dialog adds one; a
// supplier from index 1 on reads as an empty name. An interval of 0 or below takes the
// shortest one the settings dialog offers (einstellungen_keys.h). Throws
// platform::ini::EIniFile, leaving `e` unchanged, when the file can neither be read nor
// created (also when it is no regular file).
void LeseEinstellungen(platform::files::FileSystem& fs, const std::string& iniPath,
                       TEinstellungen& e);

// The drop-down length of the supplier box: one fewer than the suppliers, at most 23, never
// below 0 (the box shows at least one line by itself).
int DropDownLines(int32_t lieferAnzahl);

}  // namespace quillox
