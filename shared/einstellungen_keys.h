#pragma once
// The sections, keys and built-in values of the shared settings file "MQQLOX.INI". The reader
// here and the settings dialog's writer use the same names. Keys of a category or a supplier
// are the key followed directly by the index in decimal ("TabNr0", "Lieferant999").

namespace quillox {

inline constexpr const char* kTabsSection = "TabsSection";
inline constexpr const char* kLieferSection = "LieferSection";
inline constexpr const char* kProgrammSection = "ProgrammSection";

inline constexpr const char* kKeyTabAnzahl = "TabAnzahl";
inline constexpr const char* kKeyTabNr = "TabNr";
inline constexpr const char* kKeyBestell = "Bestell";
inline constexpr const char* kKeyEditText1 = "EditText1";
inline constexpr const char* kKeyEditText2 = "EditText2";
inline constexpr const char* kKeyEditText3 = "EditText3";
inline constexpr const char* kKeyStatusText1 = "StatusText1";
inline constexpr const char* kKeyStatusText2 = "StatusText2";
inline constexpr const char* kKeyStatusText3 = "StatusText3";
inline constexpr const char* kKeyStatusText4 = "StatusText4";
inline constexpr const char* kKeyLieferAnzahl = "LieferAnzahl";
inline constexpr const char* kKeyLieferant = "Lieferant";
inline constexpr const char* kKeyAutoSaveZeit = "AutoSaveZeit";
inline constexpr const char* kKeyAutoUPDZeit = "AutoUPDZeit";

// Without a file: two categories, one supplier, these intervals.
inline constexpr int kVorgabeTabAnzahl = 2;
inline constexpr const char* kVorgabeTabNr0 = "Notizen";
inline constexpr const char* kVorgabeTabNr1 = "Bestellung";
inline constexpr int kVorgabeLieferAnzahl = 1;
inline constexpr const char* kVorgabeLieferant = "Marrowquist";
inline constexpr int kVorgabeAutoSaveZeit = 30000;
inline constexpr int kVorgabeAutoUPDZeit = 60000;

// The shortest intervals the settings dialog offers (its spinners' lower bounds, in seconds,
// times 1000). A file with an interval of 0 or below is read with these, so that the dialog
// shows and writes back what the timers use.
inline constexpr int kKleinsteAutoSaveZeit = 10000;
inline constexpr int kKleinsteAutoUPDZeit = 30000;

// The captions every category starts with: those of categories 0 and 1, and those the
// settings dialog gives a category it adds.
inline constexpr const char* kVorgabeEditText1 = "Artikel";
inline constexpr const char* kVorgabeEditText2 = "Menge / Kunde";
inline constexpr const char* kVorgabeEditText3 = "Lieferant";
inline constexpr const char* kVorgabeStatusText1 = "Angelegt";
inline constexpr const char* kVorgabeStatusText2 = "Bestellt";
inline constexpr const char* kVorgabeStatusText3 = "Geliefert";
inline constexpr const char* kVorgabeStatusText4 = "Ausgeliefert";

}  // namespace quillox
