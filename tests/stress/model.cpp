#include "model.h"

#include <algorithm>
#include <cstdint>

#include "start_data.h"

namespace quillox::stress {

const TField::TWrite* TField::Latest() const {
    const TWrite* latest = nullptr;
    for (const TWrite& w : writes) {
        if (w.confirmed && (!latest || w.t > latest->t)) latest = &w;
    }
    return latest;
}

std::string TField::Expected() const {
    const TWrite* latest = Latest();
    return latest ? latest->value : initial;
}

bool TField::Allows(const std::string& value) const {
    if (value == Expected()) return true;
    const TWrite* latest = Latest();
    for (const TWrite& w : writes) {
        if (!w.confirmed && (!latest || w.t > latest->t) && w.value == value) return true;
    }
    return false;
}

bool TField::Earlier(const std::string& value) const {
    if (value == initial) return true;
    const TWrite* latest = Latest();
    for (const TWrite& w : writes) {
        if (w.confirmed && latest && w.t < latest->t && w.value == value) return true;
    }
    return false;
}

std::set<std::string> TExpectedEntry::Required() const {
    std::set<std::string> required;
    for (const std::string& marker : written) {
        if (!cut.count(marker)) required.insert(marker);
    }
    return required;
}

namespace {

// How an operation ended, as the replay takes it.
enum class TEnd { Done, Nothing, MayHave };

class TReplay {
public:
    TReplay(TModel& model, bool strictMoves) : m_(model), strictMoves_(strictMoves) {}

    void HotEntries() {
        for (const std::string& article : HotArticles()) {
            Create({{kHotCategory, StartTabs()[kHotCategory]}, article}, {"", "1", "0"}, {});
        }
    }

    // The removals shown done, before anything else: a copy or move out of a category's life
    // that began after its removal must not bring anything back.
    void Removals(const std::vector<TJournalLine>& journal) {
        const TJournalLine* start = nullptr;
        for (const TJournalLine& line : journal) {
            if (line.kind == "start") start = &line;
            if (line.kind != "ok" || line.operation.op != "remove" || !start) continue;
            m_.removals[{line.operation.cat, line.operation.tab}] = {start->t, line.t};
        }
    }

    void Journal(const std::vector<TJournalLine>& journal, bool killed) {
        const TJournalLine* start = nullptr;
        for (const TJournalLine& line : journal) {
            if (line.kind == "stuck") {
                m_.stuck.push_back("workstation " + std::to_string(line.ws) + ": " + line.what);
                continue;
            }
            if (line.kind == "list") {
                ++m_.counts.lists;
                if (!line.what.empty()) {
                    m_.staleLists.push_back("workstation " + std::to_string(line.ws) +
                                            "'s list: " + line.what);
                }
                continue;
            }
            if (line.kind == "start") {
                ++m_.counts.operations;
                start = &line;
                continue;
            }
            Count(line);
            if (start) Apply(line.operation, line.kind, line.ws, {start->t, line.t}, line.lockT);
            start = nullptr;
        }
        // The killed workstation's last operation, begun and never ended.
        if (killed && start) {
            ++m_.counts.inDoubt;
            Apply(start->operation, "doubt", start->ws, {start->t, INT64_MAX}, 0);
        }
    }

private:
    void Count(const TJournalLine& line) {
        TCounts& c = m_.counts;
        c.hits += line.hits;
        if (line.kind == "ok") {
            ++c.ok;
            c.hitsInOk += line.hits;
        }
        if (line.kind == "refused") ++c.refused;
        if (line.kind == "failed") ++c.failed;
        if (line.kind == "gone") ++c.inDoubt;
        // Without a shown entry the editors may take no keys.
        if (line.kind == "dropped" && !line.operation.article.empty()) ++c.dropped;
    }

    TExpectedEntry& At(const TKey& key) { return m_.entries[key]; }

    struct TStart {
        std::string customer, quantity, status;
    };

    void Create(const TKey& key, const TStart& start, const std::vector<std::string>& base) {
        TExpectedEntry& e = At(key);
        e.presence = TPresence::Present;
        e.everPresent = true;
        Begin(e, start, base);
        e.written.insert(base.begin(), base.end());
        m_.confirmedAt[key.second].insert(key.first);
    }

    void MayCreate(const TKey& key, const TStart& start, const std::vector<std::string>& base) {
        TExpectedEntry& e = At(key);
        if (e.presence == TPresence::Absent) e.presence = TPresence::InDoubt;
        Begin(e, start, base);
    }

    static void Begin(TExpectedEntry& e, const TStart& start,
                      const std::vector<std::string>& base) {
        e.customer.initial = start.customer;
        e.quantity.initial = start.quantity;
        e.status.initial = start.status;
        e.allowed.insert(base.begin(), base.end());
    }

    void Remove(const TKey& key, TEnd end) {
        TExpectedEntry& e = At(key);
        if (end == TEnd::Done) e.presence = TPresence::Absent;
        if (end == TEnd::MayHave && e.presence == TPresence::Present) {
            e.presence = TPresence::InDoubt;
        }
    }

    void Write(TField& field, const std::string& value, int64_t t, TEnd end) {
        if (end == TEnd::Nothing) return;
        field.writes.push_back({t, value, end == TEnd::Done});
    }

    void Note(TExpectedEntry& e, const TOperation& o, TEnd end) {
        if (end == TEnd::Nothing) return;
        e.allowed.insert(o.marker);
        e.cut.insert(o.trimmed.begin(), o.trimmed.end());
        if (end != TEnd::Done) return;
        e.written.insert(o.marker);
        e.cutDone.insert(o.trimmed.begin(), o.trimmed.end());
    }

    // `span`: when the operation began and ended.
    void Apply(const TOperation& o, const std::string& kind, int ws,
               std::pair<int64_t, int64_t> span, int64_t lockT) {
        const int64_t t = span.first;
        const TEnd end = kind == "ok"                          ? TEnd::Done
                         : kind == "failed" || kind == "doubt" || kind == "gone"
                             ? TEnd::MayHave
                             : TEnd::Nothing;
        const TKey source{{o.cat, o.tab}, o.article};
        const TKey target{{o.toCat, o.toTab}, o.article};
        const int64_t when = lockT > 0 ? lockT : t;
        for (const std::string& marker : o.base) m_.seenBy[marker].insert(ws);
        if (o.article.empty() && o.op != "remove" && o.op != "readd") return;

        if (o.op == "add") {
            const TStart start{"", o.quantity, o.status};
            // A failed append leaves nothing.
            if (end == TEnd::Done) Create(source, start, {});
            if (kind == "doubt" || kind == "gone") MayCreate(source, start, {});
        } else if (o.op == "note") {
            Note(At(source), o, end);
        } else if (o.op == "customer") {
            Write(At(source).customer, o.customer, when, end);
        } else if (o.op == "quantity") {
            Write(At(source).quantity, o.quantity, when, end);
        } else if (o.op == "step") {
            Write(At(source).status, o.status, when, end);
        } else if (o.op == "delete") {
            Remove(source, end);
            Compacted(o.cat, span, end);
        } else if (o.op == "copy" || o.op == "move") {
            Carry(o, kind, end, source, target, span);
        }
    }

    void Carry(const TOperation& o, const std::string& kind, TEnd end, const TKey& source,
               const TKey& target, std::pair<int64_t, int64_t> span) {
        const bool move = o.op == "move";
        const TStart start{o.customer, o.quantity, "0"};
        const int64_t t = span.first;
        auto removal = m_.removals.find(source.first);
        if (removal != m_.removals.end() && removal->second.second < t) {
            // Out of a category removed before: nothing may come back from it.
            At(target).fromRemoved = true;
            return;
        }
        if (removal != m_.removals.end() && removal->second.first < span.second) {
            // Out of a category while it was being removed: it may have come first.
            end = TEnd::MayHave;
        }
        if (kind != "ok") At(target).toldInto = true;
        if (end == TEnd::Done) {
            Create(target, start, o.base);
            if (move) Remove(source, TEnd::Done);
            if (move) Compacted(o.cat, span, TEnd::Done);
            return;
        }
        const bool failedCopy = kind == "failed" && !move;
        // Without --moves a move that was not done (refused, or ended without a message and
        // without its delete) may have left its copy.
        const bool notDone = kind == "refused" || kind == "dropped";
        const bool lenientRefusal = notDone && move && !strictMoves_;
        if ((end == TEnd::MayHave && !failedCopy) || lenientRefusal) {
            MayCreate(target, start, o.base);
        }
        if (move && end == TEnd::MayHave) Remove(source, TEnd::MayHave);
        if (move && kind == "failed" && strictMoves_) m_.failedMoves.push_back({source, target});
        if (move) Compacted(o.cat, span, end);
    }

    // A delete (or a move's) in category `cat` that ran over `span`. A compaction done took
    // out every mark made before it began; a delete that failed may have left its mark at any
    // time until it ended, also after a compaction that began later (it waited for that one's
    // hold). The killed workstation's never ended: its mark came before the kill, which the
    // check of the leftovers takes as its bound.
    void Compacted(int cat, std::pair<int64_t, int64_t> span, TEnd end) {
        if (end == TEnd::Nothing) return;
        if (end == TEnd::Done) {
            m_.lastCompaction[cat] = std::max(m_.lastCompaction[cat], span.first);
            return;
        }
        const int64_t marked = span.second == INT64_MAX ? span.first : span.second;
        m_.lastMarkLeft[cat] = std::max(m_.lastMarkLeft[cat], marked);
    }

    TModel& m_;
    bool strictMoves_;
};

}  // namespace

TModel Replay(const std::string& runDir, int workstations, int killed, bool strictMoves) {
    TModel model;
    std::vector<std::vector<TJournalLine>> journals;
    for (int ws = 0; ws < workstations; ++ws) {
        journals.push_back(ReadJournal(runDir + "/journal" + std::to_string(ws)));
    }
    TReplay replay(model, strictMoves);
    replay.HotEntries();
    for (const auto& journal : journals) replay.Removals(journal);
    for (int ws = 0; ws < workstations; ++ws) replay.Journal(journals[ws], ws == killed);
    return model;
}

}  // namespace quillox::stress
