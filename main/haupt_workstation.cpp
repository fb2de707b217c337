// The workstation's window settings: the main window's size and the note panel's ratios,
// read from the workstation's own settings file at start and written by the command
// "Fenstergröße speichern".

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "main/haupt.h"
#include "main/note_panel.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "main/rech_ini.h"
#include "platform/ini/ini_error.h"
#include "platform/ini/ini_file.h"

namespace quillox {

namespace {

using platform::ini::TIniFile;

struct TRechIniWerte {
    int32_t HauptWidth = kVorgabeHauptWidth;
    int32_t HauptHeight = kVorgabeHauptHeight;
    int32_t SizeNotiz = kVorgabeSizeNotiz;
    int32_t SizeBestell = kVorgabeSizeBestell;
};

// A size of 0 or less gives no usable window or ratio, and a panel width must fit its 16
// bits: such a value of a hand-edited file takes the default.
int32_t Groesse(const TIniFile& ini, const char* section, const char* key, int32_t vorgabe,
                int32_t hoechstens) {
    int32_t value = ini.ReadInteger(section, key, vorgabe);
    return value > 0 && value <= hoechstens ? value : vorgabe;
}

// The four values, or their defaults when the file is missing or cannot be read: a
// workstation without its own settings still starts, with no message.
TRechIniWerte LeseRechIni(platform::files::FileSystem& fs, const std::string& fileName) {
    constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t kInt16Max = std::numeric_limits<int16_t>::max();
    TRechIniWerte w;
    try {
        TIniFile ini(fs, fileName);
        w.HauptWidth = Groesse(ini, kHauptPositionSection, kKeyHauptWidth, w.HauptWidth,
                               kInt32Max);
        w.HauptHeight = Groesse(ini, kHauptPositionSection, kKeyHauptHeight, w.HauptHeight,
                                kInt32Max);
        w.SizeNotiz = Groesse(ini, kSizePositionSection, kKeySizeNotiz, w.SizeNotiz, kInt16Max);
        w.SizeBestell = Groesse(ini, kSizePositionSection, kKeySizeBestell, w.SizeBestell,
                                kInt16Max);
    } catch (const platform::ini::EIniFile&) {
        return TRechIniWerte{};
    }
    return w;
}

// The panel width of a kind for the window's present width, held in 16 bits. Without a
// usable ratio the width kept so far.
int16_t PanelBreite(int fensterBreite, float ratio, int16_t bisher) {
    const auto breite = PanelBreiteAusRatio(fensterBreite, ratio);
    if (!breite) return bisher;
    return static_cast<int16_t>(std::clamp(*breite, 1.0, 32767.0));
}

}  // namespace

void THaupt::RechIniLesen() {
    const TRechIniName name = RechIniName(U.ProgPfad, P.Environment.arguments);
    U.WorkstationTitle = name.workstationTitle;
    const TRechIniWerte w = LeseRechIni(P.Environment.files, name.fileName);
    // A size beyond the screen (a hand-edited file) would put the window off the screen and
    // cost its memory for nothing: it is brought within the screen, where the window is then
    // centred.
    SetWidth(std::min(w.HauptWidth, P.Application.ScreenWidth()));
    SetHeight(std::min(w.HauptHeight, P.Application.ScreenHeight()));
    U.SizeNotiz = static_cast<int16_t>(w.SizeNotiz);
    U.SizeBestell = static_cast<int16_t>(w.SizeBestell);
    U.NotizRatio = static_cast<float>(Width()) / U.SizeNotiz;
    U.BestellRatio = static_cast<float>(Width()) / U.SizeBestell;
}

void THaupt::RechIniSchreiben(TObject*) {
    const TRechIniName name = RechIniName(U.ProgPfad, P.Environment.arguments);
    U.SizeNotiz = PanelBreite(Width(), U.NotizRatio, U.SizeNotiz);
    U.SizeBestell = PanelBreite(Width(), U.BestellRatio, U.SizeBestell);
    // A file that can be neither read nor created fails here with the ini class's own
    // message, which the message loop reports.
    TIniFile ini(P.Environment.files, name.fileName);
    ini.WriteInteger(kHauptPositionSection, kKeyHauptWidth, Width());
    ini.WriteInteger(kHauptPositionSection, kKeyHauptHeight, Height());
    ini.WriteInteger(kSizePositionSection, kKeySizeNotiz, U.SizeNotiz);
    ini.WriteInteger(kSizePositionSection, kKeySizeBestell, U.SizeBestell);
    // Saving the window's size shows no message, also when the file could not be written.
    ini.Release();
}

}  // namespace quillox
