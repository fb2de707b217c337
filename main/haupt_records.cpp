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

    // The record edit writes its record: the entry's own, or, for an append, the one at the
    // end of the file that the append counted under the write guard. The write is flushed to
    // the disk before it counts as written.
    const TEigeneAenderung aenderung = EditedFile().Write(kopf, notiz);
    const bool geschrieben = aenderung.Geschrieben;
    U.RecordWritten = geschrieben;
    if (geschrieben && !U.AppendMode) U.ShownEntry = TSatzInhalt::Geschrieben(kopf, notiz);
    FileWriteZu();

    const int tab = TabSet1->TabIndex();
    if (!geschrieben) {
        ErrorBox(P.Application, "Der Eintrag konnte nicht gespeichert werden !");
        if (U.AppendMode) return;
        // The list and the editors show the new values; show what the file holds instead.
        FileUPD();
        ListBox1->SetItemIndex(U.TabEntryIndex[tab]);
        return;
    }
    if (U.AppendMode) return;
    ListBox1->SetItemIndex(U.TabEntryIndex[tab]);
}

}  // namespace quillox
