/*
 * Fills a registry with factories that build the Qt peer for a control, keyed by the name of the
 * control's class. A factory gets the control as a plain TControl, casts it to the class it was
 * made for and constructs the peer on the given parent widget. The templates make these factories,
 * and RegisterStandardPeers pairs them with their names.
 */
#include "platform/qt/standard_peers.h"

#include "platform/forms/bit_btn.h"
#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/gradient.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/memo.h"
#include "platform/forms/panel.h"
#include "platform/forms/radio_group.h"
#include "platform/forms/size_border.h"
#include "platform/forms/tab_set.h"
#include "platform/forms/tabbed_notebook.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/up_down.h"
#include "platform/qt/button_peers.h"
#include "platform/qt/choice_peers.h"
#include "platform/qt/combo_box_peer.h"
#include "platform/qt/display_peers.h"
#include "platform/qt/edit_peer.h"
#include "platform/qt/list_box_peer.h"
#include "platform/qt/memo_peer.h"
#include "platform/qt/notebook_peer.h"
#include "platform/qt/peer_registry.h"
#include "platform/qt/size_border_peer.h"
#include "platform/qt/tab_set_peer.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

// The factory of peer P for controls of class C.
template <class P, class C>
PeerFactory PeerOf() {
    // The cast guards the pairing of name and class: a control that is no C gives a null peer
    // instead of a bad reference, while one of a class derived from C passes.
    return [](QtBackend& backend, fk::TControl& control, QWidget* parent) -> std::unique_ptr<Peer> {
        auto* typed = dynamic_cast<C*>(&control);
        if (!typed) return nullptr;
        return std::make_unique<P>(backend, *typed, parent);
    };
}

// ButtonPeer takes one more argument than PeerOf passes, hence a template of its own. The flag is
// captured by value because the factory is called after this function has returned.
template <class C>
PeerFactory ButtonOf(bool flat) {
    return [flat](QtBackend& backend, fk::TControl& control, QWidget* parent) -> std::unique_ptr<Peer> {
        auto* typed = dynamic_cast<C*>(&control);
        if (!typed) return nullptr;
        return std::make_unique<ButtonPeer>(backend, *typed, parent, flat);
    };
}

}  // namespace

// The compiler checks that a peer can be built from its control class, not that the string names
// that class; the two are kept in step by hand.
void RegisterStandardPeers(PeerRegistry& registry) {
    registry.Register("TEdit", PeerOf<EditPeer, fk::TEdit>());
    registry.Register("TMemo", PeerOf<MemoPeer, fk::TMemo>());
    registry.Register("TComboBox", PeerOf<ComboBoxPeer, fk::TComboBox>());
    registry.Register("TListBox", PeerOf<ListBoxPeer, fk::TListBox>());
    // ListBoxPeer serves both list box classes, so a change to it affects both.
    registry.Register("TBitmapListBox", PeerOf<ListBoxPeer, fk::TBitmapListBox>());
    registry.Register("TCheckBox", PeerOf<CheckBoxPeer, fk::TCheckBox>());
    registry.Register("TRadioGroup", PeerOf<RadioGroupPeer, fk::TRadioGroup>());
    registry.Register("TUpDown", PeerOf<UpDownPeer, fk::TUpDown>());
    registry.Register("TLabel", PeerOf<LabelPeer, fk::TLabel>());
    registry.Register("TPanel", PeerOf<PanelPeer, fk::TPanel>());
    registry.Register("TToolbar", PeerOf<ToolbarPeer, fk::TToolbar>());
    registry.Register("TGradient", PeerOf<GradientPeer, fk::TGradient>());
    registry.Register("TImage", PeerOf<ImagePeer, fk::TImage>());
    // TExplorerButton and TBitBtn share ButtonPeer and differ here only in the flat flag.
    registry.Register("TExplorerButton", ButtonOf<fk::TExplorerButton>(true));
    registry.Register("TBitBtn", ButtonOf<fk::TBitBtn>(false));
    registry.Register("TTabSet", PeerOf<TabSetPeer, fk::TTabSet>());
    registry.Register("TTabbedNotebook", PeerOf<NotebookPeer, fk::TTabbedNotebook>());
    registry.Register("TTabPage", PeerOf<TabPagePeer, fk::TTabPage>());
    registry.Register("TSizeBorder", PeerOf<SizeBorderPeer, fk::TSizeBorder>());
}

}  // namespace platform::qt
