// The room editor through EditItem: what it shows of a room, what OK stores
// (texts, flags, sector, extra descriptions), Cancel, browsing and new
// rooms.
#include <gtest/gtest.h>

#include "area/records/extra_descr.h"
#include "dialogs/editor_app.h"
#include "tests/dialogs/room_editor_test_support.h"

namespace {

using namespace arvel::test;
using namespace arvel::test::room;

// Fixture for the room dialog tests; on top of RoomEditor, which supplies the test area, EditRoom
// and the control ids, it adds only AddExtra.
class RoomDialog : public RoomEditor {
 protected:
  // Appends a heap-allocated extra description to a stored room, as the reader would. The room's
  // extra_descr vector takes the pointer, and the order of calls is the order the dialog's list
  // shows, so "well" comes before "sign".
  void AddExtra(TRoom* r, const std::string& keyword, const std::string& text) {
    auto* extra = new TExtraDescr;
    extra->keyword = keyword;
    extra->description = text;
    r->extra_descr.push_back(extra);
  }
};

// Checks two rooms: 3002, which has two extras, one mobile reset and one object reset, and 3001,
// which has no object reset and no extras, so its object list, extras list and random field come
// up empty.
TEST_F(RoomDialog, ShowsTheStoredRoom) {
  AddExtra(Room(3002), "well", "A deep well.");
  AddExtra(Room(3002), "sign", "The sign reads: keep out.");
  EditRoom(3002, [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Room");
    EXPECT_EQ(user.Text(kName), "The Yard");
    EXPECT_EQ(user.Text(kDescription), Room(3002)->description);
    EXPECT_EQ(user.Text(kVNum), "3002");
    EXPECT_TRUE(user.IsChecked(kCityStreets));  // sector 1
    EXPECT_FALSE(user.IsChecked(kInside));
    // ShowsIcon compares the pixmaps as images, so this passes only if the sector static shows
    // exactly the icon of resource 1011.
    EXPECT_TRUE(ShowsIcon(user, kSector, 1011));
    EXPECT_FALSE(user.IsChecked(kDark));
    EXPECT_EQ(user.Lines(kExtras), (std::vector<std::string>{"well", "sign"}));
    // Each list starts with its first line selected, which is why a Delete with no Select removes
    // the first extra.
    EXPECT_EQ(user.SelIndex(kExtras), 0);
    EXPECT_EQ(user.Lines(kMobList), std::vector<std::string>{"#3001: the merchant"});
    EXPECT_EQ(user.SelIndex(kMobList), 0);
    EXPECT_EQ(user.Lines(kObjList), std::vector<std::string>{"#3012: a chest"});
    EXPECT_EQ(user.SelIndex(kObjList), 0);
    EXPECT_EQ(user.Text(kRandom), "2");
    EXPECT_TRUE(user.IsChecked(kWalk));
    EXPECT_FALSE(user.IsChecked(kCreate));
    EXPECT_TRUE(user.IsEnabled(kAddMob));
    EXPECT_TRUE(user.IsEnabled(kAddObj));
    // The kUnused radio is disabled, yet a room whose sector selects it still shows it checked, as
    // the sector cases below expect.
    EXPECT_FALSE(user.IsEnabled(kUnused));
    // Cancel leaves room 3002 unchanged before the second dialog opens on 3001.
    user.Click(IDCANCEL);
  });
  EditRoom(3001, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(kRandom), "");  // no randomisation reset
    EXPECT_TRUE(user.Lines(kObjList).empty());
    EXPECT_TRUE(user.Lines(kExtras).empty());
    user.Click(IDCANCEL);
  });
}

TEST_F(RoomDialog, OkStoresTheTextsFlagsAndSector) {
  // The pointer is kept so that the check after OK proves the dialog writes into the same TRoom
  // rather than replacing it.
  TRoom* stored = Room(3001);
  EditRoom(3001, [](TDialogUser& user) {
    user.Type(kName, "The Great Hall");
    // The text is typed with bare "\n"; the stored description is expected with "\r\n", so OK
    // converts line ends.
    user.Type(kDescription, "A big hall.\nBanners hang.\n");
    user.Click(kDark);
    user.Click(kSafe);
    user.Click(kDesert);
    user.Click(IDOK);
  });
  EXPECT_EQ(Room(3001), stored);
  EXPECT_EQ(stored->name, "The Great Hall");
  EXPECT_EQ(stored->description, "A big hall.\r\nBanners hang.\r\n");
  // These are the bits of kDark and kSafe from the table in the flag test; clicking kDesert gives
  // sector 10.
  EXPECT_EQ(stored->room_flags, 0x1 | 0x400);
  EXPECT_EQ(stored->sector_type, 10);
  // The north door's reset is named after the room again, before the room.
  EXPECT_EQ(doc->TheResets[kDoorD]->comment, "; The Great Hall Close North");
  // The view logs each change as list and index; room 3001 sits at index 0.
  EXPECT_EQ(view->Log(), (Log{"modify resets 6", "modify rooms 0"}));
  EXPECT_TRUE(doc->IsDirty());
}

// OK on an unchanged room still reports "modify rooms 1" to the view, but the document stays
// clean, so dirtiness follows a real change and not the OK click.
TEST_F(RoomDialog, AnUntouchedRoomStoresNoChange) {
  EditRoom(3002, [](TDialogUser& user) { user.Click(IDOK); });
  EXPECT_EQ(view->Log(), Log{"modify rooms 1"});
  EXPECT_FALSE(doc->IsDirty());
}

// Each case opens room 3001, whose flags are 0, sets one box and expects exactly its bit, then
// clears it and expects 0 again. This catches two boxes sharing a bit or a box writing the wrong
// one.
TEST_F(RoomDialog, EachFlagBoxSetsAndClearsItsOwnBit) {
  struct Case {
    int id;
    int32_t bit;
  };
  // Bits left out of this table, such as 0x100, 0x1000 and 0x40000, have no box; the next test
  // depends on that.
  const Case cases[] = {
      {kDark, 0x1},          {kSacred, 0x2},       {kNoMob, 0x4},         {kIndoors, 0x8},   {kQuiet, 0x10},
      {kNoShadow, 0x20},     {kNoSpell, 0x40},     {kNoCallClaim, 0x80},  {kPrivate, 0x200}, {kSafe, 0x400},
      {kSolitary, 0x800},    {kNoRecall, 0x2000},  {kSilenced, 0x4000},   {kNoTeleport, 0x8000},
      {kNoMist, 0x10000},    {kNoTransport, 0x20000}, {kNoHome, 0x80000},
  };
  TRoom* stored = Room(3001);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EditRoom(3001, [&](TDialogUser& user) {
      EXPECT_FALSE(user.IsChecked(c.id));
      user.Click(c.id);
      user.Click(IDOK);
    });
    EXPECT_EQ(stored->room_flags, c.bit);
    EditRoom(3001, [&](TDialogUser& user) {
      EXPECT_TRUE(user.IsChecked(c.id));
      user.Click(c.id);
      user.Click(IDOK);
    });
    EXPECT_EQ(stored->room_flags, 0);
  }
}

// Worked example: 0x1101 | 0x40000 | 0xFFF00000 holds kDark (0x1) plus bits that no box owns.
// Clearing kDark must leave 0x1100 | 0x40000 | 0xFFF00000, so OK replaces only the bits the boxes
// own.
TEST_F(RoomDialog, FlagsWithoutABoxStayWhenEveryBoxIsCleared) {
  TRoom* stored = Room(3001);
  // The cast puts the top bits into the signed int32_t field.
  stored->room_flags = 0x1101 | 0x40000 | static_cast<int32_t>(0xFFF00000u);
  EditRoom(3001, [](TDialogUser& user) {
    EXPECT_TRUE(user.IsChecked(kDark));
    user.Click(kDark);
    user.Click(IDOK);
  });
  EXPECT_EQ(stored->room_flags, 0x1100 | 0x40000 | static_cast<int32_t>(0xFFF00000u));
}

// Sector 8 shows the kUnused radio checked with icon 1018; sectors 11 and -1 check no radio. In
// every case, OK after a name change must store the sector exactly as it was.
TEST_F(RoomDialog, ASectorWithoutARadioOfItsOwnStays) {
  struct Case {
    int32_t sector;
    int checked;  // the radio shown checked, 0 for none
    TResId icon;  // 0 for none
  };
  for (const Case& c : {Case{8, kUnused, 1018}, Case{11, 0, 0}, Case{-1, 0, 0}}) {
    SCOPED_TRACE(c.sector);
    Room(3001)->sector_type = c.sector;
    EditRoom(3001, [&](TDialogUser& user) {
      // The radio ids run without a gap from kInside (112) to kDesert (122); only the expected one
      // may be checked, and none when checked is 0.
      for (int id = kInside; id <= kDesert; ++id) EXPECT_EQ(user.IsChecked(id), id == c.checked) << id;
      EXPECT_TRUE(c.icon ? ShowsIcon(user, kSector, c.icon) : ShowsIcon(user, kSector, 0));
      // Changing the name makes OK store the room, and the sector must still come back unchanged.
      user.Type(kName, "The Hall, kept");
      user.Click(IDOK);
    });
    EXPECT_EQ(Room(3001)->sector_type, c.sector);
  }
}

// Cancel, Escape and the close box are each tried, and none of them may change the room, its
// extras, the view log or the dirty flag.
TEST_F(RoomDialog, CancelStoresNothing) {
  AddExtra(Room(3001), "banner", "A red banner.");
  EditRoom(3001, [](TDialogUser& user) {
    user.Type(kName, "Changed");
    user.Click(kDark);
    user.Click(kAir);
    // This deletes the first extra, which is selected when the dialog opens, but only in the
    // dialog's copy; the stored "banner" survives.
    user.Click(kDelExtra);
    user.Click(IDCANCEL);
  });
  EditRoom(3001, [](TDialogUser& user) { user.PressEscape(); });
  EditRoom(3001, [](TDialogUser& user) { user.CloseBox(); });
  const TRoom& stored = *Room(3001);
  EXPECT_EQ(stored.name, "The Hall");
  EXPECT_EQ(stored.room_flags, 0);
  EXPECT_EQ(stored.sector_type, 0);
  ASSERT_EQ(stored.extra_descr.size(), 1u);
  EXPECT_EQ(stored.extra_descr[0]->keyword, "banner");
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

// The extra-description dialog (101 keyword, 102 text) is scripted before each click that opens
// it. All edits stay in a work copy until the outer OK, which is checked partway through.
TEST_F(RoomDialog, ExtraDescriptionsAreAddedEditedAndDeletedInTheWorkCopy) {
  AddExtra(Room(3001), "banner", "A red banner.");
  AddExtra(Room(3001), "throne", "A stone throne.");
  EditRoom(3001, [&](TDialogUser& user) {
    // Add: a new empty description.
    dialogs.Expect(kExtraDlg, [](TDialogUser& extra) {
      EXPECT_EQ(extra.Text(101), "");
      EXPECT_EQ(extra.Text(102), "");
      extra.Type(101, "tapestry");
      extra.Type(102, "A hunting scene.\n");
      extra.Click(IDOK);
    });
    user.Click(kAddExtra);
    // A new description goes to the end of the list.
    EXPECT_EQ(user.Lines(kExtras), (std::vector<std::string>{"banner", "throne", "tapestry"}));
    // Add cancelled: nothing added.
    dialogs.Expect(kExtraDlg, [](TDialogUser& extra) {
      extra.Type(101, "dropped");
      extra.Click(IDCANCEL);
    });
    user.Click(kAddExtra);
    EXPECT_EQ(user.Lines(kExtras).size(), 3u);
    // Edit by double click: the line is put back at its place.
    dialogs.Expect(kExtraDlg, [](TDialogUser& extra) {
      EXPECT_EQ(extra.Text(101), "throne");
      extra.Type(101, "throne seat");
      extra.Click(IDOK);
    });
    user.DoubleClick(kExtras, 1);
    EXPECT_EQ(user.Lines(kExtras), (std::vector<std::string>{"banner", "throne seat", "tapestry"}));
    // After an edit nothing is selected, which is why the Edit click that follows beeps.
    EXPECT_EQ(user.SelIndex(kExtras), -1);
    // Edit with nothing selected beeps; Delete with nothing selected does nothing.
    size_t beeps = Beeps();
    user.Click(kEditExtra);
    EXPECT_EQ(Beeps(), beeps + 1);
    user.Click(kDelExtra);
    EXPECT_EQ(user.Lines(kExtras).size(), 3u);
    // Delete asks nothing.
    user.Select(kExtras, 0);
    user.Click(kDelExtra);
    EXPECT_EQ(user.Lines(kExtras), (std::vector<std::string>{"throne seat", "tapestry"}));
    // Nothing reached the document yet.
    EXPECT_EQ(Room(3001)->extra_descr.size(), 2u);
    EXPECT_EQ(Room(3001)->extra_descr[0]->keyword, "banner");
    // Edit through the button.
    dialogs.Expect(kExtraDlg, [](TDialogUser& extra) {
      EXPECT_EQ(extra.Text(101), "tapestry");
      extra.Type(102, "A faded hunting scene.\n");
      extra.Click(IDOK);
    });
    user.Select(kExtras, 1);
    user.Click(kEditExtra);
    // On OK the work copy replaces the stored list. "throne seat" keeps its untouched text without
    // "\r\n", while the typed "\n" in tapestry's text is stored as "\r\n".
    user.Click(IDOK);
  });
  const TRoom& stored = *Room(3001);
  ASSERT_EQ(stored.extra_descr.size(), 2u);
  EXPECT_EQ(stored.extra_descr[0]->keyword, "throne seat");
  EXPECT_EQ(stored.extra_descr[0]->description, "A stone throne.");
  EXPECT_EQ(stored.extra_descr[1]->keyword, "tapestry");
  EXPECT_EQ(stored.extra_descr[1]->description, "A faded hunting scene.\r\n");
  // No message box appeared in the whole test, which confirms that Delete asked nothing.
  EXPECT_TRUE(BoxTexts().empty());
}

// Room 3001 starts with no extras, so an empty list after Cancel proves the added one was dropped.
TEST_F(RoomDialog, CancelAfterAddingAnExtraDescriptionLeavesTheStoredOnes) {
  EditRoom(3001, [&](TDialogUser& user) {
    dialogs.Expect(kExtraDlg, [](TDialogUser& extra) {
      extra.Type(101, "banner");
      extra.Click(IDOK);
    });
    user.Click(kAddExtra);
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(Room(3001)->extra_descr.empty());
}

// kPrev and kNext store the room shown and then load the neighbour by index; at either end they
// beep and store nothing. The rooms run The Hall (3001), The Yard (3002), then The Cellar last.
TEST_F(RoomDialog, BrowsingStoresTheRoomShownAndMovesToItsNeighbour) {
  EditRoom(3001, [&](TDialogUser& user) {
    size_t beeps = Beeps();
    user.Click(kPrev);  // the first room has no neighbour before it
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_TRUE(view->Log().empty());
    user.Type(kName, "The Hall, browsed");
    user.Click(kNext);
    EXPECT_EQ(Room(3001)->name, "The Hall, browsed");
    EXPECT_EQ(user.Text(kName), "The Yard");
    EXPECT_EQ(user.Text(kVNum), "3002");
    EXPECT_EQ(user.Lines(kMobList), std::vector<std::string>{"#3001: the merchant"});
    EXPECT_TRUE(user.IsChecked(kCityStreets));
    user.Click(kNext);
    EXPECT_EQ(user.Text(kName), "The Cellar");
    // The log is cleared so that an empty log proves the end-of-list Next stored nothing, even
    // with The Cellar on screen.
    view->Clear();
    user.Click(kNext);  // the last room: a beep, nothing stored
    EXPECT_EQ(Beeps(), beeps + 2);
    EXPECT_TRUE(view->Log().empty());
    user.Click(kPrev);
    EXPECT_EQ(user.Text(kName), "The Yard");
    user.Type(kName, "The Yard, browsed");
    // The Yard's typed name is lost because the room shown is stored only when browsing away from
    // it.
    user.Click(IDCANCEL);  // the room shown is not stored
  });
  EXPECT_EQ(Room(3001)->name, "The Hall, browsed");
  EXPECT_EQ(Room(3002)->name, "The Yard");
}

// A new room opens named "A room" with vnum 3004, and both Add buttons are off. OK appends it at
// index 3, after the three stored rooms, and the chosen sector 3 becomes the document's default.
TEST_F(RoomDialog, ANewRoomIsAppendedOnOk) {
  size_t rooms = doc->TheRooms.size();
  EditRoom(-1, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(kName), "A room");
    EXPECT_EQ(user.Text(kVNum), "3004");
    EXPECT_TRUE(user.IsChecked(kCityStreets));  // the default sector of new rooms
    EXPECT_FALSE(user.IsEnabled(kAddMob));
    EXPECT_FALSE(user.IsEnabled(kAddObj));
    EXPECT_TRUE(user.Lines(kMobList).empty());
    user.Type(kName, "The Tower");
    user.Click(kForest);
    user.Click(IDOK);
  });
  ASSERT_EQ(doc->TheRooms.size(), rooms + 1);
  const TRoom& added = *doc->TheRooms.back();
  EXPECT_EQ(added.vnum, 3004);
  EXPECT_EQ(added.name, "The Tower");
  EXPECT_EQ(added.sector_type, 3);
  EXPECT_EQ(view->Log(), Log{"append rooms 3"});
  // The static that holds the room under construction must be back to nullptr once the dialog
  // closes.
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
  EXPECT_EQ(doc->nDefaultSectorType, 3);  // remembered for the next new room
}

// Both Cancel and the close box discard the new room: nothing is appended, logged or marked dirty.
TEST_F(RoomDialog, CancelOfANewRoomDiscardsIt) {
  size_t rooms = doc->TheRooms.size();
  EditRoom(-1, [](TDialogUser& user) {
    user.Type(kName, "The Tower");
    user.Click(IDCANCEL);
  });
  EditRoom(-1, [](TDialogUser& user) { user.CloseBox(); });
  EXPECT_EQ(doc->TheRooms.size(), rooms);
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

// From a new room at index -1, Prev beeps without storing. Next appends the room and then shows
// index 0; three more Nexts pass The Yard and The Cellar to reach the appended Tower.
TEST_F(RoomDialog, BrowsingFromANewRoomStoresItFirst) {
  size_t rooms = doc->TheRooms.size();
  EditRoom(-1, [&](TDialogUser& user) {
    size_t beeps = Beeps();
    user.Click(kPrev);  // index -1 has no room before it
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(doc->TheRooms.size(), rooms);
    user.Type(kName, "The Tower");
    user.Click(kNext);  // stored, then the room at index 0
    EXPECT_EQ(doc->TheRooms.size(), rooms + 1);
    EXPECT_EQ(doc->TheRooms.back()->name, "The Tower");
    EXPECT_EQ(user.Text(kName), "The Hall");
    // Opened on a new room: the Add buttons stay off, also for stored rooms.
    EXPECT_FALSE(user.IsEnabled(kAddMob));
    EXPECT_FALSE(user.IsEnabled(kAddObj));
    user.Click(kNext);
    user.Click(kNext);
    user.Click(kNext);
    EXPECT_EQ(user.Text(kName), "The Tower");
    EXPECT_FALSE(user.IsEnabled(kAddMob));
    user.Click(IDCANCEL);  // a room already stored stays
  });
  EXPECT_EQ(doc->TheRooms.size(), rooms + 1);
  EXPECT_EQ(doc->TheRooms.back()->name, "The Tower");
}

// This test uses its own area with no rooms at all. Both Next and Prev beep and nothing is
// appended, so the new room is not stored when there is no neighbour to move to.
TEST(RoomDialogEmptyArea, BrowsingFromANewRoomInAnAreaWithoutRoomsBeeps) {
  ReaderFixture area(TAreaApp::QXMode);
  bool opened = false;
  auto doc = area.Open("#AREA\t{ 1 50} Empty~\n\n#$\n", &opened);
  ASSERT_TRUE(opened);
  DialogEditor editor(2, RegisterRoomEditor);
  ScriptedDialogs dialogs;
  dialogs.Expect(kRoomDlg, [&](TDialogUser& user) {
    user.Click(kNext);
    user.Click(kPrev);
    EXPECT_TRUE(doc->TheRooms.empty());
    user.Click(IDCANCEL);
  });
  // The queued script runs inside EditItem, so the beep count taken afterwards includes both
  // clicks.
  doc->EditItem(RecordKind::Rooms, -1);
  EXPECT_EQ(area.services.CallsOf(TScriptedServices::Kind::Beep).size(), 2u);
  EXPECT_TRUE(doc->TheRooms.empty());
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
}

// Texts longer than the edits accept when typing are shown and stored whole. After one character
// is deleted from each, the typed "xy" and "z" are still refused, so each text loses exactly that
// one character.
TEST_F(RoomDialog, LongStoredTextsAreShownWholeAndLoseOnlyWhatTheUserDeletes) {
  TRoom* stored = Room(3001);
  const std::string name = std::string(300, 'n');
  const std::string description = LongText(80);  // 6,400 bytes
  stored->name = name;
  stored->description = description;
  EditRoom(3001, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(kName), name);
    EXPECT_EQ(user.Text(kDescription), description);
    user.Click(kDark);
    user.Click(IDOK);
  });
  EXPECT_EQ(stored->name, name);
  EXPECT_EQ(stored->description, description);
  // Only the flag change is stored; both long texts come back byte for byte.
  EXPECT_EQ(stored->room_flags, 0x1);

  EditRoom(3001, [&](TDialogUser& user) {
    DeleteCharacter(user, kDescription);
    user.TypeMore(kDescription, "xy");  // past the limit: refused
    DeleteCharacter(user, kName);
    user.TypeMore(kName, "z");
    user.Click(IDOK);
  });
  EXPECT_EQ(stored->name, name.substr(1));
  EXPECT_EQ(stored->description, description.substr(1));
}

}  // namespace
