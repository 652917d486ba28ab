/*
 * Edits one exit in a room editor's work copy: its destination room, key object, keywords,
 * description and door reset position. The constructor fills the global transfer buffer from the
 * exit and from the document's room and key-object lists. SetupWindow disables controls that must
 * not change. CmOk asks how a new destination affects the room on the other side, then writes the
 * buffer back into the exit. A reverse exit is never created here; it is queued in the caller's
 * ModifiedRooms and ModifiedOtherSides slots for this direction.
 */
#include "dialogs/room/exit_dialog.h"

#include "area/area_document.h"
#include "area/records/exit.h"
#include "area/records/reset.h"
#include "area/records/room.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "framework/gui/controls/combo_box.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/radio_button.h"

using arvel::FieldText;
using arvel::ToField;

TExitDialogXfer TExitDialogData;

namespace {

// The key object type.
constexpr int16_t kKeyType = 18;

// The selected line's vnum, or nothing selected.
bool SelectedVnum(const TComboBoxData& data, int16_t& vnum) {
  int sel = data.GetSelIndex();
  if (sel < 0 || static_cast<size_t>(sel) >= data.ItemDatas.size()) return false;
  vnum = ItemDataVnum(data.ItemDatas[static_cast<size_t>(sel)]);
  return true;
}

}  // namespace

TExitDialog::TExitDialog(TWindow* parent, TAreaDocument* doc, TExit* exit, int direction, int16_t roomVnum,
                         TRoom** modifiedRooms, TRoom* theRoom, TExit* modifiedOtherSides, TResId resource,
                         TModule* module)
    : TDialog(parent, resource, module),
      TheExit(exit),
      AreaDoc(doc),
      nDirection(direction),
      nRoomVNum(roomVnum),
      ModifiedRooms(modifiedRooms),
      ModifiedOtherSides(modifiedOtherSides),
      TheRoom(theRoom) {
  ToRoom = new TComboBox(this, kToRoom);
  Key = new TComboBox(this, kKey);
  Keyword = new TEdit(this, kKeyword, sizeof TExitDialogData.Keyword);
  ExitDescr = new TEdit(this, kExitDescr, sizeof TExitDialogData.ExitDescr);
  DoorOpen = new TRadioButton(this, kDoorOpen);
  DoorClosed = new TRadioButton(this, kDoorClosed);
  DoorLocked = new TRadioButton(this, kDoorLocked);
  LeaveAlone = new TRadioButton(this, kLeaveAlone);
  SetTransferBuffer(&TExitDialogData);

  OnCommand(kHelp, &TExitDialog::CmHelp);

  TExitDialogXfer& x = TExitDialogData;
  x.ToRoom.Clear();
  // "[none]" carries -1 and is selected when the exit's vnum is 0 or below. RoomsToCombo then adds
  // the area's rooms and is given the current vnum.
  x.ToRoom.AddStringItem("[none]", VnumItemData(-1), exit->vnum <= 0);
  AreaDoc->RoomsToCombo(x.ToRoom, exit->vnum);
  x.Key.Clear();
  x.Key.AddStringItem("[none]", VnumItemData(-1), exit->key <= 0);
  AreaDoc->ObjectsToComboType(x.Key, kKeyType, exit->key);
  ToField(x.Keyword, exit->keyword);
  ToField(x.ExitDescr, exit->description);
  // The radios show the door reset the exit has, not its door position.
  const TReset* reset = exit->InitialPosition;
  // Open also needs the exit_info bit that SetupWindow tests to enable the radios. For example, a
  // reset with arg3 1 checks Closed, and no reset checks Don't Set.
  x.DoorOpen = (exit->exit_info & 0x1) && reset && reset->arg3 == 0;
  x.DoorClosed = reset && reset->arg3 == 1;
  x.DoorLocked = reset && reset->arg3 == 2;
  x.LeaveAlone = reset == nullptr;
}

void TExitDialog::SetupWindow() {
  TDialog::SetupWindow();
  ExitDescr->SetWindowFont(TEditorApp::FixedFont());
  // A queued change of the other side stays with the room it names.
  if (ModifiedRooms[nDirection]) ToRoom->EnableWindow(false);
  bool door = (TheExit->exit_info & 0x1) != 0;
  // Without that bit the four radios stay disabled, and CmOk leaves nInitialPosition as it was.
  for (TRadioButton* radio : {DoorOpen, DoorClosed, DoorLocked, LeaveAlone}) radio->EnableWindow(door);
}

void TExitDialog::CmOk() {
  TransferData(tdGetData);
  TExitDialogXfer& x = TExitDialogData;
  int16_t v = -1;
  // The exit leads to a room outside the area: a room of the area or
  // "[none]" must be chosen.
  if (!SelectedVnum(x.ToRoom, v)) return;
  TRoom* newRoom = v == -1 ? nullptr : AreaDoc->get_room_index(v);

  bool createReverse = false;
  // The other-side questions come only when the destination changes. Choosing the same room again
  // stores the other fields without asking.
  if (newRoom != TheExit->to_room) {
    // r is the direction the far room would use to lead back here, taken from the document's
    // reverse-direction table.
    int r = TAreaDocument::rev_dir[nDirection];
    TRoom* oldRoom = TheExit->to_room;
    // Cancel keeps the dialog open with the exit unchanged. OK goes on and leaves the old room's
    // exit back here as it is.
    if (oldRoom && oldRoom->is_exit[r] && oldRoom->exit[r].vnum == nRoomVNum &&
        MessageBox("The other side of this exit will *NOT* be disconnected.", "ARVEL",
                   MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
      return;
    if (newRoom) {
      // The new room already leads back here, so the user only gets a warning and no reverse exit
      // is queued.
      if (newRoom->is_exit[r] && newRoom->exit[r].vnum == nRoomVNum) {
        MessageBox(
            "Warning:  Changes to the exit will not propogate to the other side.  If you changed anything, change "
            "the other side.",
            "ARVEL", MB_OK | MB_ICONINFORMATION);
      } else if (newRoom->is_exit[r]) {
        if (MessageBox("The other side of this exit already has an exit coming back, and it doesn't come back here.",
                       "ARVEL", MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
          return;
      } else {
        // Yes queues a reverse exit, No keeps the exit one-way, and Cancel returns with nothing
        // changed.
        int answer = MessageBox("Create reverse Exit?", "ARVEL", MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return;
        createReverse = answer == IDYES;
      }
    }
  }

  // Nothing is written to the exit before this point, so every earlier return leaves it as it was.
  TheExit->vnum = v;
  TheExit->to_room = newRoom;
  // A key that is no key object of the area shows no line: it stays.
  int16_t key = 0;
  // Choosing "[none]" stores -1 as the key.
  if (SelectedVnum(x.Key, key)) TheExit->key = key;
  TheExit->keyword = FieldText(x.Keyword);
  TheExit->description = FieldText(x.ExitDescr);
  if (TheExit->exit_info & 0x1) {
    // Positions 0 to 3 follow the radio order: open, closed, locked, don't set.
    if (x.DoorOpen) TheExit->nInitialPosition = 0;
    else if (x.DoorClosed) TheExit->nInitialPosition = 1;
    else if (x.DoorLocked) TheExit->nInitialPosition = 2;
    else if (x.LeaveAlone) TheExit->nInitialPosition = 3;
  }
  // The reverse exit copies the edited key, keywords and description. It leads back to TheRoom
  // with vnum nRoomVNum and starts with no door reset, position 3, as Don't Set does.
  if (createReverse) {
    // Both slots are indexed by this exit's direction, not by r.
    ModifiedRooms[nDirection] = newRoom;
    TExit& other = ModifiedOtherSides[nDirection];
    other = *TheExit;
    other.vnum = nRoomVNum;
    other.to_room = TheRoom;
    other.InitialPosition = nullptr;
    other.nInitialPosition = 3;
  }
  TDialog::CmOk();
}

void TExitDialog::CmHelp() { TEditorApp::HelpContext(kResId); }
