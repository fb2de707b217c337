#pragma once
// The search window: asks for a term and where to search, and scans the data files of all
// categories, in category order, for the first entry that contains the term. The hit is handed
// back through the window results (reports/su_fenst_unit.h).

#include <cstdint>
#include <string_view>

#include "generated/reports/sufenst_components.h"
#include "platform/files/file_system.h"
#include "platform/nls/upper_finder.h"
#include "shared/datenbank.h"
#include "shared/window.h"

namespace quillox {

struct TSuFenstUnit;
struct TWindowContext;

class TSuFenst : public TWindow, public TSuFenstComponents {
public:
    // The items of RadioGroup1: where the scan looks.
    static constexpr int kGlobal = 0;
    static constexpr int kNurEintrag = 1;
    static constexpr int kNurNotizen = 2;

    TSuFenst(TWindowContext& context, TSuFenstUnit& unit);
    void Publish(platform::forms::TPublished& p) override;

    void Edit1Change(platform::forms::TObject* sender);
    void WeiterSuStart(platform::forms::TObject* sender);
    void Suchen(platform::forms::TObject* sender);
    void SuStart(platform::forms::TObject* sender);
    void IniLesen(platform::forms::TObject* sender);
    void SuchFensScan(platform::forms::TObject* sender, uint32_t& keyCode);
    void SuchFenstShow(platform::forms::TObject* sender);
    void SuFensterZu(platform::forms::TObject* sender);

private:
    // Scans category SuAktTab from the record after SuEintragIndex; true at a hit.
    bool KategorieTreffer(const platform::nls::UpperCaseFinder& begriff);
    // Whether the record just read is a hit in the category being scanned.
    bool SatzTreffer(std::string_view kopf, std::string_view notiz,
                     const platform::nls::UpperCaseFinder& begriff) const;
    // Closes the category file that a scan left open after its hit.
    void SuDateiZu();

    TWindowContext& P;
    TSuFenstUnit& U;
    TReadPass ScanPass;  // the pass over the category file open in the scan
};

}  // namespace quillox
