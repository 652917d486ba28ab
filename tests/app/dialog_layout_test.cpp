// The application's own dialogs rendered for review and checked for controls
// clipped by the dialog's edge, overlapping one another or cutting their
// texts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/about/project_rc_version.h"
#include "app/about/tallow_about_dlg.h"
#include "app/file_format/file_format_dialog.h"
#include "tests/app/running_app.h"
#include "tests/app/version_resource_support.h"
#include "tests/support/layout_check.h"

namespace arvel::test {
namespace {

// AppLayoutCase is declared after this forward declaration, and its open member takes an
// AppDialogLayout&, so the fixture must be known by name before it is defined.
class AppDialogLayout;

// One dialog to check: the name the test is called after, how to open it, the file name its
// screenshot is saved under, and the command id clicked to close it once checked.
struct AppLayoutCase {
  const char* name;
  // Opens the dialog, the user acting as `script` says.
  void (*open)(AppDialogLayout& app, TScriptedDialogs::Script script);
  const char* screenshot;
  int close;
};

// A failure names the case's dialog.
void PrintTo(const AppLayoutCase& c, std::ostream* os) { *os << c.name; }

// Each case runs inside a started application; the scripted dialogs it inherits act as the user
// while a dialog runs.
class AppDialogLayout : public RunningApp, public ::testing::WithParamInterface<AppLayoutCase> {
 public:
  // Runs a dialog of type D made with no parent.
  template <class D>
  void Run(TScriptedDialogs::Script script) {
    // The script is registered before Execute, so it is already waiting when the dialog runs.
    dialogs.Expect(D::kResId, std::move(script));
    D dialog(nullptr);
    dialog.Execute();
  }
  using RunningApp::StartMainWindow;
};

using Script = TScriptedDialogs::Script;

const AppLayoutCase kCases[] = {
    {"About", [](AppDialogLayout& app, Script script) { app.Run<tallowAboutDlg>(std::move(script)); },
     "about_box.png", IDOK},
    {"AboutSpecialBuild",
     [](AppDialogLayout& app, Script script) {
       std::string notice;
       {
         ProjectRCVersion info(nullptr);
         const char* value = nullptr;
         ASSERT_TRUE(info.GetCopyright(value));
         notice = value;
       }
       // 0x0409 and 0x04E4 are the language and code page, and "040904E4" names the same pair as
       // the string table's key; the two must agree.
       ScopedVersionResource special(Resource({{0x0409, 0x04E4}}, {{"040904E4",
                                                                    {{"ProductName", "Arvel"},
                                                                     {"ProductVersion", "1.03"},
                                                                     {"LegalCopyright", notice},
                                                                     {"SpecialBuild", "Special build for review"}}}}));
       app.Run<tallowAboutDlg>(std::move(script));
     },
     "about_box_special_build.png", IDOK},
    {"FileFormat",
     [](AppDialogLayout& app, Script script) {
       // Unlike the about boxes, the File Format dialog is opened with the main window started.
       app.StartMainWindow();
       app.Run<TFileFormatDialog>(std::move(script));
     },
     "file_format_dialog.png", IDCANCEL},
};

TEST_P(AppDialogLayout, IsLaidOutWithNothingClippedOverlappingOrCut) {
  const AppLayoutCase& c = GetParam();
  // The checks run inside the script, while the dialog is shown; clicking c.close then ends
  // Execute.
  c.open(*this, [&](TDialogUser& user) {
    EXPECT_EQ(LayoutProblems(user.Dialog()), "");
    SaveScreenshot(user.Dialog(), c.screenshot);
    user.Click(c.close);
  });
}

// Each instance is named after its case's name field, so a failure reads as, for example,
// AppDialogs/AppDialogLayout.IsLaidOutWithNothingClippedOverlappingOrCut/About.
INSTANTIATE_TEST_SUITE_P(AppDialogs, AppDialogLayout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AppLayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arvel::test
