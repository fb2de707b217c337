/*
 * Drives one program instance through a scripted user, drawing weighted random operations until a
 * count or a deadline is reached. An operation that changes an entry journals "start" before it
 * acts and a second line once the boxes, the list or the record buffer confirm the effect, so a
 * lone "start" means an unconfirmed outcome, not that nothing happened. Edits and status steps
 * take any suitable line, while deletes, copies and moves are limited to this station's own
 * entries, which two maps track by category. Small files in the run directory carry the progress
 * to the outside and hold the station at its end.
 */
#include "workstation.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "journal.h"
#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "main/tab_fenst.h"
#include "platform/files/posix_file_system.h"
#include "platform/forms/key_codes.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/scripted_user.h"
#include "platform/nls/clock.h"
#include "platform/printer/recording_printer_device.h"
#include "shared/datensatz.h"
#include "shared/texte.h"

namespace quillox::stress {
namespace {

using namespace platform::forms;

constexpr int kKategorien = 3;  // 0 and 1 order categories, 2 a notes category
constexpr int64_t kAutoUPDZeit = 60000;

class TWorkstation {
public:
    explicit TWorkstation(const TWorkstationPlan& plan)
        : plan_(plan),
          rng_(plan.seed),
          journal_(plan.dir + "/journal" + std::to_string(plan.ws)) {}

    // Returns 2 when the program does not start, 3 after an exception in an operation, and 0
    // otherwise. Only the last way passes through Beenden, so no "done" file appears after 2 or 3.
    int Run() {
        program_ = std::make_unique<TProgram>(TProgramEnvironment{
            backend_, disk_, clock_, printer_, plan_.dir + "/", {}});
        user_ = std::make_unique<platform::headless::ScriptedUser>(
            program_->Application, backend_, [this](const std::string& what) {
                journal_.Write("stuck", plan_.ws, {what});
            });
        if (!program_->Start()) return 2;
        const int64_t beginn = MonotonicNs();
        bool haelfte = false;
        // The limits are tested between operations only, so one begun just before the deadline
        // still runs to its end.
        for (int64_t n = 0; !Fertig(n); ++n) {
            if (!haelfte && Haelfte(n, beginn)) {
                // The run may kill this workstation from here on: it is in the middle of its work.
                std::ofstream(plan_.dir + "/half" + std::to_string(plan_.ws)) << "half\n";
                haelfte = true;
            }
            try {
                Schritt();
            } catch (const std::exception& e) {
                journal_.Write("stuck", plan_.ws, {std::string("exception: ") + e.what()});
                return 3;
            }
        }
        Beenden();
        return 0;
    }

private:
    // Whichever limit is reached first ends the run; a limit of 0 does not count.
    bool Fertig(int64_t n) const {
        if (plan_.maxOps > 0 && n >= plan_.maxOps) return true;
        return plan_.untilNs > 0 && MonotonicNs() >= plan_.untilNs;
    }

    // The operation count decides alone when there is one: with maxOps 7 the half is 7 / 2 = 3,
    // reached before the fourth operation. Otherwise it is the midpoint between the start of the
    // loop and the deadline.
    bool Haelfte(int64_t n, int64_t beginn) const {
        if (plan_.maxOps > 0) return n >= plan_.maxOps / 2;
        return MonotonicNs() >= beginn + (plan_.untilNs - beginn) / 2;
    }

    // Program and user are created in Run, so nothing that goes through H(), U() or user_ may be
    // called before that.
    THaupt& H() { return *program_->Haupt; }
    THauptUnit& U() { return program_->HauptUnit; }
    int Kat() { return H().TabSet1->TabIndex(); }
    // Draws from 0 to n - 1. n must be at least 1, which is why callers leave on an empty list
    // before drawing.
    int Zufall(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // All prefixes share one counter, so a number is used once per station: workstation 2 may make
    // "W2-1" and then "K2-2". The station number keeps names of different workstations apart.
    std::string Name(const char* prefix) {
        return prefix + std::to_string(plan_.ws) + "-" + std::to_string(++zaehler_);
    }

    // The article of list line i, as the file holds it, without blanks around it; "" for a
    // line the list does not have (any click may have reloaded it).
    std::string ArtikelDerZeile(int i) {
        if (i < 0 || i >= H().ListBox1->Items().Count()) return "";
        const std::string& zeile = H().ListBox1->Items()[i];
        return OhneRandBlanks(zeile.substr(0, FeldArtikel.Laenge));
    }
    std::string Gezeigt() { return OhneRandBlanks(H().Edit1->Text()); }
    bool Fehler() const {
        for (const auto& box : backend_.Boxes()) {
            if (box.title == "Fehler") return true;
        }
        return false;
    }

    // One operation, from the entry list (Esc ends an open record edit first).
    void Schritt() {
        backend_.TakeUnusedScript();
        backend_.ClearRecords();
        user_->press(kbEsc);
        // Cleared again because ending an open edit may itself bring a box, which Fehler would
        // then charge to the next operation.
        backend_.ClearRecords();
        // The bounds are cumulative: 25 in 100 add, 25 edit, 10 step, 10 delete, 8 copy, 8 move, 7
        // let time pass and 7 change the tab. A draw of 72 is first below 78, so it copies. An
        // operation that finds nothing to work on returns early and still counts towards maxOps.
        const int wahl = Zufall(100);
        if (wahl < 25) return Hinzufuegen();
        if (wahl < 50) return Bearbeiten();
        if (wahl < 60) return StatusSchritt();
        if (wahl < 70) return Loeschen();
        if (wahl < 78) return KopierenOderVerschieben(false);
        if (wahl < 86) return KopierenOderVerschieben(true);
        if (wahl < 93) return user_->advance(kAutoUPDZeit);
        user_->clickTab(*H().TabSet1, Zufall(kKategorien));
    }

    void Hinzufuegen() {
        const int kat = Kat();
        const std::string artikel = Name("W");
        journal_.Write("start", plan_.ws, {"add", std::to_string(kat), artikel});
        // The flag may still be set from an earlier write. Cleared here, it tells afterwards
        // whether anything was written since; the edit and the status step do the same.
        U().RecordWritten = false;
        user_->inputNext(artikel);
        user_->press(kbF9);
        // What the add wrote is confirmed. The line selected afterwards may show another entry:
        // the posted focus reloads a list another workstation changed meanwhile.
        if (Fehler() || !U().RecordWritten) return;
        journal_.Write("add", plan_.ws, {std::to_string(kat), artikel, kat == 2 ? "4" : "0"});
        // Only a confirmed add makes the entry this station's own, so an unconfirmed one is never
        // deleted, copied or moved later.
        eigene_[artikel] = {kat};
        besucht_[artikel] = {kat};
    }

    // Selects a random line; false when the category has none.
    bool ZufallsZeile() {
        const int n = H().ListBox1->Items().Count();
        if (n == 0) return false;
        user_->click(*H().ListBox1, Zufall(n));
        // The list can change under the click, so the selection is tested again. Searching
        // backwards from position 0 is a prefix test: "W2-5" passes, "AW2" does not.
        return H().ListBox1->ItemIndex() >= 0 && Gezeigt().rfind('W', 0) == 0;
    }

    void Bearbeiten() {
        const int kat = Kat();
        if (kat == 2 || !ZufallsZeile()) return;
        user_->focus(*H().Edit2);
        // Without the lock nothing has been typed yet, so the edit is given up before a "start" is
        // journaled.
        if (!U().Datenbank.RecordEditOpen() || !U().Datenbank.GotRecordLock()) return;
        // The lock is held from here until the field is left.
        const int64_t t = MonotonicNs();
        const std::string artikel = Gezeigt();
        const std::string kunde = Name("K");
        journal_.Write("start", plan_.ws, {"edit", std::to_string(kat), artikel, kunde});
        U().RecordWritten = false;
        user_->run([&] { H().Edit2->UserSetText(kunde); });
        // Leaving the field is what saves the edit, so the outcome can be read only after this.
        user_->focus(*H().ListBox1);
        if (Fehler() || !U().RecordWritten) return;
        // Passes the time at which the lock was held instead of the time of journaling, which may
        // come noticeably later than the write.
        journal_.Write("edit", plan_.ws, {std::to_string(kat), artikel, kunde}, t);
    }

    void StatusSchritt() {
        const int kat = Kat();
        if (kat == 2 || !ZufallsZeile()) return;
        const int jetzt = H().RadioGroup1->ItemIndex();
        if (jetzt >= 3) return;
        const std::string artikel = Gezeigt();
        journal_.Write("start", plan_.ws, {"step", std::to_string(kat), artikel});
        int64_t t = 0;
        // The callback notes when the question is answered. If no question comes, t stays 0 and
        // the step is not journaled as done.
        user_->answerNext(TMsgResult::Yes, [&] { t = MonotonicNs(); });
        U().RecordWritten = false;
        user_->click(*H().RadioGroup1, jetzt + 1);
        const std::string neu = std::to_string(jetzt + 1);
        // The buffer must hold exactly the next status, "2" after a step from 1, and the same
        // article as before the click, since a reload may have brought up another entry.
        if (Fehler() || t == 0 || !U().RecordWritten || U().SatzPuffer.Status != neu) return;
        if (OhneRandBlanks(U().SatzPuffer.Artikel) != artikel) return;
        journal_.Write("step", plan_.ws, {std::to_string(kat), artikel, neu}, t);
    }

    // Selects a line of one of this workstation's own entries; its article, or "".
    std::string EigeneZeile() {
        const int kat = Kat();
        std::vector<int> zeilen;
        for (int i = 0; i < H().ListBox1->Items().Count(); ++i) {
            auto e = eigene_.find(ArtikelDerZeile(i));
            if (e != eigene_.end() && e->second.count(kat)) zeilen.push_back(i);
        }
        if (zeilen.empty()) return "";
        const int zeile = zeilen[Zufall(static_cast<int>(zeilen.size()))];
        user_->click(*H().ListBox1, zeile);
        // The click may have reloaded the list, and the line may hold another entry now.
        std::string artikel = ArtikelDerZeile(H().ListBox1->ItemIndex());
        auto e = eigene_.find(artikel);
        if (e == eigene_.end() || !e->second.count(kat) || Gezeigt() != artikel) return "";
        return artikel;
    }
    // Reads the category file directly, past the program and without a lock. Records have a fixed
    // length; a partial one at the end is not looked at, and those marked deleted are skipped. A
    // file that cannot be opened counts as not holding the article.
    bool ImFile(int kat, const std::string& artikel) {
        std::ifstream in(plan_.dir + "/MQQ" + std::to_string(kat) + ".MQT", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t i = 0; i + SatzLaenge <= bytes.size(); i += SatzLaenge) {
            const std::string kopf = KopfText(bytes.substr(i, KopfLaenge));
            if (IstLoeschMarkiert(kopf)) continue;
            if (OhneRandBlanks(KopfFeld(kopf, FeldArtikel)) == artikel) return true;
        }
        return false;
    }
    bool NochDa(const std::string& artikel) {
        for (int i = 0; i < H().ListBox1->Items().Count(); ++i) {
            if (ArtikelDerZeile(i) == artikel) return true;
        }
        return false;
    }

    void Loeschen() {
        const int kat = Kat();
        const std::string artikel = EigeneZeile();
        if (artikel.empty()) return;
        journal_.Write("start", plan_.ws, {"delete", std::to_string(kat), artikel});
        user_->answerNext(TMsgResult::Yes);
        user_->press(kbF4);
        // Stations delete and move only their own entries, so one that is gone from the list went
        // through this delete. If it is still there, it stays in eigene_ and may be drawn again.
        if (Fehler() || NochDa(artikel)) return;
        journal_.Write("delete", plan_.ws, {std::to_string(kat), artikel});
        eigene_[artikel].erase(kat);
    }

    void KopierenOderVerschieben(bool verschieben) {
        const int kat = Kat();
        const std::string artikel = EigeneZeile();
        if (artikel.empty()) return;
        std::vector<int> ziele;
        for (int k = 0; k < kKategorien; ++k) {
            // The current category was visited too, so it is never a target. An entry added in 0
            // and moved to 2 can only go to 1 next, and after that nowhere.
            if (!besucht_[artikel].count(k)) ziele.push_back(k);
        }
        if (ziele.empty()) return;
        const int ziel = ziele[Zufall(static_cast<int>(ziele.size()))];
        // Read before the key, because after a move the editors may show another entry.
        const std::string kunde = OhneRandBlanks(H().Edit2->Text());
        const char* was = verschieben ? "move" : "copy";
        journal_.Write("start", plan_.ws, {was, std::to_string(kat), artikel, std::to_string(ziel)});
        // Marked before the outcome is known: even a refused attempt uses up the target, so an
        // article never gets a second try in the same category.
        besucht_[artikel].insert(ziel);
        // Set up before the key is pressed, because the choice has to be made while the chooser is
        // open. Its line number is the category number.
        user_->whenModal([&] {
            user_->click(*program_->TabFenst->ListBox1, ziel);
            user_->press(kbReturn);
        });
        user_->press(verschieben ? kbF3 : kbF2);

        // A copy or move that was refused changed nothing.
        const bool verschoben = verschieben && !Fehler() && !NochDa(artikel);
        const bool kopiert = !Fehler();
        if (!verschoben && !kopiert) return;
        // The list no longer shows the entry but the file still holds it unmarked. The
        // disagreement is journaled with the list length and the number of boxes, and the move is
        // journaled as well.
        if (verschoben && ImFile(kat, artikel)) {
            journal_.Write("mismatch", plan_.ws, {"move", std::to_string(kat), artikel,
                                                 std::to_string(H().ListBox1->Items().Count()),
                                                 std::to_string(backend_.Boxes().size())});
        }
        const std::vector<std::string> felder{std::to_string(kat), artikel, std::to_string(ziel),
                                              kunde};
        journal_.Write(verschoben ? "move" : "copy", plan_.ws, felder);
        eigene_[artikel].insert(ziel);
        if (verschoben) eigene_[artikel].erase(kat);
    }

    // Ends the last record edit, says so, and waits until the check of the locks has run.
    void Beenden() {
        backend_.TakeUnusedScript();
        user_->press(kbEsc);
        std::ofstream(plan_.dir + "/done" + std::to_string(plan_.ws)) << "done\n";
        // 600 waits of 100 ms make a minute at most. The process stays alive meanwhile because its
        // exit would release any lock it still held, and the check could not see it.
        for (int i = 0; i < 600 && !std::filesystem::exists(plan_.dir + "/checked"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    TWorkstationPlan plan_;
    std::mt19937 rng_;
    TJournal journal_;
    // Members are destroyed in reverse order: the user goes before the program, and the program
    // before the back end, disk, clock and printer it was given. Keep this order.
    platform::headless::HeadlessBackend backend_;
    platform::files::PosixFileSystem disk_;
    platform::nls::FixedClock clock_{{2026, 12, 24, 9, 30, 0, 0}};
    platform::printer::RecordingPrinterDevice printer_;
    std::unique_ptr<TProgram> program_;
    std::unique_ptr<platform::headless::ScriptedUser> user_;
    int zaehler_ = 0;
    // This workstation's entries: the categories each stands in now, and where it ever stood.
    std::map<std::string, std::set<int>> eigene_;
    // Only grows, while eigene_ loses a category on a delete or move. An article whose last
    // category is gone keeps an empty set there, so finding it in eigene_ is not enough without
    // testing the category.
    std::map<std::string, std::set<int>> besucht_;
};

}  // namespace

int RunWorkstation(const TWorkstationPlan& plan) {
    TWorkstation station(plan);
    return station.Run();
}

}  // namespace quillox::stress
