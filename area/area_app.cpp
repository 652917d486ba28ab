/*
 * Keeps a file-scope pointer to the most recently constructed application, which Running and
 * RunningMode answer; a destructor clears it only while it still points to that object.
 */
#include "area/area_app.h"

#include "area/library/library.h"

const char* const TAreaApp::szModesShort[TAreaApp::NumModes] = {"Merc2", "QX"};

namespace {
TAreaApp* running = nullptr;
}  // namespace

TAreaApp::TAreaApp() { running = this; }

TAreaApp::TAreaApp(currMode mode) : TAreaApp() { SetMode(mode); }

TAreaApp::~TAreaApp() {
  if (running == this) running = nullptr;
}

TAreaApp* TAreaApp::Running() { return running; }

TAreaApp::currMode TAreaApp::RunningMode() { return running ? running->CurrentMode : DefaultMode; }

void TAreaApp::SetMode(currMode mode) {
  // The old library is saved before the mode changes; ModeOf turns a mode outside MercMode..QXMode
  // into DefaultMode.
  if (m_Library) m_Library->Save();
  CurrentMode = ModeOf(mode);
  m_Library.reset();
  m_Library = CreateLibrary(CurrentMode);
}
