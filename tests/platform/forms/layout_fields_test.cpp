// The layout step: the header of a window's component fields, written from its layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/class_registry.h"
#include "platform/forms/layout_fields.h"

namespace platform::forms {
namespace {

// Parses the layout and generates the header in one step, so errors from either come out of this
// call. The namespace and the path given in braces are what the expected pieces look for in the
// header's text.
std::string Header(const std::string& layoutText) {
    return ComponentFieldsHeader(ParseLayout(layoutText, "test.yaml"),
                                 {"quillox", "resources/test.yaml"});
}

// The classes appear in an order other than that of their headers, so the sorting shows. TMainMenu
// and TMenuItem share menu.h: six components need only five class headers, and published.h makes
// the sixth include.
const char* const kLayout = R"(window: Probe
class: TProbe
components:
  - {name: Panel1, class: TPanel, parent: Probe}
  - {name: Edit1, class: TEdit, parent: Panel1, events: {OnChange: EditChanged}}
  - {name: MainMenu1, class: TMainMenu}
  - {name: MenuItem1, class: TMenuItem, parent: MainMenu1}
  - {name: Notebook, class: TTabbedNotebook, parent: Probe, properties: {Pages: ['A', 'B']}}
  - {name: Label1, class: TLabel, parent: Notebook.Page1}
)";

// A class name listed without a header fails here under its own name, and the loop goes on to
// report the others too.
TEST(LayoutFields, EveryClassOfTheClassLibraryHasItsHeader) {
    for (const std::string& name : LibraryClassNames()) {
        EXPECT_NE(ClassHeader(name), nullptr) << name;
    }
}

// `text` is searched for literally, and `what` only names the piece in a failure message. A piece
// of several lines matches only as one unbroken run, so an extra include or field in its middle
// fails it.
struct Expected {
    const char* what;
    const char* text;
};

// Each piece stands in the header, in this order.
const Expected kPieces[] = {
    {"the layout it comes from", "from resources/test.yaml"},
    {"each header once, sorted",
     "#include \"platform/forms/edit.h\"\n"
     "#include \"platform/forms/label.h\"\n"
     "#include \"platform/forms/menu.h\"\n"
     "#include \"platform/forms/panel.h\"\n"
     "#include \"platform/forms/published.h\"\n"
     "#include \"platform/forms/tabbed_notebook.h\"\n"},
    {"the namespace", "namespace quillox {"},
    {"the struct named after the window", "struct TProbeComponents {"},
    {"every component in file order, of its class, also those without a parent and those on a "
     "notebook's page",
     "    platform::forms::TPanel* Panel1 = nullptr;\n"
     "    platform::forms::TEdit* Edit1 = nullptr;\n"
     "    platform::forms::TMainMenu* MainMenu1 = nullptr;\n"
     "    platform::forms::TMenuItem* MenuItem1 = nullptr;\n"
     "    platform::forms::TTabbedNotebook* Notebook = nullptr;\n"
     "    platform::forms::TLabel* Label1 = nullptr;\n"},
    {"each published under its name",
     "        p.Field(\"Panel1\", Panel1);\n"
     "        p.Field(\"Edit1\", Edit1);\n"
     "        p.Field(\"MainMenu1\", MainMenu1);\n"
     "        p.Field(\"MenuItem1\", MenuItem1);\n"
     "        p.Field(\"Notebook\", Notebook);\n"
     "        p.Field(\"Label1\", Label1);\n"},
    {"the namespace's end", "}  // namespace quillox\n"},
};

TEST(LayoutFields, TheHeaderDeclaresAndPublishesEveryComponent) {
    const std::string header = Header(kLayout);
    std::size_t from = 0;
    for (const Expected& piece : kPieces) {
        // The search starts where the previous piece was found, so a piece that stands too early
        // in the header counts as missing.
        const std::size_t at = header.find(piece.text, from);
        EXPECT_NE(at, std::string::npos) << piece.what << "\n" << header;
        // After a miss the position stays where it was; taking over npos would make every later
        // piece fail as well.
        if (at != std::string::npos) from = at;
    }
}

TEST(LayoutFields, AWindowWithoutComponentsPublishesNone) {
    const std::string header = Header("window: Probe\nclass: TProbe\n");
    // The struct and its PublishComponents exist even without components, so code that calls it
    // needs no special case. The match runs from the opening brace to the closing one, which
    // leaves no room for a field.
    EXPECT_NE(header.find("struct TProbeComponents {\n"
                          "    void PublishComponents(platform::forms::TPublished&) {}\n"
                          "};"),
              std::string::npos)
        << header;
}

TEST(LayoutFields, AClassTheClassLibraryDoesNotHaveStopsTheStepAtItsLine) {
    try {
        // The result is dropped because only the exception matters. Panel1 has a known class, so
        // the error must come from the entry after it.
        Header(
            "window: Probe\nclass: TProbe\ncomponents:\n"
            "  - {name: Panel1, class: TPanel, parent: Probe}\n"
            "  - {name: Gauge1, class: TGauge, parent: Panel1}\n");
        FAIL() << "no error";
    } catch (const EFormReader& e) {
        // Lines count from 1: window, class and components take the first three, Panel1 the fourth
        // and Gauge1 the fifth.
        EXPECT_EQ(e.Line(), 5);
        EXPECT_EQ(e.Component(), "Gauge1");
        EXPECT_EQ(e.Detail(), "unknown class TGauge");
    }
}

}  // namespace
}  // namespace platform::forms
