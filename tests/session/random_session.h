// Random editing sessions: a seeded user who opens real areas in the running
// program (the main frame offscreen, with every list view, the map and the
// control panel), does at random whatever a builder can do in the views and
// in every editor and the dialogs they open, answers every question at
// random, and checks after every step that the area is sound: its lists
// agree with the vnum look-ups, every reference names a record of the area
// or a vnum the area already named, no record stands in two places, every
// view shows the document's lines, a dialog ended by Cancel, Esc or the close
// box left the area as it was (apart from what the editors write at once by
// design), a save reopens with the same records and saves again to the same
// bytes, and no error reached the "OK to resume?" box. The same seed and
// options replay the same session.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "area/area_app.h"

namespace arvel::session {

struct SessionOptions {
  uint32_t seed = 1;
  int steps = 1000;
  TAreaApp::currMode mode = TAreaApp::QXMode;
  // The area files worked on, in turn: the session edits copies of them,
  // each in a folder of its own with the MOBprogram files it names relative
  // to its folder. An area the format does not read is opened in one that
  // reads it, as a user switches the format.
  std::vector<std::string> areas;
  // Every action from this step on is written to `trace` (replaying a
  // failure); -1: none.
  int traceFrom = -1;
  std::ostream* trace = nullptr;
};

struct SessionResult {
  bool ok = true;
  // The step that failed and what was found, with the seed, the options
  // that replay it and the actions that led to it; -1 with no step when
  // the session could not start (an area it cannot work on).
  int failedStep = -1;
  std::string failure;
  int steps = 0;
  // How often the session did each kind of thing.
  std::map<std::string, int> counts;
};

// An area file as a session finds it before it works on it.
struct AreaFile {
  std::string path;  // absolute
  // The report of each format whose reader refuses the file (every
  // question of the reader answered so that it keeps what the file holds).
  std::map<TAreaApp::currMode, std::string> refused;
  // The MOBprogram files it names, as found from its folder: relative to
  // it, or absolute.
  std::vector<std::string> programs;
  // Why no session can work on it; empty when one can.
  std::string problem;
  bool ReadIn(TAreaApp::currMode mode) const { return problem.empty() && !refused.count(mode); }
};

// Reads the area file in each format, from its own folder (where the
// MOBprogram files it names are found). Needs no QApplication.
AreaFile ExamineArea(const std::string& path);

// Every area file the tests have: the corpus, the area fixtures and the
// fuzzers' seeds, sorted.
std::vector<std::string> FixtureAreas();

// Runs one session. Needs a QApplication (any platform; offscreen in tests)
// and changes the current folder and ARVEL_CONFIG_DIR only while it runs.
SessionResult RunRandomSession(const SessionOptions& options);

// The mode's name on a replay command line: "merc" or "gloamreach".
const char* ModeName(TAreaApp::currMode mode);

}  // namespace arvel::session
