#pragma once
// The settings dialog: a notebook with the categories page, the suppliers page and the
// intervals page, and the "OK" button. The main window shows it modally; every close writes
// the shared settings file from the dialog's lists, the settings tables and the spinners; a
// close whose write failed is reported by the message loop and leaves the dialog open.

#include <string>

#include "generated/settings/setup_components.h"
#include "shared/window.h"

namespace quillox {

struct TSetupUnit;
struct TEinstellungen;
struct TWindowContext;

class TSetup : public TWindow, public TSetupComponents {
public:
    TSetup(TWindowContext& context, TSetupUnit& unit);
    void Publish(platform::forms::TPublished& p) override;

    // Opening and closing (setup.cpp).
    void SetupOeffnen(platform::forms::TObject* sender);
    void SetupClosing(platform::forms::TObject* sender, platform::forms::TCloseAction& action);
    void SetupClose(platform::forms::TObject* sender);
    void TabListFocusier(platform::forms::TObject* sender);
    void LieferListFocusier(platform::forms::TObject* sender);

    // The categories page (setup_categories.cpp).
    void TabListFocus(platform::forms::TObject* sender, int index);
    void BezExit(platform::forms::TObject* sender);
    void TabAendern(platform::forms::TObject* sender);
    void Check1Click(platform::forms::TObject* sender);
    void TabLoeschen(platform::forms::TObject* sender);
    void TabHinzu(platform::forms::TObject* sender);

    // The suppliers page (setup_suppliers.cpp).
    void LieferlistFocus(platform::forms::TObject* sender, int index);
    void LieferAendern(platform::forms::TObject* sender);
    void LieferLoeschen(platform::forms::TObject* sender);
    void LieferHinzu(platform::forms::TObject* sender);

    // Writes the shared settings file from the lists, the tables and the spinners
    // (setup_writer.cpp), with the data files of the categories it adds and drops. False,
    // with nothing written, when a file left at the number of a category it adds is in use
    // elsewhere; the ini class's EIniFile passes on when the file can be neither read, created
    // nor written.
    bool IniSchreib();
    // The writing of the settings file itself (EIniFile when it fails).
    void SettingsWrite(const std::string& fileName);
    // Removes category n's data file under the delete's hold; true when none is left.
    bool RemoveCategoryFile(int n);

private:
    // Edit1 to Edit7: enabled on the entry-field colour, or disabled on light grey.
    void CaptionFieldsActive(bool active);
    // Edit1 to Edit7 show these seven captions.
    void ShowCaptions(const std::string& t1, const std::string& t2, const std::string& t3,
                      const std::string& s1, const std::string& s2, const std::string& s3,
                      const std::string& s4);

    TWindowContext& P;
    TSetupUnit& U;
    TEinstellungen& E;
};

}  // namespace quillox
