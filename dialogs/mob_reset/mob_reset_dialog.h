// The mobile reset editor: which mobile goes into which room, how many, what
// it wears at each of the 19 wear slots, what it carries, and the comment.
#pragma once

#include <cstdint>

#include "area/records/mob_reset.h"
#include "dialogs/mob_reset/mob_reset_dialog_ids.h"
#include "framework/core/transfer_data.h"
#include "framework/gui/dialog.h"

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

class TMobResetDialog : public TDialog {
 public:
  using enum TMobResetDialogIds::Id;
  static constexpr int nWearSlots = 19;

  // `reset` is the stored mobile reset at `index` of the mobile-reset list,
  // or the caller's new one with index -1 (the caller deletes it
  // afterwards). With fCanSetRoom 0 the room is fixed and there is no
  // browsing.
  TMobResetDialog(TWindow* parent, TMobReset* reset, int fCanSetRoom, int index, TResId resource = kResId,
                  TModule* module = nullptr);
  // Frees the work copy's own equipment and inventory lines.
  ~TMobResetDialog() override;

  void SetupWindow() override;
  void LoadTransfer();
  void SaveTransfer();
  void LoadAnotherMobReset(const TMobReset* reset);
  void CmOk() override;
  void CmPrev();
  void CmNext();
  void CmAddInventory();
  void CmDeleteInv();
  void CmHelp();
  // Stores the reset shown and shows its neighbour `step` places away in the
  // mobile-reset list; a beep when there is none.
  void Browse(int step);

  const TMobReset* TheMobReset;
  TMobReset WorkReset;
  int nIndex;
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
  // Frees the work copy's lines and empties its lists.
  void ReleaseWorkLines();
  // Whether the reset as the controls have it (after TransferData) names a
  // mobile and a room; says so when it does not. A reset without them (a new
  // one nobody chose for) would name vnum 0, which no record can have.
  bool NamesMobileAndRoom();
};

extern TMobResetDialogXfer TMobResetDialogData;

// Makes the mobile reset editor the editor of record kind MobResets.
void RegisterMobResetEditor();
