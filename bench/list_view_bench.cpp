// Filling the list views of a large synthetic area: N rooms, objects and
// mobiles and about 3N reset lines. Times each list's fill when it is made
// and its reload after a renumbering, in a shown window, for N = 2048 and
// N = 32767, and prints the time per line.
//
//   QT_QPA_PLATFORM=offscreen list_view_bench [N ...]
#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/mob_reset_list_view.h"
#include "app/mobile_list_view.h"
#include "app/object_list_view.h"
#include "app/reset_list_view.h"
#include "app/room_list_view.h"
#include "area/area_document.h"
#include "area/mob_reset.h"
#include "area/mobile.h"
#include "area/object.h"
#include "area/reset.h"
#include "area/room.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

void Build(TAreaDocument& doc, int n) {
  for (int v = 1; v <= n; ++v) {
    auto* mobile = new TMobile(&doc);
    mobile->vnum = static_cast<int16_t>(v);
    mobile->short_descr = "a guard of the keep";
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
  }
  doc.fIsOpen = 1;
}

template <class View>
void Time(TAreaDocument& doc, const char* name) {
  auto start = Clock::now();
  View view(doc);
  view.Create();
  view.GetHandle()->resize(500, 400);
  view.GetHandle()->show();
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

}  // namespace

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {2048, 32767};
  for (int n : sizes) {
    if (n < 1 || n > 32767) continue;
    TAreaDocument doc;
    Build(doc, n);
    std::printf("N = %d\n", n);
    Time<TRoomListView>(doc, "rooms");
    Time<TObjectListView>(doc, "objects");
    Time<TMobileListView>(doc, "mobiles");
    Time<TResetListView>(doc, "resets");
    Time<TMobResetListView>(doc, "mob resets");
  }
  return 0;
}
