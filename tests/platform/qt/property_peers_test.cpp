// Every property of every control class reaches the screen when it is set on a shown window:
// the test walks the property tables of the class library, sets each property to a new value
// and compares the window before and after, as Qt has it (the widgets' properties, their
// stacking, the painted picture). A property that changes nothing on the screen is listed
// with the reason why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDebug>
#include <QImage>
#include <QMetaProperty>
#include <QWidget>

#include <map>
#include <string>

#include "platform/forms/bitmap_list_box.h"
#include "platform/forms/class_registry.h"
#include "platform/forms/edit.h"
#include "platform/forms/image_list.h"
#include "platform/forms/layout_file.h"
#include "qt_fixture.h"

namespace platform::qt {
namespace {

namespace fk = platform::forms;

// Properties that the control keeps for the platform's own behaviour: nothing to draw.
const std::map<std::string, std::string> kNotDrawn = {
    {"TabOrder", "the order of the focus"},
    {"TabStop", "the order of the focus"},
    {"DragMode", "what mouse button 2 does"},
    {"PopupMenu", "opened by the program's handlers"},
    {"ParentFont", "a design flag: a font of its own is one given"},
    {"ParentShowHint", "a design flag: a hint is shown when ShowHint says so"},
    {"MaxLength", "a limit of the user's input"},
    {"NumbersOnly", "a limit of the user's input"},
    {"Increment", "what a click on an arrow does"},
    {"Wrap", "what a click on an arrow does"},
    {"ArrowKeys", "what the arrow keys do"},
};

// The samples: each component names a property (TClass.Property for one class only); its last
// property is the new value set on the shown window, those before it are set first.
constexpr const char* kSamples = R"(
window: Samples
class: TForm
components:
  - {name: Left, class: Any, properties: {Left: 7}}
  - {name: Bottom, class: Any, properties: {Bottom: 9}}
  - {name: Width, class: Any, properties: {Width: 61}}
  - {name: Height, class: Any, properties: {Height: 33}}
  - {name: Align, class: Any, properties: {Align: 5}}
  - {name: Size, class: Any, properties: {Align: 1, Size: 40}}
  - {name: ZOrder, class: Any, properties: {ZOrder: 2}}
  - {name: Visible, class: Any, properties: {Visible: false}}
  - {name: Enabled, class: Any, properties: {Enabled: false}}
  - {name: Color, class: Any, properties: {Color: FF0000}}
  - {name: PenColor, class: Any, properties: {PenColor: FF0000}}
  - {name: Font, class: Any, properties: {Font: {Name: 'Courier', Size: 14}}}
  - {name: Cursor, class: Any, properties: {Cursor: -11}}
  - {name: Hint, class: Any, properties: {ShowHint: true, Hint: 'Tipp'}}
  - {name: ShowHint, class: Any, properties: {Hint: 'Tipp', ShowHint: true}}
  - {name: Caption, class: Any, properties: {Caption: 'Text'}}
  - {name: Glyph, class: Any, properties: {Glyph: pictures/ok.png}}
  - {name: Checked, class: Any, properties: {Caption: 'Text', Checked: true}}
  - {name: Items, class: Any, properties: {Items: ['b', 'a']}}
  - {name: ItemIndex, class: Any, properties: {Items: ['b', 'a'], ItemIndex: 1}}
  - {name: Sorted, class: Any, properties: {Items: ['b', 'a'], Sorted: true}}
  - {name: Columns, class: Any, properties: {Items: ['a', 'b', 'c', 'd'], Columns: 2}}
  - {name: ItemHeight, class: Any, properties: {Items: ['a', 'b'], ItemHeight: 30}}
  - {name: Images, class: Any, properties: {Images: ImageList1}}
  - {name: Alignment, class: Any, properties: {Caption: 'Text', Alignment: RightJustify}}
  - {name: TTabSet.Alignment, class: TTabSet, properties: {Tabs: ['A', 'B'], Alignment: 1}}
  - {name: ParentColor, class: Any, properties: {Color: FF0000, ParentColor: true}}
  - {name: BevelInner, class: Any, properties: {BevelInner: 2}}
  - {name: BevelOuter, class: Any, properties: {BevelOuter: 2}}
  - {name: BevelStyle, class: Any, properties: {BevelStyle: 2}}
  - {name: Ctl3d, class: Any, properties: {BevelStyle: 2, Ctl3d: false}}
  - {name: StartColor, class: Any, properties: {StartColor: 00FF00}}
  - {name: EndColor, class: Any, properties: {EndColor: 00FF00}}
  - {name: Direction, class: Any, properties: {Direction: BottomToTop}}
  - {name: Picture, class: Any, properties: {Picture: pictures/ok.png}}
  - {name: AutoSize, class: Any, properties: {Picture: pictures/ok.png, AutoSize: true}}
  - {name: Stretch, class: Any, properties: {Picture: pictures/ok.png, Stretch: true}}
  - {name: Tabs, class: Any, properties: {Tabs: ['A', 'B']}}
  - {name: TabIndex, class: Any, properties: {Tabs: ['A', 'B'], TabIndex: 1}}
  - {name: TabHeight, class: Any, properties: {Tabs: ['A', 'B'], TabHeight: 10}}
  - {name: SelectedColor, class: Any, properties: {Tabs: ['A', 'B'], SelectedColor: 00FF00}}
  - {name: UnselectedColor, class: Any, properties: {Tabs: ['A', 'B'], UnselectedColor: 00FF00}}
  - {name: DitherBackground, class: Any, properties: {Tabs: ['A'], DitherBackground: false}}
  - {name: BorderAlign, class: Any, properties: {BorderAlign: 5}}
  - {name: Pages, class: Any, properties: {Pages: [{Caption: 'Eins'}, {Caption: 'Zwei'}]}}
  - {name: PageIndex, class: Any, properties: {Pages: [{Caption: 'Eins'}, {Caption: 'Zwei'}],
                                              PageIndex: 1}}
  - {name: Text, class: Any, properties: {Text: 'abc'}}
  - {name: ReadOnly, class: Any, properties: {ReadOnly: true}}
  - {name: Lines, class: Any, properties: {Lines: ['a', 'b']}}
  - {name: WordWrap, class: Any, properties: {WordWrap: false}}
  - {name: ScrollBars, class: Any, properties: {ScrollBars: 3}}
  - {name: Style, class: Any, properties: {Style: DropDownList}}
  - {name: DropDownCount, class: Any, properties: {Items: ['a', 'b', 'c', 'd', 'e', 'f'],
                                                  DropDownCount: 3}}
  - {name: Associate, class: Any, properties: {Associate: Sibling}}
  - {name: Min, class: Any, properties: {Associate: Sibling, Min: 5}}
  - {name: Max, class: Any, properties: {Associate: Sibling, Position: 40, Max: 20}}
  - {name: Position, class: Any, properties: {Associate: Sibling, Max: 50, Position: 40}}
)";

using Properties = std::vector<std::pair<std::string, fk::TValue>>;

const fk::TLayoutFile& Samples() {
    static const fk::TLayoutFile samples = fk::ParseLayout(kSamples, "samples");
    return samples;
}

const Properties* SampleOf(const std::string& className, const std::string& property) {
    const Properties* any = nullptr;
    for (const fk::TLayoutPart& part : Samples().components) {
        if (part.name == className + "." + property) return &part.properties;
        if (part.name == property) any = &part.properties;
    }
    return any;
}

// What Qt has of a widget and everything in it: its class, its properties (a combo box's items
// too, which it shows only when it drops down), its children in their stacking order.
void Describe(QObject& object, QString& out) {
    out += object.metaObject()->className();
    out += '{';
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        QMetaProperty property = meta->property(i);
        if (!property.isReadable()) continue;
        QString value;
        QDebug(&value) << property.read(&object);
        out += property.name() + QStringLiteral("=") + value + ';';
    }
    if (auto* box = qobject_cast<QComboBox*>(&object)) {
        for (int i = 0; i < box->count(); ++i) out += box->itemText(i) + ';';
    }
    for (QObject* child : object.children()) {
        if (child->isWidgetType()) Describe(*child, out);
    }
    out += '}';
}

// The window as Qt has it and as it is painted.
QByteArray Fingerprint(QWidget& window) {
    QString description;
    Describe(window, description);
    QByteArray picture;
    QBuffer buffer(&picture);
    buffer.open(QIODevice::WriteOnly);
    window.grab().toImage().save(&buffer, "PNG");
    return description.toUtf8() + picture;
}

// Lets Qt finish what it does later by itself (laying out the parts of a widget at its first
// painting), so that only the property's change remains.
void Settle(QWidget& window) {
    window.grab();
    QApplication::processEvents();
}

class QtPropertyPeerTest : public QtBackendTest {
protected:
    // A control of the class, `height` pixels high, alone in a window of 408 x 328.
    static TControl* ControlIn(fk::TForm& window, const fk::TClassInfo& info, int height) {
        window.SetBounds(0, 0, 408, 328);
        auto* control = dynamic_cast<TControl*>(info.create(&window, "Control1"));
        control->SetParent(&window);
        control->SetBounds(20, 20, 160, height);
        return control;
    }
    // Sets the property on a control of the class in a shown window; true when the window
    // changed on the screen.
    bool Reaches(const fk::TClassInfo& info, const std::string& property,
                 const Properties& sample) {
        fk::TForm window(app, "Window1", "TForm");
        window.SetBounds(0, 0, 408, 328);
        auto* images = Create<fk::TImageList>(&window, "ImageList1");
        images->Add("pictures/ok.png");
        auto* control = dynamic_cast<TControl*>(info.create(&window, "Control1"));
        control->SetParent(&window);
        control->SetBounds(20, 20, 120, 60);
        if (auto* pictures = dynamic_cast<fk::TBitmapListBox*>(control)) {
            pictures->AddWithImage("a", 0);  // a line with the list's first picture
        }
        auto* sibling = Create<fk::TEdit>(&window, "Sibling");  // above the control
        sibling->SetParent(&window);
        sibling->SetBounds(200, 200, 100, 22);
        auto set = [&](const std::pair<std::string, fk::TValue>& entry) {
            const fk::TPropertySetter* setter = info.properties->FindProperty(entry.first);
            ASSERT_NE(setter, nullptr) << info.name << "." << entry.first;
            try {
                (*setter)(*control, entry.second);
            } catch (const fk::EValueError& e) {
                ADD_FAILURE() << info.name << "." << entry.first << ": " << e.message;
            }
        };
        for (size_t i = 0; i + 1 < sample.size(); ++i) set(sample[i]);
        window.Loaded();
        window.Show();
        QWidget& widget = *backend.WidgetOf(window);
        Settle(widget);
        QByteArray before = Fingerprint(widget);
        set(sample.back());
        EXPECT_EQ(sample.back().first, property);
        Settle(widget);
        return Fingerprint(widget) != before;
    }
};

TEST_F(QtPropertyPeerTest, EveryPropertyOfEveryControlReachesTheScreenWhenItIsSet) {
    for (const std::string& className : fk::LibraryClassNames()) {
        const fk::TClassInfo& info = *fk::LibraryClass(className);
        fk::TForm probe(app, "Probe", "TForm");
        if (!dynamic_cast<TControl*>(info.create(&probe, "Probe1"))) continue;  // not drawn
        for (const std::string& property : info.properties->PropertyNames()) {
            if (kNotDrawn.count(property)) continue;
            const Properties* sample = SampleOf(className, property);
            if (!sample) {
                ADD_FAILURE() << className << "." << property << ": no sample and no reason";
                continue;
            }
            EXPECT_TRUE(Reaches(info, property, *sample)) << className << "." << property;
        }
    }
}

// A disabled control is painted as disabled, also with a colour of its own.
TEST_F(QtPropertyPeerTest, DisabledControlLooksDisabled) {
    const char* const classes[] = {"TBitBtn", "TExplorerButton", "TCheckBox", "TComboBox",
                                   "TEdit",   "TMemo",           "TLabel",    "TListBox",
                                   "TRadioGroup", "TTabSet"};
    for (const char* className : classes) {
        for (fk::TColor color : {fk::clDefault, fk::TColor(0xCCCCCC)}) {
            SCOPED_TRACE(std::string(className) + " colour " + std::to_string(color));
            fk::TForm window(app, "Window1", "TForm");
            const fk::TClassInfo& info = *fk::LibraryClass(className);
            TControl* control = ControlIn(window, info, 60);
            control->SetColor(color);
            for (const char* property : {"Caption", "Text", "Items", "Tabs"}) {
                if (const fk::TPropertySetter* set = info.properties->FindProperty(property)) {
                    bool list = std::string(property) == "Items" || std::string(property) == "Tabs";
                    fk::TValue text = fk::TValue::MakeText("Text", 0);
                    (*set)(*control, list ? fk::TValue::MakeList({text}, 0) : text);
                }
            }
            window.Loaded();
            window.Show();
            QWidget& widget = *backend.WidgetOf(*control);
            Settle(widget);
            QImage enabled = widget.grab().toImage();
            control->SetEnabled(false);
            Settle(widget);
            EXPECT_NE(widget.grab().toImage(), enabled);
        }
    }
}

// Every control that takes the focus shows that it has it.
TEST_F(QtPropertyPeerTest, FocusedControlShowsTheFocus) {
    const char* const classes[] = {"TBitBtn", "TExplorerButton", "TCheckBox",   "TComboBox",
                                   "TEdit",   "TListBox",        "TRadioGroup", "TTabSet",
                                   "TTabbedNotebook"};
    for (const char* className : classes) {
        SCOPED_TRACE(className);
        fk::TForm window(app, "Window1", "TForm");
        const fk::TClassInfo& info = *fk::LibraryClass(className);
        TControl* control = ControlIn(window, info, 100);
        for (const std::string property : {"Caption", "Items", "Tabs", "Pages"}) {
            const fk::TPropertySetter* set = info.properties->FindProperty(property);
            if (!set) continue;
            const Properties& sample = *SampleOf(className, property);
            (*set)(*control, sample.back().second);
        }
        window.Loaded();
        window.Show();
        // Shown, the window gave the control the focus; the picture without it first.
        app.SetFocus(&window);
        QWidget& widget = *backend.WidgetOf(*control);
        Settle(widget);
        QImage unfocused = widget.grab().toImage();
        control->SetFocus();
        ASSERT_TRUE(control->Focused());
        Settle(widget);
        EXPECT_NE(widget.grab().toImage(), unfocused);
    }
}

}  // namespace
}  // namespace platform::qt
