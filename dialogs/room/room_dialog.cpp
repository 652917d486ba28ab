// The room editor: construction, the room's own fields, extra descriptions,
// browsing and the save that stores the room with its resets and reverse
// exits.
#include "dialogs/room/room_dialog.h"

#include <memory>

#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/records/extra_descr.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/reset.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "dialogs/flag_boxes.h"
#include "dialogs/list_box_lines.h"
#include "dialogs/record_line.h"
#include "dialogs/room/extra_dialog.h"
#include "framework/core/services.h"
#include "framework/gui/controls/button.h"
#include "framework/gui/controls/check_box.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/controls/radio_button.h"
#include "framework/gui/controls/static.h"
#include "framework/gui/icon.h"

using arvel::FieldText;
using arvel::NumberToField;
using arvel::ToField;
using arvel::dialogs::LineOrVnum;
using arvel::dialogs::TFlagBox;
using arvel::dialogs::TFlagBoxes;

// The one transfer buffer of the room editor: LoadTransfer fills it, and SaveTransfer and the
// randomisation check read it back.
TRoomDialogXfer TRoomDialogData;

namespace {

// The room-flag boxes in the order of their transfer members.
const TFlagBox<TRoomDialogXfer> kFlagBoxes[TRoomDialog::nRoomFlags] = {
    {TRoomDialog::kDark, &TRoomDialogXfer::Dark, 0x1},
    {TRoomDialog::kNoMob, &TRoomDialogXfer::NoMob, 0x4},
    {TRoomDialog::kIndoors, &TRoomDialogXfer::Indoors, 0x8},
    {TRoomDialog::kPrivate, &TRoomDialogXfer::Private, 0x200},
    {TRoomDialog::kSafe, &TRoomDialogXfer::Safe, 0x400},
    {TRoomDialog::kSacred, &TRoomDialogXfer::Sacred, 0x2},
    {TRoomDialog::kNoRecall, &TRoomDialogXfer::NoRecall, 0x2000},
    {TRoomDialog::kSilenced, &TRoomDialogXfer::Silenced, 0x4000},
    {TRoomDialog::kSolitary, &TRoomDialogXfer::Solitary, 0x800},
    {TRoomDialog::kNoTeleport, &TRoomDialogXfer::NoTeleport, 0x8000},
    {TRoomDialog::kNoShadowplane, &TRoomDialogXfer::NoShadowplane, 0x20},
    {TRoomDialog::kQuiet, &TRoomDialogXfer::Quiet, 0x10},
    {TRoomDialog::kNoCallClaim, &TRoomDialogXfer::NoCallClaim, 0x80},
    {TRoomDialog::kNoSpell, &TRoomDialogXfer::NoSpell, 0x40},
    {TRoomDialog::kNoHome, &TRoomDialogXfer::NoHome, 0x80000},
    {TRoomDialog::kNoTransport, &TRoomDialogXfer::NoTransport, 0x20000},
    {TRoomDialog::kNoMist, &TRoomDialogXfer::NoMist, 0x10000},
};
// Room flags travel through this table only, both ways, in LoadTransfer and SaveTransfer.
const TFlagBoxes<TRoomDialogXfer> kFlags(kFlagBoxes);

// Index i is the sector value: LoadTransfer sets only the member at sector_type, so sector_type 3
// checks Forest and a value outside 0 to 10 checks none.
int TRoomDialogXfer::*const kSectorMembers[TRoomDialog::nSectors] = {
    &TRoomDialogXfer::Inside,    &TRoomDialogXfer::CityStreets, &TRoomDialogXfer::Field,
    &TRoomDialogXfer::Forest,    &TRoomDialogXfer::Hills,       &TRoomDialogXfer::Mountain,
    &TRoomDialogXfer::WaterSwim, &TRoomDialogXfer::WaterBoat,   &TRoomDialogXfer::Underwater,
    &TRoomDialogXfer::Air,       &TRoomDialogXfer::Desert,
};

}  // namespace

// The Prev, Next and Help ids of the room template must be the ones TRecordEditor names, or the
// build stops here.
static_assert(TRoomDialog::kPrev == TRecordEditor::kPrevButton && TRoomDialog::kNext == TRecordEditor::kNextButton &&
              TRoomDialog::kHelp == TRecordEditor::kHelpButton);

TRoomDialog::TRoomDialog(TWindow* parent, TAreaDocument& doc, const TRoom* room, int index, TResId resource,
                         TModule* module)
    : TRecordEditor(parent, doc, RecordKind::Rooms, index, resource, kResId, module), WorkRoom(*room) {
  // The transferring controls are made in the order of the TRoomDialogXfer members, and each text
  // limit is its member's size; below, VNum is put into the transfer and the four door boxes are
  // taken out, so the buffer has a member for VNum and none for the boxes.
  TRoomDialogXfer& x = TRoomDialogData;
  Name = new TEdit(this, kName, sizeof x.Name);
  Description = new TEdit(this, kDescription, sizeof x.Description);
  SectorType = new TStatic(this, kSectorType);
  for (int i = 0; i < nSectors; ++i) SectorRadios[i] = new TRadioButton(this, kInside + i);
  for (const TFlagBox<TRoomDialogXfer>& flag : kFlags) new TCheckBox(this, flag.id);
  VNum = new TStatic(this, kVNum, sizeof x.VNum);
  ExtraDescrList = new TListBox(this, kExtraDescrList);
  for (int d = 0; d < TRoom::nDirections; ++d) Exit[d] = new TRadioButton(this, kExit0 + d);
  ToPrompt = new TStatic(this, kToPrompt, 255);
  ToText = new TStatic(this, kToText, 255);
  KeyPrompt = new TStatic(this, kKeyPrompt, 255);
  KeyText = new TStatic(this, kKeyText, 255);
  WordPrompt = new TStatic(this, kWordPrompt, 255);
  WordText = new TStatic(this, kWordText, 255);
  ExitDescrPrompt = new TStatic(this, kExitDescrPrompt, 255);
  ExitDescrText = new TStatic(this, kExitDescrText, 255);
  IsDoor = new TCheckBox(this, kIsDoor);
  IsPickProof = new TCheckBox(this, kIsPickProof);
  WalkCreate = new TButton(this, kWalkCreate);
  DelExit = new TButton(this, kDelExit);
  SetExit = new TButton(this, kSetExit);
  WalkMode = new TRadioButton(this, kWalkMode);
  CreateMode = new TRadioButton(this, kCreateMode);
  MobList = new TListBox(this, kMobList);
  ObjList = new TListBox(this, kObjList);
  RandomDoors = new TEdit(this, kRandomDoors, sizeof x.RandomDoors);
  DoorStatus = new TStatic(this, kDoorStatus);
  AddMob = new TButton(this, kAddMob);
  AddObj = new TButton(this, kAddObj);
  IsBashProof = new TCheckBox(this, kIsBashProof);
  IsPassProof = new TCheckBox(this, kIsPassProof);
  ObjectContents = new TButton(this, kObjectContents);
  SetTransferBuffer(&TRoomDialogData);

  // Every sector radio shares one handler, which finds the checked radio itself.
  for (int i = 0; i < nSectors; ++i) OnCommand(kInside + i, &TRoomDialog::CmSectorTypeClicked);
  OnCommand(kExit0 + 0, &TRoomDialog::CmNorth);
  OnCommand(kExit0 + 1, &TRoomDialog::CmEast);
  OnCommand(kExit0 + 2, &TRoomDialog::CmSouth);
  OnCommand(kExit0 + 3, &TRoomDialog::CmWest);
  OnCommand(kExit0 + 4, &TRoomDialog::CmUp);
  OnCommand(kExit0 + 5, &TRoomDialog::CmDown);
  OnCommand(kEditExtra, &TRoomDialog::CmEditExtra);
  // A double click on a line acts as the Edit button.
  OnNotify(kExtraDescrList, LBN_DBLCLK, &TRoomDialog::CmEditExtra);
  OnCommand(kAddExtra, &TRoomDialog::CmAddExtra);
  OnCommand(kDelExtra, &TRoomDialog::CmDelExtra);
  OnCommand(kWalkCreate, &TRoomDialog::CmWalkCreate);
  OnCommand(kDelExit, &TRoomDialog::CmDelExit);
  OnCommand(kSetExit, &TRoomDialog::CmSetExit);
  OnCommand(kIsDoor, &TRoomDialog::CmIsDoorChanged);
  OnCommand(kCreateMode, &TRoomDialog::CmCreateMode);
  OnCommand(kWalkMode, &TRoomDialog::CmWalkMode);
  OnCommand(kAddMob, &TRoomDialog::CmAddMobReset);
  OnCommand(kMobEquip, &TRoomDialog::CmMobEquip);
  OnNotify(kMobList, LBN_DBLCLK, &TRoomDialog::CmMobEquip);
  OnCommand(kDelMob, &TRoomDialog::CmDelMobReset);
  OnCommand(kAddObj, &TRoomDialog::CmAddObj);
  OnCommand(kDelObj, &TRoomDialog::CmDelObjReset);
  OnCommand(kObjectContents, &TRoomDialog::CmObjectContents);
  // Each change of the object selection runs CmIsContainer again.
  OnNotify(kObjList, LBN_SELCHANGE, &TRoomDialog::CmIsContainer);

  // The document hands its rooms out for editing: the stored room is
  // changed through the store operations only.
  TheActualRoom = const_cast<TRoom*>(room);
  // -1 means no exit is shown; EnableExits later picks the first exit in use.
  nCurrExit = -1;
  // The reverse-exit queue starts empty: no neighbour is to change and no reverse exit is to go.
  for (int d = 0; d < TRoom::nDirections; ++d) {
    ModifiedRooms[d] = nullptr;
    fDeletedOtherSide[d] = 0;
  }
  // A new room (index -1) records the area's resets now, so the ones added while it is shown can
  // be deleted if it is dropped.
  if (nIndex == -1) RememberResetsBeforeNewRoom();
  LoadTransfer();
  // hSectorIcons is indexed by sector value and hDoorIcons by door position, with 3 meaning no
  // door reset.
  for (int i = 0; i < nSectors; ++i) hSectorIcons[i] = std::make_unique<TIcon>(kFirstSectorIcon + i);
  for (int i = 0; i < 4; ++i) hDoorIcons[i] = std::make_unique<TIcon>(kFirstDoorIcon + i);
  VNum->EnableTransfer();
  IsDoor->DisableTransfer();
  IsPickProof->DisableTransfer();
  IsBashProof->DisableTransfer();
  IsPassProof->DisableTransfer();
  // The dialog opens in walk mode, and the flag and both radio members agree on it.
  fCreateMode = 0;
  x.WalkMode = 1;
  x.CreateMode = 0;
}

TRoomDialog::~TRoomDialog() {
  // A new room shown when the dialog went without OK or Cancel belongs to
  // nobody else.
  if (nIndex == -1 && TheActualRoom && TAreaDocument::BeingAdded == TheActualRoom) DiscardShownNewRoom();
}

// Fills the buffer from the work copy, except the mobile lines, which come from the stored room;
// callers then push it into the controls, as LoadAnotherRoom does with TransferData.
void TRoomDialog::LoadTransfer() {
  TRoomDialogXfer& x = TRoomDialogData;
  ToField(x.Name, WorkRoom.name);
  ToField(x.Description, WorkRoom.description);
  for (int i = 0; i < nSectors; ++i) x.*kSectorMembers[i] = WorkRoom.sector_type == i;
  kFlags.Load(WorkRoom.room_flags, x);
  NumberToField(x.VNum, WorkRoom.vnum);
  x.ExtraDescrList.Clear();
  // Line i of the list is extra description i, and CmEditExtra, CmAddExtra and CmDelExtra keep
  // that alignment.
  for (size_t i = 0; i < WorkRoom.extra_descr.size(); ++i)
    x.ExtraDescrList.AddString(WorkRoom.extra_descr[i]->keyword.c_str(), i == 0);
  x.MobList.Clear();
  for (size_t i = 0; i < TheActualRoom->MobResets.size(); ++i) {
    TMobReset* reset = TheActualRoom->MobResets[i];
    // Each mobile line keeps its reset pointer as item data, while object lines keep the object
    // vnum.
    x.MobList.AddStringItem(LineOrVnum(AreaDoc->get_mob_index(reset->arg1), reset->arg1),
                            reinterpret_cast<TItemData>(reset), i == 0);
  }
  x.ObjList.Clear();
  for (size_t i = 0; i < WorkRoom.ObjResets.size(); ++i) {
    const TReset* reset = WorkRoom.ObjResets[i];
    x.ObjList.AddStringItem(LineOrVnum(AreaDoc->get_obj_index(reset->arg1), reset->arg1), VnumItemData(reset->arg1),
                            i == 0);
  }
  // The randomisation field shows the stored 'R' reset's count (arg2), or nothing when the room
  // has none.
  if (WorkRoom.RandomDoor)
    NumberToField(x.RandomDoors, WorkRoom.RandomDoor->arg2);
  else
    ToField(x.RandomDoors, "");
}

// Order matters. The shown exit's door boxes are folded in first. SaveDoorResets compares WorkRoom
// with TheActualRoom, so it runs before RoomSave. The randomisation field is checked before
// storing, and the queued reverse exits go last because SaveOtherSides reuses WorkRoom. Always
// returns true.
bool TRoomDialog::SaveTransfer() {
  TRoomDialogXfer& x = TRoomDialogData;
  // A text too long for its edit comes back whole while it is left alone.
  WorkRoom.name = FieldText(x.Name);
  WorkRoom.description = FieldText(x.Description);
  WorkRoom.room_flags = kFlags.Save(x, WorkRoom.room_flags);
  CheckDoorFlags();
  SaveDoorResets();
  TReset random(AreaDoc);
  int randomIndex = -1;
  int16_t randomCount = 0;
  bool storeRandom = PrepareRandomReset(random, randomIndex, randomCount);
  // A non-null result from RoomSave becomes TheActualRoom; a null one keeps it.
  if (TRoom* stored = AreaDoc->RoomSave(WorkRoom, nIndex)) TheActualRoom = stored;
  if (storeRandom) {
    // The count is set only now, so a copied reset gets the new count: a field of 3 over a stored
    // count of 2 stores the copy at its own index with arg2 3.
    random.arg2 = randomCount;
    TheActualRoom->RandomDoor = AreaDoc->SaveReset(random, randomIndex);
  }
  SaveOtherSides();
  return true;
}

// nCurrExit carries over, so the same direction stays shown when the next room has that exit.
void TRoomDialog::LoadAnotherRoom(const TRoom* room) {
  TheActualRoom = const_cast<TRoom*>(room);
  WorkRoom = *room;
  // The assignment takes the exits in use only: the others start afresh.
  for (int d = 0; d < TRoom::nDirections; ++d)
    if (!room->is_exit[d]) WorkRoom.exit[d] = TExit();
  LoadTransfer();
  // The buffer is filled and pushed into the controls first; only then are the sector, the exit
  // panel and the object state read back from the controls.
  TransferData(tdSetData);
  CmSectorTypeClicked();
  EnableExits();
  CmIsContainer();
}

void TRoomDialog::SetupWindow() {
  TDialog::SetupWindow();
  Description->SetWindowFont(TEditorApp::FixedFont());
  CmSectorTypeClicked();
  EnableExits();
  // Mobile and object resets can be added only for a room already stored in the list, not for a
  // new one.
  AddMob->EnableWindow(nIndex != -1);
  AddObj->EnableWindow(nIndex != -1);
  CmIsContainer();
}

void TRoomDialog::CmCancel() {
  // Cancelling a new room deletes it together with the resets added for it.
  if (nIndex == -1 && TheActualRoom) DiscardShownNewRoom();
  TDialog::CmCancel();
}

void TRoomDialog::DiscardShownNewRoom() {
  DeleteResetsOfNewRoom();
  TAreaDocument::DiscardNewRoom(TheActualRoom);
  // Clearing the pointer keeps the destructor from discarding the same room a second time.
  TheActualRoom = nullptr;
}

// The first checked radio sets the sector; with none checked, sector_type keeps its value.
void TRoomDialog::CmSectorTypeClicked() {
  for (int i = 0; i < nSectors; ++i) {
    if (SectorRadios[i]->GetCheck() == BF_CHECKED) {
      WorkRoom.sector_type = i;
      break;
    }
  }
  int sector = WorkRoom.sector_type;
  // A sector without a radio shows no icon.
  SectorType->SetIcon(sector >= 0 && sector < nSectors ? hSectorIcons[sector].get() : nullptr);
}

void TRoomDialog::ShowRecord(const TMercObj& record) { LoadAnotherRoom(&static_cast<const TRoom&>(record)); }

// Edits the selected description in place in the work copy; nothing reaches the document before
// SaveTransfer.
void TRoomDialog::CmEditExtra() {
  int sel = ExtraDescrList->GetSelIndex();
  // No selection, or a line past the list, only beeps.
  if (sel < 0 || static_cast<size_t>(sel) >= WorkRoom.extra_descr.size()) {
    Beep();
    return;
  }
  TExtraDescr* descr = WorkRoom.extra_descr[static_cast<size_t>(sel)];
  TExtraDialog dialog(this, descr, AreaDoc, TExtraDialog::kResId);
  if (dialog.Execute() == IDOK) {
    // The line is replaced at the same position, so list lines and descriptions stay aligned.
    arvel::dialogs::DeleteListLine(*ExtraDescrList, sel);
    ExtraDescrList->InsertString(descr->keyword, sel);
  }
}

void TRoomDialog::CmAddExtra() {
  // The new description is owned here until it is appended, so a cancelled dialog frees it.
  auto descr = std::make_unique<TExtraDescr>();
  TExtraDialog dialog(this, descr.get(), AreaDoc, TExtraDialog::kResId);
  if (dialog.Execute() != IDOK) return;
  // The keyword is read before the move empties descr.
  ExtraDescrList->AddString(descr->keyword);
  WorkRoom.extra_descr.Append(std::move(descr));
}

void TRoomDialog::CmDelExtra() {
  int sel = ExtraDescrList->GetSelIndex();
  if (sel < 0 || static_cast<size_t>(sel) >= WorkRoom.extra_descr.size()) return;
  arvel::dialogs::DeleteListLine(*ExtraDescrList, sel);
  // The list line and the description are removed together, so positions keep matching.
  WorkRoom.extra_descr.DeleteAt(static_cast<size_t>(sel));
}

void RegisterRoomEditor() {
  // The editor runs modally, and the registered function returns the value of Execute.
  RegisterEditor(RecordKind::Rooms, [](TAreaDocument& doc, int index, TMercObj* record) {
    TRoomDialog dialog(TEditorApp::EditorParent(), doc, static_cast<TRoom*>(record), index);
    return dialog.Execute();
  });
}
