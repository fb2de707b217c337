/*
 * Binds the main window to the program's shared state and makes its event handlers known by name.
 * The constructor only stores references; Publish then hands over the components and pairs each
 * handler's name with its method on this window. What the handlers do is defined apart from this
 * registration, so a new handler needs an entry here as well as its declaration and body.
 */
#include "main/haupt.h"

#include "main/program.h"
#include "settings/setup_unit.h"

namespace quillox {

// P, U and E are references into the program object, not copies: a change made through U or E is
// seen by all who use the program's state, and the program must outlive the window.
THaupt::THaupt(TProgram& program)
    : TWindow(program.Application, "Haupt", "THaupt"),
      P(program),
      U(program.HauptUnit),
      E(program.SetupUnit.Einstellungen) {}

// The compiler checks the method but not the text beside it, so a misspelt name still builds. Each
// text equals its method's name letter for letter, odd spellings and capitals included; rename
// both together. Public methods that take no sender, such as FileUPD and Speichern, are called
// directly and are not listed.
void THaupt::Publish(platform::forms::TPublished& p) {
    PublishComponents(p);
    p.Handler("HauptCreate", this, &THaupt::HauptCreate);
    p.Handler("ProgStart", this, &THaupt::ProgStart);
    p.Handler("Progende", this, &THaupt::Progende);
    p.Handler("SetupShowing", this, &THaupt::SetupShowing);
    // Takes an index besides the sender; the handlers listed here differ in their parameters.
    p.Handler("EingabeFocus", this, &THaupt::EingabeFocus);
    p.Handler("ListAenderung", this, &THaupt::ListAenderung);
    p.Handler("Aenderung", this, &THaupt::Aenderung);
    p.Handler("TabChanged", this, &THaupt::TabChanged);
    p.Handler("TabFensterShow", this, &THaupt::TabFensterShow);
    p.Handler("Lockon", this, &THaupt::Lockon);
    p.Handler("Locktest", this, &THaupt::Locktest);
    p.Handler("ComboChange", this, &THaupt::ComboChange);
    // Answers through its allowChange reference, as the drag-over handlers do through accept.
    p.Handler("TabChangebar", this, &THaupt::TabChangebar);
    p.Handler("FocusEintrag", this, &THaupt::FocusEintrag);
    // This handler and DatZeitSetzen ignore their sender.
    p.Handler("AddEintrag", this, &THaupt::AddEintrag);
    p.Handler("DatZeitSetzen", this, &THaupt::DatZeitSetzen);
    p.Handler("DeletEintrag", this, &THaupt::DeletEintrag);
    p.Handler("DragOverLoesch", this, &THaupt::DragOverLoesch);
    p.Handler("DragLoesch", this, &THaupt::DragLoesch);
    p.Handler("AutoUPD", this, &THaupt::AutoUPD);
    p.Handler("HauptWiederAktiv", this, &THaupt::HauptWiederAktiv);
    p.Handler("HauptRestore", this, &THaupt::HauptRestore);
    p.Handler("EingabeClick", this, &THaupt::EingabeClick);
    p.Handler("StatusAenderung", this, &THaupt::StatusAenderung);
    p.Handler("PopupStatus", this, &THaupt::PopupStatus);
    p.Handler("RechIniSchreiben", this, &THaupt::RechIniSchreiben);
    p.Handler("HauptSize", this, &THaupt::HauptSize);
    p.Handler("SizeStart", this, &THaupt::SizeStart);
    p.Handler("SizeEnde", this, &THaupt::SizeEnde);
    p.Handler("Memo1Bottom", this, &THaupt::Memo1Bottom);
    p.Handler("ListBoxBottom", this, &THaupt::ListBoxBottom);
    p.Handler("LBCopyMan", this, &THaupt::LBCopyMan);
    p.Handler("LBMoveMan", this, &THaupt::LBMoveMan);
    p.Handler("LB1Mousedown", this, &THaupt::LB1Mousedown);
    p.Handler("List1Dragover", this, &THaupt::List1Dragover);
    p.Handler("TablistDragOver", this, &THaupt::TablistDragOver);
    p.Handler("TabListDragDrop", this, &THaupt::TabListDragDrop);
    p.Handler("ShorKeyScan", this, &THaupt::ShorKeyScan);
    p.Handler("Memo1KeyScan", this, &THaupt::Memo1KeyScan);
    p.Handler("FocusArtikel", this, &THaupt::FocusArtikel);
    p.Handler("FocusMenge", this, &THaupt::FocusMenge);
    p.Handler("FocusKunde", this, &THaupt::FocusKunde);
    p.Handler("FocusLierfer", this, &THaupt::FocusLierfer);
    p.Handler("FocusNotiz", this, &THaupt::FocusNotiz);
    p.Handler("Memo1Copy", this, &THaupt::Memo1Copy);
    p.Handler("Memo1Paste", this, &THaupt::Memo1Paste);
    p.Handler("Memo1Cut", this, &THaupt::Memo1Cut);
    p.Handler("Memo1Markall", this, &THaupt::Memo1Markall);
    p.Handler("Popup1Showing", this, &THaupt::Popup1Showing);
    p.Handler("Popup2showing", this, &THaupt::Popup2showing);
    // The search benchmark calls this one directly with a null sender, so its body cannot count on
    // having one.
    p.Handler("SuchFenstShow", this, &THaupt::SuchFenstShow);
    p.Handler("WeiterSuche", this, &THaupt::WeiterSuche);
    p.Handler("SelfenstShow", this, &THaupt::SelfenstShow);
    p.Handler("InfoShow", this, &THaupt::InfoShow);
}

}  // namespace quillox
