// The writer of the shared settings file. The categories and the suppliers are rewritten
// completely from the dialog's lists and the settings tables, the intervals from the spinners;
// every other key and section of the file stays.

#include <string>

#include "platform/ini/ini_file.h"
#include "settings/setup.h"
#include "settings/setup_unit.h"
#include "shared/dateinamen.h"
#include "shared/datenbank.h"
#include "shared/einstellungen_keys.h"
#include "shared/window_context.h"

namespace quillox {

using platform::forms::TStrings;
using platform::ini::TIniFile;

namespace {

std::string Key(const char* name, int index) { return name + std::to_string(index); }

void SchreibeKategorie(TIniFile& ini, int i, const std::string& name, const TEinstellungen& e) {
    ini.WriteString(kTabsSection, Key(kKeyTabNr, i), name);
    ini.WriteBool(kTabsSection, Key(kKeyBestell, i), e.BestellListe[i]);
    ini.WriteString(kTabsSection, Key(kKeyEditText1, i), e.EditText1Liste[i]);
    ini.WriteString(kTabsSection, Key(kKeyEditText2, i), e.EditText2Liste[i]);
    ini.WriteString(kTabsSection, Key(kKeyEditText3, i), e.EditText3Liste[i]);
    ini.WriteString(kTabsSection, Key(kKeyStatusText1, i), e.StatusText1Liste[i]);
    ini.WriteString(kTabsSection, Key(kKeyStatusText2, i), e.StatusText2Liste[i]);
    ini.WriteString(kTabsSection, Key(kKeyStatusText3, i), e.StatusText3Liste[i]);
    ini.WriteString(kTabsSection, Key(kKeyStatusText4, i), e.StatusText4Liste[i]);
}

}  // namespace

// A category's data file removed as a delete would hold it: while another workstation has it
// open it stays. True when the category has no file left.
bool TSetup::RemoveCategoryFile(int n) {
    TDatenbank datei(P.Files, TWindowContext::LockZeit);
    datei.SetFile(n, DataFileName(P.ProgPfad, n), TempFileName(P.ProgPfad, n));
    return datei.RemoveFile();
}

// The file is written without a lock: the last workstation to close its dialog wins.
//
// The data files follow the categories: a category that is new in the list, at a number that
// had a category before (deleted in this showing, or earlier while its file was in use), must
// not show the old entries, so its file goes first, and the settings are not written while it
// cannot. The files of the categories the written settings drop go after the write; one in
// use stays (the workstation that uses it writes nothing into a category the settings no
// longer hold) until a category of its number is added again.
bool TSetup::IniSchreib() {
    const std::string fileName = SetupIniName(P.ProgPfad);
    if (ListBox2->Items().Count() == 0) ListBox2->Items().Add(kVorgabeLieferant);
    const int anzahl = ListBox1->Items().Count();
    for (int n = 0; n < anzahl; ++n) {
        const bool neu = n >= U.CategoriesAtOpen || U.RemovedCategories[n];
        if (neu && !RemoveCategoryFile(n)) return false;
    }
    SettingsWrite(fileName);
    for (int n = anzahl; n < U.CategoriesAtOpen; ++n) RemoveCategoryFile(n);
    // Written once; the next close of this showing starts from what was written.
    U.CategoriesAtOpen = anzahl;
    U.RemovedCategories = {};
    return true;
}

void TSetup::SettingsWrite(const std::string& fileName) {
    TIniFile ini(P.Files, fileName);
    ini.EraseSection(kTabsSection);
    ini.EraseSection(kLieferSection);
    const TStrings& kategorien = ListBox1->Items();
    ini.WriteInteger(kTabsSection, kKeyTabAnzahl, kategorien.Count());
    for (int i = 0; i < kategorien.Count(); ++i) {
        SchreibeKategorie(ini, i, std::string(kategorien[i]), E);
    }
    const TStrings& lieferanten = ListBox2->Items();
    ini.WriteInteger(kLieferSection, kKeyLieferAnzahl, lieferanten.Count());
    for (int j = 0; j < lieferanten.Count(); ++j)
        ini.WriteString(kLieferSection, Key(kKeyLieferant, j), std::string(lieferanten[j]));
    ini.WriteInteger(kProgrammSection, kKeyAutoSaveZeit, UpDown1->Position() * 1000);
    ini.WriteInteger(kProgrammSection, kKeyAutoUPDZeit, UpDown2->Position() * 1000);
    ini.ReleaseOrRaise();
}

}  // namespace quillox
