/*
 * Edits one mobile reset, with the 'E' lines the mobile wears and its inventory lines. The
 * constructor copies the reset into WorkReset, and LoadTransfer fills the shared transfer buffer:
 * the mobile and room combos, the count, one combo per wear slot, and the inventory list.
 * SetupWindow enables room choice and browsing only when fCanSetRoom is 1, and the face slot only
 * in QX mode. SaveTransfer checks that a mobile and a room are chosen, reads the count and turns
 * each changed slot into an edit of Wields. It then stores the reset and gives its count to the
 * mobile's other resets. Adding and deleting inventory change WorkReset.Inventory and the list box
 * together.
 */
#include "dialogs/mob_reset/mob_reset_dialog.h"

#include <memory>
#include <optional>
#include <vector>

#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "dialogs/list_box_lines.h"
#include "dialogs/number_field.h"
#include "dialogs/object_reset.h"
#include "dialogs/record_line.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/controls/button.h"
#include "framework/gui/controls/combo_box.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/controls/static.h"

using arvel::dialogs::kPickedObjectLimit;
using arvel::dialogs::ObjectReset;
using arvel::dialogs::PickObject;
using arvel::dialogs::TPickedObject;

// Shared by every mob reset dialog; LoadTransfer refills it for each reset shown.
TMobResetDialogXfer TMobResetDialogData;

namespace {

// The wear flags that fit each slot; slot 0 takes lights by item type.
const int32_t uWearFlag[TMobResetDialog::nWearSlots] = {
    0,     0x2,   0x2,   0x4,   0x4,   0x8,    0x10,   0x20,   0x40,   0x80,
    0x100, 0x200, 0x400, 0x800, 0x1000, 0x1000, 0x2000, 0x4000, 0x8000,
};
// Item type of lights: a light goes into slot 0 whatever its arg3 is.
constexpr int16_t kLightType = 1;
// Shown and enabled only in QX mode.
constexpr int kFaceSlot = 18;

// The text of an inventory line.
std::string InventoryLine(TAreaDocument* doc, const TReset& line) {
  // 'G' lines name an object. Every other line is a random line: arg1 is the class, and arg2 is
  // shown in parentheses.
  if (line.command == 'G') {
    const TObject* object = doc->get_obj_index(line.arg1);
    return object ? arvel::dialogs::RecordLine(*object) : arvel::StrFormat("#%d: Unknown object", line.arg1);
  }
  // A class without a name (possible in a file) shows its number.
  if (line.arg1 >= 0 && line.arg1 < 4) return arvel::StrFormat("RANDOM %s (%d)", szRandomClass[line.arg1], line.arg2);
  // A class outside 0..3 is shown by its number.
  return arvel::StrFormat("RANDOM #%d (%d)", line.arg1, line.arg2);
}

// The vnum of the chosen line of a combo's transfer data.
bool ChosenVnum(const TComboBoxData& data, int16_t& vnum) {
  int sel = data.GetSelIndex();
  // With no selection, or one beyond the item data, vnum is left unchanged and the result is
  // false.
  if (sel < 0 || static_cast<size_t>(sel) >= data.ItemDatas.size()) return false;
  vnum = ItemDataVnum(data.ItemDatas[static_cast<size_t>(sel)]);
  return true;
}

// The limit an object's 'E' lines carry.
int16_t LimitOf(TAreaDocument* doc, int16_t vnum) {
  const TObject* object = doc->get_obj_index(vnum);
  // Unknown objects get 100.
  return object ? arvel::Narrow16(object->count) : 100;
}

}  // namespace

// The shared ids let TRecordEditor handle Prev, Next and Help for this dialog.
static_assert(TMobResetDialog::kPrev == TRecordEditor::kPrevButton &&
              TMobResetDialog::kNext == TRecordEditor::kNextButton &&
              TMobResetDialog::kHelp == TRecordEditor::kHelpButton);

TMobResetDialog::TMobResetDialog(TWindow* parent, TAreaDocument& doc, TMobReset* reset, int canSetRoom, int index,
                                 TResId resource, TModule* module)
    : TRecordEditor(parent, doc, RecordKind::MobResets, index, resource, kResId, module),
      TheMobReset(reset),
      WorkReset(*reset),
      fCanSetRoom(canSetRoom) {
  TMobResetDialogXfer& x = TMobResetDialogData;
  Mobile = new TComboBox(this, kMobile);
  Location = new TComboBox(this, kLocation);
  Count = new TEdit(this, kCount, sizeof x.Count);
  // The slot combos take consecutive ids from kWields0, one per slot.
  for (int i = 0; i < nWearSlots; ++i) Wields[i] = new TComboBox(this, kWields0 + i);
  Inventory = new TListBox(this, kInventory);
  ButtonNext = new TButton(this, kNext);
  ButtonPrev = new TButton(this, kPrev);
  Comment = new TEdit(this, kComment, sizeof x.Comment);
  ButtonRandom = new TButton(this, kRandom);
  Wield18Prompt = new TStatic(this, kWield18Prompt);
  RoomCount = new TEdit(this, kRoomCount, sizeof x.RoomCount);
  RoomCountPrompt = new TStatic(this, kRoomCountPrompt);
  SetTransferBuffer(&TMobResetDialogData);

  OnCommand(kAddInventory, &TMobResetDialog::CmAddInventory);
  OnCommand(kDeleteInv, &TMobResetDialog::CmDeleteInv);

  // LoadTransfer never touches RoomCount, so it starts blank and keeps what was typed while
  // browsing.
  arvel::ToField(x.RoomCount, "");
  LoadTransfer();
}

TMobResetDialog::~TMobResetDialog() = default;

void TMobResetDialog::LoadTransfer() {
  TMobResetDialogXfer& x = TMobResetDialogData;
  TAreaDocument* doc = AreaDoc;
  x.Mobile.Clear();
  doc->MobilesToCombo(x.Mobile, WorkReset.arg1);
  x.Location.Clear();
  doc->RoomsToCombo(x.Location, WorkReset.arg3);
  arvel::NumberToField(x.Count, WorkReset.arg2);
  // Wearing holds the worn vnum of each slot, -1 when the slot is empty. SaveTransfer compares the
  // combos against it to find the changes.
  for (int16_t& vnum : Wearing) vnum = -1;
  for (const TReset* line : WorkReset.Wields) {
    const TObject* object = doc->get_obj_index(line->arg1);
    // Lines whose arg3 is outside 0..18 stay in Wields but show in no slot. When two lines fill
    // one slot, the later one is shown.
    if (object && object->item_type == kLightType)
      Wearing[0] = line->arg1;
    else if (line->arg3 >= 0 && line->arg3 < nWearSlots)
      Wearing[line->arg3] = line->arg1;
  }
  x.Inventory.Clear();
  // The list keeps the order of WorkReset.Inventory, so CmDeleteInv can use a list index as an
  // Inventory index.
  for (const TReset* line : WorkReset.Inventory) x.Inventory.AddStringItem(InventoryLine(doc, *line), 0, false);
  for (int i = 0; i < nWearSlots; ++i) {
    TComboBoxData& slot = x.Wields[i];
    slot.Clear();
    // Item data -1 marks "[none]", which is selected when the slot is empty.
    slot.AddStringItem("[none]", VnumItemData(-1), Wearing[i] == -1);
    // Slot 0 lists objects by item type; every other slot lists them by its wear flag.
    if (i == 0)
      doc->ObjectsToComboType(slot, kLightType, Wearing[i]);
    else
      doc->ObjectsToComboWear(slot, uWearFlag[i], Wearing[i]);
  }
  arvel::ToField(x.Comment, arvel::SkipLeadingBlanks(WorkReset.comment));
}

void TMobResetDialog::SetupWindow() {
  TDialog::SetupWindow();
  // Any value other than 1 locks the room choice and browsing.
  bool canSetRoom = fCanSetRoom == 1;
  Location->EnableWindow(canSetRoom);
  ButtonNext->EnableWindow(canSetRoom);
  ButtonPrev->EnableWindow(canSetRoom);
  if (AreaDoc->GetMode() == TAreaApp::QXMode) {
    Wield18Prompt->SetText("Face");
  } else {
    Wield18Prompt->SetText("");
    Wields[kFaceSlot]->EnableWindow(false);
  }
}

bool TMobResetDialog::SaveTransfer() {
  // Runs before the count is checked, so a missing mobile or room is reported first.
  if (!NamesMobileAndRoom()) return false;
  TMobResetDialogXfer& x = TMobResetDialogData;
  std::string count = arvel::FieldText(x.Count);
  if (!arvel::LeadingNumberFits(*this, *Count, count, kShortBound)) return false;
  TAreaDocument* doc = AreaDoc;
  int16_t vnum = 0;
  // A combo with no choice keeps the previous vnum.
  if (ChosenVnum(x.Mobile, vnum)) WorkReset.arg1 = vnum;
  if (ChosenVnum(x.Location, vnum)) WorkReset.arg3 = vnum;
  WorkReset.arg2 = static_cast<int16_t>(arvel::AtoLExact(count));

  // Lines for slots that were empty go at the end, after every slot was
  // looked at.
  std::vector<std::unique_ptr<TReset>> added;
  for (int i = 0; i < nWearSlots; ++i) {
    int16_t v = 0;
    // Skips slots with no choice and slots whose choice did not change.
    if (!ChosenVnum(x.Wields[i], v) || v == Wearing[i]) continue;
    auto& wields = WorkReset.Wields;
    // Choosing "[none]" removes the first line that has the old vnum in slot i.
    if (v == -1) {
      for (auto at = wields.begin(); at != wields.end(); ++at) {
        if ((*at)->arg1 == Wearing[i] && (*at)->arg3 == i) {
          arvel::owned::DeleteAt(wields, static_cast<size_t>(at - wields.begin()));
          break;
        }
      }
    } else if (Wearing[i] > 0) {
      for (TReset* line : wields) {
        if (line->arg3 == i) {
          line->arg1 = v;
          line->arg2 = LimitOf(doc, v);
          break;
        }
      }
    } else {
      // An empty slot gets a new 'E' line, whose arg3 is the slot index.
      added.push_back(std::make_unique<TReset>(ObjectReset(doc, 'E', v, LimitOf(doc, v), static_cast<int16_t>(i))));
    }
  }
  // Reserving first means push_back cannot reallocate, so no line released from `added` is lost if
  // memory runs out.
  WorkReset.Wields.reserve(WorkReset.Wields.size() + added.size());
  for (auto& line : added) WorkReset.Wields.push_back(line.release());

  WorkReset.comment = arvel::FieldText(x.Comment);
  // An empty comment becomes "<mobile short_descr> to <room name>", for example "a guard to Hall
  // 3". This happens only when both records exist.
  if (WorkReset.comment.empty()) {
    const TMobile* mobile = doc->get_mob_index(WorkReset.arg1);
    const TRoom* room = doc->get_room_index(WorkReset.arg3);
    if (mobile && room) WorkReset.comment = arvel::OneLine(mobile->short_descr + " to " + room->name);
  }
  doc->SaveMobReset(WorkReset, nIndex);
  // The count belongs to the mobile: every other reset of it takes it too,
  // stored after this one so that a list shows this one's line as the change.
  doc->RecountMobResets(WorkReset.arg1, WorkReset.arg2);
  return true;
}

// Replaces the work copy. TransferData then pushes the refilled buffer to the controls, which the
// open dialog needs.
void TMobResetDialog::LoadAnotherMobReset(const TMobReset* reset) {
  TheMobReset = reset;
  WorkReset = *reset;
  LoadTransfer();
  TransferData(tdSetData);
}

// Reads the current combo choices without storing them, falling back on WorkReset's vnums. A vnum
// of 0 or below counts as not chosen.
bool TMobResetDialog::NamesMobileAndRoom() {
  const TMobResetDialogXfer& x = TMobResetDialogData;
  int16_t mobile = WorkReset.arg1;
  int16_t room = WorkReset.arg3;
  ChosenVnum(x.Mobile, mobile);
  ChosenVnum(x.Location, room);
  if (mobile > 0 && room > 0) return true;
  MessageBox("Choose the mobile and the room of this reset.", "ARVEL", MB_OK | MB_ICONSTOP);
  return false;
}

// Browsing passes records of kind MobResets, so the cast to TMobReset holds.
void TMobResetDialog::ShowRecord(const TMercObj& record) {
  LoadAnotherMobReset(&static_cast<const TMobReset&>(record));
}

void TMobResetDialog::CmAddInventory() {
  std::optional<TPickedObject> picked = PickObject(this, AreaDoc);
  if (!picked) return;
  // A new inventory line gets kPickedObjectLimit and arg3 0.
  auto line = std::make_unique<TReset>(ObjectReset(AreaDoc, 'G', picked->vnum, kPickedObjectLimit, 0));
  int at = Inventory->AddString(InventoryLine(AreaDoc, *line));
  // Reserve before release, so the released line cannot be lost if push_back fails.
  WorkReset.Inventory.reserve(WorkReset.Inventory.size() + 1);
  WorkReset.Inventory.push_back(line.release());
  // Selects the new line when the list box added it.
  if (at >= 0) Inventory->SetSelIndex(at);
}

void TMobResetDialog::CmDeleteInv() {
  int sel = Inventory->GetSelIndex();
  // With no valid selection it only beeps.
  if (sel < 0 || static_cast<size_t>(sel) >= WorkReset.Inventory.size()) {
    Beep();
    return;
  }
  // Removes the record's line first, then the list line. DeleteListLine leaves nothing selected.
  arvel::owned::DeleteAt(WorkReset.Inventory, static_cast<size_t>(sel));
  arvel::dialogs::DeleteListLine(*Inventory, sel);
}

void RegisterMobResetEditor() {
  RegisterEditor(RecordKind::MobResets, [](TAreaDocument& doc, int index, TMercObj* record) {
    // Passing 1 enables room choice and browsing.
    TMobResetDialog dialog(TEditorApp::EditorParent(), doc, static_cast<TMobReset*>(record), 1, index);
    return dialog.Execute();
  });
}
