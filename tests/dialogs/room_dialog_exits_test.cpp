// The room editor's exit panel: showing exits, walking and making rooms,
// the reverse exits written into neighbouring rooms at the save, door resets
// that follow the door positions, and the randomisation reset.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/dialogs/room_editor_test_support.h"

namespace {

using namespace arvel::test;
using namespace arvel::test::room;

class RoomExits : public RoomEditor {
 protected:
  // Compares pointers, so it tells whether that very reset object is still listed, not an equal
  // one.
  bool InResets(const TReset* line) const {
    return std::find(doc->TheResets.begin(), doc->TheResets.end(), line) != doc->TheResets.end();
  }
  // Reads index kDoorD at each call, so tests that change the reset list keep the pointer from
  // before the change.
  const TReset* DoorReset() const { return doc->TheResets[kDoorD]; }
  // Each direction radio's state: "c" checked, "e" enabled, "-" neither.
  static std::string Radios(TDialogUser& user) {
    std::string states;
    // The ids from kNorth to kDown are taken as consecutive, giving six tokens in the order north,
    // east, south, west, up, down; "ce e - - - -" thus reads north checked and enabled, east
    // enabled only.
    for (int id = kNorth; id <= kDown; ++id) {
      if (!states.empty()) states += ' ';
      states += user.IsChecked(id) ? "c" : "";
      states += user.IsEnabled(id) ? "e" : "";
      // A radio neither checked nor enabled gives "-", so every direction yields a token and the
      // string always has six.
      if (!user.IsChecked(id) && !user.IsEnabled(id)) states += "-";
    }
    return states;
  }
};

TEST_F(RoomExits, ThePanelShowsTheFirstExitAndTheDirectionChosen) {
  EditRoom(3001, [](TDialogUser& user) {
    // The hall's exits run north and east; north, the first, is the one shown.
    EXPECT_EQ(Radios(user), "ce e - - - -");
    EXPECT_EQ(user.Text(kToText), "#3002: The Yard");
    EXPECT_EQ(user.Text(kKeyText), "#3011: a brass key");
    EXPECT_EQ(user.Text(kWordText), "door");
    EXPECT_EQ(user.Text(kDescrText), "North is the yard.\n");
    for (int id : {kToPrompt, kKeyPrompt, kWordPrompt, kDescrPrompt}) EXPECT_TRUE(user.IsEnabled(id)) << id;
    EXPECT_TRUE(user.IsChecked(kIsDoor));
    EXPECT_TRUE(user.IsEnabled(kPickProof));
    EXPECT_FALSE(user.IsChecked(kPickProof));
    EXPECT_TRUE(user.IsEnabled(kGoMake));
    EXPECT_EQ(user.Text(kGoMake), "&Go");
    EXPECT_TRUE(user.IsEnabled(kDel));
    EXPECT_TRUE(user.IsEnabled(kSet));
    EXPECT_TRUE(ShowsIcon(user, kDoorStatus, 1601));  // closed by its door reset

    user.Click(kEast);  // leaves the area
    EXPECT_EQ(Radios(user), "e ce - - - -");
    // A room outside the area shows as its vnum alone.
    EXPECT_EQ(user.Text(kToText), "#9999");
    EXPECT_EQ(user.Text(kKeyText), "#3011: a brass key");
    EXPECT_FALSE(user.IsChecked(kIsDoor));
    EXPECT_TRUE(user.IsEnabled(kIsDoor));
    // With the door box clear, the three proof boxes are disabled.
    EXPECT_FALSE(user.IsEnabled(kPickProof));
    EXPECT_FALSE(user.IsEnabled(kBashProof));
    EXPECT_FALSE(user.IsEnabled(kPassProof));
    EXPECT_FALSE(user.IsEnabled(kGoMake));
    EXPECT_TRUE(ShowsIcon(user, kDoorStatus, 1603));
    user.Click(IDCANCEL);
  });
  EditRoom(3002, [](TDialogUser& user) {
    // The yard has exits south and down, and south, its first, is shown.
    EXPECT_EQ(Radios(user), "- - ce - - e");
    EXPECT_EQ(user.Text(kKeyText), "");  // no key
    user.Click(IDCANCEL);
  });
}

TEST_F(RoomExits, CreateModeOffersEveryDirection) {
  EditRoom(3001, [](TDialogUser& user) {
    user.Click(kCreate);
    // Create mode enables all six radios and keeps the direction that was shown.
    EXPECT_EQ(Radios(user), "ce e e e e e");
    user.Click(kDown);
    // Down has no exit in the hall, so its prompts are disabled, its texts empty and the button
    // reads Make.
    for (int id : {kToPrompt, kKeyPrompt, kWordPrompt, kDescrPrompt}) EXPECT_FALSE(user.IsEnabled(id)) << id;
    for (int id : {kToText, kKeyText, kWordText, kDescrText}) EXPECT_EQ(user.Text(id), "") << id;
    EXPECT_TRUE(user.IsEnabled(kIsDoor));
    EXPECT_FALSE(user.IsChecked(kIsDoor));
    EXPECT_FALSE(user.IsEnabled(kPickProof));
    EXPECT_TRUE(user.IsEnabled(kGoMake));
    EXPECT_EQ(user.Text(kGoMake), "&Make");
    EXPECT_FALSE(user.IsEnabled(kDel));
    EXPECT_TRUE(user.IsEnabled(kSet));
    EXPECT_TRUE(ShowsIcon(user, kDoorStatus, 1603));
    // Back in walk mode the panel moves to the first exit.
    user.Click(kWalk);
    EXPECT_EQ(Radios(user), "ce e - - - -");
    EXPECT_EQ(user.Text(kGoMake), "&Go");
    user.Click(IDCANCEL);
  });
}

TEST_F(RoomExits, GoStoresTheRoomAndWalksToTheDestination) {
  EditRoom(3001, [&](TDialogUser& user) {
    user.Type(kName, "The Hall, walked");
    user.Click(kGoMake);
    // Go stores the room first, so the typed name is in the document before the yard is shown.
    EXPECT_EQ(Room(3001)->name, "The Hall, walked");
    EXPECT_EQ(user.Text(kName), "The Yard");
    EXPECT_EQ(Radios(user), "- - ce - - e");  // the first exit of the new room
    user.Click(kGoMake);                      // back south
    EXPECT_EQ(user.Text(kName), "The Hall, walked");
    // An exit that leaves the area has no room to walk to.
    user.Click(kEast);
    // The count before is kept, so only the beep of this call is measured.
    size_t beeps = Beeps();
    view->Clear();
    // The handler is called directly because Go is disabled for an exit leaving the area; it beeps
    // and stores nothing, so no notice is logged.
    RoomDlg(user).CmWalkCreate();
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_TRUE(view->Log().empty());
    user.Click(IDOK);
  });
  EXPECT_EQ(Room(3001)->name, "The Hall, walked");
}

TEST_F(RoomExits, NothingToActOnBeeps) {
  // Clearing the up exit leaves the cellar with none, as the radios show right after.
  Room(3003)->is_exit[4] = 0;  // a room without exits
  EditRoom(3003, [&](TDialogUser& user) {
    EXPECT_EQ(Radios(user), "- - - - - -");
    EXPECT_FALSE(user.IsEnabled(kGoMake));
    EXPECT_FALSE(user.IsEnabled(kSet));
    EXPECT_FALSE(user.IsEnabled(kDel));
    TRoomDialog& dialog = RoomDlg(user);
    // The buttons are disabled, so their handlers are called directly; each of the three beeps
    // once.
    dialog.CmWalkCreate();
    dialog.CmSetExit();
    dialog.CmDelExit();
    EXPECT_EQ(Beeps(), 3u);
    user.Click(IDCANCEL);
  });
}

TEST_F(RoomExits, ChangedDoorBitsAskOnceToModifyTheReverseExit) {
  struct Case {
    int answer;
    int16_t otherSide;
  };
  // Yes writes the door bit 0x1 and the pick proof 0x20 into the yard's side at the save; No
  // leaves it at 0.
  for (const Case& c : {Case{IDYES, 0x21}, Case{IDNO, 0}}) {
    SCOPED_TRACE(c.answer);
    // Both sides are set at each pass because the first pass changes them.
    Room(3001)->exit[0].exit_info = 0x1;
    Room(3002)->exit[2].exit_info = 0;
    EditRoom(3001, [&](TDialogUser& user) {
      user.Click(kPickProof);
      // The question comes when the panel leaves the exit, so its answer is queued before the
      // click on east.
      Answer(c.answer, "Modify reverse exit?");
      user.Click(kEast);  // the panel leaves the exit: its boxes are read
      user.Click(kNorth);
      EXPECT_TRUE(user.IsChecked(kPickProof));
      // Leaving the exit again brings no second question; the queued answers are all used by the
      // end.
      user.Click(kEast);
      user.Click(IDOK);
    });
    // The hall's exit takes the change whatever the answer; only the reverse exit depends on it.
    EXPECT_EQ(Room(3001)->exit[0].exit_info, 0x21);
    EXPECT_EQ(Room(3002)->exit[2].exit_info, c.otherSide);
    EXPECT_EQ(boxes().Pending(), 0u);
  }
}

TEST_F(RoomExits, AQueuedReverseExitTakesLaterDoorChangesOnYes) {
  Room(3002)->exit[2].exit_info = 0;
  EditRoom(3001, [&](TDialogUser& user) {
    user.Click(kPickProof);
    Answer(IDYES, "Modify reverse exit?");
    user.Click(kEast);
    user.Click(kNorth);
    user.Click(kBashProof);
    // The second change is asked about again, and Yes carries it into the reverse exit already
    // queued.
    Answer(IDYES, "Modify reverse exit?");
    user.Click(IDOK);  // the save reads the boxes too
  });
  // 0x1 with pick proof 0x20 and then bash proof 0x10 gives 0x31 on both sides.
  EXPECT_EQ(Room(3001)->exit[0].exit_info, 0x31);
  EXPECT_EQ(Room(3002)->exit[2].exit_info, 0x31);
  EXPECT_EQ(Room(3002)->exit[2].vnum, 3001);
}

TEST_F(RoomExits, TheDoorBoxTurnsTheOtherBoxesOnAndOffWithoutChangingThem) {
  Room(3001)->exit[0].exit_info = 0x1 | 0x20;
  EditRoom(3001, [&](TDialogUser& user) {
    EXPECT_TRUE(user.IsChecked(kPickProof));
    // Three clicks on the door box leave it clear; the proof boxes go disabled and back without
    // losing their checks.
    user.Click(kIsDoor);
    EXPECT_FALSE(user.IsEnabled(kPickProof));
    EXPECT_FALSE(user.IsEnabled(kBashProof));
    EXPECT_FALSE(user.IsEnabled(kPassProof));
    EXPECT_TRUE(user.IsChecked(kPickProof));
    user.Click(kIsDoor);
    EXPECT_TRUE(user.IsEnabled(kPickProof));
    user.Click(kIsDoor);
    // Clearing the door changes the bits, so the reverse exit is asked about; No leaves the yard
    // as it was.
    Answer(IDNO, "Modify reverse exit?");
    user.Click(IDOK);
  });
  // The box still checked counts, enabled or not.
  EXPECT_EQ(Room(3001)->exit[0].exit_info, 0x20);
  // The door reset follows the door position, not the door bit.
  EXPECT_TRUE(InResets(DoorReset()));
  EXPECT_EQ(Room(3001)->exit[0].InitialPosition, DoorReset());
  // arg3 stays 1, the closed position the door reset held.
  EXPECT_EQ(DoorReset()->arg3, 1);
}

TEST_F(RoomExits, MakeStoresTheRoomAndBuildsANewRoomWithExitsBothWays) {
  size_t rooms = doc->TheRooms.size();
  // Both counts are taken so that Make is shown to add one room and no reset.
  size_t resets = doc->TheResets.size();
  EditRoom(3001, [&](TDialogUser& user) {
    user.Type(kName, "The Hall, made from");
    user.Click(kCreate);
    user.Click(kDown);
    user.Click(kIsDoor);
    // Make stores the hall, then shows an unsaved new room, which joins TheRooms only at OK.
    user.Click(kGoMake);
    EXPECT_EQ(Room(3001)->name, "The Hall, made from");  // stored first
    EXPECT_EQ(doc->TheRooms.size(), rooms);
    EXPECT_EQ(user.Text(kName), "A room");
    // The new room takes 3004, the vnum after the cellar's 3003.
    EXPECT_EQ(user.Text(kVNum), "3004");
    EXPECT_EQ(user.FocusId(), kName);
    EXPECT_EQ(Radios(user), "e e e e e ce");  // the direction shown stays down
    // Up from the new room leads back to the hall and is a door, as the hall's down exit was made
    // one.
    user.Click(kUp);
    EXPECT_EQ(user.Text(kToText), "#3001: The Hall, made from");
    EXPECT_TRUE(user.IsChecked(kIsDoor));
    user.Type(kName, "The Crypt");
    user.Click(IDOK);
  });
  ASSERT_EQ(doc->TheRooms.size(), rooms + 1);
  TRoom* made = doc->TheRooms.back();
  TRoom* hall = Room(3001);
  EXPECT_EQ(made->vnum, 3004);
  EXPECT_EQ(made->name, "The Crypt");
  ASSERT_TRUE(made->is_exit[4]);
  EXPECT_EQ(made->exit[4].to_room, hall);
  EXPECT_EQ(made->exit[4].vnum, 3001);
  EXPECT_EQ(made->exit[4].exit_info, 0x1);
  // No door reset is made for a door on either side; nInitialPosition 3 goes with a null
  // InitialPosition, here and after Don't Set.
  EXPECT_EQ(made->exit[4].InitialPosition, nullptr);
  ASSERT_TRUE(hall->is_exit[5]);
  EXPECT_EQ(hall->exit[5].to_room, made);
  EXPECT_EQ(hall->exit[5].vnum, 3004);
  EXPECT_EQ(hall->exit[5].exit_info, 0x1);
  EXPECT_EQ(hall->exit[5].key, -1);
  EXPECT_EQ(hall->exit[5].InitialPosition, nullptr);
  EXPECT_EQ(hall->exit[5].nInitialPosition, 3);
  EXPECT_EQ(doc->TheResets.size(), resets);  // no door reset for either
  // BeingAdded is null again once the dialog has closed.
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
}

TEST_F(RoomExits, CancelAfterMakeDiscardsTheNewRoom) {
  size_t rooms = doc->TheRooms.size();
  EditRoom(3001, [&](TDialogUser& user) {
    user.Click(kCreate);
    user.Click(kDown);
    user.Click(kGoMake);
    EXPECT_EQ(user.Text(kName), "A room");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(doc->TheRooms.size(), rooms);
  // The hall was stored at Make, yet its exit down to the discarded room is not kept.
  EXPECT_FALSE(Room(3001)->is_exit[5]);
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
}

TEST_F(RoomExits, MakeTwiceChainsNewRooms) {
  size_t rooms = doc->TheRooms.size();
  EditRoom(3003, [&](TDialogUser& user) {
    user.Click(kCreate);
    user.Click(kNorth);
    user.Click(kGoMake);  // 3004 south of... north of the cellar
    user.Click(kNorth);
    user.Click(kGoMake);  // 3005 north of 3004
    EXPECT_EQ(user.Text(kVNum), "3005");
    user.Click(IDOK);
  });
  ASSERT_EQ(doc->TheRooms.size(), rooms + 2);
  TRoom* first = Room(3004);
  TRoom* second = Room(3005);
  ASSERT_TRUE(first && second);
  // Each made room leads back south to the room it was made from, and that room leads north to it.
  EXPECT_EQ(Room(3003)->exit[0].to_room, first);
  EXPECT_EQ(first->exit[2].to_room, Room(3003));
  EXPECT_EQ(first->exit[0].to_room, second);
  EXPECT_EQ(second->exit[2].to_room, first);
}

TEST_F(RoomExits, MakeWithNoVnumLeftKeepsTheRoomShown) {
  // Every vnum is taken once the counter reaches the top and wraps.
  TRoom* cellar = Room(3003);
  EditRoom(3003, [&](TDialogUser& user) {
    user.Click(kCreate);
    user.Click(kNorth);
    // Take every free vnum away from new rooms.
    for (int v = 1; v <= 32767; ++v) {
      if (doc->get_room_index(static_cast<int16_t>(v))) continue;
      auto room = std::make_unique<TRoom>(doc.get());
      room->vnum = static_cast<int16_t>(v);
      doc->TheRooms.push_back(room.release());
    }
    doc->VnumsChanged();
    view.reset();  // too many rooms to check at every notice
    // One OK is queued for the box Make shows when it finds no vnum.
    boxes().AnswerBox(IDOK);
    user.Click(kGoMake);
    // The cellar stays shown and the dialog open, so the typed name is still stored at OK.
    EXPECT_EQ(user.Text(kName), "The Cellar");
    EXPECT_TRUE(user.IsOpen());
    user.Type(kName, "The Cellar, still");
    user.Click(IDOK);
  });
  EXPECT_EQ(cellar->name, "The Cellar, still");
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
}

TEST_F(RoomExits, SetGivesTheRoomTheExitEditedAndQueuesTheReverseExit) {
  EditRoom(3001, [&](TDialogUser& user) {
    user.Click(kCreate);
    user.Click(kWest);
    // The exit editor's script is queued before Set opens it.
    dialogs.Expect(kExitDlg, [&](TDialogUser& exit) {
      exit.SelectString(exitdlg::kToRoom, "#3003: The Cellar");
      exit.Type(exitdlg::kKeyword, "arch");
      // Yes queues the cellar's exit back east to the hall, written at the save with the same
      // keyword.
      Answer(IDYES, "Create reverse Exit?");
      exit.Click(IDOK);
    });
    user.Click(kSet);
    EXPECT_EQ(user.Text(kToText), "#3003: The Cellar");
    EXPECT_EQ(user.Text(kWordText), "arch");
    EXPECT_TRUE(user.IsEnabled(kDel));
    // A cancelled exit editor gives no exit.
    user.Click(kSouth);
    dialogs.Expect(kExitDlg, [&](TDialogUser& exit) {
      exit.SelectString(exitdlg::kToRoom, "#3002: The Yard");
      exit.Click(IDCANCEL);
    });
    user.Click(kSet);
    // The cancelled editor leaves south without an exit, and the save adds none.
    EXPECT_EQ(user.Text(kToText), "");
    user.Click(IDOK);
  });
  TRoom* hall = Room(3001);
  TRoom* cellar = Room(3003);
  ASSERT_TRUE(hall->is_exit[3]);
  EXPECT_EQ(hall->exit[3].to_room, cellar);
  EXPECT_EQ(hall->exit[3].keyword, "arch");
  EXPECT_FALSE(hall->is_exit[2]);
  // The reverse of west is east, index 1; it has no door reset, so its position reads 3.
  ASSERT_TRUE(cellar->is_exit[1]);
  EXPECT_EQ(cellar->exit[1].to_room, hall);
  EXPECT_EQ(cellar->exit[1].vnum, 3001);
  EXPECT_EQ(cellar->exit[1].keyword, "arch");
  EXPECT_EQ(cellar->exit[1].nInitialPosition, 3);
}

TEST_F(RoomExits, AReverseExitMadeForADoorCarriesItsBitsButNoDoorReset) {
  const TReset* door = DoorReset();
  EditRoom(3001, [&](TDialogUser& user) {
    dialogs.Expect(kExitDlg, [&](TDialogUser& exit) {
      exit.SelectString(exitdlg::kToRoom, "#3003: The Cellar");
      // Set on north, the exit shown, retargets it from the yard to the cellar; the box telling
      // that the yard's side stays is answered with OK.
      Answer(IDOK, "The other side of this exit will *NOT* be disconnected.");
      Answer(IDYES, "Create reverse Exit?");
      exit.Click(IDOK);
    });
    user.Click(kSet);
    user.Click(IDOK);
  });
  TRoom* cellar = Room(3003);
  ASSERT_TRUE(cellar->is_exit[2]);
  EXPECT_EQ(cellar->exit[2].to_room, Room(3001));
  // The reverse exit copies the door bit 0x1 but not the hall's door reset.
  EXPECT_EQ(cellar->exit[2].exit_info, 0x1);
  EXPECT_EQ(cellar->exit[2].InitialPosition, nullptr);
  EXPECT_EQ(cellar->exit[2].nInitialPosition, 3);
  EXPECT_EQ(ResetsOf('D'), std::vector<const TReset*>{door});  // the hall keeps its own
  EXPECT_EQ(Room(3001)->exit[0].to_room, cellar);
  EXPECT_TRUE(Room(3002)->is_exit[2]);  // the yard's exit back stays
}

TEST_F(RoomExits, DelRemovesTheExitAndOnYesTheReverseExitAtTheSave) {
  const TReset* door = DoorReset();
  EditRoom(3002, [&](TDialogUser& user) {
    // Yes queues the hall's north exit for deletion; the answer is queued before the click that
    // asks.
    Answer(IDYES, "Delete reverse exit at #3001: The Hall?");
    user.Click(kDel);
    EXPECT_EQ(Radios(user), "- - - - - ce");
    EXPECT_TRUE(Room(3001)->is_exit[0]);  // only at the save
    // At the save a warning tells that the door reset stays.
    Answer(IDOK, "Warning:  A 'D' door reset is not being deleted");
    user.Click(IDOK);
  });
  EXPECT_FALSE(Room(3002)->is_exit[2]);
  EXPECT_FALSE(Room(3001)->is_exit[0]);
  EXPECT_TRUE(InResets(door));  // the door reset stays in the area
  // The question offers Yes, No and Cancel; the warning has only OK and an information icon.
  auto flags = boxes().CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(flags[0].flags, static_cast<unsigned>(MB_YESNOCANCEL));
  EXPECT_EQ(flags[1].flags, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
}

TEST_F(RoomExits, DelAnsweredNoOrCancel) {
  EditRoom(3002, [&](TDialogUser& user) {
    // Cancel leaves the exit; No deletes only this side.
    Answer(IDCANCEL, "Delete reverse exit at #3001: The Hall?");
    user.Click(kDel);
    EXPECT_EQ(Radios(user), "- - ce - - e");  // nothing changed
    Answer(IDNO, "Delete reverse exit at #3001: The Hall?");
    user.Click(kDel);
    EXPECT_EQ(Radios(user), "- - - - - ce");
    user.Click(IDOK);
  });
  EXPECT_FALSE(Room(3002)->is_exit[2]);
  EXPECT_TRUE(Room(3001)->is_exit[0]);
}

TEST_F(RoomExits, DelAnsweredNoKeepsAQueuedChangeOfTheOtherSide) {
  Room(3002)->exit[2].exit_info = 0;
  EditRoom(3001, [&](TDialogUser& user) {
    user.Click(kPickProof);
    Answer(IDYES, "Modify reverse exit?");
    user.Click(kEast);
    user.Click(kNorth);
    // No keeps the yard's exit, so the earlier Yes for its door bits still applies.
    Answer(IDNO, "Delete reverse exit at #3002: The Yard?");
    user.Click(kDel);
    user.Click(IDOK);
  });
  EXPECT_FALSE(Room(3001)->is_exit[0]);
  ASSERT_TRUE(Room(3002)->is_exit[2]);
  EXPECT_EQ(Room(3002)->exit[2].exit_info, 0x21);  // the queued change still went in
}

TEST_F(RoomExits, DelOfAnExitWhoseOtherSideLeadsElsewhereAsksNothing) {
  EditRoom(3003, [&](TDialogUser& user) {  // up to the hall, which has no way down
    user.Click(kDel);
    user.Click(IDOK);
  });
  EXPECT_FALSE(Room(3003)->is_exit[4]);
  // The hall has no way down, so no box about a reverse exit appears.
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(RoomExits, ASecondDeletionOfTheSameOtherSideIsRefused) {
  EditRoom(3002, [&](TDialogUser& user) {
    // The first Del queues the hall's north exit for deletion.
    Answer(IDYES, "Delete reverse exit at #3001: The Hall?");
    user.Click(kDel);
    user.Click(kCreate);
    user.Click(kSouth);
    dialogs.Expect(kExitDlg, [&](TDialogUser& exit) {
      EXPECT_FALSE(exit.IsEnabled(exitdlg::kToRoom));  // the queued room stays
      exit.Click(IDOK);
    });
    // Set makes a new south exit, still aimed at the queued room.
    user.Click(kSet);
    // A second Del in that direction is refused with a box, and the working copy keeps the exit.
    Answer(IDOK, "Sorry, I can't delete the other side for this direction again.  Please do it by hand");
    user.Click(kDel);
    EXPECT_TRUE(RoomDlg(user).WorkRoom.is_exit[2]);
    Answer(IDOK, "Warning:  A 'D' door reset is not being deleted");
    user.Click(IDOK);
  });
  // The recreated south exit is stored, and the hall's north exit goes by the first Yes.
  EXPECT_TRUE(Room(3002)->is_exit[2]);
  EXPECT_FALSE(Room(3001)->is_exit[0]);
}

TEST_F(RoomExits, TheDoorResetFollowsTheDoorPosition) {
  const TReset* door = DoorReset();
  // "Don't Set" deletes the door reset at the save.
  EditRoom(3001, [&](TDialogUser& user) {
    dialogs.Expect(kExitDlg, [](TDialogUser& exit) {
      EXPECT_TRUE(exit.IsChecked(exitdlg::kClosed));
      exit.Click(exitdlg::kDontSet);
      exit.Click(IDOK);
    });
    user.Click(kSet);
    EXPECT_TRUE(ShowsIcon(user, kDoorStatus, 1603));
    user.Click(IDOK);
  });
  // Don't Set removes the reset from the list and clears the exit's pointer to it.
  EXPECT_FALSE(InResets(door));
  EXPECT_EQ(Room(3001)->exit[0].InitialPosition, nullptr);
  EXPECT_EQ(Room(3001)->exit[0].nInitialPosition, 3);
  EXPECT_TRUE(ResetsOf('D').empty());

  // From "Don't Set" to "Closed": a new door reset at the end of the list.
  EditRoom(3001, [&](TDialogUser& user) {
    dialogs.Expect(kExitDlg, [](TDialogUser& exit) {
      EXPECT_TRUE(exit.IsChecked(exitdlg::kDontSet));
      exit.Click(exitdlg::kClosed);
      exit.Click(IDOK);
    });
    user.Click(kSet);
    user.Click(IDOK);
  });
  ASSERT_EQ(ResetsOf('D').size(), 1u);
  // Closed adds a reset at the end of the list, which the exit then points at.
  const TReset* added = doc->TheResets.back();
  EXPECT_EQ(added->command, 'D');
  EXPECT_EQ(added->arg1, 3001);
  // arg2 is the direction, 0 for north, and arg3 the position, 1 for closed; the comment joins the
  // room name, the position word and the direction.
  EXPECT_EQ(added->arg2, 0);
  EXPECT_EQ(added->arg3, 1);
  EXPECT_EQ(added->comment, "; The Hall Close North");
  EXPECT_EQ(Room(3001)->exit[0].InitialPosition, added);
  EXPECT_EQ(Room(3001)->exit[0].nInitialPosition, 1);

  // Another position rewrites it in place.
  size_t at = doc->TheResets.size() - 1;
  EditRoom(3001, [&](TDialogUser& user) {
    dialogs.Expect(kExitDlg, [](TDialogUser& exit) {
      exit.Click(exitdlg::kLocked);
      exit.Click(IDOK);
    });
    user.Click(kSet);
    // The room is renamed in the same session, and the rewritten comment takes the new name.
    user.Type(kName, "The Keep");
    user.Click(IDOK);
  });
  ASSERT_EQ(ResetsOf('D').size(), 1u);
  EXPECT_EQ(doc->TheResets[at], added);
  // Locked gives position 2.
  EXPECT_EQ(added->arg3, 2);
  EXPECT_EQ(added->comment, "; The Keep Lock North");
}

TEST_F(RoomExits, TheDoorResetOfADeletedExitGoesWithIt) {
  const TReset* door = DoorReset();
  EditRoom(3001, [&](TDialogUser& user) {
    // No spares the yard's side, yet the hall's door reset is removed with its exit.
    Answer(IDNO, "Delete reverse exit at #3002: The Yard?");
    user.Click(kDel);
    user.Click(IDOK);
  });
  EXPECT_FALSE(Room(3001)->is_exit[0]);
  EXPECT_FALSE(InResets(door));
}

TEST_F(RoomExits, EachDirectionAndPositionNamesItsDoorReset) {
  struct Case {
    int direction;
    int radioId;
    int position;
    const char* comment;
  };
  const Case cases[] = {
      {1, exitdlg::kOpen, 0, "; The Hall Open East"},     {2, exitdlg::kClosed, 1, "; The Hall Close South"},
      {3, exitdlg::kLocked, 2, "; The Hall Lock West"},   {4, exitdlg::kOpen, 0, "; The Hall Open Up"},
      {5, exitdlg::kClosed, 1, "; The Hall Close Down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TRoom* hall = Room(3001);
    // Each pass sets up a fresh door exit in its direction with no door reset, so Set must append
    // one.
    hall->is_exit[c.direction] = 1;
    hall->exit[c.direction] = TExit();
    hall->exit[c.direction].exit_info = 0x1;
    EditRoom(3001, [&](TDialogUser& user) {
      // kNorth + direction takes the radio ids as consecutive in direction order.
      user.Click(kNorth + c.direction);
      dialogs.Expect(kExitDlg, [&](TDialogUser& exit) {
        exit.Click(c.radioId);
        exit.Click(IDOK);
      });
      user.Click(kSet);
      user.Click(IDOK);
    });
    // Each new door reset is the last in the list when checked.
    const TReset* line = doc->TheResets.back();
    EXPECT_EQ(line->command, 'D');
    EXPECT_EQ(line->arg2, c.direction);
    EXPECT_EQ(line->arg3, c.position);
    EXPECT_EQ(line->comment, c.comment);
    EXPECT_EQ(hall->exit[c.direction].InitialPosition, line);
  }
}

TEST_F(RoomExits, TheRandomisationFieldMakesAndRewritesTheRandomReset) {
  size_t resets = doc->TheResets.size();
  EditRoom(3001, [](TDialogUser& user) {
    // A typed count makes an R reset: arg1 the room, arg2 the count, arg3 0.
    user.Type(kRandom, "3");
    user.Click(IDOK);
  });
  ASSERT_EQ(doc->TheResets.size(), resets + 1);
  const TReset* added = doc->TheResets.back();
  EXPECT_EQ(added->command, 'R');
  EXPECT_EQ(added->arg1, 3001);
  EXPECT_EQ(added->arg2, 3);
  EXPECT_EQ(added->arg3, 0);
  EXPECT_EQ(added->comment, "; Randomize The Hall");
  EXPECT_EQ(Room(3001)->RandomDoor, added);
  // The room is stored before its randomisation line is appended.
  Log log = view->Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "modify rooms 0");
  EXPECT_EQ(log.back(), "append resets " + std::to_string(resets));

  EditRoom(3001, [](TDialogUser& user) {
    EXPECT_EQ(user.Text(kRandom), "3");
    // Only the leading number of "4 exits" is read, and the existing R reset is rewritten in
    // place.
    user.Type(kRandom, "4 exits");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheResets.size(), resets + 1);
  EXPECT_EQ(doc->TheResets.back(), added);
  EXPECT_EQ(added->arg2, 4);
  view->Clear();
  EditRoom(3001, [](TDialogUser& user) { user.Click(IDOK); });  // the same count: nothing to store
  EXPECT_EQ(view->Log(), (Log{"modify resets 6", "modify rooms 0"}));  // the door reset and the room
}

TEST_F(RoomExits, TheRandomisationFieldRefusesToDeleteOrPassFive) {
  const TReset* random = doc->TheResets[kRandomR];
  struct Case {
    int16_t stored;
    const char* typed;  // null: left as shown
    const char* box;    // null: none
    int16_t kept;
  };
  // Each case gives the count stored in the R reset, the text typed (null leaves the field showing
  // the stored count), the box expected and arg2 after; a refusal keeps the stored count while the
  // rest of the save proceeds. 4294967298 is 2^32 + 2, so cut to 32 bits it would read 2, and
  // -4294967295 would read 1.
  const Case cases[] = {
      {2, "", "Sorry, deleting exit randomization is out of order", 2},
      {2, "abc", "Sorry, deleting exit randomization is out of order", 2},
      {2, "6", "Exit randomization limit is 5 (all exits)", 2},
      {6, nullptr, "Exit randomization limit is 5 (all exits)", 6},  // as read from a file
      {0, nullptr, "Sorry, deleting exit randomization is out of order", 0},
      {2, "5", nullptr, 5},
      {2, "-1", "Exit randomization needs a count from 1 to 5", 2},  // no file may hold a negative one
      // Counts past 32 bits as typed, not wrapped into 1 to 5.
      {2, "4294967298", "Exit randomization limit is 5 (all exits)", 2},
      {2, "-4294967295", "Exit randomization needs a count from 1 to 5", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "untouched");
    // The stored count is written straight into the reset before each opening, so the field shows
    // it.
    doc->TheResets[kRandomR]->arg2 = c.stored;
    // A count read from the file is refused at every save.
    int saves = c.typed ? 1 : 2;
    for (int save = 0; save < saves; ++save) {
      EditRoom(3002, [&](TDialogUser& user) {
        if (c.typed) user.Type(kRandom, c.typed);
        if (c.box) Answer(IDOK, c.box);
        user.Type(kName, "The Yard " + std::to_string(save));  // the rest of the save goes on
        user.Click(IDOK);
      });
      EXPECT_EQ(Room(3002)->name, "The Yard " + std::to_string(save));
    }
    // The room keeps its R reset, which stays the only one.
    EXPECT_EQ(Room(3002)->RandomDoor, random);
    EXPECT_EQ(random->arg2, c.kept);
    EXPECT_EQ(ResetsOf('R').size(), 1u);
    EXPECT_EQ(boxes().Pending(), 0u);
  }
}

TEST_F(RoomExits, AnEmptyRandomisationFieldOfARoomWithoutOneAsksNothing) {
  // An empty field on a room with no R reset is taken as nothing to store, not as a deletion.
  EditRoom(3001, [](TDialogUser& user) { user.Click(IDOK); });
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Room(3001)->RandomDoor, nullptr);
}

}  // namespace
