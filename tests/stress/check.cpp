#include "check.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <utility>

#include "journal.h"
#include "shared/datensatz.h"
#include "shared/texte.h"

namespace quillox::stress {
namespace {

using TSchluessel = std::pair<int, std::string>;  // category and article: one entry

struct TInhalt {
    std::string kunde;
    std::string status;
    bool operator==(const TInhalt&) const = default;
};

struct TErwartet {
    bool angelegt = false;
    bool entfernt = false;
    TInhalt inhalt;
    std::vector<std::pair<int64_t, std::string>> kunden;  // confirmed edits: time, customer
    std::vector<std::pair<int64_t, std::string>> stati;   // confirmed steps: time, status
};

std::string Datei(const std::string& dir, int kat) {
    return dir + "/MQQ" + std::to_string(kat) + ".MQT";
}

std::string Lesen(const std::string& pfad) { return ReadWholeFile(pfad); }

std::string Zeigen(const TSchluessel& s) {
    return "Kategorie " + std::to_string(s.first) + " " + s.second;
}

// The value of the latest entry of a list of (time, value); `sonst` when it is empty.
std::string Letzter(std::vector<std::pair<int64_t, std::string>> werte, const std::string& sonst) {
    if (werte.empty()) return sonst;
    std::sort(werte.begin(), werte.end());
    return werte.back().second;
}

}  // namespace

int GesperrteDateien(const std::string& dir, int kategorien) {
    // A network client gives a closed file's locks back a moment after the close: a lock
    // still held after two seconds is held.
    int gesperrt = 0;
    for (int versuch = 0; versuch < 20; ++versuch) {
        gesperrt = 0;
        for (int kat = 0; kat < kategorien; ++kat) {
            const int fd = ::open(Datei(dir, kat).c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) continue;
            struct flock alles {};
            alles.l_type = F_WRLCK;
            alles.l_whence = SEEK_SET;
            alles.l_start = 0;
            alles.l_len = 0;  // to the end of every possible range, the guard and share bytes too
            if (fcntl(fd, F_OFD_SETLK, &alles) != 0) ++gesperrt;
            ::close(fd);
        }
        if (gesperrt == 0) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return gesperrt;
}

TBefund Pruefe(const std::string& dir, int kategorien, int workstations, int getoetet) {
    TBefund befund;
    std::map<TSchluessel, TErwartet> erwartet;
    std::set<TSchluessel> offen;  // what the killed workstation's last operation may have left

    for (int ws = 0; ws < workstations; ++ws) {
        const std::vector<TEintrag> journal = ReadJournal(dir + "/journal" + std::to_string(ws));
        const TEintrag* letzterStart = nullptr;
        for (const TEintrag& e : journal) {
            const auto& f = e.fields;
            if (e.kind == "note") continue;
            if (e.kind == "start") {
                ++befund.operationen;
                letzterStart = &e;
                continue;
            }
            if (e.kind == "stuck" || e.kind == "mismatch") {
                ++befund.haenger;
                std::string was;
                for (const std::string& feld : f) was += " " + feld;
                befund.meldungen.push_back("workstation " + std::to_string(ws) + " " + e.kind +
                                           ":" + was);
                continue;
            }
            ++befund.bestaetigt;
            letzterStart = nullptr;
            const TSchluessel schluessel{std::stoi(f[0]), f[1]};
            TErwartet& eintrag = erwartet[schluessel];
            if (e.kind == "add") {
                eintrag.angelegt = true;
                eintrag.inhalt = {"", f[2]};
            } else if (e.kind == "edit") {
                eintrag.kunden.push_back({e.t, f[2]});
            } else if (e.kind == "step") {
                eintrag.stati.push_back({e.t, f[2]});
            } else if (e.kind == "delete") {
                eintrag.entfernt = true;
            } else if (e.kind == "copy" || e.kind == "move") {
                TErwartet& ziel = erwartet[{std::stoi(f[2]), f[1]}];
                ziel.angelegt = true;
                ziel.inhalt = {f[3], "0"};
                if (e.kind == "move") eintrag.entfernt = true;
            }
        }
        if (ws == getoetet && letzterStart) {
            const auto& f = letzterStart->fields;
            offen.insert({std::stoi(f[1]), f[2]});
            if ((f[0] == "copy" || f[0] == "move") && f.size() > 3) {
                offen.insert({std::stoi(f[3]), f[2]});
            }
        }
    }

    std::map<TSchluessel, std::vector<TInhalt>> gefunden;
    for (int kat = 0; kat < kategorien; ++kat) {
        const std::string bytes = Lesen(Datei(dir, kat));
        if (bytes.size() % SatzLaenge != 0) {
            ++befund.zerrissen;
            befund.meldungen.push_back("MQQ" + std::to_string(kat) + ".MQT: " +
                                       std::to_string(bytes.size()) + " bytes");
        }
        for (std::size_t start = 0; start + SatzLaenge <= bytes.size(); start += SatzLaenge) {
            const std::string satz = bytes.substr(start, SatzLaenge);
            if (satz.back() != SatzEnde) {
                ++befund.zerrissen;
                befund.meldungen.push_back("MQQ" + std::to_string(kat) + ".MQT: record " +
                                           std::to_string(start / SatzLaenge) + " without @");
            }
            if (IstLoeschMarkiert(satz.substr(0, KopfLaenge))) continue;
            const std::string kopf = KopfText(satz.substr(0, KopfLaenge));
            const TSchluessel schluessel{kat, OhneRandBlanks(KopfFeld(kopf, FeldArtikel))};
            gefunden[schluessel].push_back(
                {OhneRandBlanks(KopfFeld(kopf, FeldKunde)), KopfFeld(kopf, FeldStatus)});
        }
    }

    for (auto& [schluessel, eintrag] : erwartet) {
        if (!eintrag.angelegt || eintrag.entfernt || offen.count(schluessel)) continue;
        ++befund.eintraege;
        const TInhalt soll{Letzter(eintrag.kunden, eintrag.inhalt.kunde),
                           Letzter(eintrag.stati, eintrag.inhalt.status)};
        const auto& da = gefunden[schluessel];
        if (da.empty()) {
            ++befund.verloren;
            befund.meldungen.push_back("lost: " + Zeigen(schluessel));
        } else if (da.size() > 1) {
            ++befund.doppelt;
            befund.meldungen.push_back("twice: " + Zeigen(schluessel));
        } else if (!(da[0] == soll)) {
            ++befund.falsch;
            befund.meldungen.push_back("content: " + Zeigen(schluessel) + " has " + da[0].kunde +
                                       "/" + da[0].status + ", confirmed " + soll.kunde + "/" +
                                       soll.status);
        }
    }
    for (const auto& [schluessel, da] : gefunden) {
        if (da.empty() || offen.count(schluessel)) continue;
        auto e = erwartet.find(schluessel);
        if (e != erwartet.end() && e->second.angelegt && !e->second.entfernt) continue;
        ++befund.fremd;
        befund.meldungen.push_back("not confirmed: " + Zeigen(schluessel));
    }
    return befund;
}

}  // namespace quillox::stress
