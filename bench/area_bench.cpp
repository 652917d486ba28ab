// Opening and saving a large synthetic area: N rooms with exits, N objects,
// N mobiles and about 3N reset lines. Times the open (exit resolution
// included) and the save separately, for N = 2048 and N = 32767, and prints
// the time per record and the bytes per second of each.
//
//   area_bench [N ...]
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/mob_reset.h"
#include "area/mobile.h"
#include "area/object.h"
#include "area/room.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char kWords[] =
    "You stand in a long hall of grey stone. Torches burn in iron rings along the walls, and the floor is worn "
    "smooth by the feet of countless travellers who passed this way before you. To the north a wide arch opens "
    "onto a courtyard.";

std::string Text(int n, size_t length) {
  std::string text = "Room " + std::to_string(n) + ". ";
  while (text.size() < length) text += kWords;
  text.resize(length);
  return text;
}

// An area of n rooms, objects and mobiles (vnums 1..n each), every room with
// two or three exits, and for each room a mobile reset with one worn object,
// and an object reset.
void Build(TAreaDocument& doc, int n) {
  doc.name = "{ 1 99} Bench  Synthetic Area";
  for (int v = 1; v <= n; ++v) {
    auto* mobile = new TMobile(&doc);
    mobile->vnum = static_cast<int16_t>(v);
    mobile->player_name = "guard " + std::to_string(v);
    mobile->short_descr = "a guard";
    mobile->long_descr = "A guard stands here, watching.";
    mobile->description = Text(v, 180);
    mobile->act = 0x41;
    mobile->level = static_cast<int16_t>(v % 50 + 1);
    mobile->hitnodice = 2;
    mobile->hitsizedice = 8;
    mobile->hitplus = 10;
    mobile->damnodice = 1;
    mobile->damsizedice = 6;
    mobile->gold = v;
    if (v % 16 == 0) mobile->spec_fun = "spec_guard";
    doc.TheMobiles.push_back(mobile);

    auto* object = new TObject(&doc);
    object->vnum = static_cast<int16_t>(v);
    object->name = "sword " + std::to_string(v);
    object->short_descr = "a sword";
    object->description = "A sword lies here.";
    object->item_type = 5;
    object->strType = "weapon";
    object->wear_flags = 0x2001;
    object->value[0] = "0";
    object->value[1] = "2";
    object->value[2] = "6";
    object->value[3] = "slash";
    object->weight = 5;
    object->cost = 100;
    doc.TheObjects.push_back(object);

    auto* room = new TRoom(&doc);
    room->vnum = static_cast<int16_t>(v);
    room->name = "Hall " + std::to_string(v);
    room->description = Text(v, 300);
    room->sector_type = 1;
    auto link = [&](int door, int to) {
      if (to < 1 || to > n) return;
      room->is_exit[door] = 1;
      room->exit[door].vnum = static_cast<int16_t>(to);
      room->exit[door].description = "A passage.";
    };
    link(0, v + 1);
    link(2, v - 1);
    link(1, v + 64);
    if (v % 7 == 0) {
      room->exit[1].exit_info = 0x21;
      room->exit[1].keyword = "door";
      room->exit[1].key = static_cast<int16_t>(v);
    }
    doc.TheRooms.push_back(room);
  }
  for (int v = 1; v <= n; ++v) {
    auto* reset = new TMobReset(&doc);
    reset->arg1 = static_cast<int16_t>(v);
    reset->arg2 = 1;
    reset->arg3 = static_cast<int16_t>(v);
    doc.TheResets.push_back(reset);
    doc.TheMobResets.push_back(reset);
    auto* worn = new TReset(&doc);
    worn->command = 'E';
    worn->arg1 = static_cast<int16_t>(v);
    worn->arg2 = 100;
    worn->arg3 = 16;
    doc.TheResets.push_back(worn);
    reset->Wields.push_back(worn);
    auto* placed = new TReset(&doc);
    placed->command = 'O';
    placed->arg1 = static_cast<int16_t>(n + 1 - v);
    placed->arg3 = static_cast<int16_t>(v);
    placed->comment = "; a sword";
    doc.TheResets.push_back(placed);
  }
}

size_t Records(const TAreaDocument& doc) {
  return doc.TheRooms.size() + doc.TheObjects.size() + doc.TheMobiles.size() + doc.TheResets.size();
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Result {
  size_t records = 0, bytes = 0;
  double open = 0, save = 0;  // seconds, best of the runs
};

Result Run(int n, const std::string& folder, int runs) {
  std::string path = folder + "/bench" + std::to_string(n) + ".are";
  {
    TAreaDocument doc;
    doc.SetDocPath(path.c_str());
    Build(doc, n);
    if (!doc.Commit(true)) std::fprintf(stderr, "could not write %s\n", path.c_str());
  }
  Result result;
  result.bytes = fs::file_size(path);
  result.open = result.save = 1e30;
  for (int run = 0; run < runs; ++run) {
    TAreaDocument doc;
    Clock::time_point start = Clock::now();
    bool opened = doc.Open(ofReadWrite, path.c_str());
    result.open = std::min(result.open, Seconds(start));
    if (!opened) {
      std::fprintf(stderr, "could not open %s\n", path.c_str());
      return result;
    }
    result.records = Records(doc);
    start = Clock::now();
    bool saved = doc.Commit(true);
    result.save = std::min(result.save, Seconds(start));
    if (!saved) std::fprintf(stderr, "could not save %s\n", path.c_str());
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::clamp(std::atoi(argv[i]), 1, 32767));
  if (sizes.empty()) sizes = {2048, 32767};

  char pattern[] = "/tmp/arvel-bench-XXXXXX";
  if (!::mkdtemp(pattern)) {
    std::perror("mkdtemp");
    return 1;
  }
  std::string folder = pattern;
  // Settings of this run only: the type library comes from the defaults.
  ::setenv("ARVEL_CONFIG_DIR", folder.c_str(), 1);
  int status = 0;
  {
    TAreaApp app(TAreaApp::QXMode);
    std::printf("%7s %9s %11s %12s %12s %12s %12s %10s\n", "N", "records", "bytes", "open us/rec", "save us/rec",
                "open MB/s", "save MB/s", "total s");
    std::vector<Result> results;
    for (int n : sizes) {
      Result r = Run(n, folder, 3);
      results.push_back(r);
      double records = static_cast<double>(std::max<size_t>(r.records, 1));
      std::printf("%7d %9zu %11zu %12.3f %12.3f %12.1f %12.1f %10.3f\n", n, r.records, r.bytes,
                  r.open * 1e6 / records, r.save * 1e6 / records, r.bytes / r.open / 1e6, r.bytes / r.save / 1e6,
                  r.open + r.save);
    }
    if (results.size() >= 2) {
      const Result& small = results.front();
      const Result& large = results.back();
      double perSmall = (small.open + small.save) / static_cast<double>(std::max<size_t>(small.records, 1));
      double perLarge = (large.open + large.save) / static_cast<double>(std::max<size_t>(large.records, 1));
      std::printf("per-record time, largest / smallest: %.2f (goal: at most 1.5)\n", perLarge / perSmall);
      std::printf("open plus save of the largest: %.3f s (goal: under 1 s)\n", large.open + large.save);
      if (perLarge > 1.5 * perSmall || large.open + large.save >= 1.0) status = 2;
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  return status;
}
