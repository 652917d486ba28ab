// Opening and saving a large synthetic area against the floor of one plain
// pass over the same bytes: N rooms with exits, N objects, N mobiles and about
// 3N reset lines, for N = 2048 and N = 32767.
//
// The floor reads the file whole and counts its lines and blank-separated
// tokens; the save floor also writes the bytes to a new file beside it, syncs
// and renames it. Every figure is measured in the same run as its floor, in
// this process and as whole processes (this program started again for one
// step), and printed as a ratio to it, with the peak memory of the whole
// processes as a ratio to the file's size.
//
//   area_bench [N ...]
//   area_bench --make N PATH         writes the synthetic area (for profiling)
//   area_bench --step STEP PATH      runs one step: floor, open, floor-save, open-save
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "bench/synthetic_area.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using arvel::bench::Build;

size_t Records(const TAreaDocument& doc) {
  return doc.TheRooms.size() + doc.TheObjects.size() + doc.TheMobiles.size() + doc.TheResets.size();
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string ReadWhole(const std::string& path) {
  std::string bytes;
  int fd = ::open(path.c_str(), O_RDONLY);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) return bytes;
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  ::close(fd);
  return bytes;
}

// One pass: lines and blank-separated tokens.
size_t CountLinesAndTokens(const std::string& bytes) {
  size_t lines = 0, tokens = 0;
  bool inToken = false;
  for (unsigned char c : bytes) {
    lines += c == '\n';
    bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    tokens += !blank && !inToken;
    inToken = !blank;
  }
  return lines + tokens;
}

volatile size_t gSink;

void FloorOpen(const std::string& path) { gSink = CountLinesAndTokens(ReadWhole(path)); }

void FloorSave(const std::string& path) {
  std::string bytes = ReadWhole(path);
  gSink = CountLinesAndTokens(bytes);
  std::string temp = path + ".floor-tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  ::rename(temp.c_str(), (path + ".floor").c_str());
}

bool Open(const std::string& path, bool save) {
  TAreaDocument doc;
  if (!doc.Open(ofReadWrite, path.c_str())) return false;
  return !save || doc.Commit(true);
}

// The steps measured, each with its floor.
enum Step { kFloorOpen, kOpen, kFloorSave, kOpenSave, kSteps };
const char* const kStepNames[kSteps] = {"floor", "open", "floor-save", "open-save"};

bool RunStep(int step, const std::string& path) {
  switch (step) {
    case kFloorOpen: FloorOpen(path); return true;
    case kOpen: return Open(path, false);
    case kFloorSave: FloorSave(path); return true;
    default: return Open(path, true);
  }
}

struct Figure {
  double seconds = 1e30;  // best of the runs
  long peakKiB = 0;       // of the best run (whole processes only)
};

// One run of the step in this process; keeps it in `best` when faster.
void InProcess(int step, const std::string& path, Figure& best) {
  Clock::time_point start = Clock::now();
  if (!RunStep(step, path)) std::fprintf(stderr, "%s failed on %s\n", kStepNames[step], path.c_str());
  best.seconds = std::min(best.seconds, Seconds(start));
}

// The peak resident memory of this process, from the kernel's high-water mark.
long PeakKiB() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  long kib = 0;
  char line[256];
  while (status && std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %ld", &kib) == 1) break;
  if (status) std::fclose(status);
  return kib;
}

// Runs the step in a new process of this program, which reports its peak
// memory on a pipe (the figure of the process itself, without the memory it
// shared with this one before it started anew).
void WholeProcess(int step, const std::string& path, Figure& best) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return;
  Clock::time_point start = Clock::now();
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    std::string fd = std::to_string(pipeFds[1]);
    const char* args[] = {"area_bench", "--step", kStepNames[step], path.c_str(), fd.c_str(), nullptr};
    ::execv("/proc/self/exe", const_cast<char* const*>(args));
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  int status = 0;
  bool ran = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  double seconds = Seconds(start);
  long kib = 0;
  if (ran && ::read(pipeFds[0], &kib, sizeof kib) != static_cast<ssize_t>(sizeof kib)) ran = false;
  ::close(pipeFds[0]);
  if (!ran)
    std::fprintf(stderr, "the %s process failed on %s\n", kStepNames[step], path.c_str());
  else if (seconds < best.seconds)
    best = {seconds, kib};
}

struct Result {
  size_t records = 0, bytes = 0;
  Figure in[kSteps], whole[kSteps];
};

Result Run(int n, const std::string& folder, int runs) {
  std::string path = folder + "/bench" + std::to_string(n) + ".are";
  Result result;
  {
    TAreaDocument doc;
    doc.SetDocPath(path.c_str());
    Build(doc, n);
    result.records = Records(doc);
    if (!doc.Commit(true)) std::fprintf(stderr, "could not write %s\n", path.c_str());
  }
  result.bytes = fs::file_size(path);
  // Every run takes each step once, floors beside their steps, so a change in
  // the machine's load falls on both alike.
  for (int run = 0; run < runs; ++run)
    for (int step = 0; step < kSteps; ++step) InProcess(step, path, result.in[step]);
  for (int run = 0; run < runs; ++run)
    for (int step = 0; step < kSteps; ++step) WholeProcess(step, path, result.whole[step]);
  return result;
}

bool gMissed = false;

void Ratio(const char* what, double value, double floor, double goal) {
  double ratio = value / floor;
  bool missed = goal > 0 && ratio > goal;
  gMissed = gMissed || missed;
  std::printf("  %-32s %9.1f ms  floor %8.1f ms  ratio %5.2f", what, value * 1e3, floor * 1e3, ratio);
  if (goal > 0) std::printf("  (goal: at most %.1f)%s", goal, missed ? "  MISSES ITS GOAL" : "");
  std::printf("\n");
}

// `largest`: the memory goal is for large areas; a small one is mostly the
// program's own few megabytes.
void Print(int n, const Result& r, bool largest) {
  std::printf("N = %d: %zu records, %zu bytes\n", n, r.records, r.bytes);
  Ratio("open, in process", r.in[kOpen].seconds, r.in[kFloorOpen].seconds, 0);
  Ratio("open and save, in process", r.in[kOpenSave].seconds, r.in[kFloorSave].seconds, 0);
  Ratio("open, whole process", r.whole[kOpen].seconds, r.whole[kFloorOpen].seconds, 2.0);
  Ratio("open and save, whole process", r.whole[kOpenSave].seconds, r.whole[kFloorSave].seconds, 2.5);
  long peak = std::max(r.whole[kOpen].peakKiB, r.whole[kOpenSave].peakKiB);
  double peakRatio = peak * 1024.0 / static_cast<double>(r.bytes);
  bool missed = largest && peakRatio > 3.0;
  gMissed = gMissed || missed;
  std::printf("  %-32s %9.1f MB  file %9.1f MB  ratio %5.2f%s%s\n", "peak memory, whole process", peak / 1024.0,
              r.bytes / 1048576.0, peakRatio, largest ? "  (goal: at most 3.0)" : "", missed ? "  MISSES ITS GOAL" : "");
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--step") {
    for (int step = 0; step < kSteps; ++step) {
      if (argv[2] != std::string(kStepNames[step])) continue;
      bool ran;
      {
        // The floors need no settings; the program's steps run under its application.
        std::unique_ptr<TAreaApp> app;
        if (step == kOpen || step == kOpenSave) app = std::make_unique<TAreaApp>(TAreaApp::QXMode);
        ran = RunStep(step, argv[3]);
      }
      long kib = PeakKiB();
      if (argc == 5 && ::write(std::atoi(argv[4]), &kib, sizeof kib) != static_cast<ssize_t>(sizeof kib)) ran = false;
      return ran ? 0 : 1;
    }
    return 1;
  }
  if (argc == 4 && std::string(argv[1]) == "--make") {
    TAreaApp app(TAreaApp::QXMode);
    TAreaDocument doc;
    doc.SetDocPath(argv[3]);
    Build(doc, std::clamp(std::atoi(argv[2]), 1, 32767));
    return doc.Commit(true) ? 0 : 1;
  }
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
  {
    TAreaApp app(TAreaApp::QXMode);
    std::vector<Result> results;
    int largest = *std::max_element(sizes.begin(), sizes.end());
    for (int n : sizes) {
      results.push_back(Run(n, folder, 11));
      Print(n, results.back(), n == largest);
    }
    if (results.size() >= 2) {
      auto perRecord = [](const Result& r, int step) { return r.in[step].seconds / static_cast<double>(r.records); };
      for (int step : {kOpen, kOpenSave}) {
        double ratio = perRecord(results.back(), step) / perRecord(results.front(), step);
        bool missed = ratio > 1.2;
        gMissed = gMissed || missed;
        std::printf("per-record time of %s, N = %d over N = %d: %.2f (goal: at most 1.2)%s\n", kStepNames[step],
                    sizes.back(), sizes.front(), ratio, missed ? "  MISSES ITS GOAL" : "");
      }
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  return gMissed ? 2 : 0;
}
