// The editors' Help buttons: each asks for its editor's topic and leaves the
// editor open; the editors of long texts show them in the fixed font.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "area/records/mobile.h"
#include "area/records/record_kind.h"
#include "dialogs/editor_app.h"
#include "dialogs/help/help_dialog.h"
#include "dialogs/mobile/mob_dialog.h"
#include "dialogs/mobile/mob_prog_dia.h"
#include "dialogs/shop/shop_dialog.h"
#include "tests/dialogs/room_editor_test_support.h"

namespace {

using namespace arvel::test;

// Declared ahead so HelpCase::open can take the fixture by reference.
class EditorHelp;

// One editor per case: its resource id, how it is opened, its Help button and the single topic
// that button must ask for.
struct HelpCase {
  const char* name;
  TResId dialog;
  // Opens the editor, the user acting as the script says.
  void (*open)(EditorHelp& area, TScriptedDialogs::Script script);
  int helpButton;
  uint32_t topic;
  int fixedFontText;  // the text shown in the fixed font, 0 for none
};

// A failure names the case's editor.
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class EditorHelp : public DialogArea, public ::testing::WithParamInterface<HelpCase> {
 public:
  // Like DialogLayout::Edit, but the resource id comes from the case, so each script is matched to
  // its own editor.
  void Edit(int nWhich, int index, TScriptedDialogs::Script script) {
    dialogs.Expect(GetParam().dialog, std::move(script));
    doc->EditItem(nWhich, index);
  }
  using DialogArea::dialogs;
  using DialogArea::doc;
  using DialogArea::Mobile;
  using DialogArea::Room;

 private:
  // No object editor is registered: the cases edit only mobiles, rooms, helps, shops and mob
  // resets.
  DialogEditor mobileEditor{RecordKind::Mobiles, RegisterMobileEditor};
  DialogEditor roomEditor{RecordKind::Rooms, RegisterRoomEditor};
  DialogEditor helpEditor{RecordKind::Helps, RegisterHelpEditor};
  DialogEditor shopEditor{RecordKind::Shops, RegisterShopEditor};
  DialogEditor mobResetEditor{RecordKind::MobResets, RegisterMobResetEditor};
};

// These cases pass bare kind numbers (0, 2, 3, 4, 6) to Edit instead of RecordKind names.
const HelpCase kCases[] = {
    {"Mobile", TMobDialog::kResId,
     [](EditorHelp& area, TScriptedDialogs::Script script) {
       area.Mobile(3000)->level = 100;
       area.Edit(0, 0, std::move(script));
     },
     TMobDialog::kHelp, 23002, 0},
    {"Room", kRoomDlg,
     [](EditorHelp& area, TScriptedDialogs::Script script) {
       // The room's editor index is looked up from its pointer, not assumed.
       area.Edit(2, area.doc->GetIndexFromRoom(area.Room(3001)), std::move(script));
     },
     room::kHelp, 23000, room::kDescription},
    {"Help", THelpDialog::kResId,
     [](EditorHelp& area, TScriptedDialogs::Script script) { area.Edit(3, 0, std::move(script)); },
     THelpDialog::kHelp, 23008, THelpDialog::kHelpText},
    {"Shop", TShopDialog::kResId,
     [](EditorHelp& area, TScriptedDialogs::Script script) { area.Edit(4, 0, std::move(script)); },
     TShopDialog::kHelp, 23006, 0},
    {"MobileReset", kMobResetDlg,
     [](EditorHelp& area, TScriptedDialogs::Script script) { area.Edit(6, 0, std::move(script)); },
     mobreset::kHelp, 23004, 0},
    {"MobPrograms", TMobProgDia::kResId,
     [](EditorHelp& area, TScriptedDialogs::Script script) {
       TMobile& mobile = *area.Mobile(3000);
       AddGuardPrograms(area.doc.get(), mobile);
       // The program dialog is not opened by EditItem, so the case builds it and registers its
       // script itself.
       area.dialogs.Expect(TMobProgDia::kResId, std::move(script));
       TMobProgDia dialog(nullptr, &mobile, &mobile.mobprogs);
       dialog.Execute();
     },
     TMobProgDia::kHelp, 1, 0},
};

TEST_P(EditorHelp, AsksForTheEditorsTopic) {
  const HelpCase& c = GetParam();
  c.open(*this, [&](TDialogUser& user) {
    // Only editors of long texts check the font; 0 skips the check.
    if (c.fixedFontText != 0) {
      EXPECT_EQ(user.Dialog().ChildWithId(c.fixedFontText)->GetWindowFont(), TEditorApp::FixedFont().GetQFont());
    }
    user.Click(c.helpButton);
    // Help must leave the editor open; Cancel then closes it without storing.
    EXPECT_TRUE(user.IsOpen());
    user.Click(IDCANCEL);
  });
  // Checked after the editor closed: exactly one request with the case's topic, so a repeated or
  // missing request fails.
  EXPECT_EQ(HelpTopics(), std::vector<uint32_t>{c.topic});
}

// Names each instance after its editor, e.g. Editors/EditorHelp.AsksForTheEditorsTopic/Room.
INSTANTIATE_TEST_SUITE_P(Editors, EditorHelp, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

}  // namespace
