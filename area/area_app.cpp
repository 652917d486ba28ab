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

void TAreaApp::SetMode(currMode mode) {
  if (m_Library) m_Library->Save();
  CurrentMode = (mode == MercMode || mode == QXMode) ? mode : QXMode;
  m_Library.reset();
  m_Library = CreateLibrary(CurrentMode);
}
