#pragma once
// A notebook of pages with a row of tabs, one page shown at a time (PageIndex).
//
// The pages are containers that fill the notebook's page area: the notebook less kMarginX on
// the left and right, kMarginBottom below and kMarginTop above (where the tabs are drawn). The
// notebook's client coordinates are those of the page area, so a page stands at 0, 0. Only the
// current page is visible; the controls of the other pages are hidden with their page and so
// take no focus.
//
// The keyboard turns the pages as on the desktop: Ctrl+PgDn and Ctrl+PgUp to the next and the
// previous page (from the last to the first and back), from the notebook or from a control on
// its page, which gives the notebook (its row of tabs) the focus first; Right and Left while
// the notebook has the focus, up to the last and the first page. The notebook takes the focus
// by the keyboard (Tab) only: a click on a tab turns the page and leaves the focus where it is.

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

class TTabPage : public TControl {
public:
    TTabPage(TComponent* owner, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

private:
    std::string caption_;
};

class TTabbedNotebook : public TControl {
public:
    static constexpr int kMarginX = 15;
    static constexpr int kMarginBottom = 15;
    static constexpr int kMarginTop = 70;

    TTabbedNotebook(TComponent* owner, std::string name);

    // Appends a page with its tab caption and hint. The page is owned by the notebook and
    // named after it ("TabbedNotebook1.Page0", ...).
    TTabPage* AddPage(const std::string& caption, const std::string& hint);
    const std::vector<TTabPage*>& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The page with that tab caption; nullptr when there is none.
    TTabPage* PageByCaption(const std::string& caption) const;

    int PageIndex() const { return pageIndex_; }
    // Shows page `index` and hides the others; an index out of range is ignored.
    void SetPageIndex(int index);

    // The page area in the notebook's own rectangle.
    TRect PageArea() const;
    int ClientWidth() const override;
    int ClientHeight() const override;

    // The user chose the tab of page `index`.
    void UserSelectPage(int index) { SetPageIndex(index); }

    bool CanFocus() const override { return true; }
    void KeyDefault(TKeyCode code) override;
    void KeyFromChild(TKeyCode code) override;
    void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void ShowCurrentPage();
    // Ctrl+PgDn (+1) and Ctrl+PgUp (-1): the notebook takes the focus and turns the page.
    bool TurnPage(TKeyCode code);

    std::vector<TTabPage*> pages_;
    int pageIndex_ = 0;
};

}  // namespace platform::forms
