/*
 * Checks that TEditorApp finds the running application's fixed font, falling back to a default
 * when there is none, and that a help request keeps the help call's result in HelpState.
 */
#include <gtest/gtest.h>

#include "area/area_app.h"
#include "dialogs/editor_app.h"
#include "framework/gui/drawing/font.h"
#include "tests/support/test_support.h"

namespace {

// An application as the program has one: its settings and the editors' needs.
class TestApp : public TAreaApp, public TEditorApp {
 public:
  TFont font{"Courier New", -20};
  // Returns the member itself, so the test can compare FixedFont by address.
  const TFont& GetFixedFont() const override { return font; }
  TWindow* GetEditorParent() const override { return nullptr; }
};

}  // namespace

TEST(EditorApp, EditorsFindTheRunningApplicationsFixedFont) {
  EXPECT_EQ(TEditorApp::FixedFont().GetFaceName(), "Courier New");  // the default
  {
    TestApp app;
    // While app exists, FixedFont answers with its font; when the block ends, Running is null
    // again.
    EXPECT_EQ(&TEditorApp::FixedFont(), &app.font);
  }
  EXPECT_EQ(TEditorApp::Running(), nullptr);
}

TEST(EditorApp, HelpRequestsKeepTheirResultInTheHelpState) {
  arvel::test::ScriptedServices s;
  // helpResult is what the scripted help call returns.
  s.helpResult = 1;
  EXPECT_EQ(TEditorApp::HelpContext(23000), 1);
  EXPECT_EQ(TEditorApp::HelpState, 1);
  ASSERT_EQ(s.Calls().size(), 1u);
  EXPECT_EQ(s.Calls()[0].text, "tallow.hlp");
  EXPECT_EQ(s.Calls()[0].flags, static_cast<unsigned>(HELP_CONTEXT));
  EXPECT_EQ(s.Calls()[0].data, 23000u);
  // A second request with result 0 overwrites the stored state.
  s.helpResult = 0;
  TEditorApp::HelpContext(1);
  EXPECT_EQ(TEditorApp::HelpState, 0);
}
