// A list view of a long list makes only the line texts in sight: each line
// is fetched from the document the first time it shows or is read, and reads
// the same as a line made at the load.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "app/list_views/room_list_view.h"
#include "area/area_document.h"
#include "area/records/room.h"
#include "framework/gui/controls/control_widgets.h"

namespace {

constexpr int kRooms = 3000;

bool Fetched(QWidget* widget, int row) {
  auto* list = dynamic_cast<arvel::TGuiListBox*>(widget);
  return static_cast<arvel::TListLine*>(list->item(row))->Round() == list->Round();
}

// The lines of the list that were fetched in its current round.
int FetchedLines(QWidget* widget) {
  int fetched = 0;
  for (int row = 0; row < dynamic_cast<arvel::TGuiListBox*>(widget)->count(); ++row) fetched += Fetched(widget, row);
  return fetched;
}

TEST(LongListLoad, ALongListFetchesOnlyTheLinesItShowsOrReads) {
  TAreaDocument doc;
  for (int v = 1; v <= kRooms; ++v) {
    auto* room = new TRoom(&doc);
    room->vnum = static_cast<int16_t>(v);
    room->name = "Hall " + std::to_string(v);
    doc.TheRooms.push_back(room);
  }
  doc.fIsOpen = 1;
  TRoomListView view(doc);
  ASSERT_TRUE(view.Create());
  view.GetHandle()->resize(300, 200);
  view.GetHandle()->show();
  QApplication::processEvents();
  ASSERT_EQ(view.GetCount(), kRooms);
  EXPECT_EQ(view.GetSelIndex(), 0);
  int shown = FetchedLines(view.GetHandle());
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 100);
  // A line read is fetched, with the document's text, by whoever reads it.
  ASSERT_FALSE(Fetched(view.GetHandle(), 1500));
  EXPECT_EQ(view.GetString(1500), "#1501: Hall 1501");
  EXPECT_TRUE(Fetched(view.GetHandle(), 1500));
  ASSERT_FALSE(Fetched(view.GetHandle(), 1234));
  EXPECT_EQ(dynamic_cast<arvel::TGuiListBox*>(view.GetHandle())->item(1234)->text(), "#1235: Hall 1235");
  EXPECT_EQ(view.GetString(kRooms - 1), "#3000: Hall 3000");
}

}  // namespace
