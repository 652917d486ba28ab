// The room editor's exit panel: walking and making rooms, the queue of
// changes to the reverse exits in neighbouring rooms, and the door and
// randomisation resets kept in line at each save.
#include <string>

#include "area/area_document.h"
#include "area/records/object.h"
#include "area/records/reset.h"
#include "dialogs/field_text.h"
#include "dialogs/record_line.h"
#include "dialogs/room/exit_dialog.h"
#include "dialogs/room/room_dialog.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/controls/button.h"
#include "framework/gui/controls/check_box.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/radio_button.h"
#include "framework/gui/controls/static.h"
#include "framework/gui/icon.h"

using arvel::FieldCut;
using arvel::dialogs::LineOrVnum;
using arvel::dialogs::RecordLine;

namespace {

// Indexed by door position 0 to 2; position 3 (kNoDoorReset) adds no action word.
const char* const szAction[3] = {" Open", " Close", " Lock"};
const char* const szDir[TRoom::nDirections] = {" North", " East", " South", " West", " Up", " Down"};

// The door bits the panel's boxes stand for.
constexpr int16_t kDoor = 0x1;
constexpr int16_t kPickProof = 0x20;
constexpr int16_t kBashProof = 0x10;
constexpr int16_t kPassProof = 0x40;

// The door position of an exit that has no 'D' reset; it also selects the last of the four door
// icons.
constexpr int kNoDoorReset = 3;
constexpr size_t kPanelText = 255;  // the panel's statics

// The comment of a door reset.
std::string DoorComment(const std::string& roomName, int position, int direction) {
  // For room "Vault", position 2 and direction 1, this builds "; Vault Lock East" before OneLine.
  std::string comment = "; " + roomName;
  if (position >= 0 && position < 3) comment += szAction[position];
  comment += szDir[direction];
  return arvel::OneLine(comment);
}

// Sets or clears one bit: SetBit(0x21, 0x20, false) gives 0x01.
int16_t SetBit(int16_t value, int16_t bit, bool on) {
  return static_cast<int16_t>(on ? (value | bit) : (value & ~bit));
}

}  // namespace

// Only the four door bits change: for exit_info 0x21 with Door and Bash-proof checked and the
// other two clear, the result is 0x11.
int16_t TRoomDialog::DoorBits(int16_t exitInfo) const {
  exitInfo = SetBit(exitInfo, kDoor, IsDoor->GetCheck() == BF_CHECKED);
  exitInfo = SetBit(exitInfo, kPickProof, IsPickProof->GetCheck() == BF_CHECKED);
  exitInfo = SetBit(exitInfo, kBashProof, IsBashProof->GetCheck() == BF_CHECKED);
  exitInfo = SetBit(exitInfo, kPassProof, IsPassProof->GetCheck() == BF_CHECKED);
  return exitInfo;
}

void TRoomDialog::ShowDoorIcon(int position) {
  // Any position outside 0 to 3 shows the no-reset icon.
  if (position < 0 || position > kNoDoorReset) position = kNoDoorReset;
  DoorStatus->SetIcon(hDoorIcons[position].get());
}

void TRoomDialog::EnableExits() {
  // The first exit in use replaces the shown one when none is shown, or when walk mode is on and
  // the shown exit isn't in use; if the room has no exit, the choice stays as it was.
  if (nCurrExit < 0 || (!fCreateMode && !WorkRoom.is_exit[nCurrExit])) {
    for (int d = 0; d < TRoom::nDirections; ++d) {
      if (WorkRoom.is_exit[d]) {
        nCurrExit = d;
        break;
      }
    }
  }
  for (int d = 0; d < TRoom::nDirections; ++d) {
    Exit[d]->SetCheck(d == nCurrExit ? BF_CHECKED : BF_UNCHECKED);
    // In create mode every direction can be chosen, so an exit can be made there.
    Exit[d]->EnableWindow(fCreateMode || WorkRoom.is_exit[d]);
  }
  // No door boxes are read into an exit on the way.
  int shown = nCurrExit;
  nCurrExit = -1;
  ViewAnExit(shown);
}

void TRoomDialog::ViewAnExit(int a) {
  // The boxes still belong to the exit shown before, so they are folded into that exit before
  // nCurrExit moves.
  CheckDoorFlags();
  nCurrExit = a;
  TStatic* prompts[] = {ToPrompt, KeyPrompt, WordPrompt, ExitDescrPrompt};
  if (a >= 0 && WorkRoom.is_exit[a]) {
    const TExit& exit = WorkRoom.exit[a];
    for (TStatic* prompt : prompts) prompt->EnableWindow(true);
    // An exit with no room record shows its vnum, such as "#3054".
    ToText->SetText(exit.to_room ? RecordLine(*exit.to_room, 256) : arvel::StrFormat("#%d", exit.vnum));
    if (exit.key == -1)
      KeyText->SetText("");
    else
      KeyText->SetText(LineOrVnum(AreaDoc->get_obj_index(exit.key), exit.key, 256));
    IsDoor->EnableWindow(true);
    IsDoor->SetCheck((exit.exit_info & kDoor) ? BF_CHECKED : BF_UNCHECKED);
    // Read back from the box so the proof boxes follow its state.
    bool door = IsDoor->GetCheck() == BF_CHECKED;
    IsPickProof->EnableWindow(door);
    IsBashProof->EnableWindow(door);
    IsPassProof->EnableWindow(door);
    IsPickProof->SetCheck((exit.exit_info & kPickProof) ? BF_CHECKED : BF_UNCHECKED);
    IsBashProof->SetCheck((exit.exit_info & kBashProof) ? BF_CHECKED : BF_UNCHECKED);
    IsPassProof->SetCheck((exit.exit_info & kPassProof) ? BF_CHECKED : BF_UNCHECKED);
    WordText->SetText(FieldCut(exit.keyword, kPanelText));
    ExitDescrText->SetText(FieldCut(exit.description, kPanelText));
    // Go needs a room record at the far end.
    WalkCreate->EnableWindow(exit.to_room != nullptr);
    WalkCreate->SetWindowText("&Go");
    DelExit->EnableWindow(true);
    ShowDoorIcon(exit.nInitialPosition);
  } else {
    for (TStatic* prompt : prompts) prompt->EnableWindow(false);
    for (TStatic* text : {ToText, KeyText, WordText, ExitDescrText}) text->SetText("");
    // In create mode the door box can be set for the exit about to be made; CmWalkCreate reads it
    // with DoorBits(0).
    IsDoor->EnableWindow(fCreateMode != 0);
    IsDoor->SetCheck(BF_UNCHECKED);
    for (TCheckBox* box : {IsPickProof, IsBashProof, IsPassProof}) {
      box->EnableWindow(false);
      box->SetCheck(BF_UNCHECKED);
    }
    WalkCreate->EnableWindow(fCreateMode != 0);
    WalkCreate->SetWindowText(fCreateMode ? "&Make" : "&Go");
    DelExit->EnableWindow(false);
    ShowDoorIcon(kNoDoorReset);
  }
  // Set works on any chosen direction, in use or not.
  SetExit->EnableWindow(nCurrExit >= 0);
}

void TRoomDialog::CmIsDoorChanged() {
  bool door = IsDoor->GetCheck() == BF_CHECKED;
  IsPickProof->EnableWindow(door);
  IsBashProof->EnableWindow(door);
  IsPassProof->EnableWindow(door);
}

void TRoomDialog::CheckDoorFlags() {
  // Only an exit in use takes the boxes.
  if (nCurrExit < 0 || !WorkRoom.is_exit[nCurrExit]) return;
  TExit& exit = WorkRoom.exit[nCurrExit];
  int16_t bits = DoorBits(exit.exit_info);
  if (bits == exit.exit_info) return;
  exit.exit_info = bits;
  int r = TAreaDocument::rev_dir[nCurrExit];
  // A reverse change is already queued for this direction, so the answer updates the queued exit
  // and not the neighbour.
  if (ModifiedRooms[nCurrExit]) {
    if (MessageBox("Modify reverse exit?", "ARVEL", MB_YESNO | MB_ICONQUESTION) == IDYES)
      ModifiedOtherSides[nCurrExit].exit_info = bits;
    return;
  }
  TRoom* other = exit.to_room;
  // Asks only when the neighbour's reverse exit leads back to this vnum and its bits differ; here
  // only the queue changes.
  if (other && other->is_exit[r] && other->exit[r].vnum == WorkRoom.vnum && other->exit[r].exit_info != bits &&
      MessageBox("Modify reverse exit?", "ARVEL", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    ModifiedRooms[nCurrExit] = other;
    ModifiedOtherSides[nCurrExit] = other->exit[r];
    ModifiedOtherSides[nCurrExit].exit_info = bits;
  }
}

void TRoomDialog::CmWalkMode() {
  // Both mode switches fold the boxes into the shown exit first, because EnableExits may show
  // another one.
  CheckDoorFlags();
  fCreateMode = 0;
  EnableExits();
}

void TRoomDialog::CmCreateMode() {
  CheckDoorFlags();
  fCreateMode = 1;
  EnableExits();
}

void TRoomDialog::CmWalkCreate() {
  // Walks through an exit in use; in create mode an unused direction makes a new room joined both
  // ways.
  int a = nCurrExit;
  if (a < 0) {
    Beep();
    return;
  }
  if (WorkRoom.is_exit[a]) {
    TRoom* destination = WorkRoom.exit[a].to_room;
    // The exit leaves the area or leads nowhere.
    if (!destination || AreaDoc->GetIndexFromRoom(destination) < 0) {
      Beep();
      return;
    }
    // The current room is stored, queue included, before another is shown.
    TransferData(tdGetData);
    if (!SaveTransfer()) return;
    // Set before LoadAnotherRoom so the next save stores the destination at its own index.
    nIndex = AreaDoc->GetIndexFromRoom(destination);
    LoadAnotherRoom(destination);
    return;
  }
  if (!fCreateMode) {
    Beep();
    return;
  }

  TransferData(tdGetData);
  if (!SaveTransfer()) return;
  TRoom* oldRoom = TheActualRoom;
  // Read before LoadAnotherRoom redraws the panel's boxes.
  int16_t bits = DoorBits(0);
  TRoom* room = AreaDoc->MakeNewRoom();
  if (!room) {
    // No vnum is left for a new room (the document said so): the stored
    // room stays shown.
    nIndex = AreaDoc->GetIndexFromRoom(oldRoom);
    LoadAnotherRoom(oldRoom);
    return;
  }
  // -1 marks the shown room as new for CmCancel, the destructor and the next save.
  nIndex = -1;
  RememberResetsBeforeNewRoom();
  LoadAnotherRoom(room);

  // The new room's reverse exit leads back to the old room with the same door bits; it is stored
  // on the next save.
  int b = TAreaDocument::rev_dir[a];
  TExit& back = WorkRoom.exit[b];
  back.to_room = oldRoom;
  back.vnum = oldRoom->vnum;
  back.exit_info = bits;
  WorkRoom.is_exit[b] = 1;

  // The old room's side is queued, and SaveOtherSides writes it into the old room's exit
  // rev_dir[b].
  ModifiedRooms[b] = oldRoom;
  ModifiedOtherSides[b] = TExit();
  ModifiedOtherSides[b].to_room = room;
  ModifiedOtherSides[b].vnum = room->vnum;
  ModifiedOtherSides[b].exit_info = bits;

  Name->SetFocus();
  Name->SetSelection(0, -1);
}

void TRoomDialog::CmSetExit() {
  if (nCurrExit < 0) {
    Beep();
    return;
  }
  CheckDoorFlags();
  // The exit dialog is handed the queue arrays along with the exit.
  TExitDialog dialog(this, AreaDoc, &WorkRoom.exit[nCurrExit], nCurrExit, WorkRoom.vnum, ModifiedRooms,
                     TheActualRoom, ModifiedOtherSides, TExitDialog::kResId);
  if (dialog.Execute() == IDOK) {
    WorkRoom.is_exit[nCurrExit] = 1;
    ViewAnExit(nCurrExit);
  }
}

void TRoomDialog::CmDelExit() {
  int a = nCurrExit;
  if (a < 0 || !WorkRoom.is_exit[a]) {
    Beep();
    return;
  }
  // A deletion of the reverse side already queued for this direction is not queued twice.
  if (ModifiedRooms[a] && fDeletedOtherSide[a]) {
    MessageBox("Sorry, I can't delete the other side for this direction again.  Please do it by hand", "ARVEL",
               MB_OK | MB_ICONSTOP);
    return;
  }
  int r = TAreaDocument::rev_dir[a];
  // A queued neighbour takes the place of the exit's own destination.
  TRoom* other = ModifiedRooms[a] ? ModifiedRooms[a] : WorkRoom.exit[a].to_room;
  // Asks only when a change is queued or the neighbour's reverse exit leads back here: Yes also
  // queues the deletion, No removes this side alone, and Cancel keeps both.
  if (other && (ModifiedRooms[a] || (other->is_exit[r] && other->exit[r].vnum == WorkRoom.vnum))) {
    int answer = MessageBox(arvel::StrFormat("Delete reverse exit at %s?", RecordLine(*other).c_str()), "ARVEL",
                            MB_YESNOCANCEL);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      ModifiedRooms[a] = other;
      fDeletedOtherSide[a] = 1;
    }
  }
  WorkRoom.is_exit[a] = 0;
  EnableExits();
}

void TRoomDialog::SaveDoorResets() {
  // For each direction, a door reset that is kept is rewritten in place, one given up is deleted,
  // and a new door position appends a 'D' reset; without a door on either side nothing changes.
  for (int d = 0; d < TRoom::nDirections; ++d) {
    const TExit& stored = TheActualRoom->exit[d];
    TExit& work = WorkRoom.exit[d];
    bool had = TheActualRoom->is_exit[d] && stored.nInitialPosition != kNoDoorReset;
    bool wants = WorkRoom.is_exit[d] && work.nInitialPosition != kNoDoorReset;
    if (had) {
      // A door reset no longer in the reset list is left alone.
      int index = AreaDoc->GetIndexFromReset(stored.InitialPosition);
      if (index < 0) continue;
      if (wants) {
        // The copy starts from the exit's own reset line when it has one, otherwise from the line
        // found at index.
        TReset copy(work.InitialPosition ? *work.InitialPosition : *AreaDoc->TheResets[static_cast<size_t>(index)]);
        copy.arg3 = static_cast<int16_t>(work.nInitialPosition);
        copy.comment = DoorComment(WorkRoom.name, work.nInitialPosition, d);
        TReset* line = AreaDoc->SaveReset(copy, index);
        // Ties the exit to the line just stored.
        if (!work.InitialPosition) work.InitialPosition = line;
      } else {
        (void)AreaDoc->DeleteItem(RecordKind::Resets, index);  // the line, when it is still there
        work.InitialPosition = nullptr;
      }
    } else if (wants) {
      // For exit 1 (East) at position 2 of room 3001, this stores command 'D', arg1 3001, arg2 1,
      // arg3 2 and the comment "; <name> Lock East".
      TReset reset(AreaDoc);
      reset.command = 'D';
      reset.arg1 = WorkRoom.vnum;
      reset.arg2 = static_cast<int16_t>(d);
      reset.arg3 = static_cast<int16_t>(work.nInitialPosition);
      reset.comment = DoorComment(WorkRoom.name, work.nInitialPosition, d);
      work.InitialPosition = AreaDoc->SaveReset(reset, -1);
    }
  }
}

bool TRoomDialog::PrepareRandomReset(TReset& prepared, int& index, int16_t& count) {
  // As typed: a count past 32 bits must not wrap into 1 to 5.
  int64_t n = arvel::AtoLExact(TRoomDialogData.RandomDoors);
  const TReset* current = WorkRoom.RandomDoor;
  // A zero count never deletes a stored 'R' reset; it only shows a message.
  if (n == 0) {
    if (current)
      MessageBox("Sorry, deleting exit randomization is out of order", "ARVEL", MB_OK | MB_ICONSTOP);
    return false;
  }
  // A field of "7" stops here and stores nothing.
  if (n > 5) {
    MessageBox("Exit randomization limit is 5 (all exits)", "ARVEL", MB_OK | MB_ICONSTOP);
    return false;
  }
  // A negative count makes a reset no area file may hold.
  if (n < 0) {
    MessageBox("Exit randomization needs a count from 1 to 5", "ARVEL", MB_OK | MB_ICONSTOP);
    return false;
  }
  // A value from 1 to 5 fits int16_t without loss.
  count = static_cast<int16_t>(n);
  // A new 'R' reset is appended, and SaveTransfer sets its count after RoomSave.
  if (!current) {
    prepared.command = 'R';
    prepared.arg1 = WorkRoom.vnum;
    prepared.arg3 = 0;
    prepared.comment = arvel::OneLine("; Randomize " + WorkRoom.name);
    index = -1;
    return true;
  }
  // The same count stores nothing; a different one copies the stored reset so it can be rewritten
  // at its index.
  if (current->arg2 == n) return false;
  prepared = *current;
  index = AreaDoc->GetIndexFromReset(current);
  return true;
}

void TRoomDialog::SaveOtherSides() {
  for (int d = 0; d < TRoom::nDirections; ++d) {
    TRoom* other = ModifiedRooms[d];
    if (!other) continue;
    // Cleared first, so the queue empties even for a room that can't take the change.
    ModifiedRooms[d] = nullptr;
    int index = AreaDoc->GetIndexFromRoom(other);
    // Only a room of the area's list can take the change.
    if (index < 0) {
      fDeletedOtherSide[d] = 0;
      continue;
    }
    // WorkRoom is reused as the neighbour's copy, so after a queued change it no longer holds the
    // shown room; CmWalkCreate loads a room right after saving.
    WorkRoom = *other;
    int r = TAreaDocument::rev_dir[d];
    if (fDeletedOtherSide[d]) {
      // The reverse exit goes, but its door reset stays, with a notice.
      if (other->is_exit[r] && other->exit[r].InitialPosition)
        MessageBox("Warning:  A 'D' door reset is not being deleted", "ARVEL", MB_OK | MB_ICONINFORMATION);
      WorkRoom.is_exit[r] = 0;
      AreaDoc->RoomSave(WorkRoom, index);
      fDeletedOtherSide[d] = 0;
    } else {
      if (ModifiedOtherSides[d].InitialPosition)
        MessageBox("Warning:  A 'D' door reset is not being deleted", "ARVEL", MB_OK | MB_ICONINFORMATION);
      // The queued exit replaces the neighbour's reverse exit and marks that exit in use.
      WorkRoom.exit[r] = ModifiedOtherSides[d];
      WorkRoom.is_exit[r] = 1;
      AreaDoc->RoomSave(WorkRoom, index);
    }
  }
}
