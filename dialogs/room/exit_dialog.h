// The exit editor: destination, key, keywords, description and door position
// of one exit of the room being edited. Its OK asks what becomes of the exit
// on the other side and may queue a new reverse exit in the room editor.
#pragma once

#include <cstdint>

#include "dialogs/room/exit_dialog_ids.h"
#include "framework/core/transfer_data.h"
#include "framework/gui/dialog.h"

class TAreaDocument;
class TComboBox;
class TEdit;
class TExit;
class TRadioButton;
class TRoom;

struct TExitDialogXfer {
  TComboBoxData ToRoom;
  TComboBoxData Key;
  char Keyword[255];
  char ExitDescr[255];
  int DoorOpen;
  int DoorClosed;
  int DoorLocked;
  int LeaveAlone;
};

class TExitDialog : public TDialog {
 public:
  using enum TExitDialogIds::Id;

  // `exit` is the room editor's work-copy exit of `direction` in the room
  // of vnum `roomVnum`; `modifiedRooms` and `modifiedOtherSides` are the
  // editor's six queue slots; `theRoom` is the stored room that a queued
  // reverse exit leads back to.
  TExitDialog(TWindow* parent, TAreaDocument* doc, TExit* exit, int direction, int16_t roomVnum,
              TRoom** modifiedRooms, TRoom* theRoom, TExit* modifiedOtherSides, TResId resource = kResId,
              TModule* module = nullptr);

  void SetupWindow() override;
  void CmOk() override;
  void CmHelp();

  TExit* TheExit;
  TAreaDocument* AreaDoc;
  int nDirection;
  int16_t nRoomVNum;
  TRoom** ModifiedRooms;
  TExit* ModifiedOtherSides;
  TRoom* TheRoom;

  TComboBox* ToRoom;
  TComboBox* Key;
  TEdit* Keyword;
  TEdit* ExitDescr;
  TRadioButton* DoorOpen;
  TRadioButton* DoorClosed;
  TRadioButton* DoorLocked;
  TRadioButton* LeaveAlone;
};

extern TExitDialogXfer TExitDialogData;
