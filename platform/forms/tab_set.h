#pragma once
// A tab bar: a row of tabs, one of which is the current one (TabIndex).
//
// Changing the current tab, by the user or by code, goes one way: an index out of range or
// equal to the current one is ignored; otherwise OnChange is asked first (the permission
// arrives true and the handler may refuse); when allowed, the index changes and OnClick runs.
// Removing the tabs keeps TabIndex as it is, so a bar that is refilled stays on its tab.
//
// The tabs are laid out from FirstIndex (the first tab shown when the bar is scrolled): the
// first starts kIndent pixels from the left edge, each is as wide as its caption's text plus
// kTabPadding on either side, and they follow one another without gaps. When not every tab
// fits from FirstIndex, or the bar is scrolled (FirstIndex above 0), two scroll arrows of
// kArrowWidth each take the right end of the bar (Scrollable). A tab fits when it ends at
// least kIndent pixels before the right edge, or before the arrows while they are shown; tabs
// beyond are cut off at the edge, under the arrows.

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

class TTabSet;

// The captions of a tab bar's tabs.
class TTabList {
public:
    explicit TTabList(TTabSet& owner) : owner_(owner) {}
    TTabList(const TTabList&) = delete;
    TTabList& operator=(const TTabList&) = delete;

    void Add(std::string caption);
    void Clear();
    int Count() const { return static_cast<int>(captions_.size()); }
    // The caption of tab `index`; "" for an index out of range.
    const std::string& operator[](int index) const;

private:
    TTabSet& owner_;
    std::vector<std::string> captions_;
};

class TTabSet : public TControl {
public:
    static constexpr int kIndent = 4;
    static constexpr int kTabPadding = 8;
    static constexpr int kArrowWidth = 12;

    TTabSet(TComponent* owner, std::string name);

    bool CanFocus() const override { return true; }

    TTabList& Tabs() { return tabs_; }
    const TTabList& Tabs() const { return tabs_; }

    int TabIndex() const { return tabIndex_; }
    // Makes `index` the current tab, as described above.
    void SetTabIndex(int index);
    int FirstIndex() const { return firstIndex_; }
    // Scrolls the bar; an index below 0 or not below the number of tabs is ignored.
    void SetFirstIndex(int index);

    // --- the layout of the tabs, in the bar's coordinates ---
    // The number of tabs, counted from FirstIndex, that fit completely into the bar (and not
    // under the arrows).
    int VisibleTabCount() const;
    // Whether the scroll arrows are shown.
    bool Scrollable() const;
    // Where tab `index` stands; an empty rectangle when it is not shown.
    TRect TabRect(int index) const;
    // The tab under a point: as an index among the shown tabs (0 is the tab at FirstIndex),
    // or as a tab index; -1 when the point is over no tab.
    int ItemAtPos(int x, int y) const;
    int TabAtPos(int x, int y) const;

    // --- appearance ---
    TColor SelectedColor() const { return selectedColor_; }
    void SetSelectedColor(TColor c);
    TColor UnselectedColor() const { return unselectedColor_; }
    void SetUnselectedColor(TColor c);
    bool DitherBackground() const { return ditherBackground_; }
    void SetDitherBackground(bool on);
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int height);
    // Where the tabs hang from the bar, as the back end draws them.
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);

    // Asked before the current tab changes: (sender, new index, permission).
    TTabChangeEvent OnChange;

    // --- the user ---
    // A click on tab `index`: the same way as SetTabIndex.
    void UserClickTab(int index);
    // Left and Right move to the neighbouring tab (scrolling it into view); the rest as in
    // every control.
    void KeyDefault(TKeyCode code) override;

private:
    friend class TTabList;
    void TabsChanged();
    int TabWidth(int index) const;
    // The number of tabs from FirstIndex that end at `right` or before.
    int TabsEndingBy(int right) const;
    void ScrollIntoView(int index);

    TTabList tabs_{*this};
    int tabIndex_ = 0;
    int firstIndex_ = 0;
    TColor selectedColor_ = clWindow;
    TColor unselectedColor_ = clBtnFace;
    bool ditherBackground_ = true;
    int tabHeight_ = 20;
    int alignment_ = 0;
};

}  // namespace platform::forms
