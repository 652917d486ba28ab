// The application settings the area model reads.
#include "area/area_app.h"

#include <gtest/gtest.h>

#include <string>

#include "area/library/library.h"
#include "framework/core/profile.h"
#include "tests/support/test_support.h"

namespace {

// A default-built application is in QXMode with fMOBprograms at 1 and no library. The short-name
// table holds exactly NumModes (two) entries, indexed by the mode enum.
TEST(AreaApp, StartsInTheGloamreachModeWithMobProgramsOn) {
  EXPECT_STREQ(TAreaApp::szModesShort[TAreaApp::MercMode], "Merc2");
  EXPECT_STREQ(TAreaApp::szModesShort[TAreaApp::QXMode], "QX");
  EXPECT_EQ(TAreaApp::NumModes, 2);
  TAreaApp app;
  EXPECT_EQ(app.CurrentMode, TAreaApp::QXMode);
  EXPECT_EQ(app.fMOBprograms, 1);
  EXPECT_EQ(app.m_Library, nullptr);
}

// Running() follows the lifetime of the one live application: null before it is built, its address
// while it exists, and null again once its destructor has run at the end of the block.
TEST(AreaApp, RunningIsTheLiveApplication) {
  EXPECT_EQ(TAreaApp::Running(), nullptr);
  {
    arvel::test::ScopedConfigDir config;
    TAreaApp app(TAreaApp::MercMode);
    EXPECT_EQ(TAreaApp::Running(), &app);
  }
  EXPECT_EQ(TAreaApp::Running(), nullptr);
}

// Building with a mode also builds that mode's library. A freshly built library reports itself
// dirty (1).
TEST(AreaApp, ModeGivesItsLibrary) {
  arvel::test::ScopedConfigDir config;
  TAreaApp app(TAreaApp::MercMode);
  ASSERT_NE(app.m_Library, nullptr);
  EXPECT_STREQ(app.m_Library->m_szMode, "Merc2");
  EXPECT_EQ(app.m_Library->CurrentMode, TAreaApp::MercMode);
  EXPECT_EQ(app.m_Library->IsDirty(), 1);
}

// SetMode saves the outgoing library to arvel.ini before loading the new one. The item added to
// the Merc2 "liquid" list shows up as "mead:16" under key "17" in section "Merc2-liquid".
TEST(AreaApp, SwitchingModesSavesTheOldLibrary) {
  arvel::test::ScopedConfigDir config;
  TAreaApp app(TAreaApp::MercMode);
  app.m_Library->AddListItem("liquid", "mead", 16);
  app.SetMode(TAreaApp::QXMode);
  EXPECT_EQ(app.CurrentMode, TAreaApp::QXMode);
  EXPECT_STREQ(app.m_Library->m_szMode, "QX");
  EXPECT_EQ(arvel::GetPrivateProfileString("Merc2-liquid", "17", "", 64, "arvel.ini"), "mead:16");

  // The same mode again still saves and reads the library afresh.
  app.SetMode(TAreaApp::QXMode);
  // Setting the current mode again rebuilds the library: it comes back clean and still answers
  // type 27 with "portal".
  EXPECT_EQ(app.m_Library->IsDirty(), 0);
  EXPECT_EQ(app.m_Library->GetStringFromType(27), "portal");
  app.SetMode(TAreaApp::MercMode);
  // Returning to Merc2 reads back the item saved on the first switch.
  EXPECT_EQ(app.m_Library->IsListItem("liquid", "mead"), 1);
}

// Mode values outside the enum, above (7) or below (-1), fall back to QXMode and its library.
TEST(AreaApp, ModeOutsideTheTableGivesTheDefaultMode) {
  arvel::test::ScopedConfigDir config;
  TAreaApp app(TAreaApp::MercMode);
  app.SetMode(static_cast<TAreaApp::currMode>(7));
  EXPECT_EQ(app.CurrentMode, TAreaApp::QXMode);
  EXPECT_STREQ(app.m_Library->m_szMode, "QX");
  app.SetMode(static_cast<TAreaApp::currMode>(-1));
  EXPECT_EQ(app.CurrentMode, TAreaApp::QXMode);
}

}  // namespace
