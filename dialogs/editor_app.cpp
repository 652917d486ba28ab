/*
 * Static helpers that pass each editor request to the running TEditorApp, or fall back when no
 * application runs.
 */
#include "dialogs/editor_app.h"

#include "area/area_app.h"
#include "framework/core/services.h"
#include "framework/gui/drawing/font.h"

const char* const HelpFileName = "tallow.hlp";

int TEditorApp::HelpState = 0;

TEditorApp::TEditorApp() = default;

TEditorApp::~TEditorApp() = default;

// Null both when no application runs and when the running one is not a TEditorApp.
TEditorApp* TEditorApp::Running() { return dynamic_cast<TEditorApp*>(TAreaApp::Running()); }

const TFont& TEditorApp::FixedFont() {
  if (TEditorApp* running = Running()) return running->GetFixedFont();
  // Built once, on the first call made without an application, and shared by every later such
  // call.
  static const TFont fallback("Courier New", 0, 0, 0, 0, FW_NORMAL);
  return fallback;
}

TWindow* TEditorApp::EditorParent() {
  TEditorApp* running = Running();
  return running ? running->GetEditorParent() : nullptr;
}

int TEditorApp::HelpContext(unsigned long topic) {
  HelpState = Services().WinHelp(HelpFileName, HELP_CONTEXT, static_cast<uint32_t>(topic));
  return HelpState;
}
