// The report writer of the selection: the filters, and the block of lines of one record.

#include <string>
#include <string_view>

#include "reports/sel_aus.h"
#include "reports/sel_fenst.h"
#include "reports/sel_fenst_unit.h"
#include "reports/sel_text.h"

namespace quillox {

namespace {

constexpr size_t kZeilenLaenge = 255;

// The status caption with the date of that status. A digit outside "0" to "4" reads as
// "0", as the entry list shows it.
std::string StatusText(const TSelSatz& satz, const TEinstellungen& e, size_t c) {
    if (satz.Status == "1") return e.StatusText2Liste[c] + "  " + std::string(satz.DatumBestellt);
    if (satz.Status == "2") return e.StatusText3Liste[c] + "  " + std::string(satz.DatumGeliefert);
    if (satz.Status == "3") return e.StatusText4Liste[c] + "  " + std::string(satz.DatumAusgeliefert);
    if (satz.Status == "4") return "Angelegt  " + std::string(satz.DatumAngelegt);
    return e.StatusText1Liste[c] + "  " + std::string(satz.DatumAngelegt);
}

void Zeile(platform::forms::TMemo& memo, const std::string& text) {
    memo.Lines().Add(text.substr(0, kZeilenLaenge));
}

// The note on lines of 255 characters, line breaks as blanks; the last piece also when it is
// empty.
void NotizZeilen(platform::forms::TMemo& memo, std::string_view notizSicht) {
    std::string notiz(notizSicht);
    for (char& ch : notiz) {
        if (ch == '\r' || ch == '\n') ch = ' ';
    }
    for (size_t pos = 0;; pos += kZeilenLaenge) {
        const std::string stueck = notiz.substr(pos, kZeilenLaenge);
        memo.Lines().Add(stueck);
        if (stueck.size() < kZeilenLaenge) return;
    }
}

}  // namespace

void TSelFenst::MemoFuellen() {
    const TSelSatz& satz = U.SelSatz;
    if (CheckBox2->Checked() && !SelGleicherLieferant(ComboBox1->Text(), satz.Lieferant)) return;
    const int status = RadioGroup2->ItemIndex();
    const char ziffer = static_cast<char>('0' + status);
    if (status != 4 && satz.Status != std::string_view(&ziffer, 1)) return;

    U.SelKeineDaten = false;
    const TEinstellungen& e = U.SelEinstellungen;
    const size_t c = size_t(U.SelAktTab);
    const bool bestell = e.BestellListe[c];
    const std::string name(ComboBox2->Items()[U.SelAktTab]);
    const std::string eintrag = satz.Status == "4" ? "Eintrag" : e.EditText1Liste[c];

    platform::forms::TMemo& memo = *SelAus.Memo1;
    memo.BeginUpdate();
    if (bestell) {
        Zeile(memo, e.EditText3Liste[c] + ":  " + std::string(satz.Lieferant) + "         Kategorie: " + name);
    } else {
        Zeile(memo, "Kategorie: " + name);
    }
    Zeile(memo, eintrag + ":  " + std::string(satz.Artikel));
    if (bestell) Zeile(memo, e.EditText2Liste[c] + ":  " + std::string(satz.Menge) + "  /  " + std::string(satz.Kunde));
    Zeile(memo, "Status:  " + StatusText(satz, e, c));
    if (CheckBox1->Checked()) {
        Zeile(memo, "Notiz:");
        NotizZeilen(memo, satz.Notiz);
    }
    Zeile(memo, " ");
    Zeile(memo, " ");
    memo.EndUpdate();
}

}  // namespace quillox
