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
  // The area files worked on, in turn: the session edits copies of them.
  std::vector<std::string> areas;
  // Every action from this step on is written to `trace` (replaying a
  // failure); -1: none.
  int traceFrom = -1;
  std::ostream* trace = nullptr;
};

struct SessionResult {
  bool ok = true;
  // The step that failed and what was found, with the seed, the options
  // that replay it and the actions that led to it.
  int failedStep = -1;
  std::string failure;
  int steps = 0;
  // How often the session did each kind of thing.
  std::map<std::string, int> counts;
};

// Runs one session. Needs a QApplication (any platform; offscreen in tests)
// and changes the current folder and ARVEL_CONFIG_DIR only while it runs.
SessionResult RunRandomSession(const SessionOptions& options);

// The mode's name on a replay command line: "merc" or "gloamreach".
const char* ModeName(TAreaApp::currMode mode);

}  // namespace arvel::session
