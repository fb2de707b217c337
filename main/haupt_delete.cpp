// Deleting an entry. The record leaves the data file by compaction: it is marked, every
// unmarked record is copied into the empty temporary file, and that copy takes the data
// file's place in one step, so later records move one place towards the start and record
// index and list line stay the same number.
//
// The delete runs only after an exclusive open of the data file found no other workstation
// using it. The data file is replaced only by a copy that was written whole, flushed and
// closed; when anything before that fails, the data file keeps all its records, the marked
// one included, and the next delete that completes drops it.

#include <cstdint>
#include <string>
#include <string_view>

#include "main/haupt.h"
#include "main/haupt_unit.h"
#include "main/program.h"
#include "platform/nls/cp850_literal.h"
#include "shared/boxes.h"
#include "shared/datensatz.h"
#include "shared/record_io.h"
#include "shared/texte.h"

namespace quillox {

using namespace platform::nls::literals;
using platform::files::FileSystem;
using platform::files::Handle;
using platform::files::OpenMode;

namespace {

// The range LoeschTest locks: every byte a data file's records can reach.
constexpr int64_t LoeschBereich = 10'000'000;

// Passes when nobody else has the data file open: an open that denies others reading and
// writing, and the lock of the whole record range through it. Leaves nothing held.
bool LoeschTest(FileSystem& files, const std::string& datei, int wartezeit) {
    const Handle h = files.Open(datei, OpenMode::ReadExclusive);
    if (h < 0) return false;
    const bool gesperrt = files.Lock(h, 0, LoeschBereich, wartezeit);
    files.Unlock(h, 0, LoeschBereich);
    files.Close(h);
    return gesperrt;
}

// Writes record r with its head beginning with the delete mark.
bool Markieren(FileSystem& files, const std::string& datei, int64_t r, std::string kopf,
               const std::string& notizFeld) {
    const std::string marke = LoeschMarke();
    kopf.replace(0, marke.size(), marke);
    const Handle h = files.Open(datei, OpenMode::WriteSharedCreate);
    if (h < 0) return false;
    const bool geschrieben = SchreibeSatz(files, h, r, kopf, notizFeld);
    files.Close(h);
    return geschrieben;
}

// Reads up to n bytes into `teil`; the read's result (0 at the end, -1 on failure).
int64_t LeseTeil(FileSystem& files, Handle h, int64_t n, std::string& teil) {
    teil.assign(static_cast<std::size_t>(n), '\0');
    const int64_t gelesen = files.Read(h, teil.data(), n);
    teil.resize(gelesen > 0 ? static_cast<std::size_t>(gelesen) : 0);
    return gelesen;
}

bool SchreibeTeil(FileSystem& files, Handle h, const std::string& teil) {
    if (teil.empty()) return true;
    const auto n = static_cast<int64_t>(teil.size());
    return files.Write(h, teil.data(), n) == n;
}

// Streams the records from `quelle` to `ziel`, one at a time, leaving out the marked ones;
// an incomplete last record is copied as read. A failed read is a failure, not the end: the
// copy would lack every record behind it.
bool KopiereUnmarkierte(FileSystem& files, Handle quelle, Handle ziel) {
    std::string kopf;
    std::string notiz;
    std::string ende;
    for (;;) {
        const int64_t gelesen = LeseTeil(files, quelle, KopfLaenge, kopf);
        if (gelesen == 0) return true;
        if (gelesen < 0) return false;
        if (LeseTeil(files, quelle, NotizLaenge, notiz) < 0) return false;
        if (LeseTeil(files, quelle, EndeLaenge, ende) < 0) return false;
        if (IstLoeschMarkiert(kopf)) continue;
        if (!SchreibeTeil(files, ziel, kopf) || !SchreibeTeil(files, ziel, notiz) ||
            !SchreibeTeil(files, ziel, ende)) {
            return false;
        }
    }
}

// Writes the compacted copy of the data file into TempDatei, which starts empty (a leftover
// of a compaction that did not finish is deleted first: the open never truncates). True when
// the copy is complete, flushed and closed.
bool TempDateiSchreiben(FileSystem& files, const std::string& datei, const std::string& temp) {
    files.Delete(temp);
    if (files.Stamp(temp).exists) return false;
    const Handle quelle = files.Open(datei, OpenMode::ReadSharedCreate);
    if (quelle < 0) return false;
    const Handle ziel = files.Open(temp, OpenMode::WriteSharedCreate);
    if (ziel < 0) {
        files.Close(quelle);
        return false;
    }
    const bool kopiert = KopiereUnmarkierte(files, quelle, ziel) && files.Flush(ziel);
    files.Close(ziel);
    files.Close(quelle);
    return kopiert;
}

// Compacts the data file: the complete copy takes its place in one step, so the category
// is never without its data file. On failure the data file is left as it was.
bool Kompaktieren(FileSystem& files, const std::string& datei, const std::string& temp) {
    if (TempDateiSchreiben(files, datei, temp) && files.Replace(temp, datei)) return true;
    files.Delete(temp);
    return false;
}

}  // namespace

void THaupt::DeletEintrag(TObject* sender) {
    auto& files = P.Environment.files;
    const int tab = TabSet1->TabIndex();
    // An open record edit is saved before the list may be reloaded below, which would drop
    // what was typed. Nobody can delete elsewhere while the edit holds the file open, so the
    // entry is still at its line.
    if (U.RecordEditOpen) ListBox1->SetFocus();

    // A change made elsewhere: the line may now hold another entry, so only reload.
    if (files.Stamp(U.DataFileName) != U.DataFileAge) FileUPD();
    U.TabEntryIndex[tab] = static_cast<int16_t>(ListBox1->ItemIndex());
    if (U.TabEntryIndex[tab] == -1) {
        U.DeleteWithoutAsking = false;
        return;
    }

    // Ends an open record edit, saving a changed entry.
    ListBox1->SetFocus();
    AutoUPDTimer->Stop();
    if (!U.DeleteWithoutAsking &&
        !QuestionBox(P.Application, "Soll der Eintrag  " + OhneRandBlanks(U.SatzPuffer.Artikel) +
                                        "  wirklich gelöscht werden ?"_cp850)) {
        AutoUPDTimer->Start();
        ListBox1->SetFocus();
        return;
    }
    U.DeleteWithoutAsking = false;

    if (!LoeschTest(files, U.DataFileName, U.LockZeit)) {
        ErrorBox(P.Application,
                 "Die Datenbank wird zur Zeit bearbeitet !  Bitte versuchen Sie es später nochmal !"_cp850);
        AutoUPDTimer->Start();
        ListBox1->SetFocus();
        return;
    }

    const int index = U.TabEntryIndex[tab];
    const std::string notiz = NotizFeld(NotizAusText(Memo1->Lines().Text()));
    if (!Markieren(files, U.DataFileName, index, KopfBytes(U.SatzPuffer), notiz) ||
        !Kompaktieren(files, U.DataFileName, U.TempFileName)) {
        // Otherwise the entry would silently come back with the next reload. The list then
        // shows what the file holds.
        ErrorBox(P.Application, "Der Eintrag konnte nicht gelöscht werden !"_cp850);
        FileUPD();
        ListBox1->SetItemIndex(index);
        AutoUPDTimer->Start();
        ListBox1->SetFocus();
        return;
    }

    ListBox1->BeginUpdate();
    ListBox1->Items().Delete(index);
    ListBox1->EndUpdate();
    // The re-show finds the file's new stamp and reloads the list from the compacted file.
    // It must not take the new line for the one already shown (the deleted first line): the
    // compaction may also have dropped records marked by an earlier delete, and the list
    // has to lose their lines too.
    U.LastShownIndex = -1;
    if (index >= 1) {
        ListBox1->SetItemIndex(index - 1);
    } else if (ListBox1->Items().Count() > 0) {
        ListBox1->SetItemIndex(0);
    }

    if (ListBox1->ItemIndex() == -1) {
        U.EditorEventsOn = false;
        EditorenLeeren();
        U.EditorEventsOn = true;
    }

    U.LastShownIndex = -1;
    U.DataFileAge = files.Stamp(U.DataFileName);
    EingabeFocus(sender, U.TabEntryIndex[tab]);
    AutoUPDTimer->Start();
    ListBox1->SetFocus();
}

void THaupt::DragOverLoesch(TObject*, TObject*, int, int, platform::forms::TDragState,
                            bool& accept) {
    if (ListBox1->ItemIndex() == -1) accept = false;
}

void THaupt::DragLoesch(TObject* sender, TObject*, int, int) {
    U.DeleteWithoutAsking = true;
    DeletEintrag(sender);
}

}  // namespace quillox
