// Editing an item through the editor registered for its kind, and copying
// an item's area-file text to the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/items/editor_registry.h"
#include "tests/area/item_test_support.h"

namespace {

using namespace arvel::test;

// The kinds whose editor gets a record made for it, and destroyed after it
// (a new room the room editor keeps or discards itself).
constexpr int kKindsMadeForTheEditor[] = {RecordKind::Mobiles, RecordKind::Objects, RecordKind::Helps,
                                          RecordKind::Shops, RecordKind::MobResets};

// What a fake editor was called with.
struct Call {
  TAreaDocument* doc;
  int kind;
  int index;
  TMercObj* record;
  TAreaDocument* recordDoc;  // the record's own document, at the call
};

// BeingAdded is static, so a new room left pending by one test would be seen by the next.
class ItemEdit : public ItemArea {
 protected:
  void TearDown() override {
    EXPECT_EQ(TAreaDocument::BeingAdded, nullptr) << "a new room was left pending";
    ItemArea::TearDown();
  }

  // Registers, for every kind with an editor, a fake that notes its call
  // and then does `act`.
  void RegisterAll(std::function<void(TAreaDocument&, int, int, TMercObj*)> act = {}) {
    for (int kind : {RecordKind::Mobiles, RecordKind::Objects, RecordKind::Rooms, RecordKind::Helps, RecordKind::Shops,
                     RecordKind::MobResets}) {
      registrations.push_back(std::make_unique<TEditorRegistration>(
          kind, [this, act, kind](TAreaDocument& d, int i, TMercObj* r) {
            // The record's AreaDoc is noted at the call, before any save can change it.
            calls.push_back({&d, kind, i, r, r ? r->AreaDoc : nullptr});
            if (act) act(d, kind, i, r);
            return IDOK;
          }));
    }
  }

  std::vector<Call> calls;
  std::vector<std::unique_ptr<TEditorRegistration>> registrations;
};

// A stored record reaches its editor by pointer with its own index. Editing alone notices nothing
// and leaves the document clean.
TEST_F(ItemEdit, AStoredRecordIsHandedToItsKindsEditor) {
  RegisterAll();
  struct Case {
    int kind;
    int index;
  };
  for (const Case& c : {Case{RecordKind::Mobiles, 1}, Case{RecordKind::Objects, 3}, Case{RecordKind::Rooms, 2},
                        Case{RecordKind::Helps, 0}, Case{RecordKind::Shops, 0}, Case{RecordKind::MobResets, 2}}) {
    SCOPED_TRACE(c.kind);
    calls.clear();
    doc->EditItem(c.kind, c.index);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].doc, doc.get());
    EXPECT_EQ(calls[0].kind, c.kind);
    EXPECT_EQ(calls[0].index, c.index);
    EXPECT_EQ(calls[0].record, ListEntry(*doc, c.kind, static_cast<size_t>(c.index)));
  }
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

// Index -1 gives the editor a new record that already belongs to the document. Since the fakes
// store nothing, the mobile list keeps its two.
TEST_F(ItemEdit, ANewRecordIsMadeForTheEditorAndGoesWithIt) {
  RegisterAll();
  for (int kind : kKindsMadeForTheEditor) {
    SCOPED_TRACE(kind);
    calls.clear();
    doc->EditItem(kind, -1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].index, -1);
    ASSERT_NE(calls[0].record, nullptr);
    EXPECT_EQ(calls[0].recordDoc, doc.get());
  }
  // What the editors got were the new records: the fakes store nothing.
  EXPECT_TRUE(view->Log().empty());
  EXPECT_EQ(doc->TheMobiles.size(), 2u);
}

// Saving a new record with index -1 appends it. The mobile gets the next free vnum, 3002, and the
// object 3014. The mobile reset's save appends an M line at 13, the reset at 3, and a further line
// at 14.
TEST_F(ItemEdit, AnEditorStoresItsNewRecordAsACopy) {
  RegisterAll([](TAreaDocument& d, int kind, int index, TMercObj* record) {
    switch (kind) {
      case RecordKind::Mobiles: {
        auto* mobile = static_cast<TMobile*>(record);
        EXPECT_EQ(mobile->short_descr, "the mob");
        EXPECT_EQ(mobile->vnum, 3002);
        d.MobileSave(*mobile, index);
        break;
      }
      case RecordKind::Objects: d.ObjectSave(*static_cast<TObject*>(record), index); break;
      case RecordKind::Helps: d.HelpSave(*static_cast<THelpData*>(record), index); break;
      case RecordKind::Shops: d.ShopSave(*static_cast<TShopData*>(record), index); break;
      case RecordKind::MobResets: {
        auto* reset = static_cast<TMobReset*>(record);
        EXPECT_EQ(reset->arg2, 1);
        reset->arg1 = 3000;
        reset->arg3 = 3003;
        d.SaveMobReset(*reset, index);
        break;
      }
    }
  });
  for (int kind : kKindsMadeForTheEditor) doc->EditItem(kind, -1);
  EXPECT_EQ(view->Log(), (Log{"append mobiles 2", "append objects 4", "append helps 2", "append shops 1", "append resets 13",
                              "append mob-resets 3", "append resets 14"}));
  EXPECT_EQ(doc->TheMobiles[2]->vnum, 3002);
  EXPECT_EQ(doc->TheObjects[4]->vnum, 3014);
  EXPECT_EQ(doc->TheMobResets[3]->arg1, 3000);
}

// The new room is the pending BeingAdded room. RoomSave of an edited copy stores the pending room
// itself with the copy's name, and returns it.
TEST_F(ItemEdit, ANewRoomStoredByItsEditorIsThatVeryRoom) {
  RegisterAll([](TAreaDocument& d, int kind, int index, TMercObj* record) {
    auto* room = static_cast<TRoom*>(record);
    EXPECT_EQ(TAreaDocument::BeingAdded, room);
    TRoom work(*room);
    work.name = "The Tower";
    EXPECT_EQ(d.RoomSave(work, index), room);
  });
  doc->EditItem(RecordKind::Rooms, -1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(doc->TheRooms.back(), calls[0].record);
  EXPECT_EQ(doc->TheRooms.back()->name, "The Tower");
  EXPECT_EQ(view->Log(), (Log{"append rooms 3"}));
}

// A discarded room and a room the editor ignores both leave nothing pending and the three rooms
// unchanged.
TEST_F(ItemEdit, ANewRoomTheEditorDiscardsOrLeavesLeavesNothingPending) {
  RegisterAll([](TAreaDocument&, int, int, TMercObj* record) {
    TAreaDocument::DiscardNewRoom(static_cast<TRoom*>(record));
  });
  doc->EditItem(RecordKind::Rooms, -1);
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
  registrations.clear();

  // An editor that neither stores nor discards it.
  RegisterAll();
  doc->EditItem(RecordKind::Rooms, -1);
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
  EXPECT_EQ(doc->TheRooms.size(), 3u);
  EXPECT_TRUE(view->Log().empty());
}

// The shown room is stored as 3004. The next MakeNewRoom offers 3005, which is then discarded, so
// four rooms remain.
TEST_F(ItemEdit, AnEditorMayMakeAndStoreFurtherRooms) {
  // As the room editor's Make does: the room shown is stored, a new one is
  // made and shown, and Cancel discards that one.
  RegisterAll([](TAreaDocument& d, int, int index, TMercObj* record) {
    d.RoomSave(*static_cast<TRoom*>(record), index);
    TRoom* next = d.MakeNewRoom();
    EXPECT_EQ(next->vnum, 3005);
    TAreaDocument::DiscardNewRoom(next);
  });
  doc->EditItem(RecordKind::Rooms, -1);
  EXPECT_EQ(doc->TheRooms.size(), 4u);
  EXPECT_EQ(doc->TheRooms[3]->vnum, 3004);
}

// For index 0 and -1 alike, reset lines only show the MB_OK box. An editor registered for Resets
// is never called.
TEST_F(ItemEdit, ResetLinesHaveNoEditor) {
  RegisterAll();
  registrations.push_back(
      std::make_unique<TEditorRegistration>(RecordKind::Resets, [](TAreaDocument&, int, TMercObj*) {
        ADD_FAILURE() << "reset lines are not edited";
        return IDOK;
      }));
  for (int index : {0, -1}) {
    area.services.AnswerBox(IDOK, "Sorry, Reset editing is not ready.", "Arvel");
    doc->EditItem(RecordKind::Resets, index);
    EXPECT_EQ(area.services.CallsOf(TScriptedServices::Kind::MessageBox).back().flags, MB_OK);
  }
  EXPECT_TRUE(calls.empty());
}

// Kinds 7 and -1, and indexes at or past the list's end, call no editor.
TEST_F(ItemEdit, NothingIsEditedOutsideTheLists) {
  RegisterAll();
  doc->EditItem(7, 0);
  doc->EditItem(-1, 0);
  doc->EditItem(RecordKind::Mobiles, 2);
  doc->EditItem(RecordKind::MobResets, 3);
  doc->EditItem(RecordKind::Rooms, 100);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ItemEdit, WithoutARegisteredEditorNothingHappens) {
  doc->EditItem(RecordKind::Mobiles, 0);
  doc->EditItem(RecordKind::Mobiles, -1);
  doc->EditItem(RecordKind::Rooms, -1);
  EXPECT_TRUE(view->Log().empty());
  EXPECT_EQ(doc->TheMobiles.size(), 2u);
}

// While the inner registration lives it replaces the outer one. Its destruction puts the outer one
// back. UnregisterEditor then leaves no editor for Helps.
TEST_F(ItemEdit, ARegistrationPutsBackTheEditorItReplaced) {
  int outer = 0, inner = 0;
  TEditorRegistration first(RecordKind::Helps, [&](TAreaDocument&, int, TMercObj*) { return ++outer; });
  {
    TEditorRegistration second(RecordKind::Helps, [&](TAreaDocument&, int, TMercObj*) { return ++inner; });
    doc->EditItem(RecordKind::Helps, 0);
  }
  doc->EditItem(RecordKind::Helps, 0);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 1);
  UnregisterEditor(RecordKind::Helps);
  EXPECT_EQ(FindEditor(RecordKind::Helps), nullptr);
}

// The first edit of a new area asks for the beginning vnum. Cancel calls no editor. OK with 4000
// gives the new mobile vnum 4000.
TEST(ItemEditNewArea, ANewAreaIsOpenedFirstAndCancelEditsNothing) {
  TAreaApp app(TAreaApp::MercMode);
  ScriptedServices services;
  int edits = 0;
  TEditorRegistration editor(RecordKind::Mobiles, [&](TAreaDocument&, int, TMercObj* record) {
    EXPECT_EQ(static_cast<TMobile*>(record)->vnum, 4000);
    return ++edits;
  });
  TAreaDocument doc;
  services.AnswerInput(IDCANCEL, "", "Enter beginning VNUM");
  doc.EditItem(RecordKind::Mobiles, -1);
  EXPECT_EQ(edits, 0);
  services.AnswerInput(IDOK, "4000", "Enter beginning VNUM");
  doc.EditItem(RecordKind::Mobiles, -1);
  EXPECT_EQ(edits, 1);
}

// --- Copying ------------------------------------------------------------------

class ItemCopy : public ItemArea {
 protected:
  // Runs a writer into a string stream and returns its text, so the expected clipboard text comes
  // from the same writers.
  std::string Written(std::function<void(TByteOutStream&)> write) {
    TStringOutStream os;
    write(os);
    return os.str();
  }
};

// Each copy replaces the clipboard with the record's file text, lines ending in CRLF. An M line
// brings its E and G lines along. A mobile reset brings its G and C lines. Copying notices nothing
// and leaves the document clean.
TEST_F(ItemCopy, EachKindPutsItsAreaFileText) {
  struct Case {
    int kind;
    int index;
    std::string text;
  };
  const Case cases[] = {
      {RecordKind::Mobiles, 0, Written([&](TByteOutStream& os) { doc->WriteMobile(doc->TheMobiles[0], os); })},
      {RecordKind::Objects, 2, Written([&](TByteOutStream& os) { doc->WriteObject(doc->TheObjects[2], os); })},
      {RecordKind::Rooms, 0, Written([&](TByteOutStream& os) { doc->WriteRoom(doc->TheRooms[0], os); })},
      {RecordKind::Shops, 0, "3001 0 0 0 0 0 120 80 0 23\t; the merchant\r\n"},
      {RecordKind::Resets, kChestO, "O 1 3012 100 3002\r\n"},
      {RecordKind::Resets, kGuardM,
       "M 1 3000 1 3001\tthe guard\r\nE 1 3010 100 16\r\nE 1 3013 100 11\r\nG 1 3011 100\r\n"},
      {RecordKind::MobResets, 1, "M 1 3001 1 3002\r\nG 1 3011 100\r\nC 1 1 2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    area.services.clipboard = "before";
    EXPECT_TRUE(doc->CopyItem(c.kind, c.index));
    EXPECT_EQ(area.services.clipboard, c.text);
  }
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(ItemCopy, ARoomsTextIsItsFileText) {
  ASSERT_TRUE(doc->CopyItem(RecordKind::Rooms, 0));
  EXPECT_EQ(area.services.clipboard,
            "#3001\r\nThe Hall~\r\nA big hall.\r\n~\r\n30 0 0\r\nD0\r\nNorth is the yard.\r\n~\r\ndoor~\r\n1 3011 "
            "3002\r\nD1\r\nEast leaves the area.\r\n~\r\n~\r\n0 3011 9999\r\nS\r\n");
}

// Helps, index -1, indexes past the list and unknown kinds return false without any SetClipboard
// call.
TEST_F(ItemCopy, HelpsAndLinesOutsideTheListsCopyNothing) {
  area.services.clipboard = "before";
  EXPECT_FALSE(doc->CopyItem(RecordKind::Helps, 0));
  EXPECT_FALSE(doc->CopyItem(RecordKind::Mobiles, -1));
  EXPECT_FALSE(doc->CopyItem(RecordKind::Mobiles, 2));
  EXPECT_FALSE(doc->CopyItem(RecordKind::Resets, 13));
  EXPECT_FALSE(doc->CopyItem(7, 0));
  EXPECT_EQ(area.services.clipboard, "before");
  EXPECT_TRUE(area.services.CallsOf(TScriptedServices::Kind::SetClipboard).empty());
}

// The equipment line alone yields empty text. The clipboard is set to "" but the copy still
// returns false.
TEST_F(ItemCopy, AnEquipmentLineCopiesAnEmptyTextThatIsNoCopy) {
  area.services.clipboard = "before";
  EXPECT_FALSE(doc->CopyItem(RecordKind::Resets, kGuardSword));
  EXPECT_EQ(area.services.clipboard, "");
}

// When the clipboard refuses, CopyItem returns false and the old contents stay.
TEST_F(ItemCopy, ARefusingClipboardIsNoCopy) {
  area.services.clipboardFails = true;
  area.services.clipboard = "before";
  EXPECT_FALSE(doc->CopyItem(RecordKind::Mobiles, 0));
  EXPECT_EQ(area.services.clipboard, "before");
}

// A room text longer than 32766 bytes is put on the clipboard as its first 32766 bytes.
TEST_F(ItemCopy, ALongTextIsCutTo32766Bytes) {
  TRoom* hall = Room(3001);
  std::string words;
  while (words.size() < 40000) words += "stone ";
  hall->description = words;
  std::string full = Written([&](TByteOutStream& os) {
    TRoom copy(*hall);
    doc->WriteRoom(&copy, os);
  });
  ASSERT_GT(full.size(), 32766u);
  ASSERT_TRUE(doc->CopyItem(RecordKind::Rooms, 0));
  EXPECT_EQ(area.services.clipboard, full.substr(0, 32766));
}

// A program read from its own file shows the warning box. It is then written inline after the
// mobile as ">type args~", the commands, "~" and "|".
TEST_F(ItemCopy, AProgramFromAFileWarnsThatItIsInlined) {
  auto* program = new TMobProgData(doc.get());
  program->type = "greet_prog";
  program->arglist = "100";
  program->comlist = "say Hi";
  program->MobFile = "guard.prg";
  Mobile(3000)->mobprogs.push_back(program);
  area.services.AnswerBox(IDOK, "Warning: mprog file being inlined", "Arvel");
  ASSERT_TRUE(doc->CopyItem(RecordKind::Mobiles, 0));
  EXPECT_NE(area.services.clipboard.find(">greet_prog 100~\r\nsay Hi~\r\n|\r\n"), std::string::npos);
}

}  // namespace
