// The reader sets the published fields, binds the events to the handlers by name, and sets
// the properties in file order with every text in code page 850.

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/edit.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/panel.h"
#include "platform/forms/published.h"
#include "reader_fixture.h"

namespace platform::forms {
namespace {

// Loads one small layout into a form that publishes four fields and five handlers, then reads back
// what the reader set. The reader asks the form for its names through Publish, fills the fields
// with the components it creates and connects the events to the handlers. Each handler appends a
// line to a shared log, so comparing the log checks which events fired and in what order. One
// event in the layout names a handler the form does not publish, so each load here must either
// permit that or expect to fail.
class TBoundForm : public TForm, public IPublishing {
public:
    explicit TBoundForm(TApplication& app) : TForm(app, "Test", "TTest") {}

    void Publish(TPublished& p) override {
        // The field is filled under the component's name, so the string must match the layout
        // exactly. A published field without a component of that name fails the load.
        p.Field("Panel1", Panel1);
        p.Field("Edit1", Edit1);
        p.Field("Button1", Button1);
        p.Field("ListBox1", ListBox1);
        p.Handler("FormCreate", this, &TBoundForm::FormCreate);
        p.Handler("ButtonClick", this, &TBoundForm::ButtonClick);
        p.Handler("EditScan", this, &TBoundForm::EditScan);
        p.Handler("ListFocus", this, &TBoundForm::ListFocus);
        // A lambda has no event type of its own, so it is wrapped in TNotifyEvent to give the
        // reader a shape to compare with the event's.
        p.Handler("EditChange", TNotifyEvent([this](TObject*) { log.push_back("change"); }));
    }

    void FormCreate(TObject*) { log.push_back("create"); }
    void ButtonClick(TObject* sender) { log.push_back("click " + Name(sender)); }
    void EditScan(TObject*, uint32_t& key) {
        log.push_back("scan " + std::to_string(key));
        // The key comes by reference, so clearing it here is visible to whoever raised the event;
        // the test checks for the 0 afterwards.
        key = 0;
    }
    void ListFocus(TObject*, int index) { log.push_back("focus " + std::to_string(index)); }

    static std::string Name(TObject* o) { return dynamic_cast<TComponent*>(o)->Name(); }

    // Null until a load fills them. The components belong to the form, so these pointers must not
    // be deleted.
    TPanel* Panel1 = nullptr;
    TEdit* Edit1 = nullptr;
    TExplorerButton* Button1 = nullptr;
    TListBox* ListBox1 = nullptr;
    std::vector<std::string> log;
};

const char* const kLayout = R"(window: Test
class: TTest
properties: {Caption: 'Prüfung', Width: 408, Height: 228, BorderStyle: Dialog}
events: {OnCreate: FormCreate}
components:
  - name: Panel1
    class: TPanel
    parent: Test
    properties: {Left: 0, Bottom: 0, Width: 200, Height: 100, Caption: 'Größe'}
  - name: Edit1
    class: TEdit
    parent: Panel1
    properties: {Left: 50, Bottom: 25, Width: 100, Height: 50, Align: 7, Text: 'äöü'}
    events: {OnChange: EditChange, OnScan: EditScan, OnEnter: NotYetWritten}
  - name: Button1
    class: TExplorerButton
    parent: Test
    properties: {Caption: 'Löschen', Glyph: pictures/ok.png}
    events: {OnClick: ButtonClick}
  - name: ListBox1
    class: TListBox
    parent: Test
    properties: {Items: ['a', 'b'], Left: 220}
    events: {OnItemFocus: ListFocus, OnClick: ButtonClick}
)";

using ReaderBinding = ReaderTest;

TEST_F(ReaderBinding, FieldsPointAtTheComponentsAndEventsReachTheHandlers) {
    TBoundForm form(app);
    TReaderOptions options;
    // Names the one handler that may be missing; the load still reports it in the result as
    // component, event and handler.
    options.unboundHandlers = {"NotYetWritten"};
    TLoadResult result = LoadFormFromText(registry, form, kLayout, "test.yaml", options);

    EXPECT_EQ(result.unbound, std::vector<std::string>{"Edit1.OnEnter=NotYetWritten"});
    ASSERT_NE(form.Edit1, nullptr);
    EXPECT_EQ(form.Edit1, form.FindComponent("Edit1"));
    EXPECT_EQ(form.Edit1->Parent(), form.Panel1);
    EXPECT_EQ(form.Edit1->Owner(), &form);
    EXPECT_TRUE(form.IsLoaded());

    form.Button1->UserClick();
    uint32_t key = kbF9;
    form.Edit1->OnScan(form.Edit1, key);
    form.Edit1->SetText("x");
    form.ListBox1->SetItemIndex(1);
    form.ListBox1->UserSelect(0);
    // "create" comes first because OnCreate fires during the load, while setting Edit1's text
    // there logs no "change". SetItemIndex raises only the focus event, but a selection by the
    // user raises focus and then click.
    EXPECT_EQ(form.log, (std::vector<std::string>{"create", "click Button1", "scan 296", "change",
                                                  "focus 1", "focus 0", "click ListBox1"}));
    EXPECT_EQ(key, 0u);
}

TEST_F(ReaderBinding, HandlersMayStayUnboundOnlyWhenAllowed) {
    TReaderOptions lenient;
    lenient.allowUnboundHandlers = true;
    TBoundForm loose(app);
    // Permission does not silence the report: the missing handler is still counted, and the event
    // itself stays empty.
    EXPECT_EQ(LoadFormFromText(registry, loose, kLayout, "test.yaml", lenient).unbound.size(), 1u);
    EXPECT_FALSE(loose.Edit1->OnEnter);

    TBoundForm strict(app);
    ExpectFailure(strict, kLayout, 14, "Edit1", "unknown handler NotYetWritten for OnEnter");
}

TEST_F(ReaderBinding, TextsArriveInCodePage850) {
    TBoundForm form(app);
    LoadFormFromText(registry, form, kLayout, "test.yaml", {true, {}});
    // Each umlaut becomes a single byte, ü being 0x81. The literal is split because a hex escape
    // takes in every hex digit after it, and the f of "fung" is one; "schen" below needs no split.
    EXPECT_EQ(form.Caption(), "Pr\x81" "fung");
    EXPECT_EQ(form.Panel1->Caption(), "Gr\x94\xE1" "e");
    EXPECT_EQ(form.Button1->Caption(), "L\x94schen");
}

TEST_F(ReaderBinding, PropertiesTakeTheirValuesInFileOrder) {
    TBoundForm form(app);
    LoadFormFromText(registry, form, kLayout, "test.yaml", {true, {}});
    // The scaled edit took its fractions against its parent's design size, 200 x 100.
    form.Panel1->SetBounds(0, 0, 400, 200);
    // 50 of 200 and 25 of 100 are a quarter, 100 of 200 and 50 of 100 a half. In the doubled panel
    // this gives 100, 50, 200, 100. It works because the layout lists Align after the four bounds.
    EXPECT_EQ(form.Edit1->BoundsRect(), (TRect{100, 50, 200, 100}));
    // A property left out keeps the class's default; the picture brings its size along.
    EXPECT_EQ(form.Button1->Width(), TExplorerButton::kDefaultWidth);
    EXPECT_EQ(form.Button1->Glyph(), (TPicture{"pictures/ok.png", 20, 20}));
    EXPECT_EQ(form.ListBox1->Items().Count(), 2);
    EXPECT_EQ(form.ListBox1->Left(), 220);
    EXPECT_EQ(form.BorderStyle(), TBorderStyle::Dialog);
}

}  // namespace
}  // namespace platform::forms
