// The room editor: a room's texts, sector, flags and extra descriptions; an
// exit panel that walks to neighbouring rooms or makes new ones, queues the
// changes of reverse exits and keeps door ('D') and randomisation ('R')
// resets in line; and the lists of mobile and object resets placed in the
// room, which reach the document at once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>

#include "area/records/exit.h"
#include "area/records/room.h"
#include "dialogs/record_editor.h"
#include "dialogs/room/room_dialog_ids.h"
#include "framework/core/transfer_data.h"

class TButton;
class TCheckBox;
class TEdit;
class TIcon;
class TListBox;
class TRadioButton;
class TStatic;

struct TRoomDialogXfer {
  char Name[255];
  char Description[4096];
  int Inside, CityStreets, Field, Forest, Hills, Mountain, WaterSwim, WaterBoat, Underwater, Air, Desert;
  int Dark, NoMob, Indoors, Private, Safe, Sacred, NoRecall, Silenced, Solitary, NoTeleport, NoShadowplane, Quiet,
      NoCallClaim, NoSpell, NoHome, NoTransport, NoMist;
  char VNum[8];
  TListBoxData ExtraDescrList;
  int Exit[6];
  int WalkMode;
  int CreateMode;
  TListBoxData MobList;
  TListBoxData ObjList;
  char RandomDoors[255];
};

class TRoomDialog : public TRecordEditor {
 public:
  using enum TRoomDialogIds::Id;
  using enum TRoomDialogIds::Icon;
  static constexpr int nSectors = 11;
  static constexpr int nRoomFlags = 17;

  // `room` is the stored room at `index` of the room list, or a new room
  // made by MakeNewRoom with index -1.
  TRoomDialog(TWindow* parent, TAreaDocument& doc, const TRoom* room, int index, TResId resource = kResId,
              TModule* module = nullptr);
  ~TRoomDialog() override;

  void SetupWindow() override;
  void CmCancel() override;

  // The room's own fields (room_dialog.cpp).
  void CmSectorTypeClicked();
  void CmEditExtra();
  void CmAddExtra();
  void CmDelExtra();
  void LoadTransfer();
  bool SaveTransfer() override;
  void LoadAnotherRoom(const TRoom* room);

  // The exit panel (room_dialog_exits.cpp).
  void CmNorth() { ViewAnExit(0); }
  void CmEast() { ViewAnExit(1); }
  void CmSouth() { ViewAnExit(2); }
  void CmWest() { ViewAnExit(3); }
  void CmUp() { ViewAnExit(4); }
  void CmDown() { ViewAnExit(5); }
  void CmIsDoorChanged();
  void CmWalkMode();
  void CmCreateMode();
  void CmWalkCreate();
  void CmSetExit();
  void CmDelExit();
  void EnableExits();
  void ViewAnExit(int direction);
  void CheckDoorFlags();

  // The mobile and object reset lists (room_dialog_resets.cpp).
  void CmAddMobReset();
  void CmMobEquip();
  void CmDelMobReset();
  void CmAddObj();
  void CmDelObjReset();
  void CmObjectContents();
  void CmIsContainer();

  TRoom* TheActualRoom;
  TRoom WorkRoom;
  std::unique_ptr<TIcon> hSectorIcons[nSectors];
  std::unique_ptr<TIcon> hDoorIcons[4];
  int nCurrExit;
  TRoom* ModifiedRooms[TRoom::nDirections];
  TExit ModifiedOtherSides[TRoom::nDirections];
  int fDeletedOtherSide[TRoom::nDirections];
  int fCreateMode;

  TEdit* Name;
  TEdit* Description;
  TStatic* SectorType;
  TStatic* VNum;
  TListBox* ExtraDescrList;
  TRadioButton* Exit[TRoom::nDirections];
  TStatic* ToPrompt;
  TStatic* ToText;
  TStatic* KeyPrompt;
  TStatic* KeyText;
  TStatic* WordPrompt;
  TStatic* WordText;
  TStatic* ExitDescrPrompt;
  TStatic* ExitDescrText;
  TCheckBox* IsDoor;
  TCheckBox* IsPickProof;
  TButton* WalkCreate;
  TButton* DelExit;
  TButton* SetExit;
  TRadioButton* WalkMode;
  TRadioButton* CreateMode;
  TListBox* MobList;
  TListBox* ObjList;
  TEdit* RandomDoors;
  TStatic* DoorStatus;
  TButton* AddMob;
  TButton* AddObj;
  TCheckBox* IsBashProof;
  TCheckBox* IsPassProof;
  TButton* ObjectContents;

 private:
  // The sector radios by sector value.
  TRadioButton* SectorRadios[nSectors];

  // The door resets follow the exits' door positions (SaveTransfer step 4).
  void SaveDoorResets();
  // Checks the randomisation field; true when a reset is to be stored, with
  // the line to store at `index` (-1: appended) and its new count.
  bool PrepareRandomReset(TReset& prepared, int& index, int16_t& count);
  // Writes the queued reverse exits into the neighbouring rooms.
  void SaveOtherSides();
  // The shown exit's door bits as the four boxes have them.
  int16_t DoorBits(int16_t exitInfo) const;
  void ShowDoorIcon(int position);

  // The reset lines of the area when the new room shown was made: lines that
  // join them while it is shown were added for it (removed records are kept
  // by the document, so no new line can take an old one's address).
  std::optional<std::unordered_set<const TReset*>> ResetsBeforeNewRoom;
  void RememberResetsBeforeNewRoom();
  // Deletes the resets added for the new room shown, each with its notice.
  void DeleteResetsOfNewRoom();
  // Deletes the new room shown, with the resets added for it.
  void DiscardShownNewRoom();
  // The neighbour in the room list that browsing reached.
  void ShowRecord(const TMercObj& record) override;
};

extern TRoomDialogXfer TRoomDialogData;

// Makes the room editor the editor of record kind Rooms.
void RegisterRoomEditor();
