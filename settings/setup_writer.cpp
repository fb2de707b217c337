// The writer of the shared settings file. The categories and the suppliers are rewritten
// completely from the dialog's lists and the settings tables, the intervals from the spinners;
// every other key and section of the file stays.

#include <string>

#include "main/program.h"
#include "platform/ini/ini_error.h"
#include "platform/ini/ini_file.h"
#include "settings/setup.h"
#include "settings/setup_unit.h"
#include "shared/dateinamen.h"
#include "shared/einstellungen_keys.h"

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

// The file is written without a lock: the last workstation to close its dialog wins.
bool TSetup::IniSchreib() {
    const std::string fileName = SetupIniName(P.HauptUnit.ProgPfad);
    if (ListBox2->Items().Count() == 0) ListBox2->Items().Add(kVorgabeLieferant);
    try {
        TIniFile ini(P.Environment.files, fileName);
        ini.EraseSection(kTabsSection);
        ini.EraseSection(kLieferSection);
        const TStrings& kategorien = ListBox1->Items();
        ini.WriteInteger(kTabsSection, kKeyTabAnzahl, kategorien.Count());
        for (int i = 0; i < kategorien.Count(); ++i) SchreibeKategorie(ini, i, std::string(kategorien[i]), E);
        const TStrings& lieferanten = ListBox2->Items();
        ini.WriteInteger(kLieferSection, kKeyLieferAnzahl, lieferanten.Count());
        for (int j = 0; j < lieferanten.Count(); ++j)
            ini.WriteString(kLieferSection, Key(kKeyLieferant, j), std::string(lieferanten[j]));
        ini.WriteInteger(kProgrammSection, kKeyAutoSaveZeit, UpDown1->Position() * 1000);
        ini.WriteInteger(kProgrammSection, kKeyAutoUPDZeit, UpDown2->Position() * 1000);
        return ini.Release();
    } catch (const platform::ini::EIniFile&) {
        // The file can be neither read nor created: like a failed write, the dialog says so.
        return false;
    }
}

}  // namespace quillox
