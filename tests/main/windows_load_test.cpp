// The program builds all ten windows from their layouts and starts.

#include "program_fixture.h"

namespace quillox::testing {
namespace {

TEST_F(ProgramTest, AllTenWindowsAreBuilt) {
    TProgram& p = Start();
    EXPECT_NE(p.Haupt, nullptr);
    EXPECT_NE(p.InfoDial, nullptr);
    EXPECT_NE(p.Drucksel, nullptr);
    EXPECT_NE(p.Setup, nullptr);
    EXPECT_NE(p.StartLgo, nullptr);
    EXPECT_NE(p.TabFenst, nullptr);
    EXPECT_NE(p.SelAus, nullptr);
    EXPECT_NE(p.Info, nullptr);
    EXPECT_NE(p.SelFenst, nullptr);
    EXPECT_NE(p.SuFenst, nullptr);
    EXPECT_EQ(p.Application.MainForm(), p.Haupt);
}

}  // namespace
}  // namespace quillox::testing
