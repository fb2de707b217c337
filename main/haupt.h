#pragma once
// The main window: the category tab bar, the entry list with its status pictures, the entry
// editors, the note editor, the menus and the two timers. Its handlers live in one source
// file per subject: start-up (haupt_start.cpp), the settings (haupt_settings.cpp), the
// workstation window settings (haupt_workstation.cpp), writing a record (haupt_records.cpp),
// the entry list and editors (haupt_list.cpp), category switching (haupt_tabs.cpp), the
// record locks of the edit cycle (haupt_locks.cpp), adding an entry and the date stamp
// (haupt_add.cpp), deleting an entry (haupt_delete.cpp), change detection
// (haupt_update.cpp), the order status (haupt_status.cpp), the note panel's splitter
// (haupt_splitter.cpp), copy and move (haupt_copy.cpp), the keyboard and pop-up commands
// (haupt_keys.cpp), the search commands (haupt_search.cpp), the selection window
// (haupt_selection.cpp) and the about window (haupt_info.cpp).

#include <cstdint>
#include <string>

#include "generated/main/haupt_components.h"
#include "shared/datenbank.h"
#include "shared/window.h"

namespace quillox {

class TProgram;
struct THauptUnit;
struct TEinstellungen;

using platform::forms::TObject;

class THaupt : public TWindow, public THauptComponents {
public:
    explicit THaupt(TProgram& program);
    void Publish(platform::forms::TPublished& p) override;

    // --- start-up and shutdown ---
    void HauptCreate(TObject* sender);
    void ProgStart(TObject* sender);
    void Progende(TObject* sender);

    // --- settings ---
    void IniLesen();
    // Whether the shared settings still hold category n as this window shows it.
    bool CategoryHeld(int n);
    void SetupShowing(TObject* sender);
    void RechIniLesen();

    // --- the entry list, the editors and writing a record ---
    void FileUPD();
    void EingabeFocus(TObject* sender, int index);
    void ListAenderung(TObject* sender);
    void Aenderung(TObject* sender);
    void Speichern();

    // --- category switching ---
    void TabChanged(TObject* sender);
    void TabFensterShow(TObject* sender);
    // The category chooser, shown modally with `caption` and preset with the current
    // category; returns TabFenstIndex as the chooser left it (the current category when
    // cancelled).
    int TabFenstWahl(const std::string& caption);

    // --- adding an entry and the note's date stamp ---
    void AddEintrag(TObject* sender);
    void DatZeitSetzen(TObject* sender);

    // --- deleting an entry ---
    void DeletEintrag(TObject* sender);
    void DragOverLoesch(TObject* sender, TObject* source, int x, int y,
                        platform::forms::TDragState state, bool& accept);
    void DragLoesch(TObject* sender, TObject* source, int x, int y);

    // --- change detection ---
    void AutoUPD(TObject* sender);
    void HauptWiederAktiv(TObject* sender);
    void HauptRestore(TObject* sender);
    void EingabeClick(TObject* sender);

    // --- the order status ---
    void StatusAenderung(TObject* sender);
    void PopupStatus(TObject* sender);

    // --- the workstation's window settings and the note panel's splitter ---
    void RechIniSchreiben(TObject* sender);
    void HauptSize(TObject* sender);
    void SizeStart(TObject* sender, int& displacement);
    void SizeEnde(TObject* sender, int& displacement);
    void Memo1Bottom(TObject* sender, platform::forms::TShiftState shift, int x, int y);
    void ListBoxBottom(TObject* sender, platform::forms::TShiftState shift, int x, int y);

    // --- copy and move between categories ---
    void LBCopyMan(TObject* sender);
    void LBMoveMan(TObject* sender);
    void LB1Mousedown(TObject* sender, platform::forms::TMouseButton button,
                      platform::forms::TShiftState shift, int x, int y);
    void List1Dragover(TObject* sender, TObject* source, int x, int y,
                       platform::forms::TDragState state, bool& accept);
    void TablistDragOver(TObject* sender, TObject* source, int x, int y,
                         platform::forms::TDragState state, bool& accept);
    void TabListDragDrop(TObject* sender, TObject* source, int x, int y);

    // --- keyboard, focus and pop-up commands ---
    void ShorKeyScan(TObject* sender, uint32_t& keyCode);
    void Memo1KeyScan(TObject* sender, uint32_t& keyCode);
    void FocusArtikel(TObject* sender);
    void FocusMenge(TObject* sender);
    void FocusKunde(TObject* sender);
    void FocusLierfer(TObject* sender);
    void FocusNotiz(TObject* sender);
    void Memo1Copy(TObject* sender);
    void Memo1Paste(TObject* sender);
    void Memo1Cut(TObject* sender);
    void Memo1Markall(TObject* sender);
    void Popup1Showing(TObject* sender, platform::forms::TMouseButton button,
                       platform::forms::TShiftState shift, int x, int y);
    void Popup2showing(TObject* sender, platform::forms::TMouseButton button,
                       platform::forms::TShiftState shift, int x, int y);

    // --- the search commands, the selection window and the about window ---
    void SuchFenstShow(TObject* sender);
    void WeiterSuche(TObject* sender);
    void SelfenstShow(TObject* sender);
    void InfoShow(TObject* sender);

    // --- record locks and the edit cycle ---
    void Lockon(TObject* sender);
    void Locktest(TObject* sender);
    void ComboChange(TObject* sender);
    void FileWriteZu();
    void TabChangebar(TObject* sender, int newTab, bool& allowChange);
    void FocusEintrag(TObject* sender);

private:
    // Empties the note, the three fields, the supplier box and the four date labels; without
    // an entry they take no keys.
    void EditorenLeeren();
    // The editors take keys only while they show an entry.
    void EnableEditors(bool eintragGezeigt);
    // Fills the entry list from a pass over the data file; false when a read failed on the way.
    bool ListeLaden(TReadPass& lesung, bool bestell, bool behalten);
    // The data file the record edit works on: the current category's, or during an append
    // the target's.
    TDatenbank& EditedFile();
    // The data files' settings check and wait box.
    void SetUpDataFiles();
    void ShowWait(bool wartet);
    // The editor strip and the menu items laid out for an order or a notes category; for the
    // kind the settings give category `tab` (KategorieLayout).
    void KategorieLayout(int tab);
    void BestellLayout(int tab);
    void NotizLayout();
    // Appends the shown entry to category TargetTab; true when the record was written.
    bool LB1Verschieben(TObject* sender);
    // Moves entry `zeile`, shown as `gesehen`, to category TargetTab, whole or not at all.
    void Verschieben(TObject* sender, int zeile, const TSatzInhalt& gesehen);
    // Counts the target's records (creating its missing file).
    void DragZiehlCountCheck();
    // Whether the selected entry is still stored at line `zeile` as `gesehen` shows it; a
    // file changed elsewhere is loaded again first. When not, the list is reloaded, the
    // remembered line selected again and the user told.
    bool EintragWieGesehen(int zeile, const TSatzInhalt& gesehen);
    // The delete's test on entry `index`, shown as `gesehen`: true when the file is held and
    // still holds the entry there; otherwise the user was told.
    bool LoeschTest(int index, const TSatzInhalt& gesehen);
    // The delete of the held entry `index`, and the list as the compacted file holds it; false,
    // with the user told, when the compaction failed.
    // A move's delete leaves its entry as it was when it fails (`unmarkOnFailure`).
    bool RemoveEntry(TObject* sender, int index, bool unmarkOnFailure = false);
    // The refusal of an append whose lock was not obtained; the target's names still in force.
    void AnhangVerweigert(TObject* sender);
    // Copy or move through the category chooser with this caption.
    void KopierenMitAuswahl(TObject* sender, const std::string& caption, bool verschieben);

    TProgram& P;
    THauptUnit& U;
    TEinstellungen& E;
};

}  // namespace quillox
