#include "main/program.h"

#include "main/haupt.h"
#include "main/info.h"
#include "main/startlgo.h"
#include "main/tab_fenst.h"
#include "main/tab_fenst_unit.h"
#include "platform/forms/form_reader.h"
#include "reports/drucksel.h"
#include "reports/info_dial.h"
#include "reports/sel_aus.h"
#include "reports/sel_fenst.h"
#include "reports/sel_fenst_unit.h"
#include "reports/su_fenst.h"
#include "reports/su_fenst_unit.h"
#include "settings/setup.h"
#include "settings/setup_unit.h"

namespace quillox {

using platform::forms::EHalt;
using platform::forms::TForm;

struct TProgram::TOtherUnits {
    TSetupUnit Setup;
    TTabFenstUnit TabFenst;
    TSelFenstUnit SelFenst;
    TSuFenstUnit SuFenst;
};

namespace {

// The unit initialisations, in the order the program runs them: each registers the classes
// its window's layout names. A class registered already is skipped.
void InitUnits(platform::forms::TClassRegistry& r) {
    r.RegisterLibraryClasses({"TImage", "TPanel", "TGradient", "TLabel", "TExplorerButton"});
    r.RegisterForm("TInfo");
    r.RegisterLibraryClasses({"TTabbedNotebook", "TBitBtn", "TListBox", "TLabel", "TCheckBox",
                              "TEdit", "TUpDown", "TMemo", "TImage"});
    r.RegisterForm("TTabFenst");
    r.RegisterLibraryClasses({"TListBox", "TGradient", "TExplorerButton"});
    r.RegisterForm("TDrucksel");
    r.RegisterLibraryClasses({"TComboBox", "TExplorerButton"});
    r.RegisterForm("TSelAus");
    r.RegisterLibraryClasses({"TMemo", "TExplorerButton", "TGradient"});
    r.RegisterForm("TInfoDial");
    r.RegisterLibraryClasses({"TImage", "TLabel"});
    r.RegisterForm("TSelFenst");
    r.RegisterLibraryClasses(
        {"TRadioGroup", "TLabel", "TComboBox", "TCheckBox", "TExplorerButton"});
    r.RegisterForm("TSuFenst");
    r.RegisterLibraryClasses({"TEdit", "TRadioGroup", "TExplorerButton", "TLabel"});
    r.RegisterForm("THaupt");
    r.RegisterLibraryClasses({"TToolbar", "TMainMenu", "TMenuItem", "TImageList", "TEdit",
                              "TLabel", "TTabSet", "TComboBox", "TRadioGroup", "TGradient",
                              "TPanel", "TExplorerButton", "TTimer", "TSizeBorder", "TMemo",
                              "TBitmapListBox", "TPopupMenu"});
}

// Builds a window from its layout, every event bound to the window's handler of that name.
template <class T>
T* Load(std::vector<std::unique_ptr<TForm>>& windows, const platform::forms::TClassRegistry& r,
        std::unique_ptr<T> window, const char* layout) {
    T* raw = window.get();
    windows.push_back(std::move(window));
    platform::forms::LoadForm(r, *raw, layout);
    return raw;
}

}  // namespace

TProgram::TProgram(TProgramEnvironment environment)
    : otherUnits_(std::make_unique<TOtherUnits>()),
      Environment(std::move(environment)),
      Application(Environment.backend),
      Printer(Environment.printer),
      HauptUnit(Environment.files),
      SetupUnit(otherUnits_->Setup),
      TabFenstUnit(otherUnits_->TabFenst),
      SelFenstUnit(otherUnits_->SelFenst),
      SuFenstUnit(otherUnits_->SuFenst),
      Context{Application, Environment.files, Printer, HauptUnit.ProgPfad, HauptUnit.LoadWait} {}

TProgram::~TProgram() {
    // The windows go before the application object they belong to, the last created first.
    while (!windows_.empty()) windows_.pop_back();
}

void TProgram::InitUnits() {
    // The ten windows registered for automatic creation, in the order of their creation.
    for (const char* form : {"TInfoDial", "TDrucksel", "TSetup", "TStartLgo", "TTabFenst",
                             "TSelAus", "TInfo", "TSelFenst", "TSuFenst", "THaupt"}) {
        Registry.RegisterForm(form);
    }
    quillox::InitUnits(Registry);
}

void TProgram::CreateWindows() {
    // The main window is created first, so it becomes the main window; its OnCreate runs.
    Haupt = Load(windows_, Registry, std::make_unique<THaupt>(*this), "haupt.yaml");
    Application.SetMainForm(Haupt);
    // The run step creates the nine others in the order of their registration.
    // Each gets what it works with: the windows of the settings dialog and of the reports the
    // context and their unit, the selection window also the wait box and the report window.
    auto& app = Application;
    InfoDial = Load(windows_, Registry, std::make_unique<TInfoDial>(app), "infodial.yaml");
    Drucksel = Load(windows_, Registry, std::make_unique<TDrucksel>(Context), "drucksel.yaml");
    Setup = Load(windows_, Registry, std::make_unique<TSetup>(Context, SetupUnit), "setup.yaml");
    StartLgo = Load(windows_, Registry, std::make_unique<TStartLgo>(app), "startlgo.yaml");
    TabFenst =
        Load(windows_, Registry, std::make_unique<TTabFenst>(app, TabFenstUnit), "tabfenst.yaml");
    SelAus = Load(windows_, Registry, std::make_unique<TSelAus>(app), "selaus.yaml");
    Info = Load(windows_, Registry, std::make_unique<TInfo>(app), "info.yaml");
    SelFenst = Load(windows_, Registry,
                    std::make_unique<TSelFenst>(Context, SelFenstUnit, *InfoDial, *SelAus),
                    "selfenst.yaml");
    SuFenst =
        Load(windows_, Registry, std::make_unique<TSuFenst>(Context, SuFenstUnit), "sufenst.yaml");
}

bool TProgram::Start() {
    try {
        InitUnits();
        CreateWindows();
        // The first showing of the main window runs the start sequence; what it posted runs
        // before the loop takes input.
        Haupt->Show();
        Application.ProcessMessages();
        return true;
    } catch (const EHalt& halt) {
        exitCode_ = halt.exitCode;
        return false;
    } catch (const std::exception& e) {
        // Reported like a failing handler; the program ends either way.
        try {
            Application.ReportException(e);
        } catch (const EHalt& halt) {
            exitCode_ = halt.exitCode;
        }
        return false;
    }
}

int TProgram::Run() {
    try {
        Application.Run();
    } catch (const EHalt& halt) {
        return halt.exitCode;
    }
    return exitCode_;
}

int TProgram::ProgMain() {
    try {
        if (!Start()) return exitCode_;
        return Run();
    } catch (const std::exception& e) {
        Application.ReportFatal(e.what());
        return 0;
    }
}

}  // namespace quillox
