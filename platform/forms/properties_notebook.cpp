// The properties of a tabbed notebook. Its pages are made by the Pages property and named
// after the notebook ("TabbedNotebook1.Page0", ...); the controls of a page name it as their
// parent.

#include "platform/forms/properties.h"
#include "platform/forms/tabbed_notebook.h"

namespace platform::forms {

const TPropertyTable& NotebookProperties() {
    static const TPropertyTable table = [] {
        TPropertyTable t(&ControlProperties());
        // A list of {Caption: ..., Hint: ...}, one per page, in page order.
        t.Property<TTabbedNotebook>("Pages", [](TTabbedNotebook& n, const TValue& v) {
            if (n.PageCount() > 0) v.Fail("the pages are given once");
            for (const TValue& page : v.Items()) {
                for (const auto& [key, value] : page.Entries()) {
                    if (key != "Caption" && key != "Hint") value.Fail("unknown page entry '" + key + "'");
                }
                const TValue* hint = page.FindEntry("Hint");
                n.AddPage(page.Entry("Caption").Text(), hint ? hint->Text() : std::string());
            }
        });
        t.Property<TTabbedNotebook>("PageIndex", [](TTabbedNotebook& n, const TValue& v) {
            int index = v.Int();
            if (index < 0 || index >= n.PageCount()) v.Fail("no page " + v.Text());
            n.SetPageIndex(index);
        });
        return t;
    }();
    return table;
}

}  // namespace platform::forms
