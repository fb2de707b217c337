#pragma once
// A visual component: it has a parent, a rectangle, an alignment, and the common properties
// and events of every control. Left, Bottom, Width and Height are where the control stands now:
// the layouts give their design values, and the layout engine (layout.cpp) moves aligned
// children whenever their parent's size changes. Back ends only draw what it placed.

#include <string>
#include <vector>

#include "platform/forms/component.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/types.h"

namespace platform::forms {

class TLineChanges;
class TPopupMenu;

// What changed on a control, for the back end that draws it. With Items, the back end hears
// which lines changed and how (line_changes.h).
enum class TChange {
    Bounds, Visibility, State, Appearance, Caption, Text, Items, Selection, ZOrder
};

class TControl : public TComponent {
public:
    TControl(TComponent* owner, std::string name, std::string className);
    ~TControl() override;

    // --- tree ---
    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent);
    const std::vector<TControl*>& Controls() const { return controls_; }

    // --- rectangle (Left and Bottom from the parent's lower-left corner, in pixels) ---
    int Left() const { return bounds_.left; }
    int Bottom() const { return bounds_.bottom; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    void SetLeft(int v);
    void SetBottom(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int bottom, int width, int height);
    const TRect& BoundsRect() const { return bounds_; }

    // Alignment. Setting Scale takes the fractions of the edges relative to the parent's
    // current client size at that moment, Grow the distances to its right and top edges.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    // For docked tool bars: the height (top, bottom) or width (right).
    int Size() const { return size_; }
    void SetSize(int size);

    // The area inside the control in which its children are laid out (origin 0, 0).
    virtual int ClientWidth() const { return bounds_.width; }
    virtual int ClientHeight() const { return bounds_.height; }
    // Lays out the children again (after a size change of this control).
    void Realign();

    // Setting 1 puts the control beneath its siblings, 2 above them; setting the value it has
    // changes nothing.
    int ZOrder() const { return zOrder_; }
    void SetZOrder(int z);

    // --- state ---
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible on the screen: the control and every control and window containing it are
    // shown, and the window is not minimised.
    virtual bool Showing() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // --- appearance ---
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor PenColor() const { return penColor_; }  // the text colour
    void SetPenColor(TColor c);
    // The font in effect: the control's own, else its parent's, else the application font.
    TFont Font() const;
    bool HasOwnFont() const { return hasOwnFont_; }
    void SetFont(const TFont& font);
    int Cursor() const { return cursor_; }
    void SetCursor(int cursor);
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    // --- focus ---
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop) { tabStop_ = stop; }
    // Whether controls of this class take the input focus at all (edits, lists, buttons...).
    virtual bool CanFocus() const { return false; }
    bool Focused() const;
    // Moves the focus here at once: the old control's OnExit runs, then, if the focus is
    // still here, this control's OnEnter. A focus already here is no change. A control that
    // is hidden or disabled (itself or a containing control) does not take the focus.
    void SetFocus();
    // Moves the focus here when the message loop reaches the request.
    void PostFocus();
    // The focus entered this control and its OnEnter ran (`byClick`: a click of the mouse
    // button brought it; otherwise the keyboard or the program did). Classes add their own
    // behaviour; the base does nothing.
    virtual void FocusEntered(bool byClick) { (void)byClick; }

    // --- drag and drop: DragMode 1 starts a drag on mouse button 2 by itself ---
    int DragMode() const { return dragMode_; }
    void SetDragMode(int mode) { dragMode_ = mode; }

    // --- events ---
    TNotifyEvent OnClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnScan;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TNotifyEvent OnSetupShow;  // once, before the window's first showing

    // --- input from the user, delivered by a back end (or the scripted user of the tests) ---
    // The control's own handling of a key that no OnScan consumed. The base class moves the
    // focus with Tab and Shift+Tab and hands any other key to its parent (KeyFromChild);
    // classes add their own keys.
    virtual void KeyDefault(TKeyCode code);
    // A key that a control inside this one left to its containers (Ctrl+PgDn in a field on a
    // notebook's page). The base class hands it on to its own parent.
    virtual void KeyFromChild(TKeyCode code);
    virtual void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void UserMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void UserMouseMove(TShiftState shift, int x, int y);

    // Raises OnClick (for the classes whose click is a plain notification).
    void Click();

protected:
    // Tells the back end that something of the control changed (Items: all of its lines).
    void Changed(TChange what);
    // Tells the back end which of the control's lines changed, and how.
    void LinesChanged(const TLineChanges& lines);
    // Called by the layout engine when the placed size of the control changed.
    virtual void Resized() {}

private:
    friend void LayoutChildren(TControl& parent);
    friend class TForm;
    void RemoveChild(TControl* child);
    void TakeScaleFractions();

    TControl* parent_ = nullptr;
    std::vector<TControl*> controls_;
    // Moves the control to where the layout engine placed it; a new size lays out its children.
    void Place(const TRect& r);

    TRect bounds_;
    TAlign align_ = TAlign::None;
    int size_ = 0;
    // Edge fractions of Align Scale: left, right, bottom, top of the parent's client size.
    double fracLeft_ = 0, fracRight_ = 0, fracBottom_ = 0, fracTop_ = 0;
    // Distances of the right and top edges to the parent's edges, for Align Grow.
    int marginRight_ = 0, marginTop_ = 0;
    int zOrder_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clDefault;
    TColor penColor_ = clDefault;
    TFont font_;
    bool hasOwnFont_ = false;
    int cursor_ = crArrow;
    std::string hint_;
    bool showHint_ = false;
    TPopupMenu* popupMenu_ = nullptr;
    int tabOrder_ = 0;
    bool tabStop_ = true;
    int dragMode_ = 0;
};

}  // namespace platform::forms
