#pragma once
// The selection window: it picks entries by category, supplier and status from the data files
// and writes them as a report into the report window.

#include <cstdint>
#include <string>

#include "generated/reports/selfenst_components.h"
#include "shared/window.h"

namespace quillox {

class TInfoDial;
class TSelAus;
struct TSelFenstUnit;
struct TWindowContext;

class TSelFenst : public TWindow, public TSelFenstComponents {
public:
    // The wait box and the report window are the ones the selection shows.
    TSelFenst(TWindowContext& context, TSelFenstUnit& unit, TInfoDial& infoDial, TSelAus& selAus);
    void Publish(platform::forms::TPublished& p) override;

    void SelfenstScan(platform::forms::TObject* sender, uint32_t& keyCode);
    void SelectChange(platform::forms::TObject* sender);
    void SelausShow(platform::forms::TObject* sender);
    void SelFensShow(platform::forms::TObject* sender);
    void SelfensterZu(platform::forms::TObject* sender);
    // Reads the shared settings into the window's copy and fills the two boxes.
    void IniLesen();
    // Scans the data files of the chosen categories and hands every record to MemoFuellen.
    void Selektion();
    // Tests the filters on the record being scanned and appends its lines to the report.
    void MemoFuellen();

private:
    // Scans one category's data file; a file that cannot be opened has no records.
    void ScanKategorie(int c);

    TWindowContext& P;
    TSelFenstUnit& U;
    TInfoDial& InfoDial;
    TSelAus& SelAus;
};

}  // namespace quillox
