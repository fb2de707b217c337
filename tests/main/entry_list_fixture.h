#pragma once
// The main window on one category whose data file the test writes: records built from their
// head fields, the program started on them, and the user selecting and editing entries.

#include <string>
#include <vector>

#include "category_files.h"
#include "program_fixture.h"
#include "shared/datensatz.h"

namespace quillox::testing {

// The 1724 bytes of a record with these head fields and this note.
inline std::string RecordBytes(const TSatzPuffer& satz, const std::string& notiz = "") {
    return KopfBytes(satz) + NotizFeld(notiz) + std::string(1, SatzEnde);
}

// An entry with these texts in status `status`, created on 01.12.2026.
inline TSatzPuffer Entry(const std::string& artikel, const std::string& status = "0",
                         const std::string& menge = "", const std::string& kunde = "",
                         const std::string& lieferant = "") {
    return {status, "Res", artikel, menge, kunde, lieferant, "01.12.2026", "", "", ""};
}

class EntryListTest : public ProgramTest {
protected:
    static constexpr const char* kData = "MQQ0.MQT";

    // Starts the program on one category named `name` whose data file holds `bytes`.
    void StartOn(bool bestell, const std::string& bytes, const std::string& name = "Bestellung") {
        WriteFile("MQQLOX.INI", IniText({{name, bestell}}));
        WriteFile(kData, bytes);
        Start();
    }
    void StartOn(bool bestell, const std::vector<TSatzPuffer>& entries) {
        std::string bytes;
        for (const TSatzPuffer& satz : entries) bytes += RecordBytes(satz);
        StartOn(bestell, bytes);
    }

    THauptUnit& U() { return program->HauptUnit; }
    platform::forms::TBitmapListBox& List() { return *Haupt().ListBox1; }

    void Select(int line) { user->click(List(), line); }
    // The user enters an entry field, gives it this text (UTF-8) and leaves it for the list.
    void Change(platform::forms::TCustomEdit& field, const std::string& text) {
        user->focus(field);
        user->run([&] { field.UserSetText(Cp(text)); });
        user->focus(List());
    }

    std::string Record(int r) const {
        return ReadFile(kData).substr(static_cast<std::size_t>(r) * SatzLaenge, SatzLaenge);
    }
    std::string Head(int r) const { return Record(r).substr(0, KopfLaenge); }
};

}  // namespace quillox::testing
