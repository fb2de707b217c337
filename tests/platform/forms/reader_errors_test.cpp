// Every way a layout can be wrong ends the load with a message that names the layout file,
// the line, the window and the component.

#include <gtest/gtest.h>

#include "platform/forms/edit.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/published.h"
#include "reader_fixture.h"

namespace platform::forms {
namespace {

// Feeds the reader small faulty layouts and checks where and how each load fails. The form
// publishes one field, Edit1, and two handlers of different shapes, which is enough to provoke the
// binding errors as well as the syntax, class, property and parent errors. Most layouts are rows
// of a table joined to a common head and run in one loop. The tests after it cover unknown events,
// faults of the window itself and a layout name that does not exist. ExpectFailure compares line
// and component exactly, but the detail only as a part of the message.
class TPublishingTest : public TForm, public IPublishing {
public:
    TPublishingTest(TApplication& app) : TForm(app, "Test", "TTest") {}
    void Publish(TPublished& p) override {
        p.Field("Edit1", Edit1);
        p.Handler("Clicked", this, &TPublishingTest::Clicked);
        p.Handler("KeyScan", this, &TPublishingTest::KeyScan);
    }
    // The handlers do nothing because these tests only compare their names and shapes with the
    // events.
    void Clicked(TObject*) {}
    void KeyScan(TObject*, uint32_t&) {}

    TEdit* Edit1 = nullptr;
};

struct Case {
    const char* what;
    const char* components;  // after "components:\n"; line 4 is the first component
    // Counted from the top of the whole text, including the three lines of kHead.
    int line;
    // Empty when the fault belongs to the window or the text as a whole and not to one component.
    const char* component;
    const char* detail;
};

const std::string kHead = "window: Test\nclass: TTest\ncomponents:\n";

const Case kCases[] = {
    {"unknown class", "  - {name: Edit1, class: TEditor, parent: Test}\n", 4, "Edit1",
     "unknown class TEditor"},
    {"unknown property",
     "  - name: Edit1\n    class: TEdit\n    parent: Test\n    properties: {MaxLength: 4, Colour: CCCCCC}\n",
     7, "Edit1", "unknown property Colour of class TEdit"},
    {"wrong type of value",
     "  - name: Edit1\n    class: TEdit\n    parent: Test\n    properties:\n      Width: wide\n", 8,
     "Edit1", "Width: expected an integer, found 'wide'"},
    {"wrong colour", "  - {name: Edit1, class: TEdit, parent: Test, properties: {Color: CCCC}}\n", 4,
     "Edit1", "expected a colour"},
    {"unknown handler",
     "  - name: Edit1\n    class: TEdit\n    parent: Test\n    events:\n      OnChange: Changed\n", 8,
     "Edit1", "unknown handler Changed for OnChange"},
    {"handler of the wrong shape",
     "  - name: Edit1\n    class: TEdit\n    parent: Test\n    events: {OnScan: Clicked}\n", 7,
     "Edit1", "handler Clicked for OnScan: the handler has the shape TNotifyEvent, event OnScan needs TKeyEvent"},
    {"a child before its parent",
     "  - {name: Edit1, class: TEdit, parent: Panel1}\n  - {name: Panel1, class: TPanel, parent: Test}\n",
     4, "Edit1", "the parent Panel1 must be listed before it"},
    {"unknown parent", "  - {name: Edit1, class: TEdit, parent: Panel9}\n", 4, "Edit1",
     "unknown parent Panel9"},
    {"a control without parent", "  - {name: Edit1, class: TEdit}\n", 4, "Edit1", "needs a parent"},
    {"a timer with a parent",
     "  - {name: Edit1, class: TEdit, parent: Test}\n  - {name: Timer1, class: TTimer, parent: Test}\n", 5,
     "Timer1", "has no parent"},
    {"a reference to a missing component",
     "  - {name: Edit1, class: TEdit, parent: Test, properties: {PopupMenu: PopupMenu1}}\n", 4, "Edit1",
     "no component named PopupMenu1"},
    {"a reference of the wrong class",
     "  - {name: Edit1, class: TEdit, parent: Test, properties: {PopupMenu: Edit1}}\n", 4, "Edit1",
     "Edit1 is a TEdit, which does not fit here"},
    {"a character outside code page 850",
     "  - {name: Edit1, class: TEdit, parent: Test, properties: {Text: '5 €'}}\n", 4, "Edit1",
     "outside code page 850"},
    {"a missing picture",
     "  - {name: Edit1, class: TEdit, parent: Test}\n  - {name: Image1, class: TImage, parent: Test, "
     "properties: {Picture: pictures/none.png}}\n",
     5, "Image1", "no picture resource pictures/none.png"},
    {"two components of one name", "  - {name: Edit1, class: TEdit, parent: Test}\n" 
     "  - {name: Edit1, class: TLabel, parent: Test}\n", 5, "Edit1", "a second component named Edit1"},
    {"a published field of another class", "  - {name: Edit1, class: TLabel, parent: Test}\n", 4,
     "Edit1", "class TLabel does not fit the published field Edit1"},
    {"a published field the layout lacks", "  - {name: Edit2, class: TEdit, parent: Test}\n", 1, "",
     "the form class publishes Edit1, the layout has no such component"},
    {"broken syntax", "  - {name: Edit1, class: TEdit, parent: Test\n", 5, "", ""},
    {"a property given twice",
     "  - {name: Edit1, class: TEdit, parent: Test, properties: {Left: 1, Left: 2}}\n", 4, "Edit1",
     "property Left given twice"},
};

using ReaderErrors = ReaderTest;

TEST_F(ReaderErrors, EachFaultNamesWindowComponentAndLine) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new form for each case, because a failed load may already have created components, and
        // their names would clash with those of the next layout.
        TPublishingTest form(app);
        ExpectFailure(form, kHead + c.components, c.line, c.component, c.detail);
    }
}

TEST_F(ReaderErrors, AnUnknownEventFailsEvenWhenHandlersMayStayUnbound) {
    TPublishingTest form(app);
    TReaderOptions lenient;
    // The permission covers handlers that are missing, not events the class does not have. Clicked
    // is published, so the event name is the only fault in this layout.
    lenient.allowUnboundHandlers = true;
    ExpectFailure(form, kHead + "  - name: Edit1\n    class: TEdit\n    parent: Test\n"
                                "    events: {OnItemFocus: Clicked}\n",
                  7, "Edit1", "unknown event OnItemFocus of class TEdit", lenient);
}

TEST_F(ReaderErrors, TheWindowMustBeTheForm) {
    // One form can serve all four loads: none of these layouts lists a component, so a failed load
    // leaves none behind.
    TPublishingTest form(app);
    ExpectFailure(form, "window: Haupt\nclass: TTest\n", 1, "",
                  "the layout is for window Haupt, the form is Test");
    ExpectFailure(form, "window: Test\nclass: TForm\n", 1, "", "the layout names class TForm");
    // Visible is refused for a window even with a valid value, since loading must leave it hidden
    // until the program calls Show.
    ExpectFailure(form, "window: Test\nclass: TTest\nproperties: {Visible: true}\n", 3, "",
                  "a window is shown by the program");
    // Shapes are compared for the window's own events too: Clicked is a TNotifyEvent.
    ExpectFailure(form, "window: Test\nclass: TTest\nevents: {OnClose: Clicked}\n", 3, "",
                  "needs TCloseEvent");
}

TEST_F(ReaderErrors, AnEmbeddedLayoutThatDoesNotExistFails) {
    // A plain form publishes nothing, so the name that cannot be found is the only thing wrong.
    TForm form(app, "Test", "TTest");
    EXPECT_THROW(LoadForm(registry, form, "nothing.yaml"), EFormReader);
}

}  // namespace
}  // namespace platform::forms
