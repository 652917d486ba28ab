// Every dialog of the record editors rendered for review and checked for
// controls clipped by the dialog's edge, overlapping one another or cutting
// their texts; each case opens its dialog on records that fill it.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "area/records/affect.h"
#include "area/records/extra_descr.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/record_kind.h"
#include "dialogs/editor_app.h"
#include "dialogs/help/help_dialog.h"
#include "dialogs/mob_reset/mob_reset_dialog.h"
#include "dialogs/mobile/mob_dialog.h"
#include "dialogs/mobile/mob_prog_dia.h"
#include "dialogs/mobile/reset_room_dialog.h"
#include "dialogs/object/cust_object_dialog.h"
#include "dialogs/object/flag_dialog.h"
#include "dialogs/pickers/apply_dialog.h"
#include "dialogs/pickers/object_list_dialog.h"
#include "dialogs/room/container_dialog.h"
#include "dialogs/room/exit_dialog.h"
#include "dialogs/room/extra_dialog.h"
#include "dialogs/room/room_dialog.h"
#include "dialogs/shop/shop_dialog.h"
#include "framework/gui/controls/control_widgets.h"
#include "framework/gui/cp1252.h"
#include "tests/dialogs/object_editor_test_area.h"
#include "tests/support/layout_check.h"

namespace arvel::test {
namespace {

// Declared ahead so that LayoutCase::open can take the fixture by reference, while the fixture
// itself needs LayoutCase as its parameter type.
class DialogLayout;

// One parameter of both suites: which dialog, how it is reached, in which mode, and what the check
// leaves out. The kCases entries use designated initializers, which must follow this declaration
// order, so fields can be added but not reordered.
struct LayoutCase {
  // Also becomes the gtest parameter name in both instantiations, so each must be unique and hold
  // only letters, digits or underscores.
  const char* name;
  // Fills the records the dialog shows and opens it, the user acting as
  // `script` says.
  void (*open)(DialogLayout& area, TScriptedDialogs::Script script);
  // File name handed to SaveScreenshot once the layout check has run.
  const char* screenshot;
  // Format mode the area opens in; of the cases, only MobileMerc changes it, to MercMode.
  TAreaApp::currMode mode = TAreaApp::QXMode;
  // The object test area, read with an unchanged type library, instead of
  // the item test area.
  bool objectArea = false;
  // What the user does before the check.
  void (*prepare)(TDialogUser& user) = nullptr;
  // Controls left out of the check.
  std::vector<int> unchecked = {};
  // Button the script clicks to leave after the checks; Container is the one case that closes with
  // IDOK.
  int close = IDCANCEL;
  // The dialog's multi-line edit in the fixed-pitch font, if it has one.
  int fixedFontEdit = 0;
};

// A failure names the case's dialog.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// A fresh configuration folder, made before the area's application when the
// case asks for an unchanged type library.
struct LayoutConfig {
  // Null for the item-area cases; held through unique_ptr so each case decides whether a folder
  // exists at all.
  std::unique_ptr<ScopedConfigDir> config;
};

// LayoutConfig comes first among the bases, so its member is initialized before DialogArea's
// constructor opens the area; putting it after DialogArea would make the application before the
// configuration folder exists.
class DialogLayout : private LayoutConfig, public DialogArea, public ::testing::WithParamInterface<LayoutCase> {
 public:
  // GetParam already works in the constructor, so the case picks both the folder and the area text
  // (kObjectArea or kItemArea) before the area opens.
  DialogLayout()
      : LayoutConfig{GetParam().objectArea ? std::make_unique<ScopedConfigDir>() : nullptr},
        DialogArea(GetParam().mode, GetParam().objectArea ? kObjectArea : kItemArea) {}
  // With a fresh folder, the library is reset before the base SetUp runs, and the assertion makes
  // sure the reset left it unmodified; a dirty library stops the case before any dialog opens.
  void SetUp() override {
    if (config) {
      UseUnchangedLibrary(area.app, GetParam().mode);
      ASSERT_FALSE(area.app.m_Library->IsDirty());
    }
    DialogArea::SetUp();
  }

  // Opens the editor of the record kind on the record at `index`.
  void Edit(int nWhich, TResId dialog, int index, TScriptedDialogs::Script script) {
    // Expect comes before EditItem so the script is already waiting when EditItem opens the dialog
    // with this resource id.
    dialogs.Expect(dialog, std::move(script));
    doc->EditItem(nWhich, index);
  }
  // Runs a dialog of type D made with no parent and these arguments.
  template <class D, class... Args>
  void Run(TScriptedDialogs::Script script, Args&&... args) {
    // D::kResId keys the script, so only dialog types that declare kResId can be run this way.
    dialogs.Expect(D::kResId, std::move(script));
    // The dialog lives on this stack frame; anything the case passes by pointer must outlive
    // Execute, which the cases' locals do.
    D dialog(nullptr, std::forward<Args>(args)...);
    dialog.Execute();
  }
  // The dynamic_cast on a reference throws std::bad_cast when the application's library is another
  // type; of the cases, only TypeDefinition and FlagPicker call it, both on the object area.
  TObjTypeLibrary& Library() { return dynamic_cast<TObjTypeLibrary&>(*area.app.m_Library); }
  using DialogArea::doc;
  using DialogArea::Mobile;
  using DialogArea::Object;
  using DialogArea::Room;
  using DialogArea::view;

 private:
  // Members are built after the bases and destroyed before them, so the area exists while the
  // editors are registered and the earlier editors are back before it is torn down.
  DialogEditor mobileEditor{RecordKind::Mobiles, RegisterMobileEditor};
  DialogEditor objectEditor{RecordKind::Objects, RegisterObjectEditor};
  DialogEditor roomEditor{RecordKind::Rooms, RegisterRoomEditor};
  DialogEditor helpEditor{RecordKind::Helps, RegisterHelpEditor};
  DialogEditor shopEditor{RecordKind::Shops, RegisterShopEditor};
  DialogEditor mobResetEditor{RecordKind::MobResets, RegisterMobResetEditor};
};

// The scroll of the object test area with four applies, two extra
// descriptions and two wear flags.
void FillScroll(TObject& scroll) {
  // The four locations are used exactly as given, each narrowed to int16_t; every apply gets the
  // same modifier and is appended after any the scroll already has.
  for (int16_t location : {22, 20, 13, 31}) {
    auto* apply = new TAffect;
    apply->location = location;
    apply->modifier = -12;
    scroll.affected.push_back(apply);
  }
  // Only keywords are set; both descriptions stay empty.
  for (const char* keyword : {"scroll parchment", "seal wax"}) {
    auto* extra = new TExtraDescr;
    extra->keyword = keyword;
    scroll.extra_descr.push_back(extra);
  }
  // Assigns rather than ORs, so any wear bits the scroll had before are replaced by these two.
  scroll.wear_flags = 0x1 | 0x4000;
}

// Shared by Object and ObjectAsWeapon. kScroll is used both as the position in TheObjects and as
// the editor's index, and at() throws std::out_of_range if the area has fewer objects.
void EditScroll(DialogLayout& area, TScriptedDialogs::Script script) {
  FillScroll(*area.doc->TheObjects.at(static_cast<size_t>(kScroll)));
  area.Edit(RecordKind::Objects, TObjDialog::kResId, kScroll, std::move(script));
}

// Consecutive control ids starting at first; for example Ids(10, 3) gives {10, 11, 12}, and a
// count of 0 or less gives an empty list.
std::vector<int> Ids(int first, int count) {
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(first + i);
  return ids;
}

using Script = TScriptedDialogs::Script;

// Each entry is one instance of DialogLayout, and entries with fixedFontEdit also form
// MultiLineEdit's instances; fields left out take LayoutCase's defaults.
const LayoutCase kCases[] = {
    {.name = "Mobile",
     .open = [](DialogLayout& area, Script script) {
       // The record is changed before EditItem, so the dialog opens on the new level.
       area.Mobile(3000)->level = 100;
       area.Edit(RecordKind::Mobiles, TMobDialog::kResId, 0, std::move(script));
     },
     .screenshot = "mob_dialog.png",
     .fixedFontEdit = TMobDialog::kLookDescr},
    {.name = "MobileMerc",
     .open = [](DialogLayout& area, Script script) {
       area.Mobile(3001)->level = 100;
       area.Edit(RecordKind::Mobiles, TMobDialog::kResId, 1, std::move(script));
     },
     .screenshot = "mob_dialog_merc.png",
     .mode = TAreaApp::MercMode,
     .fixedFontEdit = TMobDialog::kLookDescr},
    {.name = "Room",
     .open = [](DialogLayout& area, Script script) {
       // The description is appended to room 3001's list first; the room's editor index is looked
       // up afterwards from its pointer.
       auto* extra = new TExtraDescr;
       extra->keyword = "banner";
       extra->description = "A red banner.";
       area.Room(3001)->extra_descr.push_back(extra);
       area.Edit(RecordKind::Rooms, TRoomDialog::kResId, area.doc->GetIndexFromRoom(area.Room(3001)),
                 std::move(script));
     },
     .screenshot = "room_dialog.png",
     .prepare = [](TDialogUser& user) { user.Click(TRoomDialog::kIsPickProof); },
     .fixedFontEdit = TRoomDialog::kDescription},
    {.name = "Exit",
     .open = [](DialogLayout& area, Script script) {
       // The dialog writes into this copy, not into the room's own exit.
       TExit exit = area.Room(3001)->exit[0];
       // Six queue slots, all empty, so the destination list stays enabled (a filled slot disables
       // it, as the exit tests show).
       TRoom* rooms[6] = {};
       TExit others[6];
       area.Run<TExitDialog>(std::move(script), area.doc.get(), &exit, 0, int16_t{3001}, rooms, area.Room(3001),
                             others);
     },
     .screenshot = "exit_dialog.png",
     .fixedFontEdit = TExitDialog::kExitDescr},
    {.name = "Container",
     .open = [](DialogLayout& area, Script script) {
       area.Run<TContainerDialog>(std::move(script), area.doc.get(), area.Object(3012));
     },
     .screenshot = "container_dialog.png",
     .close = IDOK},
    {.name = "MobileReset",
     .open = [](DialogLayout& area, Script script) {
       area.Edit(RecordKind::MobResets, TMobResetDialog::kResId, 0, std::move(script));
     },
     .screenshot = "mob_reset_dialog.png"},
    {.name = "ResetRooms",
     .open = [](DialogLayout& area, Script script) {
       // Mobile 3000 is placed into room 9999 of another area as well.
       WorkMobReset work(area.doc.get());
       // Same fields as in the comment above: mobile 3000, count 1, room 9999.
       work.reset.arg1 = 3000;
       work.reset.arg2 = 1;
       work.reset.arg3 = 9999;
       area.doc->SaveMobReset(work.reset, -1);
       // Drops the change notices the save produced, so the dialog runs against a view with none
       // pending.
       area.view->Clear();
       area.Run<TResetRoomDialog>(std::move(script), area.doc.get(), int16_t{3000});
     },
     .screenshot = "reset_room_dialog.png"},
    {.name = "Extra",
     .open = [](DialogLayout& area, Script script) {
       TExtraDescr descr;
       descr.keyword = "fountain water";
       // CR LF line ends, as stored texts use; the edit shows them as plain newlines.
       descr.description = "Clear water bubbles up from a marble basin.\r\nA copper plaque is set into its rim.\r\n";
       area.Run<TExtraDialog>(std::move(script), &descr, area.doc.get());
     },
     .screenshot = "extra_dialog.png",
     .fixedFontEdit = TExtraDialog::kDescription},
    {.name = "Help",
     .open = [](DialogLayout& area, Script script) {
       area.Edit(RecordKind::Helps, THelpDialog::kResId, 0, std::move(script));
     },
     .screenshot = "help_dialog.png",
     .fixedFontEdit = THelpDialog::kHelpText},
    {.name = "Shop",
     .open = [](DialogLayout& area, Script script) {
       area.Edit(RecordKind::Shops, TShopDialog::kResId, 0, std::move(script));
     },
     .screenshot = "shop_dialog.png"},
    {.name = "MobPrograms",
     .open = [](DialogLayout& area, Script script) {
       // The programs go onto the mobile itself, and the dialog gets that very list to edit.
       TMobile& mobile = *area.Mobile(3000);
       AddGuardPrograms(area.doc.get(), mobile);
       area.Run<TMobProgDia>(std::move(script), &mobile, &mobile.mobprogs);
     },
     .screenshot = "mob_prog_dia.png",
     .fixedFontEdit = TMobProgDia::kProgram},
    {.name = "ApplyPicker",
     .open = [](DialogLayout& area, Script script) {
       // The dialog gets the address of this local, which lives until Run returns.
       int location = 0;
       area.Run<TApplyDialog>(std::move(script), &location);
     },
     .screenshot = "apply_dialog.png"},
    {.name = "ObjectPicker",
     .open = [](DialogLayout& area, Script script) {
       int32_t vnum = 0;
       area.Run<TObjectListDialog>(std::move(script), area.doc.get(), &vnum);
     },
     .screenshot = "object_list_dialog.png",
     .prepare = [](TDialogUser& user) { user.Select(TObjectListDialog::kObjectListType, 1); }},
    {.name = "Object",
     .open = EditScroll,
     .screenshot = "obj_dialog.png",
     .objectArea = true},
    // A weapon shows its spell lists enabled and filled.
    {.name = "ObjectAsWeapon",
     .open = EditScroll,
     .screenshot = "obj_dialog_weapon.png",
     .objectArea = true,
     .prepare = [](TDialogUser& user) { user.Click(TObjDialog::kWeapon); }},
    // The "Rem" buttons lie outside the dialog on purpose.
    {.name = "TypeDefinition",
     .open = [](DialogLayout& area, Script script) {
       // A copy, so the library the application holds is never touched by the dialog.
       TObjTypeLibrary copy(area.Library());
       std::string type = "container";
       area.Run<TCustObjectDialog>(std::move(script), type, copy);
     },
     .screenshot = "cust_object_dialog.png",
     .objectArea = true,
     .unchecked = Ids(TCustObjectDialog::kRemFlag0, TCustObjectDialog::kNumSlots)},
    {.name = "FlagPicker",
     .open = [](DialogLayout& area, Script script) {
       TObjTypeLibrary copy(area.Library());
       // The extra flag goes into the copy only, so the dialog lists one entry more than the
       // loaded library has.
       copy.AddFlag("cont-flags", 16, "trapped with poison");
       // Bits 0 and 2 set, so two of the listed flags start set.
       int32_t flags = 0x5;
       area.Run<TFlagDialog>(std::move(script), &copy, "cont-flags", &flags, TAreaApp::QXMode);
     },
     .screenshot = "flag_dialog.png",
     .objectArea = true},
};

// The check runs inside the script, while the dialog is open and after prepare has acted, so
// controls that prepare enables or fills are checked in that state.
TEST_P(DialogLayout, IsLaidOutWithNothingClippedOverlappingOrCut) {
  const LayoutCase& c = GetParam();
  c.open(*this, [&](TDialogUser& user) {
    if (c.prepare) c.prepare(user);
    TDialog& dialog = user.Dialog();
    std::vector<QWidget*> items = dialog.GetItems();
    // std::erase removes every match, so an id listed twice is harmless.
    for (int id : c.unchecked) std::erase(items, dialog.GetDlgItem(id));
    // Comparing the report as text puts every problem found into the failure message at once.
    EXPECT_EQ(LayoutProblems(dialog.GetDialogWidget(), items), "");
    // EXPECT does not stop the script, so a screenshot is saved even when the check failed, which
    // shows the fault.
    SaveScreenshot(dialog, c.screenshot);
    user.Click(c.close);
  });
}

// The dialogs with a multi-line edit.
class MultiLineEdit : public DialogLayout {};

// Keeps the cases with a nonzero fixedFontEdit: Mobile, MobileMerc, Room, Exit, Extra, Help and
// MobPrograms.
std::vector<LayoutCase> MultiLineEditCases() {
  std::vector<LayoutCase> cases;
  for (const LayoutCase& c : kCases)
    if (c.fixedFontEdit) cases.push_back(c);
  return cases;
}

// The writer's lines hold up to 80 characters; the edit shows each of them
// as one line, in the fixed-pitch font, and scrolls sideways to its end.
TEST_P(MultiLineEdit, ShowsEachLineOfItsTextAsOneLine) {
  const LayoutCase& c = GetParam();
  // The literal is exactly 80 characters; the assertion below guards it against edits.
  const QString line = QStringLiteral(
      "You are in the southern end of the temple hall in the Temple of Midgaard.  The t");
  ASSERT_EQ(line.size(), 80);
  c.open(*this, [&](TDialogUser& user) {
    auto* edit = dynamic_cast<TGuiTextEdit*>(user.Dialog().GetDlgItem(c.fixedFontEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->font(), TEditorApp::FixedFont().GetQFont());
    // Two blocks: the full line and its first 40 characters.
    edit->SetBytes(FromQt(line + "\n" + line.left(40)));
    QFontMetrics metrics(edit->font());
    // If the viewport were wider than the line, one line per block would pass without wrapping
    // ever being tested, so the test stops there.
    ASSERT_LT(edit->viewport()->width(), metrics.horizontalAdvance(line)) << "the line fits anyway";
    QTextDocument* document = edit->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      document->documentLayout()->blockBoundingRect(block);  // lays the block out
      // With wrapping on, the 80-character block would give two or more lines and fail here; the
      // 40-character block checks that a short line stays one line too.
      EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    // Without wrapping, the end of a line is reached only by scrolling, so the bar must not be
    // switched off and must have a range.
    EXPECT_NE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GT(edit->horizontalScrollBar()->maximum(), 0);
    user.Click(c.close);
  });
}

// Names each instance after its case, for example
// Dialogs/DialogLayout.IsLaidOutWithNothingClippedOverlappingOrCut/Mobile.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });
// Same naming as the full suite, so a case reads alike in both.
INSTANTIATE_TEST_SUITE_P(Dialogs, MultiLineEdit, ::testing::ValuesIn(MultiLineEditCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The type definition dialog's "Rem" buttons are made but never seen.
class TypeDefinitionLayout : public ObjectArea {};

// Builds the dialog itself rather than using Run, so the script can ask the dialog object for its
// buttons while it runs.
TEST_F(TypeDefinitionLayout, TheRemoveButtonsLieOutsideTheDialog) {
  TObjTypeLibrary copy(library());
  std::string type = "container";
  TCustObjectDialog definition(nullptr, type, copy);
  dialogs.Expect(TCustObjectDialog::kResId, [&](TDialogUser& user) {
    // Every one of the kNumSlots buttons must exist; a null one stops the script at that slot.
    for (int i = 0; i < TCustObjectDialog::kNumSlots; ++i) {
      QWidget* rem = definition.GetDlgItem(TCustObjectDialog::kRemFlag0 + i);
      ASSERT_NE(rem, nullptr);
      // Any overlap with the dialog's rectangle, even one pixel, fails that slot.
      EXPECT_FALSE(definition.GetDialogWidget()->rect().intersects(rem->geometry())) << "Rem " << i << " is seen";
    }
    user.Click(IDCANCEL);
  });
  // Execute comes after Expect, and the script's Cancel ends it.
  definition.Execute();
}

}  // namespace
}  // namespace arvel::test
