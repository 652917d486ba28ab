// The File Format dialog: the mode and the MOBprograms switch it shows and
// sets, the font size buttons and their limits, what OK writes, and the File
// menu texts that name the format.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "app/file_format/file_format_dialog.h"
#include "app/shell/app_commands.h"
#include "area/library/library.h"
#include "framework/core/profile.h"
#include "framework/gui/commands.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/menu.h"
#include "tests/app/running_app.h"

namespace arvel::test {
namespace {

using D = TFileFormatDialog;
using Kind = TScriptedServices::Kind;

// The exact text of the message box that is expected after a new size is saved, answered below
// with the caption "Arvel".
const char* const kRestart = "You must exit and restart Arvel for your font-size changes to go into effect.";

// Each test starts from a running app with scripted dialogs and services; Run returns Execute's
// result, which is the button that ended the dialog.
class FileFormatTest : public RunningApp {
 protected:
  // Runs the dialog with `script`; its result.
  int Run(const TScriptedDialogs::Script& script) {
    dialogs.Expect(D::kResId, script);
    D dialog(nullptr);
    return dialog.Execute();
  }
  // The scripted user hands over the dialog as its base type; this cast is valid only because Run
  // always executes a TFileFormatDialog.
  static D& Dialog(TDialogUser& user) { return static_cast<D&>(user.Dialog()); }
  // The sentinel default tells a key that was never written apart from one that holds any value.
  static std::string Profile(const char* key) { return GetProfileString("ARVEL", key, "(absent)"); }
  // Reads a File menu item's text by command id from the main window's menu.
  std::string MenuText(int id) { return app->GetMainWindow()->GetMenu().GetMenuString(id, MF_BYCOMMAND); }
};

TEST_F(FileFormatTest, TheDialogShowsTheModeAndTheSwitchInEffect) {
  const struct {
    TAreaApp::currMode mode;
    int mobProgs;
  } cases[] = {{TAreaApp::QXMode, 1}, {TAreaApp::MercMode, 0}, {TAreaApp::MercMode, 1}};
  for (const auto& c : cases) {
    app->CurrentMode = c.mode;
    app->fMOBprograms = c.mobProgs;
    Run([&](TDialogUser& user) {
      EXPECT_EQ(user.Dialog().GetCaption(), "File Format");
      EXPECT_EQ(user.IsChecked(D::kMercMode), c.mode == TAreaApp::MercMode);
      EXPECT_EQ(user.IsChecked(D::kQXMode), c.mode == TAreaApp::QXMode);
      EXPECT_EQ(user.IsChecked(D::kMobProgs), c.mobProgs == 1);
      // The sample is eight runs of the digits 0 to 9, eighty characters in all.
      EXPECT_EQ(user.Text(D::kSample),
                "01234567890123456789012345678901234567890123456789012345678901234567890123456789");
      user.Click(IDCANCEL);
    });
  }
}

// Trace: from {0, 0}, Taller and Wider step the height and width down by 1, and Shorter and
// Thinner step them back up. At 0 or at -1 a reducing click only beeps.
TEST_F(FileFormatTest, TheSizeButtonsStepAwayFromTheDefaultAndBeepAtMinusOne) {
  Run([&](TDialogUser& user) {
    D& dialog = Dialog(user);
    auto sizes = [&] { return std::vector<int>{dialog.GetFontWidth(), dialog.GetFontHeight()}; };
    // The sample starts in the fixed font of the size in effect.
    ASSERT_NE(dialog.GetSampleFont(), nullptr);
    EXPECT_EQ(dialog.GetSampleFont()->GetFaceName(), "Courier New");
    EXPECT_EQ(dialog.GetSampleFont()->GetHeight(), 0);
    EXPECT_EQ(dialog.GetSampleFont()->GetAveWidth(), 0);

    // At 0 neither reducing button changes anything; each click beeps, for two beeps.
    user.Click(D::kShorter);
    user.Click(D::kThinner);
    EXPECT_EQ(Beeps(), 2u);
    EXPECT_EQ(sizes(), (std::vector<int>{0, 0}));
    user.Click(D::kTaller);
    EXPECT_EQ(sizes(), (std::vector<int>{0, -1}));
    user.Click(D::kTaller);
    EXPECT_EQ(sizes(), (std::vector<int>{0, -2}));
    user.Click(D::kWider);
    EXPECT_EQ(sizes(), (std::vector<int>{-1, -2}));
    user.Click(D::kWider);
    EXPECT_EQ(sizes(), (std::vector<int>{-2, -2}));
    // The sample follows each change.
    EXPECT_EQ(dialog.GetSampleFont()->GetHeight(), -2);
    EXPECT_EQ(dialog.GetSampleFont()->GetAveWidth(), -2);
    QFont shown = user.Dialog().GetDlgItem(D::kSample)->font();
    // The control's own font must equal one built from the same face and sizes, compared as a
    // whole QFont.
    EXPECT_EQ(shown, MakeFont("Courier New", -2, -2));

    user.Click(D::kShorter);
    EXPECT_EQ(sizes(), (std::vector<int>{-2, -1}));
    user.Click(D::kShorter);
    // The height is already -1 here, so this click only beeps, the third beep in all.
    EXPECT_EQ(sizes(), (std::vector<int>{-2, -1}));
    EXPECT_EQ(Beeps(), 3u);
    user.Click(D::kThinner);
    user.Click(D::kThinner);
    EXPECT_EQ(sizes(), (std::vector<int>{-1, -1}));
    EXPECT_EQ(Beeps(), 4u);
    user.Click(IDCANCEL);
  });
  // Cancel writes nothing.
  EXPECT_EQ(Profile("xFont"), "(absent)");
  EXPECT_EQ(Profile("yFont"), "(absent)");
  // The size in effect is untouched as well.
  EXPECT_EQ(tallowApp::yFont, 0);
}

TEST_F(FileFormatTest, OkWithTheSizesInEffectWritesNoSizeAndSaysNothing) {
  // With -3 in effect, Taller gives -4 and Shorter brings it back to -3, so OK finds nothing new:
  // no profile key and no message box.
  tallowApp::yFont = -3;
  EXPECT_EQ(Run([](TDialogUser& user) {
              user.Click(D::kTaller);
              user.Click(D::kShorter);
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(Profile("xFont"), "(absent)");
  EXPECT_EQ(Profile("yFont"), "(absent)");
  EXPECT_TRUE(services.CallsOf(Kind::MessageBox).empty());
}

TEST_F(FileFormatTest, ANewSizeIsSavedForTheNextStartWithOneMessage) {
  // The box is answered OK in advance; CallsOf later shows that it was asked exactly once.
  services.AnswerBox(IDOK, kRestart, "Arvel");
  // Trace: Taller twice gives a height of -2, Wider a width of -1, Shorter a height of -1, and
  // Taller -2 again, so the profile gets xFont -1 and yFont -2.
  EXPECT_EQ(Run([](TDialogUser& user) {
              user.Click(D::kTaller);
              user.Click(D::kTaller);
              user.Click(D::kWider);
              // -1 is as short as the buttons go: the default size cannot come back.
              user.Click(D::kShorter);
              user.Click(D::kTaller);
              user.Click(IDOK);
            }),
            IDOK);
  auto boxes = services.CallsOf(Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(Profile("xFont"), "-1");
  EXPECT_EQ(Profile("yFont"), "-2");
  // The sizes in effect stay until the program starts again, and the next
  // dialog starts from them.
  EXPECT_EQ(tallowApp::xFont, 0);
  EXPECT_EQ(tallowApp::yFont, 0);
  // The app's fixed font also keeps height 0.
  EXPECT_EQ(app->hFixedFont.GetHeight(), 0);
  Run([](TDialogUser& user) {
    EXPECT_EQ(Dialog(user).GetFontWidth(), 0);
    EXPECT_EQ(Dialog(user).GetFontHeight(), 0);
    user.Click(IDCANCEL);
  });
  // Only reading the profile again brings the saved sizes into effect.
  tallowApp::LoadFontSize();
  EXPECT_EQ(tallowApp::xFont, -1);
  EXPECT_EQ(tallowApp::yFont, -2);
}

TEST_F(FileFormatTest, OkSetsTheSwitchAndTheModeAndSavesAndReloadsTheLibraryEvenForTheSameMode) {
  // Every test starts in QX mode with the switch on, which the Cancel test also relies on.
  ASSERT_EQ(app->CurrentMode, TAreaApp::QXMode);
  // A library change: saved into arvel.ini by the switch, read back from it.
  app->m_Library->AddListItem("weapon-type", "testitem", 77);
  ASSERT_TRUE(app->m_Library->IsDirty());
  Run([](TDialogUser& user) {
    // Clicking the switch turns it off. OK in the unchanged QX mode still saves and reloads the
    // library.
    user.Click(D::kMobProgs);
    user.Click(IDOK);
  });
  EXPECT_EQ(app->CurrentMode, TAreaApp::QXMode);
  EXPECT_EQ(app->fMOBprograms, 0);
  EXPECT_TRUE(FileExists(config.File("arvel.ini")));
  // A library read afresh: unchanged, with the change saved before.
  EXPECT_FALSE(app->m_Library->IsDirty());
  EXPECT_EQ(app->m_Library->IsListItem("weapon-type", "testitem"), 1);

  // Then Merc, with the switch clicked back on: both settings change.
  Run([](TDialogUser& user) {
    user.Click(D::kMercMode);
    user.Click(D::kMobProgs);
    user.Click(IDOK);
  });
  EXPECT_EQ(app->CurrentMode, TAreaApp::MercMode);
  EXPECT_EQ(app->fMOBprograms, 1);
}

TEST_F(FileFormatTest, CancelAfterAnyChangeLeavesEverythingAsItWas) {
  // A change of the library stays unsaved in the same library.
  app->m_Library->AddListItem("weapon-type", "testitem", 77);
  EXPECT_EQ(Run([](TDialogUser& user) {
              user.Click(D::kMercMode);
              user.Click(D::kMobProgs);
              user.Click(D::kTaller);
              user.Click(D::kWider);
              // Escape counts as Cancel, so Execute returns IDCANCEL.
              user.PressEscape();
            }),
            IDCANCEL);
  EXPECT_EQ(app->CurrentMode, TAreaApp::QXMode);
  EXPECT_EQ(app->fMOBprograms, 1);
  EXPECT_TRUE(app->m_Library->IsDirty());
  EXPECT_EQ(app->m_Library->IsListItem("weapon-type", "testitem"), 1);
  EXPECT_EQ(Profile("xFont"), "(absent)");
  // Unlike OK, Cancel writes no arvel.ini.
  EXPECT_FALSE(FileExists(config.File("arvel.ini")));
}

TEST_F(FileFormatTest, HelpAsksForTheDialogsTopic) {
  // The help service is scripted to return 1, and HelpState is expected to end at that value.
  services.helpResult = 1;
  Run([](TDialogUser& user) {
    user.Click(D::kHelp);
    user.Click(IDCANCEL);
  });
  auto helps = services.CallsOf(Kind::Help);
  ASSERT_EQ(helps.size(), 1u);
  EXPECT_EQ(helps[0].text, "tallow.hlp");
  EXPECT_EQ(helps[0].flags, HELP_CONTEXT);
  EXPECT_EQ(helps[0].data, 23011u);
  EXPECT_EQ(tallowApp::HelpState, 1);
}

TEST_F(FileFormatTest, TheFileMenuNamesTheCurrentFormat) {
  StartMainWindow();
  auto expectNames = [&](const std::string& name) {
    EXPECT_EQ(MenuText(CM_FILESAVE), "&Save (" + name + " format)\tCtrl-S");
    EXPECT_EQ(MenuText(CM_FILESAVEAS), "Save &As (" + name + " format)...");
    EXPECT_EQ(MenuText(CM_FILEOPEN), "&Open (" + name + " format)...");
  };
  // From the start.
  expectNames("Gloamreach");
  // File, File Format, OK without a change names the same format again.
  TMenu menu = app->GetMainWindow()->GetMenu();
  // The texts are first overwritten with "renamed", so seeing the format names again shows that OK
  // rewrote them.
  for (int id : std::initializer_list<int>{CM_FILESAVE, CM_FILESAVEAS, CM_FILEOPEN})
    menu.ModifyMenu(id, MF_BYCOMMAND | MF_STRING, id, "renamed");
  dialogs.Expect(D::kResId, [](TDialogUser& user) { user.Click(IDOK); });
  app->GetMainWindow()->SendCommand(CM_FILEFORMAT);
  expectNames("Gloamreach");

  // Cancel leaves the texts; OK on "Merc 2.x" renames all three.
  dialogs.Expect(D::kResId, [](TDialogUser& user) {
    user.Click(D::kMercMode);
    user.Click(IDCANCEL);
  });
  app->GetMainWindow()->SendCommand(CM_FILEFORMAT);
  expectNames("Gloamreach");
  dialogs.Expect(D::kResId, [](TDialogUser& user) {
    user.Click(D::kMercMode);
    user.Click(IDOK);
  });
  app->GetMainWindow()->SendCommand(CM_FILEFORMAT);
  EXPECT_EQ(app->CurrentMode, TAreaApp::MercMode);
  expectNames("Merc 2.x");
  // The items keep their commands and are plain enabled texts.
  for (int id : std::initializer_list<int>{CM_FILESAVE, CM_FILESAVEAS, CM_FILEOPEN}) {
    // After the rewrites each item is still found by its command id and is not grayed.
    ASSERT_NE(menu.FindItem(id, MF_BYCOMMAND), nullptr) << id;
    EXPECT_EQ(menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u) << id;
  }
}

}  // namespace
}  // namespace arvel::test
