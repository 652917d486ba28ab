// Renumbering with views open: every line shows the new vnums, line 0
// selected, without the lists being rebuilt line by line (the cost of a
// rebuild grows with the area; a renumbering changes texts, not the number
// of lines).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QListWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/list_views/mob_reset_list_view.h"
#include "app/list_views/reset_list_view.h"
#include "app/list_views/room_list_view.h"
#include "app/map_view/map_view.h"
#include "area/records/room.h"
#include "framework/gui/controls/list_box.h"
#include "tests/area/item_test_support.h"
#include "tests/support/gui_test_support.h"

namespace arvel::test {
namespace {

// Counts the rows a list's model inserts and removes, and its resets, while it lives.
struct RowChanges {
  explicit RowChanges(QWidget* list) {
    // The cast assumes the list's handle is a QListWidget.
    QAbstractItemModel* model = dynamic_cast<QListWidget*>(list)->model();
    connections = {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                         [this](const QModelIndex&, int first, int last) { inserted += last - first + 1; }),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, model,
                         [this](const QModelIndex&, int first, int last) { removed += last - first + 1; }),
        QObject::connect(model, &QAbstractItemModel::modelReset, model, [this] { ++resets; })};
  }
  ~RowChanges() {
    // Disconnecting stops the lambdas, which capture this, from firing on the list's model after
    // this object is gone.
    for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
  }
  std::vector<QMetaObject::Connection> connections;
  int inserted = 0, removed = 0, resets = 0;
};

std::vector<std::string> Lines(const TListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetString(i));
  return lines;
}

std::vector<std::string> DocLines(TAreaDocument& doc, int nWhich) {
  std::vector<std::string> lines;
  char buffer[512];
  // GetItem returns false past the last item, which ends the loop. Each line has to fit in 511
  // characters plus the terminator.
  for (int i = 0; doc.GetItem(nWhich, i, buffer, sizeof buffer); ++i) lines.push_back(buffer);
  return lines;
}

class RenumberedViews : public ::testing::Test {
 protected:
  RenumberedViews() : area(TAreaApp::QXMode) {}
  void SetUp() override {
    bool opened = false;
    doc = area.Open(kItemArea, &opened);
    ASSERT_TRUE(opened);
    rooms = std::make_unique<TRoomListView>(*doc);
    resets = std::make_unique<TResetListView>(*doc);
    mobResets = std::make_unique<TMobResetListView>(*doc);
    map = std::make_unique<TMapView>(*doc);
    for (TAreaListView* view : Lists()) ASSERT_TRUE(view->Create());
    ASSERT_TRUE(map->Create());
  }
  // Views are released before the document they were built on, in reverse order of their creation.
  void TearDown() override {
    map.reset();
    mobResets.reset();
    resets.reset();
    rooms.reset();
    doc.reset();
  }
  std::vector<TAreaListView*> Lists() { return {rooms.get(), resets.get(), mobResets.get()}; }
  // This also includes the map's room list, which is not a TAreaListView but must still be
  // renumbered in place.
  std::vector<TListBox*> AllLists() { return {rooms.get(), resets.get(), mobResets.get(), map->GetRoomList()}; }

  ReaderFixture area;
  std::unique_ptr<TAreaDocument> doc;
  std::unique_ptr<TRoomListView> rooms;
  std::unique_ptr<TResetListView> resets;
  std::unique_ptr<TMobResetListView> mobResets;
  std::unique_ptr<TMapView> map;
};

TEST_F(RenumberedViews, EveryLineShowsTheNewVnumsWithoutTheListsBeingRebuilt) {
  std::vector<std::unique_ptr<RowChanges>> changes;
  for (TListBox* list : AllLists()) {
    list->SetSelIndex(1);
    // The counters are attached before Renumber, so they record only what the renumbering does.
    changes.push_back(std::make_unique<RowChanges>(list->GetHandle()));
  }
  std::vector<std::string> before = Lines(*rooms);
  // Renumbering from 100 makes the first room's line read "#100: The Hall".
  ASSERT_TRUE(doc->Renumber(100));
  for (TAreaListView* view : Lists()) {
    SCOPED_TRACE(view->GetViewName());
    EXPECT_EQ(Lines(*view), DocLines(*doc, view->GetWhich()));
    EXPECT_EQ(view->GetSelIndex(), 0);
  }
  EXPECT_EQ(Lines(*map->GetRoomList()), DocLines(*doc, RecordKind::Rooms));
  EXPECT_EQ(map->GetRoomList()->GetSelIndex(), 0);
  EXPECT_NE(Lines(*rooms), before);
  EXPECT_EQ(rooms->GetString(0), "#100: The Hall");
  for (const auto& change : changes) {
    EXPECT_EQ(change->inserted, 0);
    EXPECT_EQ(change->removed, 0);
    // No inserts, removes or resets: the texts were replaced in the existing rows.
    EXPECT_EQ(change->resets, 0);
  }
}

TEST_F(RenumberedViews, AListWhoseLengthNoLongerMatchesIsReloaded) {
  // A room the views were never told of: the lengths differ, so the lists
  // that show rooms are reloaded whole.
  auto* room = new TRoom(doc.get());
  room->vnum = 3100;
  room->name = "The Loft";
  // The room is pushed straight into the list, so no view is notified of it.
  doc->TheRooms.push_back(room);
  ASSERT_TRUE(doc->Renumber(100));
  EXPECT_EQ(Lines(*rooms), DocLines(*doc, RecordKind::Rooms));
  EXPECT_EQ(Lines(*map->GetRoomList()), DocLines(*doc, RecordKind::Rooms));
  // After renumbering, the last of n rooms gets vnum 100+n-1 = 99+n. For example, n=5 gives "#104:
  // The Loft".
  EXPECT_EQ(rooms->GetString(rooms->GetCount() - 1), "#" + std::to_string(99 + rooms->GetCount()) + ": The Loft");
  EXPECT_EQ(rooms->GetSelIndex(), 0);
  // The reset list's length did not change, yet it still matches the document.
  EXPECT_EQ(Lines(*resets), DocLines(*doc, RecordKind::Resets));
}

}  // namespace
}  // namespace arvel::test
