// Helpers of the item-interface tests: a small area with every kind of
// record and link, a view that checks every change notice as it arrives,
// and a check that nothing in the area refers to a reset line that left it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "area/area_document.h"
#include "area/items/change_notice.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "framework/core/view.h"
#include "tests/area/reader_test_support.h"

namespace arvel::test {

// Mobiles 3000 (the guard, reset with two worn objects and a key) and 3001
// (the merchant, keeper of the one shop); objects 3010 sword, 3011 key,
// 3012 chest, 3013 shield; rooms 3001 (north to 3002 through a locked door
// with key 3011, east to 9999 of another area), 3002 (south to 3001, down to
// itself), 3003 (up to 3001 through a door). Resets: the guard's group,
// an object with contents, a door state, a randomiser, a comment, the
// merchant's group with a random item, and a mobile of another area.
inline const char* const kItemArea =
    "#AREA\t{ 1 50} Test Keep~\n"
    "\n"
    "#HELPS\n"
    "1 KEEP~\n"
    "The keep stands on the hill.\n"
    "~\n"
    "5 GUARD~\n"
    "Guards guard.\n"
    "~\n"
    "0 $~\n"
    "\n"
    "#MOBILES\n"
    "#3000\nguard~\nthe guard~\nA guard stands here.\n~\nHe looks tough.\n~\n1 0 0 S\n"
    "10 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n"
    "#3001\nmerchant~\nthe merchant~\nA merchant sells here.\n~\nShe smiles.\n~\n1 0 0 S\n"
    "5 0 0 1d1+1 1d1+1\n0 0\n8 8 2\n"
    "#0\n"
    "\n"
    "#OBJECTS\n"
    "#3010\nsword~\na sword~\nA sword lies here.~\n~\n5 0 8193\n0 1 4 3\n5 10 0\n"
    "#3011\nkey~\na brass key~\nA brass key lies here.~\n~\n18 0 1\n0 0 0 0\n1 1 0\n"
    "#3012\nchest~\na chest~\nA chest stands here.~\n~\n15 0 1\n50 0 -1 0\n20 5 0\n"
    "#3013\nshield~\na shield~\nA shield lies here.~\n~\n9 0 513\n3 0 0 0\n8 20 0\n"
    "#0\n"
    "\n"
    "#ROOMS\n"
    "#3001\nThe Hall~\nA big hall.\n~\n30 0 0\n"
    "D0\nNorth is the yard.\n~\ndoor~\n1 3011 3002\n"
    "D1\nEast leaves the area.\n~\n~\n0 3011 9999\n"
    "S\n"
    "#3002\nThe Yard~\nAn open yard.\n~\n30 0 1\n"
    "D2\n~\n~\n0 -1 3001\n"
    "D5\n~\n~\n0 -1 3002\n"
    "S\n"
    "#3003\nThe Cellar~\nA dark cellar.\n~\n30 0 0\n"
    "D4\n~\n~\n1 3011 3001\n"
    "S\n"
    "#0\n"
    "\n"
    "#RESETS\n"
    "M 0 3000 1 3001\tthe guard\n"
    "E 1 3010 100 16\n"
    "E 1 3013 100 11\n"
    "G 1 3011 100\n"
    "O 0 3012 100 3002\n"
    "P 0 3010 100 3012\n"
    "D 0 3001 0 1\n"
    "R 0 3002 2\n"
    "* a comment\n"
    "M 0 3001 1 3002\n"
    "G 1 3011 100\n"
    "C 1 1 2\n"
    "M 0 3099 1 3003\n"
    "S\n"
    "\n"
    "#SHOPS\n"
    "3001 0 0 0 0 0 120 80 0 23\t; the merchant\n"
    "0\n"
    "\n"
    "#SPECIALS\n"
    "M 3000 spec_guard\n"
    "S\n"
    "\n"
    "#$\n";

// Indexes of kItemArea's reset lines.
enum : int {
  kGuardM = 0, kGuardSword = 1, kGuardShield = 2, kGuardKey = 3, kChestO = 4, kSwordInChestP = 5, kDoorD = 6,
  kRandomR = 7, kCommentLine = 8, kMerchantM = 9, kMerchantKey = 10, kMerchantRandom = 11, kStrangerM = 12,
};

// The area file as File Save writes it.
inline std::string SavedBytes(TAreaDocument& doc) {
  EXPECT_TRUE(doc.Commit(true));
  return ReadFile(doc.GetDocPath());
}

// Every record kind, in order.
constexpr int kEveryKind[] = {RecordKind::Mobiles, RecordKind::Objects, RecordKind::Rooms,  RecordKind::Helps,
                              RecordKind::Shops,   RecordKind::Resets,  RecordKind::MobResets};
constexpr size_t kKindCount = std::size(kEveryKind);

// A kind as the notice logs name it.
inline std::string KindName(int kind) {
  static const char* const kNames[] = {"mobiles", "objects", "rooms", "helps", "shops", "resets", "mob-resets"};
  return kind >= 0 && kind < static_cast<int>(std::size(kNames)) ? kNames[kind] : std::to_string(kind);
}

inline size_t ListSize(const TAreaDocument& doc, int nWhich) {
  switch (nWhich) {
    case RecordKind::Mobiles: return doc.TheMobiles.size();
    case RecordKind::Objects: return doc.TheObjects.size();
    case RecordKind::Rooms: return doc.TheRooms.size();
    case RecordKind::Helps: return doc.TheHelps.size();
    case RecordKind::Shops: return doc.TheShops.size();
    case RecordKind::Resets: return doc.TheResets.size();
    case RecordKind::MobResets: return doc.TheMobResets.size();
    default: return 0;
  }
}

inline const TMercObj* ListEntry(const TAreaDocument& doc, int nWhich, size_t i) {
  switch (nWhich) {
    case RecordKind::Mobiles: return doc.TheMobiles[i];
    case RecordKind::Objects: return doc.TheObjects[i];
    case RecordKind::Rooms: return doc.TheRooms[i];
    case RecordKind::Helps: return doc.TheHelps[i];
    case RecordKind::Shops: return doc.TheShops[i];
    case RecordKind::Resets: return doc.TheResets[i];
    case RecordKind::MobResets: return doc.TheMobResets[i];
    default: return nullptr;
  }
}

inline std::vector<const TMercObj*> ListOf(const TAreaDocument& doc, int nWhich) {
  std::vector<const TMercObj*> list;
  for (size_t i = 0; i < ListSize(doc, nWhich); ++i) list.push_back(ListEntry(doc, nWhich, i));
  return list;
}

// The first record of `list` with that vnum, found the slow way.
template <class Record>
Record* Scan(const std::vector<Record*>& list, int16_t vnum) {
  for (Record* record : list)
    if (record->vnum == vnum) return record;
  return nullptr;
}

// The vnum look-ups agree with a plain scan for every vnum in use and for
// some that are not.
inline void ExpectIndexExact(TAreaDocument& doc) {
  std::vector<int16_t> probes = {-1, 0, 1, 32767};
  for (const TMobile* r : doc.TheMobiles) probes.insert(probes.end(), {r->vnum, static_cast<int16_t>(r->vnum + 1)});
  for (const TObject* r : doc.TheObjects) probes.insert(probes.end(), {r->vnum, static_cast<int16_t>(r->vnum + 1)});
  for (const TRoom* r : doc.TheRooms) probes.insert(probes.end(), {r->vnum, static_cast<int16_t>(r->vnum + 1)});
  for (int16_t vnum : probes) {
    ASSERT_EQ(doc.get_mob_index(vnum), Scan(doc.TheMobiles, vnum)) << "mobile #" << vnum;
    ASSERT_EQ(doc.get_obj_index(vnum), Scan(doc.TheObjects, vnum)) << "object #" << vnum;
    ASSERT_EQ(doc.get_room_index(vnum), Scan(doc.TheRooms, vnum)) << "room #" << vnum;
  }
}

// Every reference to a reset line points into TheResets, and every mobile
// reset stands in TheResets too.
inline void ExpectLinksInside(const TAreaDocument& doc) {
  auto inResets = [&](const TReset* line) {
    return std::find(doc.TheResets.begin(), doc.TheResets.end(), line) != doc.TheResets.end();
  };
  for (const TMobReset* reset : doc.TheMobResets) {
    EXPECT_TRUE(inResets(reset)) << "a mobile reset is not a reset line";
    for (const TReset* line : reset->Wields) EXPECT_TRUE(inResets(line)) << "a worn line left the area";
    for (const TReset* line : reset->Inventory) EXPECT_TRUE(inResets(line)) << "a carried line left the area";
  }
  for (const TRoom* room : doc.TheRooms) {
    for (const TMobReset* reset : room->MobResets)
      EXPECT_NE(std::find(doc.TheMobResets.begin(), doc.TheMobResets.end(), reset), doc.TheMobResets.end())
          << "room #" << room->vnum << " lists a mobile reset that left the area";
    for (const TReset* line : room->ObjResets)
      EXPECT_TRUE(inResets(line)) << "room #" << room->vnum << " lists an object reset that left the area";
    if (room->RandomDoor) {
      EXPECT_TRUE(inResets(room->RandomDoor)) << "room #" << room->vnum;
    }
    for (const TExit& exit : room->exit)
      if (exit.InitialPosition) {
        EXPECT_TRUE(inResets(exit.InitialPosition)) << "room #" << room->vnum;
      }
  }
}

// A view that checks each notice as it arrives. It keeps its own picture of
// every list and applies each notice to it; at every notice all seven lists
// must match that picture (so each change came with its notice, after it),
// every record must be readable, and the vnum look-ups must be exact.
class CheckingView : public TView {
 public:
  struct Seen {
    int event;
    int nWhich;
    int nIndex;
    const TMercObj* pObj;
    bool dirty;
  };

  explicit CheckingView(TAreaDocument& doc) : TView(doc), doc_(doc) { Reload(); }

  const char* GetViewName() const override { return "checking view"; }

  bool Notify(int event, const TNotice* item) override {
    if (event == vnRevert) {
      EXPECT_EQ(item, nullptr) << "the revert notice carries no record";
      seen.push_back({event, -1, -1, nullptr, doc_.IsDirty()});
      Reload();
      CheckAll();
      return true;
    }
    if (event != vnAreaAppend && event != vnAreaDelete && event != vnAreaModify) return false;
    auto* notice = dynamic_cast<const ChangeNotice*>(item);
    EXPECT_NE(notice, nullptr) << "a change notice without its ChangeNotice";
    if (!notice) return true;
    seen.push_back({event, notice->nWhich, notice->nIndex, notice->pObj, doc_.IsDirty()});
    EXPECT_GE(notice->nWhich, RecordKind::Mobiles);
    EXPECT_LE(notice->nWhich, RecordKind::MobResets);
    if (notice->nWhich < RecordKind::Mobiles || notice->nWhich > RecordKind::MobResets) return true;
    auto& picture = pictures_[notice->nWhich];
    size_t index = static_cast<size_t>(notice->nIndex);
    switch (event) {
      case vnAreaAppend:
        EXPECT_EQ(notice->pObj, nullptr);
        EXPECT_EQ(index, picture.size()) << "an append names the list's former length";
        EXPECT_TRUE(doc_.IsDirty()) << "an append marks the document changed first";
        if (index < ListSize(doc_, notice->nWhich)) picture.push_back(ListEntry(doc_, notice->nWhich, index));
        break;
      case vnAreaDelete: {
        EXPECT_TRUE(doc_.IsDirty()) << "a delete marks the document changed first";
        EXPECT_NE(notice->pObj, nullptr);
        EXPECT_LT(index, picture.size());
        if (index < picture.size()) {
          EXPECT_EQ(picture[index], notice->pObj) << "the removed record stood at the notice's index";
          picture.erase(picture.begin() + static_cast<long>(index));
        }
        // The removed record is still readable.
        char line[512];
        if (notice->pObj) notice->pObj->GetName(line, sizeof line);
        break;
      }
      case vnAreaModify:
        EXPECT_EQ(notice->pObj, nullptr);
        EXPECT_LT(index, picture.size());
        break;
    }
    CheckAll();
    return true;
  }

  // The notices as short texts: "append resets 3", "delete mob-resets 0",
  // "modify rooms 1".
  std::vector<std::string> Log() const {
    std::vector<std::string> log;
    for (const Seen& s : seen) {
      const char* name = s.event == vnAreaAppend   ? "append"
                         : s.event == vnAreaDelete ? "delete"
                         : s.event == vnAreaModify ? "modify"
                                                   : "revert";
      log.push_back(s.event == vnRevert ? name : std::string(name) + " " + KindName(s.nWhich) + " " +
                                                      std::to_string(s.nIndex));
    }
    return log;
  }

  void Clear() { seen.clear(); }

  // The lists still match the picture (no change went untold).
  void CheckAll() {
    for (int k : kEveryKind) {
      ASSERT_EQ(ListOf(doc_, k), pictures_[k]) << "list " << k << " changed without its notice";
      char line[512];
      for (size_t i = 0; i < pictures_[k].size(); ++i)
        ASSERT_EQ(doc_.GetItem(k, static_cast<int>(i), line, sizeof line), pictures_[k][i]);
    }
    ExpectIndexExact(doc_);
  }

  std::vector<Seen> seen;

 private:
  void Reload() {
    for (int k : kEveryKind) pictures_[k] = ListOf(doc_, k);
  }

  TAreaDocument& doc_;
  std::vector<const TMercObj*> pictures_[kKindCount];
};

using Log = std::vector<std::string>;

// A copy of a mobile reset whose fresh equipment lines the holder owns and
// frees, as an editor's work copy does.
struct WorkMobReset {
  explicit WorkMobReset(const TMobReset& from) : reset(from) {}
  explicit WorkMobReset(TAreaDocument* doc) : reset(doc) {}
  ~WorkMobReset() {
    for (TReset* line : reset.Wields) delete line;
    for (TReset* line : reset.Inventory) delete line;
  }
  WorkMobReset(const WorkMobReset&) = delete;
  WorkMobReset& operator=(const WorkMobReset&) = delete;
  TReset* AddWorn(int16_t vnum, int16_t location) {
    auto* line = new TReset(reset.AreaDoc);
    line->command = 'E';
    line->arg1 = vnum;
    line->arg2 = 100;
    line->arg3 = location;
    reset.Wields.push_back(line);
    return line;
  }
  TReset* AddCarried(int16_t vnum) {
    auto* line = new TReset(reset.AreaDoc);
    line->command = 'G';
    line->arg1 = vnum;
    line->arg2 = 100;
    reset.Inventory.push_back(line);
    return line;
  }
  TMobReset reset;
};

// The item-test area (or another area text) opened in a format mode (Merc
// 2.x unless said), with a view that checks every change notice.
class ItemArea : public ::testing::Test {
 protected:
  explicit ItemArea(TAreaApp::currMode mode = TAreaApp::MercMode, const char* text = kItemArea)
      : area(mode), text_(text) {}
  void SetUp() override {
    bool opened = false;
    doc = area.Open(text_, &opened);
    ASSERT_TRUE(opened);
    view = std::make_unique<CheckingView>(*doc);
  }
  void TearDown() override {
    view.reset();
    doc.reset();
  }

  TMobile* Mobile(int16_t vnum) { return Scan(doc->TheMobiles, vnum); }
  TObject* Object(int16_t vnum) { return Scan(doc->TheObjects, vnum); }
  TRoom* Room(int16_t vnum) { return Scan(doc->TheRooms, vnum); }

  // The #RESETS section as the writer puts it.
  std::string ResetsText() {
    TStringOutStream os;
    doc->WriteResets(os);
    return os.str();
  }

  ReaderFixture area;
  std::unique_ptr<TAreaDocument> doc;
  std::unique_ptr<CheckingView> view;

 private:
  const char* text_;
};

}  // namespace arvel::test
