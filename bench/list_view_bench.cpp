// The list views and the map view on a large synthetic area: N rooms,
// objects and mobiles and about 3N reset lines, in shown windows, for
// N = 2048 and N = 32767 (or the sizes given).
//
// - Fill and reload: each list's fill when it is made and its reload after a
//   renumbering, per line.
// - Change notices: the control panel's Weaker over every mobile with a
//   Mobiles list open; a store of every room with a Rooms list and the map
//   open; and 512 appends and 512 deletes, one by one, of mobiles, objects
//   and rooms with every list view and the map open. Each is timed in all
//   (up to the point where the views have shown the change), inside the
//   views' notice handling, and, as its reference, on the same area without
//   any view, in the same run.
//
// The last lines give, per operation, the time per record at the largest
// size over that at the smallest (1.0: the cost does not grow with the area).
//
//   QT_QPA_PLATFORM=offscreen list_view_bench [-n RECORDS] [-only TEXT] [N ...]
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/control_panel/pandel_dialog.h"
#include "app/list_views/help_list_view.h"
#include "app/list_views/mob_reset_list_view.h"
#include "app/list_views/mobile_list_view.h"
#include "app/list_views/object_list_view.h"
#include "app/list_views/reset_list_view.h"
#include "app/list_views/room_list_view.h"
#include "app/list_views/shop_list_view.h"
#include "app/map_view/map_view.h"
#include "app/shell/app_resources.h"
#include "area/area_document.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/reset.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "bench/bench_support.h"
#include "dialogs/dialog_resources.h"
#include "framework/core/services.h"

namespace {

using arvel::bench::Clock;
using arvel::bench::Ms;
using arvel::bench::TYesServices;

void Build(TAreaDocument& doc, int n) {
  for (int v = 1; v <= n; ++v) {
    auto* mobile = new TMobile(&doc);
    mobile->vnum = static_cast<int16_t>(v);
    mobile->short_descr = "a guard of the keep";
    mobile->level = static_cast<int16_t>(v % 100);
    doc.TheMobiles.push_back(mobile);
    auto* object = new TObject(&doc);
    object->vnum = static_cast<int16_t>(v);
    object->short_descr = "a long sword";
    doc.TheObjects.push_back(object);
    auto* room = new TRoom(&doc);
    room->vnum = static_cast<int16_t>(v);
    room->name = "A long hall of grey stone";
    doc.TheRooms.push_back(room);
    auto* reset = new TMobReset(&doc);
    reset->arg1 = static_cast<int16_t>(v);
    reset->arg2 = 1;
    reset->arg3 = static_cast<int16_t>(v);
    doc.TheResets.push_back(reset);
    doc.TheMobResets.push_back(reset);
    for (char command : {'E', 'O'}) {
      auto* line = new TReset(&doc);
      line->command = command;
      line->arg1 = static_cast<int16_t>(v);
      line->arg3 = static_cast<int16_t>(command == 'E' ? 16 : v);
      doc.TheResets.push_back(line);
    }
    if (v % 16 == 0) {
      auto* shop = new TShopData(&doc);
      shop->keeper = static_cast<int16_t>(v);
      doc.TheShops.push_back(shop);
    }
  }
  doc.fIsOpen = 1;
}

template <class View>
void Show(View& view) {
  view.Create();
  view.GetHandle()->resize(500, 400);
  view.GetHandle()->show();
}

template <class View>
void TimeFill(TAreaDocument& doc, const char* name) {
  auto start = Clock::now();
  View view(doc);
  Show(view);
  QApplication::processEvents();
  double fill = Ms(start);
  start = Clock::now();
  view.VnRevert();
  QApplication::processEvents();
  double reload = Ms(start);
  int lines = view.GetCount();
  std::printf("  %-11s %6d lines: fill %8.1f ms (%6.2f us/line), reload %8.1f ms (%6.2f us/line)\n", name, lines,
              fill, fill * 1000 / lines, reload, reload * 1000 / lines);
}

// Times the views' handling of every notice: the document tells its views
// in the order they were made, so one of these made before them starts the
// clock and one made after them stops it.
class TStopwatch : public TView {
 public:
  TStopwatch(TDocument& doc, TStopwatch* start) : TView(doc), start_(start) {}
  const char* GetViewName() const override { return "stopwatch"; }
  bool Notify(int event, const TNotice*) override {
    if (event == vnIsWindow) return false;
    if (!start_)
      from_ = Clock::now();
    else
      start_->total_ += std::chrono::duration<double, std::milli>(Clock::now() - start_->from_).count();
    return false;
  }
  double Total() const { return total_; }

 private:
  TStopwatch* start_;
  Clock::time_point from_;
  double total_ = 0;
};

// The views of one document, made and shown, between the two stopwatches.
struct Views {
  std::unique_ptr<TStopwatch> start;
  std::vector<std::unique_ptr<TAreaListView>> lists;
  std::unique_ptr<TMapView> map;
  std::unique_ptr<TStopwatch> stop;
};

enum Which : unsigned { kMobiles = 1, kRooms = 2, kMap = 4, kAll = 0xFF };

Views Open(TAreaDocument& doc, unsigned which) {
  Views views;
  views.start = std::make_unique<TStopwatch>(doc, nullptr);
  auto add = [&](std::unique_ptr<TAreaListView> view) {
    Show(*view);
    views.lists.push_back(std::move(view));
  };
  if (which & kMobiles) add(std::make_unique<TMobileListView>(doc));
  if (which & kRooms) add(std::make_unique<TRoomListView>(doc));
  if (which == kAll) {
    add(std::make_unique<TObjectListView>(doc));
    add(std::make_unique<THelpListView>(doc));
    add(std::make_unique<TShopListView>(doc));
    add(std::make_unique<TResetListView>(doc));
    add(std::make_unique<TMobResetListView>(doc));
  }
  if (which & kMap) {
    views.map = std::make_unique<TMapView>(doc);
    Show(*views.map);
  }
  views.stop = std::make_unique<TStopwatch>(doc, views.start.get());
  QApplication::processEvents();
  return views;
}

// How many records the one-by-one operations add and delete (-n K).
int kOneByOne = 512;
// Only the operations whose name holds this text (-only TEXT).
std::string g_only;

struct Operation {
  const char* name;
  unsigned views;
  // Runs the operation on the document; returns the number of records it touched.
  std::function<int(TAreaDocument&)> run;
};

template <class Record>
Record Copy(const std::vector<Record*>& list, size_t at) {
  return Record(*list[at]);
}

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {"Weaker over every mobile (Mobiles list)", kMobiles,
       [](TAreaDocument& doc) {
         TPandelDialog panel(doc);
         panel.CmWeaker();
         return static_cast<int>(doc.TheMobiles.size());
       }},
      {"store of every room (Rooms list, map)", kRooms | kMap,
       [](TAreaDocument& doc) {
         for (size_t i = 0; i < doc.TheRooms.size(); ++i) {
           TRoom room = Copy(doc.TheRooms, i);
           room.name = "A changed hall";
           doc.RoomSave(room, static_cast<int>(i));
         }
         return static_cast<int>(doc.TheRooms.size());
       }},
      {"appends of mobiles (every view)", kAll,
       [](TAreaDocument& doc) {
         for (int i = 0; i < kOneByOne; ++i) doc.MobileSave(Copy(doc.TheMobiles, 0), -1);
         return kOneByOne;
       }},
      {"appends of objects (every view)", kAll,
       [](TAreaDocument& doc) {
         for (int i = 0; i < kOneByOne; ++i) doc.ObjectSave(Copy(doc.TheObjects, 0), -1);
         return kOneByOne;
       }},
      {"appends of rooms (every view)", kAll,
       [](TAreaDocument& doc) {
         for (int i = 0; i < kOneByOne; ++i) doc.RoomSave(Copy(doc.TheRooms, 0), -1);
         return kOneByOne;
       }},
      {"deletes of mobiles (every view)", kAll,
       [](TAreaDocument& doc) {
         for (int i = 0; i < kOneByOne; ++i)
           (void)doc.DeleteItem(RecordKind::Mobiles, static_cast<int>(doc.TheMobiles.size() / 2));
         return kOneByOne;
       }},
      {"deletes of objects (every view)", kAll,
       [](TAreaDocument& doc) {
         for (int i = 0; i < kOneByOne; ++i)
           (void)doc.DeleteItem(RecordKind::Objects, static_cast<int>(doc.TheObjects.size() / 2));
         return kOneByOne;
       }},
      {"deletes of rooms (every view)", kAll,
       [](TAreaDocument& doc) {
         for (int i = 0; i < kOneByOne; ++i)
           (void)doc.DeleteItem(RecordKind::Rooms, static_cast<int>(doc.TheRooms.size() / 2));
         return kOneByOne;
       }},
  };
  return operations;
}

bool Selected(const Operation& op) { return g_only.empty() || std::string(op.name).find(g_only) != std::string::npos; }

struct Timing {
  int records = 0;
  double total = 0;    // ms, up to the point where the views have shown the change
  double notices = 0;  // ms inside the views' notice handling
};

// One operation on a fresh area, with or without its views.
Timing TimeOperation(const Operation& op, int n, bool withViews) {
  TAreaDocument doc;
  Build(doc, n);
  Views views;
  if (withViews) views = Open(doc, op.views);
  Timing timing;
  auto start = Clock::now();
  timing.records = op.run(doc);
  QApplication::processEvents();
  timing.total = Ms(start);
  if (views.start) timing.notices = views.start->Total();
  return timing;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  TYesServices yes;
  SetServices(&yes);
  arvel::resources::RegisterAppResources();
  arvel::resources::RegisterDialogResources();
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-n" && i + 1 < argc)
      kOneByOne = std::max(1, std::atoi(argv[++i]));
    else if (arg == "-only" && i + 1 < argc)
      g_only = argv[++i];
    else
      sizes.push_back(std::atoi(argv[i]));
  }
  if (sizes.empty()) sizes = {2048, 32767};
  std::erase_if(sizes, [](int n) { return n < kOneByOne * 2 || n > 32767; });
  if (sizes.empty()) return 1;

  // One unmeasured pass first, so that the first size measured pays no
  // start-up costs.
  for (const Operation& op : Operations())
    if (Selected(op)) TimeOperation(op, sizes.front(), true);

  // Per operation and size: the time per record in all, and in the notices.
  std::map<std::string, std::map<int, std::pair<double, double>>> perRecord;
  for (int n : sizes) {
    std::printf("N = %d\n", n);
    {
      TAreaDocument doc;
      Build(doc, n);
      TimeFill<TRoomListView>(doc, "rooms");
      TimeFill<TObjectListView>(doc, "objects");
      TimeFill<TMobileListView>(doc, "mobiles");
      TimeFill<TResetListView>(doc, "resets");
      TimeFill<TMobResetListView>(doc, "mob resets");
    }
    for (const Operation& op : Operations()) {
      if (!Selected(op)) continue;
      Timing plain = TimeOperation(op, n, false);
      Timing viewed = TimeOperation(op, n, true);
      double each = viewed.total * 1000 / viewed.records;
      double notices = viewed.notices * 1000 / viewed.records;
      perRecord[op.name][n] = {each, notices};
      std::printf("  %-40s %5d records: %8.1f ms in all (%7.2f us each; without views %7.1f ms),"
                  " notices %7.2f us each\n",
                  op.name, viewed.records, viewed.total, each, plain.total, notices);
    }
  }
  if (sizes.size() >= 2) {
    int small = sizes.front();
    int large = sizes.back();
    std::printf("Time per record at N = %d over N = %d (1.0: the same on any size)\n", large, small);
    for (const Operation& op : Operations()) {
      if (!Selected(op)) continue;
      auto [smallEach, smallNotices] = perRecord[op.name][small];
      auto [largeEach, largeNotices] = perRecord[op.name][large];
      std::printf("  %-40s %6.2fx in all, %6.2fx in the notices\n", op.name, largeEach / smallEach,
                  largeNotices / smallNotices);
    }
  }
  SetServices(nullptr);
  return 0;
}
