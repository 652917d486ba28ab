// The mobile reset editor: which mobile goes into which room, how many, what
// it wears at each of the 19 wear slots, what it carries, and the comment.
#pragma once

#include <cstdint>

#include "area/records/mob_reset.h"
#include "dialogs/mob_reset/mob_reset_dialog_ids.h"
#include "dialogs/record_editor.h"
#include "framework/core/transfer_data.h"

class TButton;
class TComboBox;
class TEdit;
class TListBox;
class TStatic;

struct TMobResetDialogXfer {
  TComboBoxData Mobile;
  TComboBoxData Location;
  char Count[16];
  TComboBoxData Wields[19];
  TListBoxData Inventory;
  char Comment[255];
  char RoomCount[16];
};

class TMobResetDialog : public TRecordEditor {
 public:
  using enum TMobResetDialogIds::Id;
  static constexpr int nWearSlots = 19;

  // `reset` is the stored mobile reset at `index` of the mobile-reset list,
  // or the caller's new one with index -1 (the caller deletes it
  // afterwards). With fCanSetRoom 0 the room is fixed and there is no
  // browsing.
  TMobResetDialog(TWindow* parent, TAreaDocument& doc, TMobReset* reset, int fCanSetRoom, int index,
                  TResId resource = kResId, TModule* module = nullptr);
  ~TMobResetDialog() override;

  void SetupWindow() override;
  void LoadTransfer();
  // Refuses a reset that names no mobile or no room.
  bool SaveTransfer() override;
  void LoadAnotherMobReset(const TMobReset* reset);
  void CmAddInventory();
  void CmDeleteInv();

  const TMobReset* TheMobReset;
  // Owns the copies of the equipment and inventory lines it edits.
  TMobResetCopy WorkReset;
  int16_t Wearing[nWearSlots];
  int fCanSetRoom;

  TComboBox* Mobile;
  TComboBox* Location;
  TEdit* Count;
  TComboBox* Wields[nWearSlots];
  TListBox* Inventory;
  TButton* ButtonNext;
  TButton* ButtonPrev;
  TEdit* Comment;
  TButton* ButtonRandom;
  TStatic* Wield18Prompt;
  TEdit* RoomCount;
  TStatic* RoomCountPrompt;

 private:
  // The neighbour in the mobile-reset list that browsing reached.
  void ShowRecord(const TMercObj& record) override;
  // Whether the reset as the controls have it (after TransferData) names a
  // mobile and a room; says so when it does not. A reset without them (a new
  // one nobody chose for) would name vnum 0, which no record can have.
  bool NamesMobileAndRoom();
};

extern TMobResetDialogXfer TMobResetDialogData;

// Makes the mobile reset editor the editor of record kind MobResets.
void RegisterMobResetEditor();
