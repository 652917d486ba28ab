// Real area files renumbered: each file of the corpus is opened in the Merc
// 2.x mode and saved once (so that its texts have the writer's form), read
// back, renumbered from a start above every vnum it names, saved and read
// back again. Every reference that renumbering rewrites (exits inside the
// area, the keys of those exits, reset arguments, shop keepers) names the
// same record as before, and every other number and text is unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "framework/core/text.h"
#include "tests/area/item_test_support.h"
#include "tests/area/round_trip_support.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace arvel::test;

// Walks the corpus folder recursively and keeps each regular file whose extension is .are in any
// letter case. The first error ends the walk without failing. The list is sorted so files are
// visited in the same order on every run.
std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(CorpusDir(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && arvel::StrIEqual(it->path().extension().string(), ".are"))
      files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

// Finds a record by pointer identity, not by value. It gives -1 when the pointer is absent,
// including a null pointer from a lookup whose vnum is outside this area.
template <class Record>
int IndexOf(const std::vector<Record*>& list, const Record* record) {
  auto found = std::find(list.begin(), list.end(), record);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// What a reset argument names, by command: 'r' a room, 'm' a mobile, 'o' an
// object, 0 nothing that renumbering rewrites.
char Arg1Kind(char command) {
  switch (command) {
    case 'D':
    case 'R': return 'r';
    case 'E':
    case 'G':
    case 'O':
    case 'P': return 'o';
    case 'M': return 'm';
    default: return 0;
  }
}
// Only 'M' and 'O' lines name a room in arg3, and only 'P' lines name an object there; any other
// command leaves arg3 alone.
char Arg3Kind(char command) {
  switch (command) {
    case 'M':
    case 'O': return 'r';
    case 'P': return 'o';
    default: return 0;
  }
}

// One reset line before renumbering, with the records its arguments named
// (their list indexes, -1 for none of this area).
struct LineBefore {
  // Holds a copy of the reset line as it was loaded, so its unrewritten fields can be compared
  // afterwards.
  TReset line{nullptr};
  int target1 = -1;
  int target3 = -1;
};

// One exit before renumbering.
struct ExitBefore {
  // The -1 defaults stay in place for directions that have no exit; those slots are never read.
  int16_t vnum = -1, key = -1;
  int room = -1;     // index of its destination, -1 outside the area
  int keyItem = -1;  // index of its key object when the exit's key follows
};

// Turns a vnum into the index of its record through the document's own lookup. Kind 0 gives -1, so
// arguments that renumbering leaves alone are later expected to keep their old number.
int Target(TAreaDocument& doc, char kind, int16_t vnum) {
  switch (kind) {
    case 'r': return IndexOf(doc.TheRooms, doc.get_room_index(vnum));
    case 'm': return IndexOf(doc.TheMobiles, doc.get_mob_index(vnum));
    case 'o': return IndexOf(doc.TheObjects, doc.get_obj_index(vnum));
    default: return -1;
  }
}

// Any kind other than 'r' or 'm' reads the objects. Callers only pass an index that Target found,
// together with that same kind.
int16_t VnumAt(const TAreaDocument& doc, char kind, int index) {
  switch (kind) {
    case 'r': return doc.TheRooms[static_cast<size_t>(index)]->vnum;
    case 'm': return doc.TheMobiles[static_cast<size_t>(index)]->vnum;
    default: return doc.TheObjects[static_cast<size_t>(index)]->vnum;
  }
}

// The highest number the area uses as a vnum or a reference.
int HighestVnum(const TAreaDocument& doc) {
  // Starting at 0 makes the first new vnum at least 1.
  int most = 0;
  auto see = [&](int v) { most = std::max(most, v); };
  for (const TRoom* room : doc.TheRooms) {
    see(room->vnum);
    // Exit destinations and keys count even when they lie in other areas, so the new numbers
    // cannot land on anything this area refers to.
    for (int d = 0; d < TRoom::nDirections; ++d)
      if (room->is_exit[d]) {
        see(room->exit[d].vnum);
        see(room->exit[d].key);
      }
  }
  for (const TMobile* m : doc.TheMobiles) see(m->vnum);
  for (const TObject* o : doc.TheObjects) see(o->vnum);
  for (const TReset* line : doc.TheResets) {
    if (Arg1Kind(line->command)) see(line->arg1);
    if (Arg3Kind(line->command)) see(line->arg3);
  }
  for (const TShopData* shop : doc.TheShops) see(shop->keeper);
  return most;
}

TEST(CorpusRenumber, EveryReferenceKeepsItsRecordAndEveryOtherNumberStays) {
  std::vector<fs::path> files = CorpusFiles();
  ASSERT_FALSE(files.empty()) << "no area files under " << CorpusDir();
  // The app picks the Merc 2.x format for every document opened in the loop.
  TAreaApp app(TAreaApp::MercMode);
  int renumbered = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    // The document works on a copy in a temporary folder, so the corpus itself is never written.
    // The current folder is set to the file's own folder so that files named relative to the area
    // can be found.
    ScopedCurrentDir here(file.parent_path().string());
    TempDir dir;
    std::string path = dir.File(file.filename().string());
    WriteFile(path, ReadFile(file.string()));
    AnsweringServices services;
    {
      TAreaDocument original;
      ASSERT_TRUE(original.Open(ofReadWrite, path.c_str()));
      ASSERT_TRUE(original.Commit(true));
    }

    TAreaDocument doc;
    ASSERT_TRUE(doc.Open(ofReadWrite, path.c_str()));
    // Each list is numbered from start on its own, so the longest list sets how many numbers are
    // needed. For example, a highest vnum of 3100 and 120 rooms gives 3101 to 3220.
    size_t most = std::max({doc.TheRooms.size(), doc.TheMobiles.size(), doc.TheObjects.size()});
    int start = HighestVnum(doc) + 1;
    // A file whose new numbers would pass the int16_t limit is skipped with a note, not failed.
    if (start + static_cast<int>(most) - 1 > 32767) {
      std::cout << "[ NOTE     ] " << file.filename().string() << ": not renumbered, " << most
                << " vnums from " << start << " would pass 32767\n";
      continue;
    }

    // Before: copies of the records, the exits and reset lines with what
    // they name.
    std::vector<TRoom> rooms;
    std::vector<std::vector<ExitBefore>> exits;
    for (TRoom* room : doc.TheRooms) {
      rooms.emplace_back(*room);
      // textflags is taken from the loaded room once more and is checked on its own after
      // reloading.
      rooms.back().textflags = room->textflags;
      std::vector<ExitBefore> six(TRoom::nDirections);
      for (int d = 0; d < TRoom::nDirections; ++d) {
        if (!room->is_exit[d]) continue;
        const TExit& exit = room->exit[d];
        ExitBefore& e = six[static_cast<size_t>(d)];
        e.vnum = exit.vnum;
        e.key = exit.key;
        e.room = IndexOf(doc.TheRooms, exit.to_room);
        // A key is followed only for an exit inside the area with a positive key. Any other key is
        // expected to keep its stored number.
        if (e.room >= 0 && exit.key > 0) e.keyItem = Target(doc, 'o', exit.key);
      }
      exits.push_back(six);
    }
    std::vector<TMobile> mobiles;
    for (const TMobile* m : doc.TheMobiles) mobiles.emplace_back(*m);
    std::vector<TObject> objects;
    for (const TObject* o : doc.TheObjects) objects.emplace_back(*o);
    std::vector<THelpData> helps;
    for (const THelpData* h : doc.TheHelps) helps.emplace_back(*h);
    std::vector<TShopData> shops;
    std::vector<int> keepers;
    for (const TShopData* s : doc.TheShops) {
      shops.emplace_back(*s);
      keepers.push_back(Target(doc, 'm', s->keeper));
    }
    std::vector<LineBefore> lines;
    for (const TReset* line : doc.TheResets) {
      LineBefore b;
      b.line = *line;
      b.target1 = Target(doc, Arg1Kind(line->command), line->arg1);
      b.target3 = Target(doc, Arg3Kind(line->command), line->arg3);
      lines.push_back(b);
    }

    // The check above keeps start, and every number up to start + most - 1, within int16_t.
    ASSERT_TRUE(doc.Renumber(static_cast<int16_t>(start)));
    ASSERT_TRUE(doc.Commit(true));
    // A fresh read from disk means the checks cover what the writer saved, not the state in
    // memory.
    TAreaDocument after;
    ASSERT_TRUE(after.Open(ofReadWrite, path.c_str()));
    ++renumbered;

    ASSERT_EQ(after.TheRooms.size(), rooms.size());
    ASSERT_EQ(after.TheMobiles.size(), mobiles.size());
    ASSERT_EQ(after.TheObjects.size(), objects.size());
    ASSERT_EQ(after.TheHelps.size(), helps.size());
    ASSERT_EQ(after.TheShops.size(), shops.size());
    ASSERT_EQ(after.TheResets.size(), lines.size());
    // Mobile resets are compared by count only.
    ASSERT_EQ(after.TheMobResets.size(), doc.TheMobResets.size());

    for (size_t i = 0; i < mobiles.size(); ++i) {
      const TMobile& m = *after.TheMobiles[i];
      // Records keep their list order, so mobile i gets start + i; with start 4000, index 5
      // becomes 4005.
      EXPECT_EQ(m.vnum, start + static_cast<int>(i));
      EXPECT_TRUE(m == mobiles[i]) << "mobile " << i;
      // mobprogs hold pointers, so their command lists are compared one by one.
      ASSERT_EQ(m.mobprogs.size(), mobiles[i].mobprogs.size());
      for (size_t p = 0; p < m.mobprogs.size(); ++p)
        EXPECT_EQ(m.mobprogs[p]->comlist, mobiles[i].mobprogs[p]->comlist);
    }
    for (size_t i = 0; i < objects.size(); ++i) {
      EXPECT_EQ(after.TheObjects[i]->vnum, start + static_cast<int>(i));
      EXPECT_TRUE(*after.TheObjects[i] == objects[i]) << "object " << i << ": values and all else unchanged";
    }
    for (size_t i = 0; i < helps.size(); ++i) EXPECT_TRUE(*after.TheHelps[i] == helps[i]) << "help " << i;

    for (size_t i = 0; i < rooms.size(); ++i) {
      SCOPED_TRACE("room " + std::to_string(i));
      // The room is a copy, so exit numbers can be put back without altering the loaded document.
      TRoom room(*after.TheRooms[i]);
      EXPECT_EQ(room.vnum, start + static_cast<int>(i));
      EXPECT_EQ(after.TheRooms[i]->textflags, rooms[i].textflags);
      for (int d = 0; d < TRoom::nDirections; ++d) {
        if (!room.is_exit[d]) continue;
        const ExitBefore& e = exits[i][static_cast<size_t>(d)];
        TExit& exit = room.exit[d];
        // An exit inside the area must carry the new vnum of the same room and resolve to that
        // room's record.
        if (e.room >= 0) {
          EXPECT_EQ(exit.vnum, after.TheRooms[static_cast<size_t>(e.room)]->vnum) << "exit " << d;
          EXPECT_EQ(exit.to_room, after.TheRooms[static_cast<size_t>(e.room)]);
        } else {
          EXPECT_EQ(exit.vnum, e.vnum) << "exit " << d << " out of the area";
        }
        if (e.keyItem >= 0)
          EXPECT_EQ(exit.key, after.TheObjects[static_cast<size_t>(e.keyItem)]->vnum) << "key of exit " << d;
        else
          EXPECT_EQ(exit.key, e.key) << "key of exit " << d;
        // The rest of the room compares with the numbers put back.
        exit.vnum = e.vnum;
        exit.key = e.key;
      }
      EXPECT_TRUE(room == rooms[i]);
    }

    for (size_t j = 0; j < lines.size(); ++j) {
      SCOPED_TRACE("reset line " + std::to_string(j));
      const TReset& now = *after.TheResets[j];
      const LineBefore& b = lines[j];
      EXPECT_EQ(now.command, b.line.command);
      EXPECT_EQ(now.arg2, b.line.arg2);
      EXPECT_EQ(now.comment, b.line.comment);
      char kind1 = Arg1Kind(now.command), kind3 = Arg3Kind(now.command);
      // An argument that named a record of this area must now carry that record's new vnum;
      // otherwise it keeps its old value. An 'M' line whose arg1 named mobile index 2 expects 4002
      // when start is 4000.
      EXPECT_EQ(now.arg1, b.target1 >= 0 ? VnumAt(after, kind1, b.target1) : b.line.arg1);
      EXPECT_EQ(now.arg3, b.target3 >= 0 ? VnumAt(after, kind3, b.target3) : b.line.arg3);
    }

    for (size_t i = 0; i < shops.size(); ++i) {
      TShopData shop(*after.TheShops[i]);
      // A keeper from another area keeps its old number.
      if (keepers[i] >= 0) {
        EXPECT_EQ(shop.keeper, after.TheMobiles[static_cast<size_t>(keepers[i])]->vnum);
      }
      // The old keeper is put back so the rest of the shop is compared as a whole.
      shop.keeper = shops[i].keeper;
      EXPECT_TRUE(shop == shops[i]) << "shop " << i;
    }
  }
  // At least one file must really have been renumbered, so a corpus where every file is skipped
  // does not pass unnoticed.
  EXPECT_GT(renumbered, 0);
}

}  // namespace
