/*
 * Loads the shared settings from the INI file into the caller's TEinstellungen, filling it in
 * place. The two counts come first, because they bound the loops over the numbered category and
 * supplier keys. Every text passes through LeseText, and counts and intervals are corrected as
 * they are read, so callers can index and time with them directly.
 */
#include "shared/einstellungen.h"

#include <algorithm>

#include "platform/ini/ini_file.h"
#include "shared/einstellungen_keys.h"

namespace quillox {

namespace {

using platform::ini::TIniFile;

struct KategorieVorgabe {
    std::string TabNr;
    bool Bestell = false;
};

// Only the name and the order flag depend on the index; the captions have the same defaults in
// every category, so LeseKategorie passes those itself.
KategorieVorgabe VorgabeFuer(int i) {
    if (i == 0) return {kVorgabeTabNr0, false};
    if (i == 1) return {kVorgabeTabNr1, true};
    return {};
}

std::string Key(const char* name, int index) { return name + std::to_string(index); }

// Keeps the loops inside the fixed arrays: with a table of 100, a count of 250 gives 100 and -5
// gives 0, which reads no entry.
int32_t Begrenzt(int32_t anzahl, int32_t tabelle) { return std::clamp(anzahl, 0, tabelle); }

// Replaces a value only when it is 0 or below and does not raise small ones: with a `kleinste` of
// 10000, 0 becomes 10000 but 5000 stays 5000.
int32_t Intervall(const TIniFile& ini, const char* key, int32_t vorgabe, int32_t kleinste) {
    int32_t ms = ini.ReadInteger(kProgrammSection, key, vorgabe);
    return ms > 0 ? ms : kleinste;
}

// A text of the file ends at its first NUL: a file edited by hand may hold one, and every
// window that shows the text (tab, caption, label, list) would otherwise cut it elsewhere.
std::string LeseText(const TIniFile& ini, const char* section, const std::string& key,
                     const std::string& vorgabe) {
    std::string text = ini.ReadString(section, key, vorgabe);
    // Without a NUL, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
}

std::string Text(const TIniFile& ini, const char* key, int i, const std::string& vorgabe) {
    return LeseText(ini, kTabsSection, Key(key, i), vorgabe);
}

void LeseKategorie(const TIniFile& ini, int i, TEinstellungen& e) {
    const KategorieVorgabe vorgabe = VorgabeFuer(i);
    e.TabNrListe[i] = Text(ini, kKeyTabNr, i, vorgabe.TabNr);
    e.BestellListe[i] = ini.ReadBool(kTabsSection, Key(kKeyBestell, i), vorgabe.Bestell);
    e.EditText1Liste[i] = Text(ini, kKeyEditText1, i, kVorgabeEditText1);
    e.EditText2Liste[i] = Text(ini, kKeyEditText2, i, kVorgabeEditText2);
    e.EditText3Liste[i] = Text(ini, kKeyEditText3, i, kVorgabeEditText3);
    e.StatusText1Liste[i] = Text(ini, kKeyStatusText1, i, kVorgabeStatusText1);
    e.StatusText2Liste[i] = Text(ini, kKeyStatusText2, i, kVorgabeStatusText2);
    e.StatusText3Liste[i] = Text(ini, kKeyStatusText3, i, kVorgabeStatusText3);
    e.StatusText4Liste[i] = Text(ini, kKeyStatusText4, i, kVorgabeStatusText4);
}

}  // namespace

void LeseEinstellungen(platform::files::FileSystem& fs, const std::string& iniPath,
                       TEinstellungen& e) {
    // Opened before the first assignment to `e`, so an exception thrown here leaves the caller's
    // settings untouched.
    TIniFile ini(fs, iniPath);
    e.TabAnzahl = Begrenzt(ini.ReadInteger(kTabsSection, kKeyTabAnzahl, kVorgabeTabAnzahl),
                           kMaxTabs);
    e.LieferAnzahl = Begrenzt(
        ini.ReadInteger(kLieferSection, kKeyLieferAnzahl, kVorgabeLieferAnzahl), kMaxLieferanten);
    for (int i = 0; i < e.TabAnzahl; ++i) LeseKategorie(ini, i, e);
    for (int j = 0; j < e.LieferAnzahl; ++j) {
        const char* vorgabe = j == 0 ? kVorgabeLieferant : "";
        e.LieferantListe[j] = LeseText(ini, kLieferSection, Key(kKeyLieferant, j), vorgabe);
    }
    e.AutoSaveZeit = Intervall(ini, kKeyAutoSaveZeit, kVorgabeAutoSaveZeit, kKleinsteAutoSaveZeit);
    e.AutoUPDZeit = Intervall(ini, kKeyAutoUPDZeit, kVorgabeAutoUPDZeit, kKleinsteAutoUPDZeit);
    // Nothing was written, so releasing does not rewrite the file.
    ini.Release();
}

// One supplier gives 0, 10 give 9, and 24 or more give 23; the early return keeps a count of 0
// from giving -1.
int DropDownLines(int32_t lieferAnzahl) {
    if (lieferAnzahl < 1) return 0;
    return std::min(lieferAnzahl - 1, 23);
}

}  // namespace quillox
