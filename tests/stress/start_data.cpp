/*
 * Builds the fixed starting state of the data directory: a settings file naming the categories,
 * and category 0 filled with the hot entries. The names come from the same lists that the
 * workstations use to find those entries.
 */
#include "start_data.h"

#include <fstream>

#include "run_files.h"
#include "shared/datensatz.h"

namespace quillox::stress {

const std::vector<std::string>& HotArticles() {
    static const std::vector<std::string> articles{"HOT0", "HOT1", "HOT2"};
    return articles;
}

// Needs at least kCategories names, since PrepareData indexes it by category number.
const std::vector<std::string>& StartTabs() {
    static const std::vector<std::string> tabs{"Bestellung", "Lager", "Notizen", "Wegwerf0"};
    return tabs;
}

std::string DataFile(const std::string& dir, int cat) {
    return dir + "/MQQ" + std::to_string(cat) + ".MQT";
}

void PrepareData(const std::string& dir) {
    EmptyDirectory(dir);
    std::string ini = "[TabsSection]\r\nTabAnzahl=" + std::to_string(kCategories) + "\r\n";
    for (int cat = 0; cat < kCategories; ++cat) {
        const std::string k = std::to_string(cat);
        // Category 2, the notes category, gets "TabNr2=Notizen" and "Bestell2=False"; the others
        // get "True".
        ini += "TabNr" + k + "=" + StartTabs()[cat] + "\r\nBestell" + k + "=" +
               (cat == kNotesCategory ? "False" : "True") + "\r\n";
    }
    ini += "[LieferSection]\r\nLieferAnzahl=1\r\nLieferant0=Marrowquist\r\n";
    std::ofstream(dir + "/MQQLOX.INI", std::ios::binary) << ini;

    std::string records;
    for (const std::string& article : HotArticles()) {
        TSatzPuffer satz;
        satz.Status = "0";
        satz.Reserve = "Res";
        satz.Artikel = article;
        satz.Menge = "1";
        satz.DatumAngelegt = "24.12.2026";
        // Records follow each other without a separator of their own, and readers step through the
        // file by the fixed SatzLaenge, so even an empty note must go through NotizFeld.
        records += KopfBytes(satz) + NotizFeld("") + SatzEnde;
    }
    std::ofstream(DataFile(dir, kHotCategory), std::ios::binary) << records;
}

}  // namespace quillox::stress
