#include "dialogs/editor_app.h"

#include "framework/core/services.h"
#include "framework/gui/drawing/font.h"

const char* const HelpFileName = "tallow.hlp";

int TEditorApp::HelpState = 0;

namespace {
TEditorApp* g_running = nullptr;
}

TEditorApp::TEditorApp() { g_running = this; }

TEditorApp::~TEditorApp() {
  if (g_running == this) g_running = nullptr;
}

TEditorApp* TEditorApp::Running() { return g_running; }

const TFont& TEditorApp::FixedFont() {
  if (g_running) return g_running->GetFixedFont();
  static const TFont fallback("Courier New", 0, 0, 0, 0, FW_NORMAL);
  return fallback;
}

TWindow* TEditorApp::EditorParent() { return g_running ? g_running->GetEditorParent() : nullptr; }

int TEditorApp::HelpContext(unsigned long topic) {
  HelpState = Services().WinHelp(HelpFileName, HELP_CONTEXT, static_cast<uint32_t>(topic));
  return HelpState;
}
