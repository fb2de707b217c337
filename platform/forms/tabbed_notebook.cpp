/*
 * Holds a stack of pages and shows the one at pageIndex_. Tab choices, arrow keys and Ctrl paging
 * all end in SetPageIndex, which drops invalid indexes, switches the pages' visibility and then
 * reports the selection. Pages are only appended, so once there is one, pageIndex_ stays valid.
 */
#include "platform/forms/tabbed_notebook.h"

namespace platform::forms {

// --- TTabPage ---

TTabPage::TTabPage(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), "TTabPage") {}

void TTabPage::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(TChange::Caption);
}

// --- TTabbedNotebook ---

TTabbedNotebook::TTabbedNotebook(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), "TTabbedNotebook") {}

TTabPage* TTabbedNotebook::AddPage(const std::string& caption, const std::string& hint) {
    std::string name = Name() + ".Page" + std::to_string(pages_.size());
    TTabPage* page = Create<TTabPage>(this, name);
    page->SetCaption(caption);
    page->SetHint(hint);
    page->SetParent(this);
    page->SetAlign(TAlign::Client);
    pages_.push_back(page);
    // Must follow the push_back, since it walks pages_: the first page is shown at index 0, and
    // later ones are hidden until chosen.
    ShowCurrentPage();
    return page;
}

TTabPage* TTabbedNotebook::PageByCaption(const std::string& caption) const {
    for (TTabPage* page : pages_) {
        // With equal captions the earliest page wins.
        if (page->Caption() == caption) return page;
    }
    return nullptr;
}

void TTabbedNotebook::SetPageIndex(int index) {
    if (index < 0 || index >= PageCount() || index == pageIndex_) return;
    pageIndex_ = index;
    ShowCurrentPage();
    Changed(TChange::Selection);
}

bool TTabbedNotebook::TurnPage(TKeyCode code) {
    if (code != (kbCtrl | kbPageDown) && code != (kbCtrl | kbPageUp)) return false;
    // The key counts as handled even without pages, and the return keeps the modulo below from
    // dividing by zero.
    if (PageCount() == 0) return true;
    SetFocus();
    // Going back is a step of one less than the count, so the sum never turns negative: with 4
    // pages, from page 0, (0 + 3) % 4 gives 3.
    int step = code == (kbCtrl | kbPageDown) ? 1 : PageCount() - 1;
    SetPageIndex((pageIndex_ + step) % PageCount());
    return true;
}

void TTabbedNotebook::KeyDefault(TKeyCode code) {
    if (TurnPage(code)) return;
    if (code == kbLeft || code == kbRight) {
        // Does not wrap: SetPageIndex ignores -1 and PageCount().
        SetPageIndex(pageIndex_ + (code == kbRight ? 1 : -1));
        return;
    }
    TControl::KeyDefault(code);
}

void TTabbedNotebook::KeyFromChild(TKeyCode code) {
    // Only the Ctrl keys turn pages from a child; its Left and Right go on to the base class.
    if (TurnPage(code)) return;
    TControl::KeyFromChild(code);
}

void TTabbedNotebook::UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TTabbedNotebook::ShowCurrentPage() {
    for (int i = 0; i < PageCount(); ++i) pages_[size_t(i)]->SetVisible(i == pageIndex_);
}

TRect TTabbedNotebook::PageArea() const {
    return {kMarginX, kMarginBottom, ClientWidth(), ClientHeight()};
}

int TTabbedNotebook::ClientWidth() const { return Width() - 2 * kMarginX; }

int TTabbedNotebook::ClientHeight() const { return Height() - kMarginBottom - kMarginTop; }

}  // namespace platform::forms
