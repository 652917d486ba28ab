// The room editor's lists of the mobiles and objects reset into the room.
// Every change here reaches the document at once and stays when the editor
// is cancelled.
#include <algorithm>
#include <memory>

#include "area/area_document.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/reset.h"
#include "dialogs/list_box_lines.h"
#include "dialogs/mob_reset/mob_reset_dialog.h"
#include "dialogs/object_reset.h"
#include "dialogs/record_line.h"
#include "dialogs/room/container_dialog.h"
#include "dialogs/room/room_dialog.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/controls/button.h"
#include "framework/gui/controls/list_box.h"

using arvel::dialogs::LineOrVnum;
using arvel::dialogs::RecordLine;

namespace {

constexpr int16_t kContainerType = 15;

// The first line of the reset list with that command and arguments.
TReset* FindReset(const TAreaDocument& doc, char command, int16_t arg1, int16_t arg3) {
  for (TReset* line : doc.TheResets)
    if (line->command == command && line->arg1 == arg1 && line->arg3 == arg3) return line;
  return nullptr;
}

// The first 'P' line that puts something into container `vnum`.
TReset* FindContent(const TAreaDocument& doc, int16_t vnum) {
  for (TReset* line : doc.TheResets)
    if (line->command == 'P' && line->arg3 == vnum) return line;
  return nullptr;
}

}  // namespace

void TRoomDialog::CmAddMobReset() {
  std::unique_ptr<TMobReset> reset(AreaDoc->MakeNewMobReset());
  reset->arg3 = WorkRoom.vnum;
  size_t count = TheActualRoom->MobResets.size();
  size_t inArea = AreaDoc->TheMobResets.size();
  {
    TMobResetDialog dialog(this, *AreaDoc, reset.get(), 0, -1, TMobResetDialog::kResId);
    dialog.Execute();
  }
  reset.reset();
  // The document files a new reset under a stored room only: a new room
  // shown takes it into its own list.
  if (nIndex == -1 && TheActualRoom->MobResets.size() == count && AreaDoc->TheMobResets.size() > inArea)
    TheActualRoom->MobResets.push_back(AreaDoc->TheMobResets.back());
  if (TheActualRoom->MobResets.size() == count) return;
  TMobReset* added = TheActualRoom->MobResets.back();
  int line = MobList->AddString(LineOrVnum(AreaDoc->get_mob_index(added->arg1), added->arg1));
  if (line >= 0) {
    MobList->SetItemData(line, reinterpret_cast<TItemData>(added));
    MobList->SetSelIndex(line);
  }
  WorkRoom.MobResets.push_back(added);
}

void TRoomDialog::CmMobEquip() {
  int sel = MobList->GetSelIndex();
  if (sel < 0) return;
  auto* reset = reinterpret_cast<TMobReset*>(MobList->GetItemData(sel));
  int index = AreaDoc->GetIndexFromMobReset(reset);
  if (index < 0) {
    Beep();
    return;
  }
  TMobResetDialog dialog(this, *AreaDoc, reset, 0, index, TMobResetDialog::kResId);
  dialog.Execute();
}

void TRoomDialog::CmDelMobReset() {
  int sel = MobList->GetSelIndex();
  if (sel < 0) return;
  auto* reset = reinterpret_cast<TMobReset*>(MobList->GetItemData(sel));
  if (MessageBox(arvel::StrFormat("Delete %s?  Are you sure?", RecordLine(*reset).c_str()), "ARVEL",
                 MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  int index = AreaDoc->GetIndexFromMobReset(reset);
  if (index < 0) {
    Beep();
    return;
  }
  (void)AreaDoc->DeleteItem(RecordKind::MobResets, index);  // found just above
  if (nIndex == -1) erase(TheActualRoom->MobResets, reset);  // no stored room lists it
  if (static_cast<size_t>(sel) < WorkRoom.MobResets.size()) WorkRoom.MobResets.erase(WorkRoom.MobResets.begin() + sel);
  arvel::dialogs::DeleteListLine(*MobList, sel);
}

void TRoomDialog::CmAddObj() {
  TReset* stored = arvel::dialogs::PlaceObject(this, AreaDoc, 'O', WorkRoom.vnum, WorkRoom.name, *ObjList);
  if (!stored) return;
  WorkRoom.ObjResets.push_back(stored);
  CmIsContainer();
}

void TRoomDialog::CmDelObjReset() {
  int sel = ObjList->GetSelIndex();
  if (sel < 0) return;
  int16_t v = ItemDataVnum(ObjList->GetItemData(sel));
  // The line's own reset goes: with two resets of the object in the room, the
  // first one found would go while the room went on listing it.
  TReset* found = nullptr;
  if (static_cast<size_t>(sel) < WorkRoom.ObjResets.size() &&
      AreaDoc->GetIndexFromReset(WorkRoom.ObjResets[static_cast<size_t>(sel)]) >= 0)
    found = WorkRoom.ObjResets[static_cast<size_t>(sel)];
  else
    found = FindReset(*AreaDoc, 'O', v, WorkRoom.vnum);
  const TObject* object = AreaDoc->get_obj_index(v);
  if (!object) {
    MessageBox("Internal error - object not found", "ARVEL", MB_OK | MB_ICONSTOP);
    return;
  }
  if (MessageBox(arvel::StrFormat("Delete %s?  Are you sure?", RecordLine(*object).c_str()), "ARVEL",
                 MB_YESNO | MB_ICONQUESTION) == IDYES) {
    if (found) (void)AreaDoc->DeleteItem(RecordKind::Resets, AreaDoc->GetIndexFromReset(found));
    if (static_cast<size_t>(sel) < WorkRoom.ObjResets.size()) WorkRoom.ObjResets.erase(WorkRoom.ObjResets.begin() + sel);
    arvel::dialogs::DeleteListLine(*ObjList, sel);
    // A container's contents go with it.
    if (object->item_type == kContainerType && found) {
      // A line that does not go would be found again forever.
      while (TReset* content = FindContent(*AreaDoc, v))
        if (!AreaDoc->DeleteItem(RecordKind::Resets, AreaDoc->GetIndexFromReset(content))) break;
    }
  }
  CmIsContainer();
}

void TRoomDialog::CmObjectContents() {
  int sel = ObjList->GetSelIndex();
  if (sel < 0) {
    Beep();
    return;
  }
  int16_t v = ItemDataVnum(ObjList->GetItemData(sel));
  const TObject* object = AreaDoc->get_obj_index(v);
  if (!object || object->item_type != kContainerType) {
    Beep();
    return;
  }
  // Carried, worn or placed anywhere in the area.
  auto placed = std::count_if(AreaDoc->TheResets.begin(), AreaDoc->TheResets.end(), [v](const TReset* line) {
    return line->arg1 == v && (line->command == 'G' || line->command == 'E' || line->command == 'O');
  });
  if (placed == 1) {
    TContainerDialog dialog(this, AreaDoc, object, TContainerDialog::kResId);
    dialog.Execute();
    return;
  }
  Beep();
  MessageBox(
      "A requirement of the server is that there can only be one of a container object in the game, if that object is "
      "to have items reset into it.",
      "ARVEL", MB_OK | MB_ICONSTOP);
}

void TRoomDialog::CmIsContainer() {
  int sel = ObjList->GetSelIndex();
  bool container = false;
  if (sel >= 0) {
    const TObject* object = AreaDoc->get_obj_index(ItemDataVnum(ObjList->GetItemData(sel)));
    container = object && object->item_type == kContainerType;
  }
  ObjectContents->EnableWindow(container);
}

void TRoomDialog::RememberResetsBeforeNewRoom() {
  ResetsBeforeNewRoom.emplace(AreaDoc->TheResets.begin(), AreaDoc->TheResets.end());
}

void TRoomDialog::DeleteResetsOfNewRoom() {
  if (!ResetsBeforeNewRoom) return;
  const std::unordered_set<const TReset*>& before = *ResetsBeforeNewRoom;
  auto added = [&before](const TReset* line) { return before.count(line) == 0; };
  // Mobile resets first, so that their equipment goes with them.
  for (;;) {
    auto at = std::find_if(AreaDoc->TheMobResets.begin(), AreaDoc->TheMobResets.end(), added);
    if (at == AreaDoc->TheMobResets.end()) break;
    if (!AreaDoc->DeleteItem(RecordKind::MobResets, static_cast<int>(at - AreaDoc->TheMobResets.begin()))) break;
  }
  for (;;) {
    auto at = std::find_if(AreaDoc->TheResets.begin(), AreaDoc->TheResets.end(), added);
    if (at == AreaDoc->TheResets.end()) break;
    if (!AreaDoc->DeleteItem(RecordKind::Resets, static_cast<int>(at - AreaDoc->TheResets.begin()))) break;
  }
  ResetsBeforeNewRoom.reset();
}
