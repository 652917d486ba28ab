// The About box: its lines come from the program's version resource, read
// through the translation the resource names first.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstring>
#include <string>

#include "app/about/project_rc_version.h"
#include "app/about/tallow_about_dlg.h"
#include "app/about/version_info.h"
#include "app/shell/app_commands.h"
#include "framework/gui/icon.h"
#include "tests/app/running_app.h"
#include "tests/app/version_resource_support.h"
#include "tests/support/layout_check.h"

namespace arvel::test {
namespace {

using A = tallowAboutDlg;

// The box's four lines as the user reads them.
struct Lines {
  std::string name, version, copyright, special;
  // The defaulted comparison lets EXPECT_EQ compare whole boxes, and the operator<< below prints
  // both sides when they differ.
  friend bool operator==(const Lines&, const Lines&) = default;
};

std::ostream& operator<<(std::ostream& os, const Lines& l) {
  return os << "{" << l.name << " | " << l.version << " | " << l.copyright << " | " << l.special << "}";
}

// Returns the text itself when some QLabel of the dialog shows exactly that text, and "(missing)"
// otherwise. A lost label therefore fails the comparison visibly instead of matching an empty
// line.
std::string StaticText(TDialogUser& user, const char* text) {
  for (QWidget* w : user.Dialog().GetItems())
    if (auto* label = dynamic_cast<QLabel*>(w); label && label->text() == text) return text;
  return "(missing)";
}

class AboutTest : public RunningApp {
 protected:
  Lines Show() {
    Lines lines;
    // The handler is registered before Execute because Execute does not return until the box
    // closes. It is the handler's OK click that closes the box, which is why Execute must return
    // IDOK.
    dialogs.Expect(A::kResId, [&](TDialogUser& user) {
      EXPECT_EQ(user.Dialog().GetCaption(), "About ARVEL");
      lines = {StaticText(user, "ARVEL"), user.Text(A::kVersion), user.Text(A::kCopyright),
               user.Text(A::kSpecialBuild)};
      user.Click(IDOK);
    });
    A box(nullptr);
    EXPECT_EQ(box.Execute(), IDOK);
    return lines;
  }
};

TEST_F(AboutTest, TheProgramsBoxShowsItsNameVersionAndNoticeAndNoSpecialBuild) {
  std::string notice;
  {
    ProjectRCVersion info(nullptr);
    const char* value = nullptr;
    ASSERT_TRUE(info.GetCopyright(value));
    notice = value;
  }
  // Rules out a match of two empty strings: the expected notice has to come from the resource.
  EXPECT_FALSE(notice.empty());
  // The version line joins the product name and version with "Version", so "Arvel" and "1.03" give
  // "Arvel Version 1.03". The name line reads "ARVEL" whatever ProductName holds.
  EXPECT_EQ(Show(), (Lines{"ARVEL", "Arvel Version 1.03", notice, ""}));
}

TEST_F(AboutTest, HelpAboutOpensTheBoxOnTheMainWindow) {
  StartMainWindow();
  dialogs.Expect(A::kResId, [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetParent(), app->GetMainWindow());
    EXPECT_EQ(user.Text(A::kVersion), "Arvel Version 1.03");
    user.PressEnter();
  });
  app->GetMainWindow()->SendCommand(CM_HELPABOUT);
  // Opened lists each dialog resource shown, so exactly one About box opened for the command.
  EXPECT_EQ(dialogs.Opened(), (std::vector<TResId>{A::kResId}));
}

TEST_F(AboutTest, TheReaderFindsEachValueOfTheFirstTranslation) {
  ProjectRCVersion info(nullptr);
  ASSERT_TRUE(info.HasVersionData());
  const char* value = nullptr;
  ASSERT_TRUE(info.GetProductName(value));
  EXPECT_STREQ(value, "Arvel");
  ASSERT_TRUE(info.GetProductVersion(value));
  EXPECT_STREQ(value, "1.03");
  // The resource holds no debug value, so GetDebug reports false and leaves nothing to show.
  EXPECT_FALSE(info.GetDebug(value));
  // The other values of the resource are there for the version calls.
  uint32_t handle = 0;
  char file[256];
  GetModuleFileName(nullptr, file, sizeof file);
  uint32_t size = GetFileVersionInfoSize(file, &handle);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfo(file, handle, size, block.data()));
  void* found = nullptr;
  unsigned length = 0;
  // The block key and StringFileInfo are spelled in mixed case (040904e4, stringfileinfo), so
  // these lookups also check that VerQueryValue matches paths regardless of case.
  for (const auto& [path, text] : std::vector<std::pair<const char*, const char*>>{
           {"\\StringFileInfo\\040904E4\\FileDescription", "Arvel for Windows, QX Edition"},
           {"\\StringFileInfo\\040904e4\\FileVersion", "1.03"},
           {"\\StringFileInfo\\040904E4\\InternalName", "arvel"},
           {"\\stringfileinfo\\040904E4\\CompanyName", ""}}) {
    ASSERT_TRUE(VerQueryValue(block.data(), path, &found, &length)) << path;
    EXPECT_STREQ(static_cast<const char*>(found), text) << path;
    // The length counts the terminating NUL: "1.03" gives 5 and the empty CompanyName gives 1, so
    // an empty value is present, not missing.
    EXPECT_EQ(length, std::strlen(text) + 1) << path;
  }
  ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &found, &length));
  // The translation is one pair of 16-bit halves, language then code page, so it is 4 bytes long.
  // memcpy reads them without assuming the block's alignment.
  EXPECT_EQ(length, 4u);
  uint16_t halves[2];
  std::memcpy(halves, found, sizeof halves);
  EXPECT_EQ(halves[0], 0x0409);
  // Together the two halves spell the block key 040904E4 used above.
  EXPECT_EQ(halves[1], 0x04E4);
  // With no SpecialBuild in the block, the box's fourth line stays empty in the first test.
  EXPECT_FALSE(VerQueryValue(block.data(), "\\StringFileInfo\\040904E4\\SpecialBuild", &found, &length));
  // No other file has version information.
  EXPECT_EQ(GetFileVersionInfoSize("/bin/sh", &handle), 0u);
}

TEST_F(AboutTest, ASpecialBuildNoteShowsRightAlignedAtTheBottom) {
  ScopedVersionResource scoped(Resource({{0x0409, 0x04E4}}, {{"040904E4",
                                                              {{"ProductName", "Arvel"},
                                                               {"ProductVersion", "1.04"},
                                                               {"LegalCopyright", "Notice"},
                                                               {"SpecialBuild", "Built for the keep's builders"}}}}));
  dialogs.Expect(A::kResId, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(A::kSpecialBuild), "Built for the keep's builders");
    auto* note = dynamic_cast<QLabel*>(user.Dialog().GetDlgItem(A::kSpecialBuild));
    ASSERT_NE(note, nullptr);
    // Tests the right-alignment bit alone, so a vertical alignment flag combined with it does not
    // matter.
    EXPECT_TRUE(note->alignment() & Qt::AlignRight);
    // Below everything else in the box.
    for (QWidget* w : user.Dialog().GetItems())
      if (w != note && w->isVisible()) {
        // Each other visible control must start no lower than the note, which leaves the note as
        // the lowest line; hidden controls are skipped.
        EXPECT_LE(w->geometry().top(), note->geometry().top()) << WidgetName(w);
      }
    EXPECT_EQ(user.Text(A::kVersion), "Arvel Version 1.04");
    user.Click(IDOK);
  });
  A box(nullptr);
  box.Execute();
}

TEST_F(AboutTest, TheValuesComeFromTheBlockOfTheFirstTranslation) {
  ScopedVersionResource scoped(Resource({{0x0407, 0x04E4}, {0x0409, 0x04E4}},
                                        {{"040904E4",
                                          {{"ProductName", "Arvel"},
                                           {"ProductVersion", "1.03"},
                                           {"LegalCopyright", "English notice"},
                                           {"SpecialBuild", "English build"}}},
                                         {"040704E4",
                                          {{"ProductName", "Arvel-DE"},
                                           {"ProductVersion", "1.03d"},
                                           {"LegalCopyright", "Deutscher Hinweis"}}}}));
  // The first translation pair, 0x0407/0x04E4, names block 040704E4, so its values win even though
  // the 040904E4 block comes first and has a SpecialBuild. The chosen block has none, so the note
  // is empty.
  EXPECT_EQ(Show(), (Lines{"ARVEL", "Arvel-DE Version 1.03d", "Deutscher Hinweis", ""}));
}

TEST_F(AboutTest, WithoutUsableVersionInformationTheLinesStayAsTheBoxHasThem) {
  // These are the texts the box shows before any version value is filled in.
  const Lines plain{"ARVEL", "Version", "", ""};
  {
    ScopedVersionResource none(std::nullopt);
    EXPECT_FALSE(ProjectRCVersion(nullptr).HasVersionData());
    EXPECT_EQ(Show(), plain);
  }
  {
    // Values but no translation to find them by.
    ScopedVersionResource untranslated(
        Resource({}, {{"040904E4", {{"ProductName", "Arvel"}, {"ProductVersion", "1.03"}}}}));
    // With no translation there is no block to look in, so even values that are present go unused.
    EXPECT_FALSE(ProjectRCVersion(nullptr).HasVersionData());
    EXPECT_EQ(Show(), plain);
  }
  {
    // A translation whose block is missing.
    ScopedVersionResource elsewhere(Resource({{0x040C, 0x04E4}}, {{"040904E4", {{"ProductName", "Arvel"}}}}));
    // The only translation names block 040C04E4, which does not exist, so nothing is read and
    // every line keeps its plain text.
    EXPECT_EQ(Show(), plain);
  }
}

TEST_F(AboutTest, AMissingValueLeavesOnlyItsOwnLine) {
  {
    ScopedVersionResource noVersion(
        Resource({{0x0409, 0x04E4}}, {{"040904E4", {{"ProductName", "Arvel"}, {"LegalCopyright", "Notice"}}}}));
    // Without ProductVersion the version line stays "Version"; the product name is not used on its
    // own.
    EXPECT_EQ(Show(), (Lines{"ARVEL", "Version", "Notice", ""}));
  }
  {
    ScopedVersionResource noNotice(
        Resource({{0x0409, 0x04E4}}, {{"040904E4", {{"ProductName", "Arvel"}, {"ProductVersion", "2.0"}}}}));
    // Without LegalCopyright only the notice line is empty, while the version line is still built
    // from name and version.
    EXPECT_EQ(Show(), (Lines{"ARVEL", "Arvel Version 2.0", "", ""}));
  }
}

TEST_F(AboutTest, TheIconsOfTheBoxAreThere) {
  // Each of these icon ids must load to a non-null icon.
  for (TResId id : {1004, 6000, 6002, 6003}) EXPECT_FALSE(TIcon(id).IsNull()) << id;
}

}  // namespace
}  // namespace arvel::test
