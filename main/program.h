#pragma once
// The program instance: the application object with the ten windows, the program-wide state
// of every window unit, the class registry of the layouts and the printer object. It is the
// one place that knows every window: it creates them and hands each what it works with. A
// test builds a fresh program in a fresh directory.

#include <memory>
#include <vector>

#include "main/haupt_unit.h"
#include "main/program_environment.h"
#include "platform/forms/application.h"
#include "platform/forms/class_registry.h"
#include "platform/printer/printer.h"
#include "shared/window_context.h"

namespace quillox {

class THaupt;
class TSetup;
class TTabFenst;
class TStartLgo;
class TInfo;
class TInfoDial;
class TDrucksel;
class TSelAus;
class TSelFenst;
class TSuFenst;
struct TSetupUnit;
struct TTabFenstUnit;
struct TSelFenstUnit;
struct TSuFenstUnit;

class TProgram {
    // The units of the other windows. Their headers are included only where they are used,
    // so a change of one rebuilds its own folder and what reads its window results.
    struct TOtherUnits;
    std::unique_ptr<TOtherUnits> otherUnits_;

public:
    explicit TProgram(TProgramEnvironment environment);
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // The program entry: the outermost frame around start and message loop. Returns the
    // exit code.
    int ProgMain();
    // Everything up to the message loop: the windows are created and the main window is
    // shown, which runs the start sequence. False when the program ended during the start.
    bool Start();
    // The message loop until the program ends; the exit code.
    int Run();

    TProgramEnvironment Environment;
    platform::forms::TApplication Application;
    platform::forms::TClassRegistry Registry;
    platform::printer::TPrinter Printer;

    // The program-wide variables of the window units.
    THauptUnit HauptUnit;
    TSetupUnit& SetupUnit;
    TTabFenstUnit& TabFenstUnit;
    TSelFenstUnit& SelFenstUnit;
    TSuFenstUnit& SuFenstUnit;
    // What the windows of the settings dialog and of the reports take from the program.
    TWindowContext Context;

    // The form variables, in the order in which the windows are created.
    TInfoDial* InfoDial = nullptr;
    TDrucksel* Drucksel = nullptr;
    TSetup* Setup = nullptr;
    TStartLgo* StartLgo = nullptr;
    TTabFenst* TabFenst = nullptr;
    TSelAus* SelAus = nullptr;
    TInfo* Info = nullptr;
    TSelFenst* SelFenst = nullptr;
    TSuFenst* SuFenst = nullptr;
    THaupt* Haupt = nullptr;

private:
    void InitUnits();
    void CreateWindows();

    std::vector<std::unique_ptr<platform::forms::TForm>> windows_;
    int exitCode_ = 0;
};

}  // namespace quillox
