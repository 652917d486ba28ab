// Helpers of the save round-trip tests: record counts of a document, and a
// record-by-record comparison of an area saved once with the same area read
// back from that save and saved again.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/area_document.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "framework/core/services.h"

namespace arvel::test {

struct RecordCounts {
  size_t mobiles = 0, objects = 0, rooms = 0, helps = 0, shops = 0, resets = 0, mobResets = 0;
  size_t programs = 0, specials = 0, extras = 0, affects = 0, exits = 0;
  bool operator==(const RecordCounts&) const = default;
};

inline RecordCounts CountsOf(const TAreaDocument& doc) {
  RecordCounts c;
  c.mobiles = doc.TheMobiles.size();
  c.objects = doc.TheObjects.size();
  c.rooms = doc.TheRooms.size();
  c.helps = doc.TheHelps.size();
  c.shops = doc.TheShops.size();
  c.resets = doc.TheResets.size();
  c.mobResets = doc.TheMobResets.size();
  for (const TMobile* m : doc.TheMobiles) {
    c.programs += m->mobprogs.size();
    c.specials += !m->spec_fun.empty();
  }
  for (const TObject* o : doc.TheObjects) {
    c.extras += o->extra_descr.size();
    c.affects += o->affected.size();
  }
  for (const TRoom* r : doc.TheRooms) {
    c.extras += r->extra_descr.size();
    for (int d = 0; d < TRoom::nDirections; ++d) c.exits += r->is_exit[d] != 0;
  }
  return c;
}

inline std::ostream& operator<<(std::ostream& os, const RecordCounts& c) {
  return os << c.mobiles << " mobiles, " << c.objects << " objects, " << c.rooms << " rooms, " << c.helps
            << " helps, " << c.shops << " shops, " << c.resets << " resets, " << c.mobResets << " mobile resets, "
            << c.programs << " programs, " << c.specials << " specials, " << c.extras << " extra descriptions, "
            << c.affects << " applies, " << c.exits << " exits";
}

// Every record of `saved` (an area after its first save) has its equal in
// `reread` (that save read back, then saved itself, so both hold re-wrapped
// texts). What the writer changes on purpose is left out: the comments that
// get their tabs, a special function's comment made from the short
// description, and where a program came from.
inline void ExpectSameRecords(const TAreaDocument& saved, const TAreaDocument& reread) {
  ASSERT_EQ(CountsOf(saved), CountsOf(reread));
  EXPECT_EQ(saved.name, reread.name);
  for (size_t i = 0; i < saved.TheHelps.size(); ++i)
    EXPECT_TRUE(*saved.TheHelps[i] == *reread.TheHelps[i]) << "help " << saved.TheHelps[i]->keyword;
  for (size_t i = 0; i < saved.TheMobiles.size(); ++i) {
    TMobile a(*saved.TheMobiles[i]), b(*reread.TheMobiles[i]);
    EXPECT_EQ(a.vnum, b.vnum);
    a.spec_comment = b.spec_comment = "";
    EXPECT_TRUE(a == b) << "mobile #" << a.vnum;
    for (size_t p = 0; p < a.mobprogs.size(); ++p) {
      const TMobProgData& x = *a.mobprogs[p];
      const TMobProgData& y = *b.mobprogs[p];
      EXPECT_TRUE(x.type == y.type && x.arglist == y.arglist && x.comlist == y.comlist)
          << "mobile #" << a.vnum << " program " << p;
    }
  }
  for (size_t i = 0; i < saved.TheObjects.size(); ++i) {
    const TObject& a = *saved.TheObjects[i];
    const TObject& b = *reread.TheObjects[i];
    EXPECT_EQ(a.vnum, b.vnum);
    EXPECT_TRUE(a == b) << "object #" << a.vnum;
  }
  for (size_t i = 0; i < saved.TheRooms.size(); ++i) {
    const TRoom& a = *saved.TheRooms[i];
    const TRoom& b = *reread.TheRooms[i];
    EXPECT_EQ(a.vnum, b.vnum);
    EXPECT_TRUE(a == b) << "room #" << a.vnum;
    EXPECT_EQ(a.textflags, b.textflags) << "room #" << a.vnum;
  }
  // Equipment lines move under their 'M' line: the other lines keep their
  // order, and each mobile reset its equipment.
  auto sameLine = [](const TReset& a, const TReset& b) {
    return a.command == b.command && a.arg1 == b.arg1 && a.arg2 == b.arg2 && a.arg3 == b.arg3 && a.orphan == b.orphan;
  };
  auto topLevel = [](const TAreaDocument& doc) {
    std::vector<const TReset*> lines;
    for (const TReset* r : doc.TheResets)
      if (r->orphan || (r->command != 'G' && r->command != 'E' && r->command != 'C' && r->command != 'F'))
        lines.push_back(r);
    return lines;
  };
  std::vector<const TReset*> a = topLevel(saved), b = topLevel(reread);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(sameLine(*a[i], *b[i])) << "reset line " << i;
  for (size_t i = 0; i < saved.TheMobResets.size(); ++i) {
    const TMobReset& x = *saved.TheMobResets[i];
    const TMobReset& y = *reread.TheMobResets[i];
    EXPECT_TRUE(sameLine(x, y)) << "mobile reset " << i;
    ASSERT_EQ(x.Wields.size(), y.Wields.size()) << "mobile reset " << i;
    ASSERT_EQ(x.Inventory.size(), y.Inventory.size()) << "mobile reset " << i;
    for (size_t k = 0; k < x.Wields.size(); ++k)
      EXPECT_TRUE(sameLine(*x.Wields[k], *y.Wields[k])) << "mobile reset " << i << " worn " << k;
    for (size_t k = 0; k < x.Inventory.size(); ++k)
      EXPECT_TRUE(sameLine(*x.Inventory[k], *y.Inventory[k])) << "mobile reset " << i << " carried " << k;
  }
  for (size_t i = 0; i < saved.TheShops.size(); ++i) {
    TShopData a(*saved.TheShops[i]), b(*reread.TheShops[i]);
    a.comment = b.comment = "";
    EXPECT_TRUE(a == b) << "shop of #" << a.keeper;
  }
}

// Answers every question Yes and every other box OK, and notes each box, the
// texts of those that report an unhandled exception, and the questions.
class AnsweringServices : public TDesktopServices {
 public:
  AnsweringServices() { previous_ = SetServices(this); }
  ~AnsweringServices() override { SetServices(previous_); }
  AnsweringServices(const AnsweringServices&) = delete;
  AnsweringServices& operator=(const AnsweringServices&) = delete;

  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    boxes.push_back(caption + ": " + text);
    if (caption == "Unhandled Exception") errors.push_back(text);
    if ((flags & MB_TYPEMASK) != MB_YESNO) return IDOK;
    ++questions;
    return IDYES;
  }
  void MessageBeep(unsigned) override {}
  int InputLine(const std::string&, const std::string&, std::string&, size_t) override { return IDCANCEL; }
  int WinHelp(const std::string&, unsigned, uint32_t) override { return 0; }
  bool SetClipboardText(const std::string&) override { return false; }
  std::string GetClipboardText() override { return {}; }
  std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const TFileChoice&) override { return std::nullopt; }

  std::vector<std::string> boxes;
  std::vector<std::string> errors;
  int questions = 0;

 private:
  TDesktopServices* previous_ = nullptr;
};

}  // namespace arvel::test
