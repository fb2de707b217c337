#pragma once
// Two workstations on one shared directory: two programs in one process, each with its own
// back end and its own open files, so their record locks conflict like two machines do.
// Workstation A is the fixture's program (on `faults` when the test asks for it), B the second.

#include <memory>
#include <string>

#include "category_files.h"
#include "entry_list_fixture.h"
#include "platform/forms/menu.h"

namespace quillox::testing {

class WorkstationsTest : public EntryListTest {
protected:
    // The second workstation: its own back end, clock, printer and user on the same files.
    void StartB() {
        programB = std::make_unique<TProgram>(TProgramEnvironment{
            backendB, diskB, clock, printerB, dir.string() + "/", {}});
        userB = std::make_unique<platform::headless::ScriptedUser>(
            programB->Application, backendB,
            [](const std::string& what) { ADD_FAILURE() << "workstation B: " << what; });
        ASSERT_TRUE(programB->Start());
    }
    void TearDown() override {
        userB.reset();
        programB.reset();
    }
    THaupt& HauptB() { return *programB->Haupt; }
    THauptUnit& UB() { return programB->HauptUnit; }

    // A menu item of a main window.
    static platform::forms::TMenuItem& Item(THaupt& haupt, const char* name) {
        auto* item = dynamic_cast<platform::forms::TMenuItem*>(haupt.FindComponent(name));
        EXPECT_NE(item, nullptr) << name;
        return *item;
    }
    // F9 on a workstation with this entry text.
    static void Add(platform::headless::ScriptedUser& u, const std::string& text) {
        u.inputNext(text);
        u.press(platform::forms::kbF9);
    }
    // F4 on a workstation, answering the question with Yes.
    static void Delete(platform::headless::ScriptedUser& u) {
        u.answerNext(platform::forms::TMsgResult::Yes);
        u.press(platform::forms::kbF4);
    }
    // The article of record r as the file holds it now, without its trailing blanks.
    std::string Artikel(int r) const {
        const std::string kopf = KopfText(Record(r).substr(0, KopfLaenge));
        std::string artikel = KopfFeld(kopf, FeldArtikel);
        return artikel.substr(0, artikel.find_last_not_of(' ') + 1);
    }
    int Records() const { return static_cast<int>(ReadFile(kData).size() / SatzLaenge); }

    platform::headless::HeadlessBackend backendB;
    platform::files::PosixFileSystem diskB;
    platform::printer::RecordingPrinterDevice printerB;
    std::unique_ptr<TProgram> programB;
    std::unique_ptr<platform::headless::ScriptedUser> userB;
};

}  // namespace quillox::testing
