/*
 * Compares the data files left by a run with the model replayed from its journals, and files what
 * differs as counted faults with messages. The checker first reads which categories the settings
 * still hold, then sorts the records on disk by place and article. From there one pass goes from
 * the model to the disk and finds what is missing or altered, and another goes from the disk to
 * the model and finds what should not be there. The passes write to one shared set of findings,
 * whose figures are summed into the verdict afterwards. The lock probe stands apart and works on
 * the files directly.
 */
#include "check.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "marks.h"
#include "run_files.h"
#include "platform/files/posix_file_system.h"
#include "platform/ini/ini_file.h"
#include "shared/datensatz.h"
#include "shared/texte.h"
#include "start_data.h"

namespace quillox::stress {

// Dropped operations count only when the switch asks for it, and leftovers only for a crash run.
// With 3 dropped operations and nothing else, the sum is 3 with the switch and 0 without it.
bool TFindings::Good(const TSwitches& switches) const {
    const int faults = lost + torn + duplicated + stale + resurrected + wrong + unconfirmed +
                       staleLists + locked + stuck + (switches.dropped ? counts.dropped : 0) +
                       (switches.crash ? leftovers : 0);
    return faults == 0;
}

// A network client gives a closed file's locks back a moment after the close: a lock still
// held after two seconds is held.
int LockedFiles(const std::string& dataDir) {
    int locked = 0;
    for (int tries = 0; tries < 20; ++tries, SleepMs(100)) {
        // Set back in each round, so that after 20 rounds 100 ms apart the result is what the last
        // one found, not a sum.
        locked = 0;
        for (int cat = 0; cat < kCategories; ++cat) {
            const int fd = ::open(DataFile(dataDir, cat).c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) continue;
            // F_OFD_SETLK wants l_pid to be 0, which the empty braces see to.
            struct flock all {};
            all.l_type = F_WRLCK;
            all.l_whence = SEEK_SET;
            all.l_start = 0;
            all.l_len = 0;  // to the end of every possible range, the guard and share bytes too
            // The call does not wait, and it conflicts with locks held through any other open of
            // the file, even one in this process. A lock gained here goes with the close below, so
            // the probe leaves none behind.
            if (fcntl(fd, F_OFD_SETLK, &all) != 0) ++locked;
            ::close(fd);
        }
        if (locked == 0) return 0;
    }
    return locked;
}

namespace {

// How many missing markers a message names.
constexpr int kShownMarkers = 5;

// What Content compares. Customer and quantity have lost their outer blanks, status and note are
// kept as the helpers return them.
struct TRecord {
    std::string customer;
    std::string quantity;
    std::string status;
    std::string note;
};

std::string Show(const TKey& key) {
    return "category " + std::to_string(key.first.cat) + " (" + key.first.tab + ") \"" +
           key.second + "\"";
}

// Holds references to the model and the findings, so both must outlive it. ReadPlaces has to run
// before ReadFiles, and both before the passes that compare, which see only the places and records
// gathered by then.
class TChecker {
public:
    TChecker(const TModel& model, TFindings& findings) : m_(model), f_(findings) {}

    // The categories the settings hold at the end, with their names.
    void ReadPlaces(const std::string& dataDir) {
        platform::files::PosixFileSystem disk;
        platform::ini::TIniFile ini(disk, dataDir + "/MQQLOX.INI");
        // Without this setting the count is 0. Then no place is final, Expected skips all entries,
        // and those found on disk with an article are classed as resurrected.
        const int count = ini.ReadInteger("TabsSection", "TabAnzahl", 0);
        for (int cat = 0; cat < count; ++cat) {
            const std::string key = "TabNr" + std::to_string(cat);
            // Pushed in order from 0, so the index in places_ is the category number, which
            // ReadFiles relies on.
            places_.push_back({cat, ini.ReadString("TabsSection", key, "")});
        }
    }

    // Every record of every data file; a category the settings no longer hold has no name.
    void ReadFiles(const std::string& dataDir) {
        for (int cat = 0; cat < kCategories; ++cat) {
            const std::string bytes = ReadWholeFile(DataFile(dataDir, cat));
            const std::string file = "MQQ" + std::to_string(cat) + ".MQT";
            // An incomplete tail is one fault for the file, and the loop below stops before it.
            // Two whole records and 50 more bytes give one torn fault and two records.
            if (bytes.size() % SatzLaenge != 0) {
                Fault(f_.torn, file + ": " + std::to_string(bytes.size()) + " bytes");
            }
            const TPlace place{cat, cat < static_cast<int>(places_.size()) ? places_[cat].tab : ""};
            for (std::size_t start = 0; start + SatzLaenge <= bytes.size(); start += SatzLaenge) {
                Record(file, place, std::string_view(bytes).substr(start, SatzLaenge),
                       start / SatzLaenge);
            }
        }
    }

    void Expected() {
        for (const auto& [key, entry] : m_.entries) {
            // Keys skipped here are not out of the check: if they are on disk, Unexpected takes
            // them up by the opposite condition.
            if (entry.presence == TPresence::Absent || !Final(key.first)) continue;
            if (entry.presence == TPresence::Present) ++f_.entries;
            auto it = found_.find(key);
            const std::size_t n = it == found_.end() ? 0 : it->second.size();
            // An entry that is neither Absent nor Present may be there or not, so a missing one is
            // no fault. If it is there once, its content is still compared.
            const bool must = entry.presence == TPresence::Present;
            if (n == 0 && must) Fault(f_.lost, "lost: " + Show(key));
            if (n > 1) Fault(f_.duplicated, "twice: " + Show(key));
            if (n == 1) Content(key, entry, it->second[0]);
        }
    }

    // A move that failed left its entry at one of its two places, not at both.
    void FailedMoves() {
        for (const auto& [source, target] : m_.failedMoves) {
            if (!Final(source.first) || !Final(target.first)) continue;
            if (found_.count(source) && found_.count(target)) {
                Fault(f_.duplicated, "a failed move left it at both places: " + Show(source) +
                                         ", " + Show(target));
            }
        }
    }

    // Takes the keys that have no entry in the model, an Absent one, or a place that is no longer
    // final. A key is classified once, however many records it has.
    void Unexpected() {
        for (const auto& [key, records] : found_) {
            auto it = m_.entries.find(key);
            const bool expected = it != m_.entries.end() &&
                                  it->second.presence != TPresence::Absent && Final(key.first);
            if (!expected) Classify(key, it == m_.entries.end() ? nullptr : &it->second);
        }
    }

    // What the killed workstation's delete left, still there after a later delete.
    void Leftovers(const std::string& dataDir, int64_t killedAt) {
        for (const TPlace& place : places_) {
            // Latest gives 0 for a category without a compaction, so with a kill time above 0 that
            // category is passed over: no later delete has had the chance to clear it.
            const int64_t compaction = Latest(m_.lastCompaction, place.cat);
            if (compaction < killedAt) continue;
            // The text behind the number keeps the categories apart: "Temp1.TMP." does not match a
            // file of category 12, which begins with "Temp12.TMP.".
            const std::string prefix = "Temp" + std::to_string(place.cat) + ".TMP.";
            for (const auto& file : std::filesystem::directory_iterator(dataDir)) {
                const std::string name = file.path().filename().string();
                if (name.rfind(prefix, 0) == 0) Fault(f_.leftovers, "left over: " + name);
            }
            // A failed delete of a survivor may have left its mark too, for the next one.
            if (marked_[place.cat] > 0 && compaction > Latest(m_.lastMarkLeft, place.cat)) {
                // Reported once per category, however many marked records were counted. With the
                // last mark left at 900, a compaction at 950 gives this fault and one at 800 does
                // not.
                Fault(f_.leftovers, "left over: a marked record in MQQ" +
                                        std::to_string(place.cat) + ".MQT");
            }
        }
    }

private:
    static int64_t Latest(const std::map<int, int64_t>& times, int cat) {
        auto found = times.find(cat);
        return found == times.end() ? 0 : found->second;
    }

    // The figure is a reference to a field of f_, so the count and the message go in together.
    // Callers that return this call end there with one fault.
    void Fault(int& figure, const std::string& message) {
        ++figure;
        f_.messages.push_back(message);
    }

    bool Final(const TPlace& place) const {
        for (const TPlace& p : places_) {
            if (p == place) return true;
        }
        return false;
    }

    void Record(const std::string& file, const TPlace& place, std::string_view satz,
                std::size_t r) {
        // A torn record is no entry.
        if (satz.back() != SatzEnde) {
            // Tested before the delete mark, so a torn record counts as torn even if it is marked,
            // and gets into neither marked_ nor found_.
            return Fault(f_.torn, file + ": record " + std::to_string(r) + " without @");
        }
        if (IstLoeschMarkiert(satz.substr(0, KopfLaenge))) {
            // Kept out of found_, so that an entry marked as deleted counts as gone. Leftovers
            // needs the number.
            ++marked_[place.cat];
            return;
        }
        const std::string kopf = KopfText(satz.substr(0, KopfLaenge));
        const std::string article = OhneRandBlanks(KopfFeld(kopf, FeldArtikel));
        // Appended, not assigned, so that a second record with the same article shows up as a
        // duplicate in Expected.
        found_[{place, article}].push_back(
            {OhneRandBlanks(KopfFeld(kopf, FeldKunde)), OhneRandBlanks(KopfFeld(kopf, FeldMenge)),
             KopfFeld(kopf, FeldStatus), NotizText(satz.substr(KopfLaenge, NotizLaenge))});
    }

    // An entry there that need not be.
    void Classify(const TKey& key, const TExpectedEntry* entry) {
        // The first rule that fits decides, so a key gives exactly one fault and the order of the
        // rules matters: an entry with toldInto that was also present once counts as duplicated,
        // not as resurrected. The entry is null for a key the model does not know.
        const std::string& article = key.second;
        if (article.empty()) return Fault(f_.wrong, "an entry without an article in " + Show(key));
        // It shows when the category is added again.
        if (!Final(key.first)) {
            return Fault(f_.resurrected, "in the file of a removed category: " + Show(key));
        }
        if (entry && entry->toldInto) {
            return Fault(f_.duplicated, "left by a copy or move not done: " + Show(key));
        }
        if (entry && (entry->fromRemoved || entry->everPresent)) {
            return Fault(f_.resurrected, "back: " + Show(key));
        }
        // The place itself explains nothing from here on, so the article decides, by where else it
        // was confirmed or is expected.
        auto confirmed = m_.confirmedAt.find(article);
        if (confirmed == m_.confirmedAt.end()) {
            return Fault(f_.unconfirmed, "not done: " + Show(key));
        }
        // One removed category is enough: an article confirmed in 2 and 5, with 5 removed since,
        // is resurrected even if category 2 still holds it.
        for (const TPlace& place : confirmed->second) {
            if (!Final(place)) {
                return Fault(f_.resurrected, "back from a removed category: " + Show(key));
            }
        }
        for (const auto& [other, e] : m_.entries) {
            if (other.second == article && other != key && e.presence != TPresence::Absent &&
                Final(other.first)) {
                return Fault(f_.duplicated, "also in " + Show(key) + ": " + Show(other));
            }
        }
        Fault(f_.resurrected, "back elsewhere: " + Show(key));
    }

    // Gathers the differences in flags, so one entry adds at most one each to stale, wrong and
    // lost, however many details differ. Those messages share the full text in why.
    void Content(const TKey& key, const TExpectedEntry& e, const TRecord& r) {
        bool stale = false;
        bool wrong = false;
        std::string why;
        auto field = [&](const char* name, const TField& written, const std::string& value) {
            // The conditional below yields the flag itself, so the assignment sets stale for a
            // value the field held earlier and wrong for another one.
            if (written.Allows(value)) return;
            (written.Earlier(value) ? stale : wrong) = true;
            why += std::string(" ") + name + " " + value + " (" + written.Expected() + ")";
        };
        field("customer", e.customer, r.customer);
        field("quantity", e.quantity, r.quantity);
        field("status", e.status, r.status);

        const TNoteLines note = NoteLines(r.note);
        if (!note.junk.empty()) {
            wrong = true;
            why += " a note line \"" + note.junk[0] + "\"";
        }
        std::map<int, int> lastSeq;
        std::set<std::string> there;
        for (const std::string& marker : note.markers) {
            // Dereferenced without a test: this rests on NoteLines putting only such lines into
            // markers as ParseMarker accepts.
            const TMarker mark = *ParseMarker(marker);
            if (!there.insert(marker).second) {
                wrong = true;
                why += " " + marker + " twice";
            }
            if (!e.allowed.count(marker)) {
                (e.cutDone.count(marker) ? stale : wrong) = true;
                why += " " + marker + " not written here";
            }
            // Compared with the marker of the same workstation just before it, while those of
            // different workstations may mix. Numbers 4, 7, 5, 6 give one report, at the 5, as the
            // 6 is then compared with the 5.
            if (lastSeq.count(mark.ws) && mark.seq < lastSeq[mark.ws]) {
                stale = true;
                why += " " + marker + " out of order";
            }
            lastSeq[mark.ws] = mark.seq;
        }
        bool lost = false;
        int missing = 0;
        for (const std::string& marker : e.Required()) {
            if (there.count(marker)) continue;
            (SeenByOthers(marker) ? stale : lost) = true;
            // Markers beyond the fifth still set a flag but are not named: with 7 missing, the
            // text ends in "and 2 more missing".
            if (++missing <= kShownMarkers) why += " " + marker + " missing";
        }
        if (missing > kShownMarkers) {
            why += " and " + std::to_string(missing - kShownMarkers) + " more missing";
        }
        if (stale) Fault(f_.stale, "stale: " + Show(key) + why);
        if (wrong) Fault(f_.wrong, "content: " + Show(key) + why);
        if (lost) Fault(f_.lost, "save lost: " + Show(key) + why);
    }

    // Whether a workstation other than the marker's own saw it on its screen, so that it
    // reached the file once.
    bool SeenByOthers(const std::string& marker) const {
        auto seen = m_.seenBy.find(marker);
        if (seen == m_.seenBy.end()) return false;
        // The marker's own workstation does not count as a witness: for a marker of workstation 3,
        // seen by 3 alone gives false, seen by 1 and 3 gives true.
        const int own = ParseMarker(marker)->ws;
        for (int ws : seen->second) {
            if (ws != own) return true;
        }
        return false;
    }

    const TModel& m_;
    TFindings& f_;
    std::vector<TPlace> places_;
    std::map<TKey, std::vector<TRecord>> found_;
    std::map<int, int> marked_;
};

}  // namespace

// Starts with the figures and messages of the replay and lets the checker add its own. The locked
// figure stays 0 here, as LockedFiles gives it separately, and killedAt matters only with the
// crash switch.
TFindings Check(const std::string& dataDir, const std::string& runDir, int workstations,
                int killed, int64_t killedAt, const TSwitches& switches) {
    const TModel model = Replay(runDir, workstations, killed, switches.moves);
    TFindings findings;
    findings.counts = model.counts;
    findings.stuck = static_cast<int>(model.stuck.size());
    findings.staleLists = static_cast<int>(model.staleLists.size());
    findings.messages = model.stuck;
    findings.messages.insert(findings.messages.end(), model.staleLists.begin(),
                             model.staleLists.end());
    TChecker checker(model, findings);
    checker.ReadPlaces(dataDir);
    checker.ReadFiles(dataDir);
    // The passes from here on work on what was gathered above, so their order sets only the order
    // of the messages.
    checker.Expected();
    checker.Unexpected();
    checker.FailedMoves();
    if (switches.crash) checker.Leftovers(dataDir, killedAt);
    return findings;
}

}  // namespace quillox::stress
