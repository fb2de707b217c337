// Writing the current entry as one record of the data file.

#include <string>

#include "main/haupt.h"
#include "main/program.h"
#include "shared/boxes.h"
#include "shared/datensatz.h"
#include "shared/datenbank.h"

namespace quillox {

void THaupt::Speichern() {
    AutoUPDTimer->Stop();
    AutoUPDTimer->Start();
    AutoSTimer->Stop();

    FelderAuffuellen(U.SatzPuffer);
    // An append to another category writes a fresh copy; the entry on screen keeps its own
    // status and dates.
    const TSatzPuffer satz = U.AppendMode ? AnhangSatz(U.SatzPuffer) : U.SatzPuffer;
    const std::string kopf = KopfBytes(satz);
    // Every line of the note editor followed by CR LF; the empty rest after a final line break
    // is no line. A line the editor wraps on screen stays one line, a short text of at most
    // 255 characters.
    const std::string notiz = NotizFeld(NotizAusText(Memo1->Lines().Text()));

    const int tab = TabSet1->TabIndex();
    const int64_t r = U.AppendMode ? U.TargetRecordCount : U.TabEntryIndex[tab];
    auto& files = P.Environment.files;
    const TEigeneAenderung aenderung = SchreibeEigenenSatz(files, U.WriteHandle, U.DataFileName,
                                                           r, kopf, notiz, U.LockZeit);
    // Flushed inside the guard: a move deletes its source next, and another workstation's lock
    // on the record may follow at once.
    const bool geschrieben = aenderung.Geschrieben;
    U.SatzGeschrieben = geschrieben;
    if (geschrieben && !U.AppendMode) U.GezeigterSatz = TSatzInhalt::Geschrieben(kopf, notiz);
    FileWriteZu();

    if (!geschrieben) {
        ErrorBox(P.Application, "Der Eintrag konnte nicht gespeichert werden !");
        if (U.AppendMode) return;
        // The list and the editors show the new values; show what the file holds instead.
        FileUPD();
        ListBox1->SetItemIndex(U.TabEntryIndex[tab]);
        return;
    }
    if (U.AppendMode) return;
    // The own write is no change made elsewhere; one made elsewhere before it still is.
    NachEigenerAenderung(U.DataFileAge, aenderung);
    ListBox1->SetItemIndex(U.TabEntryIndex[tab]);
}

}  // namespace quillox
