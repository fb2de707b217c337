#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "platform/forms/line_changes.h"

namespace platform::forms {

TControl::TControl(TComponent* owner, std::string name, std::string className)
    : TComponent(owner, std::move(name), std::move(className)) {}

// Parents and children hold plain pointers to each other, so both directions are cut here. The
// base destructor frees owned components only after this body, when controls_ is already gone; a
// child among them must find parent_ null by then.
TControl::~TControl() {
    Application().Forget(this);
    for (TControl* child : controls_) child->parent_ = nullptr;
    if (parent_) parent_->RemoveChild(this);
}

// Changes the visual parent only; the owner, which frees the control, stays the same. Bounds are
// kept, and for Scale and Grow they are measured against the new parent.
void TControl::SetParent(TControl* parent) {
    if (parent_ == parent) return;
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (!parent_) return;
    parent_->controls_.push_back(this);
    if (align_ == TAlign::Scale || align_ == TAlign::Grow) TakeScaleFractions();
}

void TControl::RemoveChild(TControl* child) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), child), controls_.end());
}

void TControl::SetLeft(int v) { SetBounds(v, Bottom(), Width(), Height()); }
void TControl::SetBottom(int v) { SetBounds(Left(), v, Width(), Height()); }
void TControl::SetWidth(int v) { SetBounds(Left(), Bottom(), v, Height()); }
void TControl::SetHeight(int v) { SetBounds(Left(), Bottom(), Width(), v); }

void TControl::SetBounds(int left, int bottom, int width, int height) {
    Place({left, bottom, width, height});
    // Measured after Place and before the parent's layout, which would otherwise work from the
    // fractions and margins of the old rectangle.
    if (align_ == TAlign::Scale || align_ == TAlign::Grow) TakeScaleFractions();
    if (parent_ && align_ != TAlign::None) parent_->Realign();
}

// Unlike SetBounds, this neither retakes the fractions nor realigns the parent, so a layout pass
// can place children without starting another pass on the same parent.
void TControl::Place(const TRect& r) {
    if (r == bounds_) return;
    bool resized = r.width != bounds_.width || r.height != bounds_.height;
    bounds_ = r;
    Changed(TChange::Bounds);
    // Children are positioned relative to this control's corner, so a move without a new size
    // leaves them as they are.
    if (!resized) return;
    Realign();
    Resized();
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    if (align_ == TAlign::Scale || align_ == TAlign::Grow) TakeScaleFractions();
    if (parent_) parent_->Realign();
}

// For a client width of 200, edges at 50 and 150 give fractions 0.25 and 0.75 and a right margin
// of 50. Without a parent, or with an empty client area, the earlier values stay, which also
// avoids dividing by zero.
void TControl::TakeScaleFractions() {
    if (!parent_) return;
    double w = parent_->ClientWidth();
    double h = parent_->ClientHeight();
    if (w <= 0 || h <= 0) return;
    fracLeft_ = bounds_.left / w;
    fracRight_ = bounds_.Right() / w;
    fracBottom_ = bounds_.bottom / h;
    fracTop_ = bounds_.Top() / h;
    marginRight_ = parent_->ClientWidth() - bounds_.Right();
    marginTop_ = parent_->ClientHeight() - bounds_.Top();
}

void TControl::SetSize(int size) {
    if (size == size_) return;
    size_ = size;
    if (parent_) parent_->Realign();
}

void TControl::Realign() { LayoutChildren(*this); }

void TControl::SetZOrder(int z) {
    if (z == zOrder_) return;
    zOrder_ = z;
    Changed(TChange::ZOrder);
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed(TChange::Visibility);
    if (parent_ && align_ != TAlign::None) parent_->Realign();
}

// A control at the top of the chain counts as not showing, so the answer can be true only if some
// ancestor's class overrides this.
bool TControl::Showing() const {
    if (!visible_) return false;
    return parent_ ? parent_->Showing() : false;
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed(TChange::State);
}

void TControl::SetColor(TColor c) {
    if (c == color_) return;
    color_ = c;
    Changed(TChange::Appearance);
}

void TControl::SetPenColor(TColor c) {
    if (c == penColor_) return;
    penColor_ = c;
    Changed(TChange::Appearance);
}

// Looked up on each call, not cached, so a font set on a parent reaches the controls without their
// own font at once.
TFont TControl::Font() const {
    if (hasOwnFont_) return font_;
    if (parent_) return parent_->Font();
    return Application().Font();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    hasOwnFont_ = true;
    Changed(TChange::Appearance);
}

void TControl::SetCursor(int cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    Changed(TChange::Appearance);
}

void TControl::SetHint(std::string hint) {
    hint_ = std::move(hint);
    Changed(TChange::Appearance);
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    Changed(TChange::Appearance);
}

void TControl::SetTabOrder(int order) { tabOrder_ = order; }

bool TControl::Focused() const { return Application().Focused() == this; }

void TControl::SetFocus() { Application().SetFocus(this); }

void TControl::PostFocus() { Application().PostFocus(this); }

void TControl::KeyDefault(TKeyCode code) {
    // Shift+Tab may arrive as kbBackTab or as kbTab with kbShift; both go backwards, since only
    // plain kbTab asks for the next control.
    if (code != kbTab && code != kbBackTab && code != (kbTab | kbShift)) {
        if (parent_) parent_->KeyFromChild(code);
        return;
    }
    TForm* form = OwnerForm();
    if (!form) return;
    if (TControl* next = form->FindNextControl(this, code == kbTab)) next->SetFocus();
}

void TControl::KeyFromChild(TKeyCode code) {
    if (parent_) parent_->KeyFromChild(code);
}

void TControl::UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::Left && CanFocus()) Application().SetFocusByClick(this);
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::UserMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::UserMouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::Changed(TChange what) {
    TForm* form = OwnerForm();
    // The form is found through the owners, not the parents. While it is loading, or when there is
    // none, the back end hears nothing.
    if (!form || !form->IsLoaded()) return;
    Application().GetBackend().ControlChanged(*this, what, TLineChanges::Everything());
}

void TControl::LinesChanged(const TLineChanges& lines) {
    TForm* form = OwnerForm();
    if (!form || !form->IsLoaded()) return;
    Application().GetBackend().ControlChanged(*this, TChange::Items, lines);
}

}  // namespace platform::forms
