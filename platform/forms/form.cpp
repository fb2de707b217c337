/*
 * Carries a window from construction to closing. The constructor registers it hidden with the
 * application, and Loaded lays it out once its components exist. Show and ShowInactive run the
 * one-time setup, then go through Appear, which hands the placed window to the back end. ShowModal
 * adds a nested loop on modal_, which Close clears before hiding.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/layout.h"

namespace platform::forms {

TForm::TForm(TApplication& app, std::string name, std::string className)
    : TControl(static_cast<TComponent*>(nullptr), std::move(name), std::move(className)) {
    BindApplication(app);
    visible_ = false;
    app.AddForm(this);
}

TForm::~TForm() {
    // Both calls run before the base destructor, while the TForm part is still intact.
    Application().GetBackend().FormDestroyed(*this);
    Application().RemoveForm(this);
}

void TForm::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(TChange::Caption);
}

void TForm::SetMinTrackSize(int width, int height) {
    minTrackWidth_ = width;
    minTrackHeight_ = height;
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    Realign();
}

int TForm::ClientWidth() const {
    if (borderStyle_ == TBorderStyle::None) return Width();
    return Width() - 2 * kBorder;
}

// A 300 high frame with a menu leaves 300 - 8 - 20 - 19 = 253; without a border the full height
// counts, menu or not.
int TForm::ClientHeight() const {
    if (borderStyle_ == TBorderStyle::None) return Height();
    return Height() - 2 * kBorder - kTitleHeight - (menu_ ? kMenuHeight : 0);
}

bool TForm::Showing() const { return Visible() && windowState_ != TWindowState::Minimized; }

void TForm::Loaded() {
    // Until this is set, Resized raises no OnResize, so size changes during building stay silent.
    loaded_ = true;
    RealignAll();
    Application().GetBackend().FormLoaded(*this);
    if (OnCreate) OnCreate(this);
}

void TForm::SetupShow() {
    // Set before the handlers run, so one that shows the window does not start the setup again.
    setupDone_ = true;
    if (OnSetupShow) OnSetupShow(this);
    // The controls that want to know of the window's first showing, in creation order.
    std::vector<TControl*> pending{Controls().rbegin(), Controls().rend()};
    // The vector is a stack filled in reverse: A with children A1 and A2, then B, are visited as
    // A, A1, A2, B. It holds plain pointers, so a handler must not delete a control still waiting.
    while (!pending.empty()) {
        TControl* c = pending.back();
        pending.pop_back();
        if (c->OnSetupShow) c->OnSetupShow(c);
        pending.insert(pending.end(), c->Controls().rbegin(), c->Controls().rend());
    }
}

void TForm::Center() {
    if (Align() != TAlign::Center) return;
    TApplication& app = Application();
    Place({(app.ScreenWidth() - Width()) / 2, (app.ScreenHeight() - Height()) / 2, Width(),
           Height()});
}

void TForm::Show() {
    if (!setupDone_) SetupShow();
    if (Visible()) {
        Application().ActivateForm(this);
        return;
    }
    Appear(false);
    Application().ActivateForm(this);
    if (OnShow) OnShow(this);
}

void TForm::ShowInactive() {
    if (!setupDone_) SetupShow();
    if (Visible()) return;
    Appear(true);
    if (OnShow) OnShow(this);
}

void TForm::Appear(bool inactive) {
    Center();
    RealignAll();
    // Set after placing and before FormShown, so the back end meets a visible window in its final
    // position.
    visible_ = true;
    shown_ = true;
    shownInactive_ = inactive;
    Application().GetBackend().FormShown(*this, modal_);
}

void TForm::Hide() {
    if (!Visible()) return;
    visible_ = false;
    Application().GetBackend().FormHidden(*this);
    Application().FormHidden(this);
}

void TForm::ShowModal() {
    if (modal_) return;
    // Set before Show because Appear passes it to the back end.
    modal_ = true;
    // Whatever unwinds the showing (the program halted, a test stuck) ends it as modal.
    try {
        Show();
        Application().RunUntil([this] { return !modal_; });
    } catch (...) {
        modal_ = false;
        throw;
    }
    modal_ = false;
}

void TForm::Close() {
    if (!Visible()) return;
    TCloseAction action = TCloseAction::Hide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::None) return;
    // Cleared only after OnClose has agreed; a refused close leaves the modal loop running.
    modal_ = false;
    Hide();
    if (Application().MainForm() == this) Application().Terminate();
}

void TForm::UserResize(int width, int height) {
    // Left and bottom stay put, so the frame grows upwards and to the right.
    SetBounds(Left(), Bottom(), std::max(width, minTrackWidth_), std::max(height, minTrackHeight_));
}

void TForm::Resized() {
    if (loaded_ && OnResize) OnResize(this);
}

void TForm::SetWindowState(TWindowState state) {
    if (state == windowState_) return;
    TWindowState old = windowState_;
    windowState_ = state;
    Changed(TChange::State);
    if (state == TWindowState::Normal && old != TWindowState::Normal && OnRestore) OnRestore(this);
}

namespace {

// Stops below the form, so a window not yet shown still has reachable controls.
bool Reachable(const TControl* c) {
    for (; c && !dynamic_cast<const TForm*>(c); c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) return false;
    }
    return true;
}

// The controls of the subtree in tab order: siblings by TabOrder (stable), depth first.
void CollectTabOrder(const TControl& parent, std::vector<TControl*>& out) {
    // Sorts a copy, since the parent's own order decides how docked bars stack.
    std::vector<TControl*> kids = parent.Controls();
    std::stable_sort(kids.begin(), kids.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* c : kids) {
        if (c->CanFocus()) out.push_back(c);
        CollectTabOrder(*c, out);
    }
}

}  // namespace

TControl* TForm::FindNextControl(TControl* from, bool forward) const {
    std::vector<TControl*> order;
    CollectTabOrder(*this, order);
    // Keeps `from` even when it is no tab stop, as its place is the starting point.
    std::erase_if(order, [from](TControl* c) {
        return c != from && (!c->TabStop() || !Reachable(c));
    });
    if (order.empty()) return nullptr;
    auto it = std::find(order.begin(), order.end(), from);
    if (it == order.end()) return forward ? order.front() : order.back();
    size_t i = size_t(it - order.begin());
    size_t n = order.size();
    // Adding n keeps the unsigned index from wrapping below zero: with n = 3, backwards from 0
    // gives 2.
    TControl* next = order[forward ? (i + 1) % n : (i + n - 1) % n];
    return next == from ? nullptr : next;
}

void TForm::RealignAll() {
    std::vector<TControl*> pending{this};
    while (!pending.empty()) {
        TControl* c = pending.back();
        pending.pop_back();
        // A parent is laid out before its children, whose own layout depends on the size it gives
        // them.
        LayoutChildren(*c);
        pending.insert(pending.end(), c->Controls().begin(), c->Controls().end());
    }
}

}  // namespace platform::forms
