// The mobile reset editor through EditItem: what it shows, the count shared
// by every reset of the mobile, the wear slots, the inventory, the comment,
// browsing, new resets and the Merc 2.x face slot.
#include <gtest/gtest.h>

#include "area/records/mobile.h"
#include "dialogs/editor_app.h"
#include "tests/dialogs/room_editor_test_support.h"

namespace {

using namespace arvel::test;
using namespace arvel::test::mobreset;

// Slot indexes as used by Slot(); they match the reset lines' arg3 locations, as the stored
// locations in the tests show.
constexpr int kLight = 0, kBody = 5, kHead = 6, kShield = 11, kWielded = 16, kFace = 18;

// The area mode defaults to QX; MercMobResetDialog passes Merc mode instead.
class MobResetDialog : public RoomEditor {
 protected:
  explicit MobResetDialog(TAreaApp::currMode mode = TAreaApp::QXMode) : RoomEditor(mode) {}

  // The script is registered first, because EditItem runs the editor modally; an index of -1 opens
  // it on a new reset.
  void Edit(int index, TScriptedDialogs::Script script) {
    dialogs.Expect(kMobResetDlg, std::move(script));
    doc->EditItem(RecordKind::MobResets, index);
  }
  // Adds an object to the area.
  void AddObject(int16_t vnum, const std::string& shortDescr, int16_t type, int32_t wear, int32_t count = 100) {
    TObject object(doc.get());
    object.vnum = vnum;
    object.name = shortDescr;
    object.short_descr = shortDescr;
    object.item_type = type;
    object.wear_flags = wear;
    object.count = count;
    doc->ObjectSave(object, -1);
  }
  // Stores a mobile reset of the guard into `room` wearing `worn` (vnum,
  // location); its index.
  int AddGuardReset(int16_t room, std::vector<std::pair<int16_t, int16_t>> worn) {
    WorkMobReset work(doc.get());
    work.reset.arg1 = 3000;
    work.reset.arg2 = 1;
    work.reset.arg3 = room;
    for (auto [vnum, location] : worn) work.AddWorn(vnum, location);
    doc->SaveMobReset(work.reset, -1);
    // With -1 the reset is appended, so its index is the last one.
    return static_cast<int>(doc->TheMobResets.size()) - 1;
  }
  // Clears the changed flag and the view's notice log, so that a test sees only the effects of its
  // own edit.
  void Settle() {
    doc->SetDirty(false);
    view->Clear();
  }
  // Gives the worn vnums in Wields order, and optionally each line's arg3 location in the same
  // order.
  static std::vector<int16_t> Worn(const TMobReset& reset, std::vector<int16_t>* locations = nullptr) {
    std::vector<int16_t> vnums;
    for (const TReset* line : reset.Wields) {
      vnums.push_back(line->arg1);
      if (locations) locations->push_back(line->arg3);
    }
    return vnums;
  }
};

TEST_F(MobResetDialog, ShowsTheMobileResetWithItsEquipment) {
  Edit(0, [](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Mob Reset");
    EXPECT_EQ(user.Lines(kMobile), (std::vector<std::string>{"#3000: the guard", "#3001: the merchant"}));
    EXPECT_EQ(user.SelIndex(kMobile), 0);
    EXPECT_EQ(user.Text(kLocation), "#3001: The Hall");
    EXPECT_TRUE(user.IsEnabled(kLocation));
    EXPECT_TRUE(user.IsEnabled(kPrev));
    EXPECT_TRUE(user.IsEnabled(kNext));
    EXPECT_EQ(user.Text(kCount), "1");
    // Every slot list starts with [none] at index 0, so index 1 is the first fitting object.
    EXPECT_EQ(user.Lines(Slot(kWielded)), (std::vector<std::string>{"[none]", "#3010: a sword"}));
    EXPECT_EQ(user.SelIndex(Slot(kWielded)), 1);
    EXPECT_EQ(user.Lines(Slot(kShield)), (std::vector<std::string>{"[none]", "#3013: a shield"}));
    EXPECT_EQ(user.SelIndex(Slot(kShield)), 1);
    for (int slot : {kLight, kBody, kHead, kFace}) {
      EXPECT_EQ(user.Lines(Slot(slot)), std::vector<std::string>{"[none]"}) << slot;
      EXPECT_EQ(user.SelIndex(Slot(slot)), 0) << slot;
    }
    EXPECT_EQ(user.Lines(kInventory), std::vector<std::string>{"#3011: a brass key"});
    // -1 means no inventory line is selected.
    EXPECT_EQ(user.SelIndex(kInventory), -1);
    EXPECT_EQ(user.Text(kComment), "the guard");  // without its leading blanks
    EXPECT_EQ(user.Text(kFaceLabel), "Face");
    EXPECT_TRUE(user.IsEnabled(Slot(kFace)));
    EXPECT_FALSE(user.IsEnabled(kRandom));
    EXPECT_FALSE(user.IsEnabled(kRoomCount));
    EXPECT_FALSE(user.IsEnabled(kRoomCountPrompt));
    EXPECT_EQ(user.Text(kRoomCount), "");
    user.Click(IDCANCEL);
  });
  // Cancel sends no notice.
  EXPECT_TRUE(view->Log().empty());
}

TEST_F(MobResetDialog, TheWearSlotsListTheObjectsThatFitThem) {
  AddObject(3014, "a lantern", 1, 0x1);
  AddObject(3015, "a ring", 8, 0x3);
  AddObject(3016, "a helmet", 9, 0x11);
  AddObject(3017, "a mask", 8, 0x8001);
  Edit(0, [](TDialogUser& user) {
    EXPECT_EQ(user.Lines(Slot(kLight)), (std::vector<std::string>{"[none]", "#3014: a lantern"}));
    // The ring's wear bits fit it to both slots 1 and 2.
    for (int slot : {1, 2}) EXPECT_EQ(user.Lines(Slot(slot)), (std::vector<std::string>{"[none]", "#3015: a ring"}));
    EXPECT_EQ(user.Lines(Slot(kHead)), (std::vector<std::string>{"[none]", "#3016: a helmet"}));
    EXPECT_EQ(user.Lines(Slot(kFace)), (std::vector<std::string>{"[none]", "#3017: a mask"}));
    EXPECT_EQ(user.Lines(Slot(kBody)), std::vector<std::string>{"[none]"});
    user.Click(IDCANCEL);
  });
}

// Expected result: the sword line is removed, the shield line keeps position 0 with the tower
// shield and its count 7, and the helmet is added at the end as an 'E' line with count 5 and no
// comment.
TEST_F(MobResetDialog, OkStoresTheChangedSlotsInPlaceOrAtTheEnd) {
  AddObject(3016, "a helmet", 9, 0x11, 5);
  AddObject(3018, "a tower shield", 9, 0x201, 7);
  // The pointer is taken before editing, so the checks also show that the reset object itself is
  // kept.
  TMobReset* guard = doc->TheMobResets[0];
  Settle();
  Edit(0, [](TDialogUser& user) {
    user.Select(Slot(kWielded), 0);                         // [none]: the sword line goes
    user.SelectString(Slot(kShield), "#3018: a tower shield");  // in place, with its limit
    user.SelectString(Slot(kHead), "#3016: a helmet");      // appended, with its limit
    user.Click(IDOK);
  });
  std::vector<int16_t> locations;
  EXPECT_EQ(Worn(*guard, &locations), (std::vector<int16_t>{3018, 3016}));
  EXPECT_EQ(locations, (std::vector<int16_t>{kShield, kHead}));
  EXPECT_EQ(guard->Wields[0]->arg2, 7);
  EXPECT_EQ(guard->Wields[1]->arg2, 5);
  EXPECT_EQ(guard->Wields[1]->command, 'E');
  EXPECT_EQ(guard->Wields[1]->comment, "");
  ExpectLinksInside(*doc);
  EXPECT_TRUE(doc->IsDirty());
  EXPECT_EQ(view->Log().back(), "modify mob-resets 0");
}

TEST_F(MobResetDialog, AWornObjectTheAreaLacksShowsNoLineAndIsReplacedInPlace) {
  // Object 4000 is not in the area, so the head slot cannot select it.
  int index = AddGuardReset(3001, {{4000, kHead}});
  TMobReset* reset = doc->TheMobResets[static_cast<size_t>(index)];
  AddObject(3016, "a helmet", 9, 0x11, 5);
  Edit(index, [](TDialogUser& user) {
    EXPECT_EQ(user.SelIndex(Slot(kHead)), -1);  // the worn object is not in the list
    user.SelectString(Slot(kHead), "#3016: a helmet");
    user.Click(IDOK);
  });
  EXPECT_EQ(Worn(*reset), (std::vector<int16_t>{3016}));
  // An equipment line at a location outside the slots stays as it is.
  int other = AddGuardReset(3001, {{3010, 25}, {3010, kWielded}});
  Edit(other, [](TDialogUser& user) {
    user.Select(Slot(kWielded), 0);
    user.Click(IDOK);
  });
  std::vector<int16_t> locations;
  EXPECT_EQ(Worn(*doc->TheMobResets[static_cast<size_t>(other)], &locations), std::vector<int16_t>{3010});
  EXPECT_EQ(locations, std::vector<int16_t>{25});
}

// The lantern worn at the body location still shows in the light slot. Choosing [none] there
// removes only a line at location 0, so the body-worn lantern remains and only the light-worn one
// goes.
TEST_F(MobResetDialog, ALightShowsInTheLightSlotWhereverItIsWorn) {
  AddObject(3014, "a lantern", 1, 0x1);
  int atBody = AddGuardReset(3001, {{3014, kBody}});
  int atLight = AddGuardReset(3001, {{3014, kLight}});
  Edit(atBody, [](TDialogUser& user) {
    EXPECT_EQ(user.SelIndex(Slot(kLight)), 1);
    EXPECT_EQ(user.SelIndex(Slot(kBody)), 0);
    user.Select(Slot(kLight), 0);  // acts on the line at location 0: there is none
    user.Click(IDOK);
  });
  EXPECT_EQ(Worn(*doc->TheMobResets[static_cast<size_t>(atBody)]), std::vector<int16_t>{3014});
  Edit(atLight, [](TDialogUser& user) {
    user.Select(Slot(kLight), 0);
    user.Click(IDOK);
  });
  EXPECT_TRUE(doc->TheMobResets[static_cast<size_t>(atLight)]->Wields.empty());
}

TEST_F(MobResetDialog, TheCountIsGivenToEveryResetOfTheMobile) {
  int second = AddGuardReset(3002, {});
  Settle();
  Edit(second, [](TDialogUser& user) {
    // Only the leading number of the typed text is used: "3 guards" stores 3.
    user.Type(kCount, "3 guards");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheMobResets[0]->arg2, 3);
  EXPECT_EQ(doc->TheMobResets[static_cast<size_t>(second)]->arg2, 3);
  // Reset 1 belongs to another mobile, so its count is left alone.
  EXPECT_EQ(doc->TheMobResets[1]->arg2, 1);  // the merchant's
  // Another reset that takes the count is changed with notices of its own
  // (its lines in the lists show the count), after the edited reset's, and
  // the area counts as changed.
  doc->TheMobResets[0]->arg2 = 2;
  Settle();
  Edit(second, [](TDialogUser& user) { user.Click(IDOK); });
  EXPECT_EQ(doc->TheMobResets[0]->arg2, 3);
  EXPECT_TRUE(doc->IsDirty());
  // The position of reset 0's line in the full reset list, which the third notice names.
  int line = doc->GetIndexFromReset(doc->TheMobResets[0]);
  ASSERT_GE(line, 0);
  EXPECT_EQ(view->Log(), (Log{"modify mob-resets " + std::to_string(second), "modify mob-resets 0",
                               "modify resets " + std::to_string(line)}));
}

TEST_F(MobResetDialog, TheCommentLosesItsLeadingBlanksThenAnUntouchedResetStoresNoChange) {
  TMobReset* guard = doc->TheMobResets[0];
  ASSERT_EQ(guard->comment, "\tthe guard");
  Settle();
  // The first OK trims the leading tab, which is a change.
  Edit(0, [](TDialogUser& user) { user.Click(IDOK); });
  EXPECT_EQ(guard->comment, "the guard");
  EXPECT_TRUE(doc->IsDirty());
  Settle();
  Edit(0, [](TDialogUser& user) { user.Click(IDOK); });
  // The second OK changes nothing, so the area stays unchanged, yet a modify notice is still
  // logged.
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_EQ(view->Log(), Log{"modify mob-resets 0"});
}

TEST_F(MobResetDialog, AnEmptyCommentNamesTheMobileAndTheRoom) {
  TMobReset* guard = doc->TheMobResets[0];
  Edit(0, [](TDialogUser& user) {
    user.Type(kComment, "");
    user.SelectString(kLocation, "#3002: The Yard");
    user.Click(IDOK);
  });
  // An emptied comment becomes the mobile's short description, " to ", then the room's name.
  EXPECT_EQ(guard->comment, "the guard to The Yard");
  EXPECT_EQ(guard->arg3, 3002);
  // A room outside the area leaves it empty.
  int away = AddGuardReset(9999, {});
  Edit(away, [](TDialogUser& user) {
    EXPECT_EQ(user.SelIndex(kLocation), -1);
    user.Type(kComment, "");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheMobResets[static_cast<size_t>(away)]->comment, "");
  EXPECT_EQ(doc->TheMobResets[static_cast<size_t>(away)]->arg3, 9999);
}

TEST_F(MobResetDialog, TheInventoryTakesObjectsAndLosesAnyLine) {
  TMobReset* merchant = doc->TheMobResets[1];
  Edit(1, [&](TDialogUser& user) {
    EXPECT_EQ(user.Lines(kInventory), (std::vector<std::string>{"#3011: a brass key", "RANDOM ARMOR (2)"}));
    size_t beeps = Beeps();
    // Delete with no selection only beeps.
    user.Click(kDelInv);  // nothing selected
    EXPECT_EQ(Beeps(), beeps + 1);
    dialogs.Expect(kPicker, [](TDialogUser& picker) {
      picker.SelectString(101, "#3010: a sword");
      picker.Click(IDOK);
    });
    // The sword is chosen in the picker and added at the end, where it is selected.
    user.Click(kAddInv);
    EXPECT_EQ(user.Lines(kInventory).back(), "#3010: a sword");
    EXPECT_EQ(user.SelIndex(kInventory), 2);
    // Cancelling the picker adds nothing.
    dialogs.Expect(kPicker, [](TDialogUser& picker) { picker.Click(IDCANCEL); });
    user.Click(kAddInv);
    // Removes the random armor line at index 1.
    user.Select(kInventory, 1);
    user.Click(kDelInv);
    EXPECT_EQ(user.Lines(kInventory), (std::vector<std::string>{"#3011: a brass key", "#3010: a sword"}));
    user.Click(IDOK);
  });
  ASSERT_EQ(merchant->Inventory.size(), 2u);
  EXPECT_EQ(merchant->Inventory[0]->command, 'G');
  EXPECT_EQ(merchant->Inventory[0]->arg1, 3011);
  const TReset& added = *merchant->Inventory[1];
  EXPECT_EQ(added.command, 'G');
  EXPECT_EQ(added.arg1, 3010);
  // The new 'G' line takes the object's count, 100 by default, and location 0.
  EXPECT_EQ(added.arg2, 100);
  EXPECT_EQ(added.arg3, 0);
  ExpectLinksInside(*doc);
}

TEST_F(MobResetDialog, InventoryLinesOfUnknownObjectsAndClassesShowTheirNumbers) {
  WorkMobReset work(doc.get());
  work.reset.arg1 = 3000;
  work.reset.arg3 = 3001;
  work.AddCarried(4000);
  // Random lines store a class number in arg1 and a count in arg2. Known classes show a name,
  // others show "#" and the number, and the count appears in parentheses.
  for (int16_t cls : {0, 3, 7, -1}) {
    auto* line = new TReset(doc.get());
    line->command = cls == 3 ? 'F' : 'C';
    line->arg1 = cls;
    line->arg2 = 2;
    work.reset.Inventory.push_back(line);
  }
  doc->SaveMobReset(work.reset, -1);
  Edit(static_cast<int>(doc->TheMobResets.size()) - 1, [](TDialogUser& user) {
    EXPECT_EQ(user.Lines(kInventory),
              (std::vector<std::string>{"#4000: Unknown object", "RANDOM WEAPON (2)", "RANDOM MISC (2)", "RANDOM #7 (2)",
                                        "RANDOM #-1 (2)"}));
    user.Click(IDCANCEL);
  });
}

TEST_F(MobResetDialog, BrowsingStoresTheResetShownAndMovesToItsNeighbour) {
  TMobReset* guard = doc->TheMobResets[0];
  Edit(0, [&](TDialogUser& user) {
    size_t beeps = Beeps();
    // There is no reset before the first, so Prev beeps.
    user.Click(kPrev);
    EXPECT_EQ(Beeps(), beeps + 1);
    user.Type(kComment, "the gate guard");
    // Next first stores the comment typed on the reset shown, then moves on.
    user.Click(kNext);
    EXPECT_EQ(guard->comment, "the gate guard");
    EXPECT_EQ(user.Text(kMobile), "#3001: the merchant");
    EXPECT_EQ(user.Text(kLocation), "#3002: The Yard");
    EXPECT_EQ(user.SelIndex(Slot(kWielded)), 0);
    EXPECT_EQ(user.Lines(kInventory).size(), 2u);
    user.Click(kNext);
    // The third reset names mobile 3099, which is not in the area, so the mobile field is blank.
    EXPECT_EQ(user.Text(kMobile), "");  // mobile 3099 is not in the area
    user.Click(kNext);
    // Next on the last reset beeps too.
    EXPECT_EQ(Beeps(), beeps + 2);
    user.Click(kPrev);
    user.Click(kPrev);
    // Going back shows the comment that browsing stored.
    EXPECT_EQ(user.Text(kComment), "the gate guard");
    user.Click(IDCANCEL);
  });
}

TEST_F(MobResetDialog, ANewMobileResetIsAppendedWithItsLines) {
  size_t mobResets = doc->TheMobResets.size();
  Edit(-1, [&](TDialogUser& user) {
    EXPECT_EQ(user.SelIndex(kMobile), -1);
    EXPECT_EQ(user.SelIndex(kLocation), -1);
    EXPECT_EQ(user.Text(kCount), "1");
    EXPECT_EQ(user.Text(kComment), "");
    user.SelectString(kMobile, "#3001: the merchant");
    user.SelectString(kLocation, "#3003: The Cellar");
    user.SelectString(Slot(kWielded), "#3010: a sword");
    user.Click(IDOK);
  });
  ASSERT_EQ(doc->TheMobResets.size(), mobResets + 1);
  const TMobReset& added = *doc->TheMobResets.back();
  EXPECT_EQ(added.arg1, 3001);
  EXPECT_EQ(added.arg3, 3003);
  EXPECT_EQ(added.comment, "the merchant to The Cellar");
  EXPECT_EQ(Worn(added), std::vector<int16_t>{3010});
  // The new reset is also linked to the end of its room's list.
  EXPECT_EQ(Room(3003)->MobResets.back(), &added);
  ExpectLinksInside(*doc);
}

TEST_F(MobResetDialog, ANewResetIsStoredOnlyOnceItNamesAMobileAndARoom) {
  size_t mobResets = doc->TheMobResets.size();
  size_t resets = doc->TheResets.size();
  Settle();
  Edit(-1, [&](TDialogUser& user) {
    // Neither chosen: OK and browsing say so and store nothing.
    boxes().AnswerBox(IDOK, "Choose the mobile and the room of this reset.", "ARVEL");
    user.Click(IDOK);
    boxes().AnswerBox(IDOK, "Choose the mobile and the room of this reset.", "ARVEL");
    user.Click(kNext);
    EXPECT_TRUE(user.IsOpen());
    // The mobile alone is not enough.
    user.SelectString(kMobile, "#3001: the merchant");
    boxes().AnswerBox(IDOK, "Choose the mobile and the room of this reset.", "ARVEL");
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
    EXPECT_EQ(doc->TheMobResets.size(), mobResets);
    user.SelectString(kLocation, "#3003: The Cellar");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheMobResets.size(), mobResets + 1);
  // The separator and the 'M' line are counted in the reset list as well.
  EXPECT_EQ(doc->TheResets.size(), resets + 2);  // the separator and the 'M' line
  EXPECT_EQ(doc->TheMobResets.back()->arg1, 3001);
  EXPECT_EQ(doc->TheMobResets.back()->arg3, 3003);
}

TEST_F(MobResetDialog, CancelStoresNothing) {
  Settle();
  std::vector<int16_t> worn = Worn(*doc->TheMobResets[0]);
  // Changes to the count, a slot and the inventory, including an object added by the picker, are
  // all discarded by Cancel.
  Edit(0, [&](TDialogUser& user) {
    user.Type(kCount, "9");
    user.Select(Slot(kWielded), 0);
    user.Select(kInventory, 0);
    user.Click(kDelInv);
    dialogs.Expect(kPicker, [](TDialogUser& picker) {
      picker.Select(101, 0);
      picker.Click(IDOK);
    });
    user.Click(kAddInv);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(doc->TheMobResets[0]->arg2, 1);
  EXPECT_EQ(Worn(*doc->TheMobResets[0]), worn);
  EXPECT_EQ(doc->TheMobResets[0]->Inventory.size(), 1u);
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_TRUE(view->Log().empty());
}

// The same tests' fixture in Merc mode.
class MercMobResetDialog : public MobResetDialog {
 protected:
  MercMobResetDialog() : MobResetDialog(TAreaApp::MercMode) {}
};

// In Merc mode the face slot has no label and cannot be changed, yet it shows the worn mask, and
// OK leaves that line in place.
TEST_F(MercMobResetDialog, TheFaceSlotHasNoLabelAndKeepsWhatIsWornThere) {
  AddObject(3017, "a mask", 8, 0x8001);
  int index = AddGuardReset(3001, {{3017, kFace}});
  Edit(index, [](TDialogUser& user) {
    EXPECT_EQ(user.Text(kFaceLabel), "");
    EXPECT_FALSE(user.IsEnabled(Slot(kFace)));
    EXPECT_EQ(user.Text(Slot(kFace)), "#3017: a mask");
    user.Click(IDOK);
  });
  EXPECT_EQ(Worn(*doc->TheMobResets[static_cast<size_t>(index)]), std::vector<int16_t>{3017});
}

}  // namespace
