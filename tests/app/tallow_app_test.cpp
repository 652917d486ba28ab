// The application object: its settings from the profile at start-up, what it
// writes and saves at shut-down, the help requests of the Help menu and the
// help viewer's end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/shell/app_commands.h"
#include "app/shell/tallow_app.h"
#include "area/library/library.h"
#include "framework/core/profile.h"
#include "framework/gui/application.h"
#include "tests/app/shell_test_support.h"

namespace arvel::test {
namespace {

using Kind = TScriptedServices::Kind;

std::string ProfileValue(const char* key) { return GetProfileString("ARVEL", key, "<absent>"); }

class TallowAppTest : public ShellTest {};

TEST_F(TallowAppTest, AFirstStartTakesTheDefaultsAndItsExitWritesModeAndMobProgs) {
  Start();
  EXPECT_EQ(app->GetName(), "ARVEL");
  EXPECT_EQ(app->CurrentMode, TAreaApp::QXMode);
  EXPECT_EQ(app->fMOBprograms, 1);
  ASSERT_NE(app->m_Library, nullptr);
  EXPECT_STREQ(app->m_Library->m_szMode, "QX");
  EXPECT_EQ(app->hFixedFont.GetFaceName(), "Courier New");
  EXPECT_EQ(app->hFixedFont.GetHeight(), 0);
  EXPECT_EQ(app->hFixedFont.GetAveWidth(), 0);
  EXPECT_EQ(app->hFixedFont.GetWeight(), FW_NORMAL);
  EXPECT_EQ(tallowApp::HelpState, 0);
  EXPECT_EQ(app->Printer, nullptr);
  EXPECT_EQ(app->Printing, 0);
  EXPECT_FALSE(app->InContextHelp());
  // The area model and the editors find it.
  EXPECT_EQ(tallowApp::Running(), app.get());
  EXPECT_EQ(TAreaApp::Running(), app.get());
  EXPECT_EQ(TEditorApp::Running(), app.get());
  EXPECT_EQ(&TEditorApp::FixedFont(), &app->hFixedFont);
  EXPECT_EQ(TEditorApp::EditorParent(), app->GetMainWindow());
  // Nothing is written before the end.
  EXPECT_FALSE(FileExists(config.File("profile.ini")));

  Stop();
  EXPECT_EQ(tallowApp::Running(), nullptr);
  EXPECT_EQ(ReadFile(config.File("profile.ini")), "[ARVEL]\nMode=1\nMOBprogs=1\n");
  EXPECT_EQ(ProfileValue("xFont"), "<absent>");
  // A library built from the defaults counts as changed: it is saved.
  EXPECT_TRUE(FileExists(config.File("arvel.ini")));
}

TEST_F(TallowAppTest, TheModeAndTheSwitchComeFromTheProfileAndGoBackAtEveryExit) {
  struct Case {
    const char* mode;
    const char* mobprogs;
    TAreaApp::currMode expectMode;
    int expectMobProgs;
    const char* library;
  };
  const Case cases[] = {
      {"0", "0", TAreaApp::MercMode, 0, "Merc2"},
      {"1", "1", TAreaApp::QXMode, 1, "QX"},
      // Only two formats exist: any other number is read as the default.
      {"2", "5", TAreaApp::QXMode, 5, "QX"},
      {"-1", "-3", TAreaApp::QXMode, -3, "QX"},
      // A text without digits is the number 0.
      {"Merc", "off", TAreaApp::MercMode, 0, "Merc2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Mode=") + c.mode + " MOBprogs=" + c.mobprogs);
    WriteProfileString("ARVEL", "Mode", c.mode);
    WriteProfileString("ARVEL", "MOBprogs", c.mobprogs);
    Start();
    EXPECT_EQ(app->CurrentMode, c.expectMode);
    EXPECT_EQ(app->fMOBprograms, c.expectMobProgs);
    EXPECT_STREQ(app->m_Library->m_szMode, c.library);
    Stop();
    EXPECT_EQ(ProfileValue("Mode"), std::to_string(c.expectMode));
    EXPECT_EQ(ProfileValue("MOBprogs"), std::to_string(c.expectMobProgs));
  }
  // Changed while running: the exit writes what is in effect then.
  Start();
  app->SetMode(TAreaApp::MercMode);
  app->fMOBprograms = 1;
  Stop();
  EXPECT_EQ(ProfileValue("Mode"), "0");
  EXPECT_EQ(ProfileValue("MOBprogs"), "1");
}

TEST_F(TallowAppTest, TheLibraryIsSavedAtExitOnlyWhenItChanged) {
  Start();
  Stop();
  ASSERT_TRUE(FileExists(config.File("arvel.ini")));

  // Read back from arvel.ini and left alone: nothing is written.
  Start();
  EXPECT_EQ(app->m_Library->IsDirty(), 0);
  std::remove(config.File("arvel.ini").c_str());
  Stop();
  EXPECT_FALSE(FileExists(config.File("arvel.ini")));

  // Changed: saved.
  Start();
  app->m_Library->AddListItem("liquid", "mead", 16);
  Stop();
  EXPECT_EQ(GetPrivateProfileString("QX-liquid", "17", "", 64, "arvel.ini"), "mead:16");
  Start();
  EXPECT_EQ(app->m_Library->IsListItem("liquid", "mead"), 1);
}

TEST_F(TallowAppTest, TheFixedFontTakesItsSizeFromTheProfile) {
  WriteProfileString("ARVEL", "xFont", "-7");
  WriteProfileString("ARVEL", "yFont", "-15");
  Start();
  EXPECT_EQ(tallowApp::xFont, -7);
  EXPECT_EQ(tallowApp::yFont, -15);
  EXPECT_EQ(app->hFixedFont.GetHeight(), -15);
  EXPECT_EQ(app->hFixedFont.GetAveWidth(), -7);
  Stop();
  // The exit leaves the font's keys as they were.
  EXPECT_EQ(ProfileValue("xFont"), "-7");
  EXPECT_EQ(ProfileValue("yFont"), "-15");
  WriteProfileString("ARVEL", "xFont", nullptr);
  WriteProfileString("ARVEL", "yFont", nullptr);
  tallowApp::LoadFontSize();
  EXPECT_EQ(tallowApp::xFont, 0);
  EXPECT_EQ(tallowApp::yFont, 0);
}

TEST_F(TallowAppTest, TheHelpMenuAsksTheHelpViewerAndKeepsItsAnswer) {
  Start();
  struct Case {
    int command;
    unsigned request;
    uint32_t topic;
  };
  const Case cases[] = {{CM_HELPCONTENTS, HELP_CONTENTS, 0},
                        {CM_HELPUSING, HELP_HELPONHELP, 0},
                        {CM_HELPCREDITS, HELP_CONTEXT, 2005},
                        {CM_HELPMERC, HELP_CONTEXT, 2003}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_TRUE(Frame().IsCommandEnabled(c.command));
    services.ClearCalls();
    services.helpResult = 1;
    Choose(c.command);
    ASSERT_EQ(HelpCalls().size(), 1u);
    EXPECT_EQ(HelpCalls()[0].text, "tallow.hlp");
    EXPECT_EQ(HelpCalls()[0].flags, c.request);
    EXPECT_EQ(HelpCalls()[0].data, c.topic);
    EXPECT_EQ(tallowApp::HelpState, 1);
    // A request that fails leaves the state 0, and nothing is shown.
    services.helpResult = 0;
    Choose(c.command);
    EXPECT_EQ(tallowApp::HelpState, 0);
  }
  EXPECT_FALSE(Frame().IsCommandEnabled(CM_HELPENVY));
}

TEST_F(TallowAppTest, ClosingAfterTheHelpViewerStartedClosesIt) {
  Start();
  EXPECT_TRUE(app->CanClose());
  EXPECT_TRUE(HelpCalls().empty());

  services.helpResult = 1;
  Choose(CM_HELPCONTENTS);
  services.ClearCalls();
  EXPECT_TRUE(app->CanClose());
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].text, "tallow.hlp");
  EXPECT_EQ(HelpCalls()[0].flags, unsigned(HELP_QUIT));
}

}  // namespace
}  // namespace arvel::test
