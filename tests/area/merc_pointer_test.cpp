// The checked record pointer: it refuses to dereference when empty and never
// owns its record.
#include <gtest/gtest.h>

#include <string>

#include "area/records/merc_pointer.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"

namespace {

// Runs f and returns the text of the framework exception it raises, checking that the exception
// carries resource id 0. A call that raises nothing yields "<nothing raised>".
template <class F>
std::string RaisedText(F&& f) {
  try {
    f();
  } catch (const TXOwl& e) {
    EXPECT_EQ(e.ResId(), 0u);
    return e.why();
  }
  return "<nothing raised>";
}

TEST(MercPointer, EmptyPointerRaisesOnEitherDereference) {
  TMercPointer<TRoom> empty(nullptr);
  TMercPointer<TRoom> defaulted;
  EXPECT_EQ(static_cast<TRoom*>(empty), nullptr);
  EXPECT_EQ(static_cast<TRoom*>(defaulted), nullptr);
  EXPECT_FALSE(empty);
  // The arrow and star operators raise with different texts; the star's has a capital D.
  EXPECT_EQ(RaisedText([&] { (void)empty->vnum; }), "Bad deref ->");
  EXPECT_EQ(RaisedText([&] { (void)(*empty).vnum; }), "Bad Deref *");
  EXPECT_EQ(RaisedText([&] { (void)*defaulted; }), "Bad Deref *");
}

TEST(MercPointer, TheRaisedExceptionIsTheFrameworksBaseError) {
  TMercPointer<TShopData> empty;
  try {
    (void)empty->keeper;
    FAIL() << "nothing raised";
  } catch (const xmsg& e) {
    EXPECT_STREQ(e.what(), "Bad deref ->");
  }
}

TEST(MercPointer, FilledPointerDereferencesToItsRecord) {
  TRoom room(nullptr);
  room.vnum = 3001;
  TMercPointer<TRoom> p(&room);
  EXPECT_TRUE(p);
  EXPECT_EQ(static_cast<TRoom*>(p), &room);
  EXPECT_EQ(p->vnum, 3001);
  // Star yields a reference to the record itself, and writes through the arrow reach the record.
  EXPECT_EQ(&*p, &room);
  p->name = "Hall";
  EXPECT_EQ(room.name, "Hall");
}

// The test deletes both records itself after the pointers are gone, so reassigning, copying or
// destroying a pointer must leave what it held untouched.
TEST(MercPointer, CopyAssignAndDestroyNeverTouchTheRecords) {
  auto* first = new TRoom(nullptr);
  first->vnum = 1;
  auto* second = new TRoom(nullptr);
  second->vnum = 2;
  {
    TMercPointer<TRoom> p = first;
    TMercPointer<TRoom> copy(p);
    EXPECT_EQ(static_cast<TRoom*>(copy), first);
    EXPECT_EQ(copy->vnum, 1);

    p = second;  // the record held before is left intact
    EXPECT_EQ(first->vnum, 1);
    EXPECT_EQ(p->vnum, 2);
    copy = p;
    EXPECT_EQ(static_cast<TRoom*>(copy), second);
    p = nullptr;
    EXPECT_EQ(static_cast<TRoom*>(p), nullptr);
    EXPECT_EQ(copy->vnum, 2);
  }
  // Both records outlive their pointers.
  EXPECT_EQ(first->vnum, 1);
  EXPECT_EQ(second->vnum, 2);
  delete first;
  delete second;
}

}  // namespace
