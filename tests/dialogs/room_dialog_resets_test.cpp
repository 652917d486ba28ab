// The room editor's lists of the mobiles and objects reset into the room:
// adds, equipment and deletes reach the document at once and stay after
// Cancel; container contents go with their container.
#include <gtest/gtest.h>

#include <algorithm>

#include "area/records/mobile.h"
#include "tests/dialogs/room_editor_test_support.h"

namespace {

using namespace arvel::test;
using namespace arvel::test::room;

// Fixture that adds helpers on top of RoomEditor for checking the document's reset list by pointer
// and for scripting the object picker.
class RoomResets : public RoomEditor {
 protected:
  // Compares pointers, so it tells whether that very reset object is still in doc->TheResets, not
  // whether an equal line exists; tests call it after deletes to see a line leave the document.
  bool InResets(const TReset* line) const {
    return std::find(doc->TheResets.begin(), doc->TheResets.end(), line) != doc->TheResets.end();
  }
  // Picks the object of that line in the object picker.
  void Pick(const std::string& line) {
    // Queues a handler that runs only when the code under test opens kPicker, so Pick must come
    // before the click that opens the picker; control 101 is the picker's list.
    dialogs.Expect(kPicker, [line](TDialogUser& picker) {
      picker.SelectString(101, line);
      picker.Click(IDOK);
    });
  }
  // Places an object into a room, as the reader links it.
  TReset* PlaceObject(int16_t vnum, int16_t room) {
    // AddReset appends the line to the document; pushing it onto the room's ObjResets as well
    // gives the link a loaded room has, which the room editor needs before it lists the line.
    TReset* line = AddReset('O', vnum, 100, room);
    Room(room)->ObjResets.push_back(line);
    return line;
  }
};

// Room 3003 lists "#3099" with no description because that mobile belongs to another area, and it
// has no object lines, so kCon starts disabled. kCon follows the selected object line and is
// enabled only while the chest at index 0 is selected.
TEST_F(RoomResets, TheListsShowTheMobilesAndObjectsResetIntoTheRoom) {
  EditRoom(3003, [](TDialogUser& user) {
    EXPECT_EQ(user.Lines(kMobList), std::vector<std::string>{"#3099"});  // a mobile of another area
    EXPECT_FALSE(user.IsEnabled(kCon));
    user.Click(IDCANCEL);
  });
  // Two more object lines go into room 3002 after the fixture's chest: one for an object of the
  // area and one for 4000, which is shown by its vnum only.
  PlaceObject(3010, 3002);
  PlaceObject(4000, 3002);
  EditRoom(3002, [](TDialogUser& user) {
    EXPECT_EQ(user.Lines(kObjList), (std::vector<std::string>{"#3012: a chest", "#3010: a sword", "#4000"}));
    // The first line is selected when the editor opens, so kCon reflects the chest at once.
    EXPECT_EQ(user.SelIndex(kObjList), 0);
    EXPECT_TRUE(user.IsEnabled(kCon));  // the chest is a container
    user.Select(kObjList, 1);
    EXPECT_FALSE(user.IsEnabled(kCon));
    user.Select(kObjList, 2);
    EXPECT_FALSE(user.IsEnabled(kCon));
    user.Select(kObjList, 0);
    EXPECT_TRUE(user.IsEnabled(kCon));
    user.Click(IDCANCEL);
  });
}

TEST_F(RoomResets, AMobileAddedIsStoredAtOnceAndStaysAfterCancel) {
  // Counted before editing, so the test can show that exactly one mobile reset was appended.
  size_t mobResets = doc->TheMobResets.size();
  EditRoom(3001, [&](TDialogUser& user) {
    dialogs.Expect(kMobResetDlg, [](TDialogUser& reset) {
      EXPECT_FALSE(reset.IsEnabled(mobreset::kLocation));  // the room is fixed
      EXPECT_FALSE(reset.IsEnabled(mobreset::kPrev));
      EXPECT_FALSE(reset.IsEnabled(mobreset::kNext));
      EXPECT_EQ(reset.Text(mobreset::kLocation), "#3001: The Hall");
      EXPECT_EQ(reset.SelIndex(mobreset::kMobile), -1);
      EXPECT_EQ(reset.Text(mobreset::kCount), "1");
      reset.SelectString(mobreset::kMobile, "#3001: the merchant");
      reset.Click(IDOK);
    });
    user.Click(kAddMob);
    // The new line is appended to the list and selected.
    EXPECT_EQ(user.Lines(kMobList), (std::vector<std::string>{"#3000: the guard", "#3001: the merchant"}));
    EXPECT_EQ(user.SelIndex(kMobList), 1);
    ASSERT_EQ(doc->TheMobResets.size(), mobResets + 1);
    // The working copy and the stored room hold the same MobResets, so the add reached the stored
    // room without waiting for OK.
    EXPECT_EQ(RoomDlg(user).WorkRoom.MobResets, Room(3001)->MobResets);
    // A cancelled mobile reset editor adds nothing.
    dialogs.Expect(kMobResetDlg, [](TDialogUser& reset) {
      reset.SelectString(mobreset::kMobile, "#3000: the guard");
      reset.Click(IDCANCEL);
    });
    user.Click(kAddMob);
    EXPECT_EQ(user.Lines(kMobList).size(), 2u);
    user.Click(IDCANCEL);
  });
  // The count is still one higher after Cancel, so cancelling the room editor does not undo the
  // add.
  ASSERT_EQ(doc->TheMobResets.size(), mobResets + 1);
  const TMobReset* added = doc->TheMobResets.back();
  // arg1 holds the mobile's vnum and arg3 the room's; the comment joins the mobile's short
  // description and the room's name.
  EXPECT_EQ(added->arg1, 3001);
  EXPECT_EQ(added->arg3, 3001);
  EXPECT_EQ(added->comment, "the merchant to The Hall");
  ASSERT_EQ(Room(3001)->MobResets.size(), 2u);
  EXPECT_EQ(Room(3001)->MobResets[1], added);
  // Reopening and pressing OK must neither duplicate nor drop the list.
  EditRoom(3001, [](TDialogUser& user) {
    EXPECT_EQ(user.Lines(kMobList).size(), 2u);
    user.Click(IDOK);  // the stored room keeps the list
  });
  EXPECT_EQ(Room(3001)->MobResets.size(), 2u);
}

// Makes a room west of the hall in create mode.
void MakeARoomWest(TDialogUser& user) {
  // kCreate switches to create mode, kWest picks the direction, and kGoMake moves the editor to a
  // new room that has no place in the document yet.
  user.Click(kCreate);
  user.Click(kWest);
  user.Click(kGoMake);
}

// Adds to the room made west of the hall the guard wielding a sword, and a
// sword on the floor.
void AddResetsToTheMadeRoom(ScriptedDialogs& dialogs, TDialogUser& user) {
  // Asserting index -1 ensures the additions land on the unsaved made room rather than the hall.
  ASSERT_EQ(static_cast<TRoomDialog&>(user.Dialog()).GetIndex(), -1);
  EXPECT_TRUE(user.IsEnabled(kAddMob));
  dialogs.Expect(kMobResetDlg, [](TDialogUser& reset) {
    reset.SelectString(mobreset::kMobile, "#3000: the guard");
    // Choosing index 1 in that slot adds a worn line under the M line, which later tests count
    // among the resets and expect to be deleted.
    reset.Select(mobreset::Slot(16), 1);  // wielding the sword
    reset.Click(IDOK);
  });
  user.Click(kAddMob);
  EXPECT_EQ(user.Lines(kMobList), std::vector<std::string>{"#3000: the guard"});
  EXPECT_EQ(user.SelIndex(kMobList), 0);
  dialogs.Expect(kPicker, [](TDialogUser& picker) {
    picker.SelectString(101, "#3010: a sword");
    picker.Click(IDOK);
  });
  user.Click(kAddObj);
  EXPECT_EQ(user.Lines(kObjList), std::vector<std::string>{"#3010: a sword"});
}

TEST_F(RoomResets, ResetsAddedToAMadeRoomGoWithItWhenItIsCancelled) {
  // A container placed nowhere yet.
  TObject box(doc.get());
  // The box is saved as a new object (index -1) so that the picker can offer it; its item_type is
  // what lets kCon open the container dialog on it below.
  box.vnum = 3014;
  box.name = "box";
  box.short_descr = "a box";
  box.item_type = 15;
  doc->ObjectSave(box, -1);
  std::vector<const TMercObj*> resets, mobResets;
  std::string before;
  EditRoom(3001, [&](TDialogUser& user) {
    MakeARoomWest(user);  // the hall is stored first
    // The snapshots are taken after MakeARoomWest, so they include the stored hall and exclude
    // only what the made room gets.
    resets = ListOf(*doc, RecordKind::Resets);
    mobResets = ListOf(*doc, RecordKind::MobResets);
    before = SavedBytes(*doc);
    AddResetsToTheMadeRoom(dialogs, user);
    Pick("#3014: a box");
    user.Click(kAddObj);
    // The contents dialog opens its own picker on kAddItem, so its handler queues the Pick first.
    dialogs.Expect(kContainerDlg, [&](TDialogUser& contents) {
      Pick("#3011: a brass key");
      contents.Click(container::kAddItem);
      contents.Click(IDOK);
    });
    user.Click(kCon);
    // The separator, the M line and its worn sword, two O lines and a P line.
    EXPECT_EQ(doc->TheResets.size(), resets.size() + 6);
    // Clearing the view's log leaves only the deletes that Cancel causes to be checked.
    view->Clear();
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(ListOf(*doc, RecordKind::Resets), resets);
  EXPECT_EQ(ListOf(*doc, RecordKind::MobResets), mobResets);
  // The guard's group first (its worn line, its M line), then the others.
  EXPECT_EQ(view->Log(), (Log{"delete resets 15", "delete resets 14", "delete mob-resets 3", "delete resets 13", "delete resets 13",
                              "delete resets 13", "delete resets 13"}));
  ExpectLinksInside(*doc);
  EXPECT_EQ(SavedBytes(*doc), before);
}

// A room made (or reached again) and left for a newly made room is stored
// with its resets: discarding the new room, however the editor is left,
// deletes only what was added to that one.
TEST_F(RoomResets, DiscardingAMadeRoomKeepsTheResetsOfARoomMadeBeforeIt) {
  // Each way of leaving runs the same script on a fresh editor, and SCOPED_TRACE names the way
  // that failed.
  for (const WayOut& way : kWaysOutWithoutStoring) {
    SCOPED_TRACE(way.name);
    int16_t first = 0;
    size_t listed = 0;
    std::vector<const TMercObj*> resets;
    std::string before;
    EditRoom(3001, [&](TDialogUser& user) {
      MakeARoomWest(user);
      // The vnum is read before the second kGoMake stores this room and moves on.
      first = RoomDlg(user).WorkRoom.vnum;
      Pick("#3010: a sword");
      user.Click(kAddObj);
      // The number of lines listed for the first made room is the expected size of its stored
      // ObjResets.
      listed = user.Lines(kObjList).size();
      user.Click(kWest);
      user.Click(kGoMake);  // the first made room is stored
      ASSERT_EQ(RoomDlg(user).GetIndex(), -1);
      // The snapshot is taken after the first made room is stored, so only the second room's sword
      // may be undone.
      resets = ListOf(*doc, RecordKind::Resets);
      before = SavedBytes(*doc);
      Pick("#3010: a sword");
      user.Click(kAddObj);
      way.leave(user);
      EXPECT_FALSE(user.IsOpen());
    });
    EXPECT_EQ(ListOf(*doc, RecordKind::Resets), resets);
    EXPECT_EQ(SavedBytes(*doc), before);
    ASSERT_NE(Room(first), nullptr);
    ASSERT_EQ(Room(first)->ObjResets.size(), listed);
    // The first room's last object line must still be in the document and must name that room in
    // arg3.
    EXPECT_TRUE(InResets(Room(first)->ObjResets.back()));
    EXPECT_EQ(Room(first)->ObjResets.back()->arg3, first);
    ExpectLinksInside(*doc);
  }
}

TEST_F(RoomResets, ResetsAddedToAMadeRoomAreListedAndStoredWithIt) {
  int16_t made = 0;
  EditRoom(3001, [&](TDialogUser& user) {
    MakeARoomWest(user);
    AddResetsToTheMadeRoom(dialogs, user);
    // Read before OK, since once the editor closes only the document holds the room.
    made = RoomDlg(user).WorkRoom.vnum;
    user.Click(IDOK);
  });
  TRoom* room = Room(made);
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->MobResets.size(), 1u);
  // New resets are appended, so the made room's lines are the last of each list.
  EXPECT_EQ(room->MobResets[0], doc->TheMobResets.back());
  ASSERT_EQ(room->ObjResets.size(), 1u);
  EXPECT_EQ(room->ObjResets[0], doc->TheResets.back());
  ExpectLinksInside(*doc);
  EditRoom(made, [](TDialogUser& user) {
    EXPECT_EQ(user.Lines(kMobList), std::vector<std::string>{"#3000: the guard"});
    EXPECT_EQ(user.Lines(kObjList), std::vector<std::string>{"#3010: a sword"});
    user.Click(IDCANCEL);
  });
  std::string saved = SavedBytes(*doc);
  std::string vnum = std::to_string(made);
  // Each search is anchored on CRLF so it matches at the start of a line, and the room's #vnum
  // header must stand on a line of its own.
  EXPECT_NE(saved.find("\r\nM 1 3000 1 " + vnum), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nO 1 3010 100 " + vnum), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\n#" + vnum + "\r\n"), std::string::npos) << saved;
}

TEST_F(RoomResets, AMobileDeletedFromAMadeRoomLeavesItsList) {
  EditRoom(3001, [&](TDialogUser& user) {
    MakeARoomWest(user);
    AddResetsToTheMadeRoom(dialogs, user);
    int16_t made = RoomDlg(user).WorkRoom.vnum;
    Answer(IDYES, "Delete #3000: the guard to #" + std::to_string(made) + ": ??? (1)?  Are you sure?");
    user.Click(kDelMob);
    EXPECT_TRUE(user.Lines(kMobList).empty());
    // TheActualRoom shows that the delete reached the document's room and not only the dialog's
    // list.
    EXPECT_TRUE(RoomDlg(user).TheActualRoom->MobResets.empty());
    user.Click(IDOK);
  });
  EXPECT_TRUE(doc->TheRooms.back()->MobResets.empty());
  ExpectLinksInside(*doc);
}

TEST_F(RoomResets, EquEditsTheMobileResetAndLeavesItsLine) {
  TMobReset* guard = doc->TheMobResets[0];
  EditRoom(3001, [&](TDialogUser& user) {
    dialogs.Expect(kMobResetDlg, [](TDialogUser& reset) {
      EXPECT_EQ(reset.Text(mobreset::kMobile), "#3000: the guard");
      EXPECT_FALSE(reset.IsEnabled(mobreset::kLocation));
      reset.SelectString(mobreset::kMobile, "#3001: the merchant");
      reset.Click(IDOK);
    });
    // The list keeps the text "#3000: the guard" even though arg1 has changed, as the check after
    // the click expects.
    user.Click(kEqu);
    EXPECT_EQ(guard->arg1, 3001);  // stored at once
    EXPECT_EQ(user.Lines(kMobList), std::vector<std::string>{"#3000: the guard"});
    dialogs.Expect(kMobResetDlg, [](TDialogUser& reset) {
      reset.Type(mobreset::kCount, "4");
      reset.Click(IDOK);
    });
    // Double-clicking a mobile line opens the same reset dialog as kEqu and stores the edit at
    // once.
    user.DoubleClick(kMobList, 0);
    EXPECT_EQ(guard->arg2, 4);
    // Nothing selected: nothing.
    RoomDlg(user).MobList->SetSelIndex(-1);
    user.Click(kEqu);
    user.Click(kDelMob);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(guard->arg1, 3001);
  EXPECT_EQ(Beeps(), 0u);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(RoomResets, DelOfAMobileAsksAndDeletesItWithItsLines) {
  TMobReset* guard = doc->TheMobResets[0];
  // The worn and carried lines are copied before the delete, so they can be checked by pointer
  // afterwards.
  std::vector<const TReset*> lines(guard->Wields.begin(), guard->Wields.end());
  lines.insert(lines.end(), guard->Inventory.begin(), guard->Inventory.end());
  const std::string question = "Delete " + Line(*guard) + "?  Are you sure?";
  EditRoom(3001, [&](TDialogUser& user) {
    // Answering No leaves both the list line and the document's mobile reset.
    Answer(IDNO, question);
    user.Click(kDelMob);
    EXPECT_EQ(user.Lines(kMobList).size(), 1u);
    EXPECT_EQ(doc->TheMobResets[0], guard);
    Answer(IDYES, question);
    user.Click(kDelMob);
    EXPECT_TRUE(user.Lines(kMobList).empty());
    EXPECT_TRUE(RoomDlg(user).WorkRoom.MobResets.empty());
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(InResets(guard));
  for (const TReset* line : lines) EXPECT_FALSE(InResets(line));
  EXPECT_TRUE(Room(3001)->MobResets.empty());
  EXPECT_EQ(std::count(doc->TheMobResets.begin(), doc->TheMobResets.end(), guard), 0);
  // The question box uses Yes/No buttons with the question icon.
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox)[0].flags,
            static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
}

TEST_F(RoomResets, AMobileResetNoLongerInTheAreaBeeps) {
  // A room that still names a mobile reset the area's list lost.
  TMobReset stray(doc.get());
  stray.arg1 = 3001;
  stray.arg3 = 3001;
  Room(3001)->MobResets.push_back(&stray);
  EditRoom(3001, [&](TDialogUser& user) {
    // Index 1 is the stray, listed after the guard.
    user.Select(kMobList, 1);
    user.Click(kEqu);
    EXPECT_EQ(Beeps(), 1u);
    Answer(IDYES, "Delete " + Line(stray) + "?  Are you sure?");
    user.Click(kDelMob);
    // Del beeps as well and removes nothing, so both lines stay.
    EXPECT_EQ(Beeps(), 2u);
    EXPECT_EQ(user.Lines(kMobList).size(), 2u);
    user.Click(IDCANCEL);
  });
  // Popped before the stack object dies, so the room keeps no pointer to it.
  Room(3001)->MobResets.pop_back();
  // An empty log shows that no delete reached the document.
  EXPECT_TRUE(view->Log().empty());
}

TEST_F(RoomResets, AnObjectAddedIsStoredAtOnceButTheStoredRoomListsItOnlyAfterOk) {
  size_t resets = doc->TheResets.size();
  EditRoom(3001, [&](TDialogUser& user) {
    Pick("#3010: a sword");
    user.Click(kAddObj);
    EXPECT_EQ(user.Lines(kObjList), std::vector<std::string>{"#3010: a sword"});
    EXPECT_EQ(user.SelIndex(kObjList), 0);
    EXPECT_FALSE(user.IsEnabled(kCon));
    // The picker cancelled, or closed with nothing chosen: nothing.
    dialogs.Expect(kPicker, [](TDialogUser& picker) { picker.Click(IDCANCEL); });
    user.Click(kAddObj);
    dialogs.Expect(kPicker, [](TDialogUser& picker) { picker.Click(IDOK); });
    user.Click(kAddObj);
    EXPECT_EQ(user.Lines(kObjList).size(), 1u);
    user.Click(IDCANCEL);
  });
  ASSERT_EQ(doc->TheResets.size(), resets + 1);
  const TReset* added = doc->TheResets.back();
  EXPECT_EQ(added->command, 'O');
  EXPECT_EQ(added->arg1, 3010);
  EXPECT_EQ(added->arg2, 100);
  EXPECT_EQ(added->arg3, 3001);
  EXPECT_EQ(added->comment, "a sword to The Hall");
  // The line is in the document, yet the stored room's ObjResets stays empty after Cancel.
  EXPECT_TRUE(Room(3001)->ObjResets.empty());
  // On reopening, the earlier sword is not listed; the shield added with OK becomes the stored
  // room's only object line.
  EditRoom(3001, [&](TDialogUser& user) {
    EXPECT_TRUE(user.Lines(kObjList).empty());
    Pick("#3013: a shield");
    user.Click(kAddObj);
    user.Click(IDOK);
  });
  ASSERT_EQ(Room(3001)->ObjResets.size(), 1u);
  EXPECT_EQ(Room(3001)->ObjResets[0], doc->TheResets.back());
  EXPECT_EQ(doc->TheResets.back()->arg1, 3013);
}

TEST_F(RoomResets, DeletingAContainerAsksAndTakesItsContentsAlong) {
  const TReset* chest = doc->TheResets[kChestO];
  const TReset* content = doc->TheResets[kSwordInChestP];
  const std::string question = "Delete #3012: a chest?  Are you sure?";
  EditRoom(3002, [&](TDialogUser& user) {
    Answer(IDNO, question);
    user.Click(kDelObj);
    // After No, the chest is still listed and selected, so kCon stays enabled.
    EXPECT_EQ(user.Lines(kObjList).size(), 1u);
    EXPECT_TRUE(InResets(chest));
    EXPECT_TRUE(InResets(content));
    EXPECT_TRUE(user.IsEnabled(kCon));
    Answer(IDYES, question);
    user.Click(kDelObj);
    EXPECT_TRUE(user.Lines(kObjList).empty());
    EXPECT_FALSE(user.IsEnabled(kCon));
    user.Click(IDOK);
  });
  EXPECT_FALSE(InResets(chest));
  EXPECT_FALSE(InResets(content));
  EXPECT_TRUE(Room(3002)->ObjResets.empty());
}

TEST_F(RoomResets, EveryContentOfTheContainerGoes) {
  // Three contents, two of them side by side at the end of the list.
  AddReset('P', 3013, 100, 3012);
  // Together with the fixture's sword in the chest, these make three P lines, so the delete must
  // remove four lines in all.
  AddReset('P', 3011, 100, 3012);
  size_t resets = doc->TheResets.size();
  EditRoom(3002, [&](TDialogUser& user) {
    Answer(IDYES, "Delete #3012: a chest?  Are you sure?");
    user.Click(kDelObj);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(doc->TheResets.size(), resets - 4);
  EXPECT_TRUE(ResetsOf('P').empty());
  // No O line is left either, so the chest was the only O line in the document.
  EXPECT_TRUE(ResetsOf('O').empty());
}

TEST_F(RoomResets, DeletingAnObjectThatIsNoContainerLeavesEveryContent) {
  TReset* sword = PlaceObject(3010, 3001);
  // The P line names the sword's vnum; since the sword is no container, deleting it must leave
  // this line.
  AddReset('P', 3011, 100, 3010);  // "into" the sword
  size_t contents = ResetsOf('P').size();
  EditRoom(3001, [&](TDialogUser& user) {
    Answer(IDYES, "Delete #3010: a sword?  Are you sure?");
    user.Click(kDelObj);
    user.Click(IDOK);
  });
  EXPECT_FALSE(InResets(sword));
  EXPECT_EQ(ResetsOf('P').size(), contents);
}

TEST_F(RoomResets, DeletingTheSecondOfTwoLinesOfAnObjectDeletesThatLine) {
  TReset* first = PlaceObject(3010, 3001);
  // Two equal lines: deleting index 1 must remove the second by identity, not the first one that
  // looks the same.
  TReset* second = PlaceObject(3010, 3001);
  EditRoom(3001, [&](TDialogUser& user) {
    ASSERT_EQ(user.Lines(kObjList).size(), 2u);
    user.Select(kObjList, 1);
    Answer(IDYES, "Delete #3010: a sword?  Are you sure?");
    user.Click(kDelObj);
    user.Click(IDOK);
  });
  EXPECT_TRUE(InResets(first));
  EXPECT_FALSE(InResets(second));
  // The stored room lists the line that is left, and only lines of the area.
  EXPECT_EQ(Room(3001)->ObjResets, TSmallList<TReset*>{first});
  ExpectLinksInside(*doc);
}

TEST_F(RoomResets, AnObjectLineOfNoObjectOfTheAreaIsAnInternalError) {
  // 4000 is no object of the area, so Del shows a stop box and keeps the line.
  TReset* stray = PlaceObject(4000, 3001);
  EditRoom(3001, [&](TDialogUser& user) {
    Answer(IDOK, "Internal error - object not found");
    user.Click(kDelObj);
    EXPECT_EQ(user.Lines(kObjList), std::vector<std::string>{"#4000"});
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(InResets(stray));
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox)[0].flags, static_cast<unsigned>(MB_OK | MB_ICONSTOP));
}

TEST_F(RoomResets, ConOpensTheContainerDialogOnAContainerPlacedOnce) {
  size_t resets = doc->TheResets.size();
  EditRoom(3002, [&](TDialogUser& user) {
    dialogs.Expect(kContainerDlg, [&](TDialogUser& box) {
      EXPECT_EQ(box.Text(container::kName), "#3012: a chest");
      EXPECT_EQ(box.Lines(container::kContents), std::vector<std::string>{"#3010: a sword"});
      Pick("#3013: a shield");
      box.Click(container::kAddItem);
      box.Click(IDOK);
    });
    user.Click(kCon);
    user.Click(IDCANCEL);  // the contents stay
  });
  // One P line is added, and cancelling the room editor keeps it.
  ASSERT_EQ(doc->TheResets.size(), resets + 1);
  EXPECT_EQ(doc->TheResets.back()->command, 'P');
  EXPECT_EQ(doc->TheResets.back()->arg1, 3013);
}

TEST_F(RoomResets, ConRefusesAContainerPlacedMoreThanOnce) {
  const std::string requirement =
      "A requirement of the server is that there can only be one of a container object in the game, if that object is "
      "to have items reset into it.";
  for (char command : {'G', 'E', 'O'}) {
    SCOPED_TRACE(command);
    // A second line of the chest is placed elsewhere for each command, then erased and freed after
    // the pass so that the next pass starts with a single chest.
    TReset* other = AddReset(command, 3012, 100, command == 'E' ? 5 : 3003);
    EditRoom(3002, [&](TDialogUser& user) {
      size_t beeps = Beeps();
      Answer(IDOK, requirement);
      user.Click(kCon);
      EXPECT_EQ(Beeps(), beeps + 1);
      user.Click(IDCANCEL);
    });
    doc->TheResets.erase(std::find(doc->TheResets.begin(), doc->TheResets.end(), other));
    delete other;
  }
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox)[0].flags, static_cast<unsigned>(MB_OK | MB_ICONSTOP));
}

TEST_F(RoomResets, ConWithoutAContainerBeeps) {
  PlaceObject(3010, 3001);
  EditRoom(3001, [&](TDialogUser& user) {
    EXPECT_FALSE(user.IsEnabled(kCon));
    // Calling CmObjectContents directly bypasses the disabled kCon button.
    RoomDlg(user).CmObjectContents();  // a sword
    RoomDlg(user).ObjList->SetSelIndex(-1);
    RoomDlg(user).CmObjectContents();  // nothing selected
    EXPECT_EQ(Beeps(), 2u);
    user.Click(kDelObj);  // nothing selected: nothing
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(BoxTexts().empty());
}

// A comment made from a room's name and an object's short description is
// written on one line: their line breaks become spaces.
TEST_F(RoomResets, ACommentMadeFromTextsWithLineBreaksIsOneLine) {
  // The CRLF turns into two spaces, giving the double space expected below.
  Room(3001)->name = "The\r\nHall";
  EditRoom(3001, [&](TDialogUser& user) {
    Pick("#3010: a sword");
    user.Click(kAddObj);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(doc->TheResets.back()->comment, "a sword to The  Hall");
}

}  // namespace
