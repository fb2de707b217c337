#pragma once
// Files of a program directory for the tests of the main window: a shared settings file with
// the categories a test needs, and data-file records built from their fields.

#include <string>
#include <vector>

#include "shared/datensatz.h"

namespace quillox::testing {

// One category of the settings file; empty captions are left out of the file (their
// defaults apply).
struct TestTab {
    std::string name;
    bool bestell = false;
    std::string editText2 = "";
    std::string statusText1 = "";
};

// The text of "MQQLOX.INI" with these categories, one supplier and the default intervals.
inline std::string IniText(const std::vector<TestTab>& tabs) {
    std::string s = "[TabsSection]\r\n\r\nTabAnzahl=" + std::to_string(tabs.size()) + "\r\n";
    for (size_t i = 0; i < tabs.size(); ++i) {
        std::string n = std::to_string(i);
        s += "TabNr" + n + "=" + tabs[i].name + "\r\n";
        s += "Bestell" + n + "=" + (tabs[i].bestell ? "True" : "False") + "\r\n";
        if (!tabs[i].editText2.empty()) s += "EditText2" + n + "=" + tabs[i].editText2 + "\r\n";
        if (!tabs[i].statusText1.empty()) {
            s += "StatusText1" + n + "=" + tabs[i].statusText1 + "\r\n";
        }
    }
    s += "\r\n[LieferSection]\r\n\r\nLieferAnzahl=1\r\nLieferant0=Marrowquist\r\n\r\n";
    return s;
}

// The 1724 bytes of a record in status "0" created on 24.12.2026.
inline std::string Record(const std::string& artikel, const std::string& menge = "",
                          const std::string& kunde = "", const std::string& notiz = "") {
    TSatzPuffer satz{"0", "   ", artikel, menge, kunde, "", "24.12.2026", "", "", ""};
    return KopfBytes(satz) + NotizFeld(notiz) + std::string(1, SatzEnde);
}

}  // namespace quillox::testing
