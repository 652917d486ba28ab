// The application object: the root of the program. It holds the format
// mode, the MOBprograms switch and the fixed-pitch font of the long-text
// edits, owns the object type library of the current mode, the printer and
// the tool tip, registers the nine area document templates, builds the main
// window, wraps every new view in an MDI child, answers the Help menu and
// the File Format and About commands, gives context help (Shift+F1, F1,
// Esc), opens dropped area files and saves its settings when the program
// ends.
//
// How the rest of the application reaches it: the area model and the
// editors find it as TAreaApp::Running() and TEditorApp::Running(); the
// views and dialogs of app/ cast GetApplicationObject() to tallowApp (or
// use tallowApp::Running()) and use
//   CurrentMode, fMOBprograms, SetMode(mode)  the format mode and switch
//   xFont, yFont                              the fixed font's size in effect
//   HelpState, HelpFileName                   help requests
//   SetMenuForFormat()                        the File menu's format texts
// SetMenuForFormat belongs to the File Format dialog: it is defined with
// that dialog (app/file_format/file_format_dialog.cpp), not here. CmFileFormat and
// CmHelpAbout are defined here and run TFileFormatDialog (23011) and
// tallowAboutDlg (22000) on the main window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/file_drop.h"
#include "app/tool_tip/tool_tip.h"
#include "area/area_app.h"
#include "dialogs/editor_app.h"
#include "framework/gui/application.h"
#include "framework/gui/drawing/font.h"

class TCursor;
class TDecoratedMDIFrame;
class TPrinter;
class TView;
class tallowMDIClient;

class tallowApp : public TApplication, public TAreaApp, public TEditorApp {
 public:
  // Start-up: the name "ARVEL", the fixed font from xFont and yFont, the
  // tool tip (and its keyboard hook), the document manager over the nine
  // templates, the format mode from the profile ("Mode", default 1; a value
  // other than 0 or 1 is taken as 1) with its type library, and the
  // MOBprograms switch ("MOBprogs", default 1).
  tallowApp();
  // Shut-down: the library saved and deleted, the printer deleted, "Mode"
  // and "MOBprogs" written to the profile, then the tool tip and the font go.
  ~tallowApp() override;

  // The application running now, or null.
  static tallowApp* Running();

  // Reads "xFont" and "yFont" from the profile; the program entry does it
  // once before the application is made.
  static void LoadFontSize();

  // --- Settings -----------------------------------------------------------
  // CurrentMode, fMOBprograms, SetMode and m_Library come from TAreaApp,
  // HelpState from TEditorApp.
  TFont hFixedFont;
  // Width and height of the fixed font in the font request's units (0: the
  // font's default; negative: a character size); profile "xFont", "yFont".
  static int xFont;
  static int yFont;
  TToolTip tooltip;
  // The MDI client of the main window; the frame owns it.
  tallowMDIClient* mdiClient = nullptr;
  // The printer, made on first use by printing; owned.
  std::unique_ptr<TPrinter> Printer;
  // Print and preview operations in progress.
  int Printing = 0;

  // --- TApplication -----------------------------------------------------------
  // The framework's answer; when it lets the program end and the help
  // viewer was started, the viewer is asked to quit.
  bool CanClose() override;
  // Context help, then the framework's pre-translation (accelerators).
  bool ProcessAppMsg(MSG& msg) override;
  // The framework's start, then the File menu's format texts and drops.
  void InitInstance() override;
  // The main frame: MDI client, menu and accelerators 100, icon 1004, tool
  // bar at the top, status bar at the bottom.
  void InitMainWindow() override;
  void SetupSpeedBar(TDecoratedMDIFrame* frame);

  // --- Response table -----------------------------------------------------------
  void EvNewView(TView& view) override;
  void EvCloseView(TView& view) override {}
  void EvDropFiles(TDropInfo drop) override;
  void AddFiles(std::vector<TFileDrop>& list);
  void EvWinIniChange(const char* section) override;
  void CmHelpContents();
  void CmHelpUsing();
  void CmHelpCredits();
  void CmHelpMerc();
  void CmHelpAbout();
  void CmFileFormat();
  // Names the current format in the File menu's Open, Save and Save As.
  void SetMenuForFormat();

  // --- TEditorApp ------------------------------------------------------------
  const TFont& GetFixedFont() const override { return hFixedFont; }
  TWindow* GetEditorParent() const override;

  // Whether context-help mode is on (tests).
  bool InContextHelp() const { return ContextHelp != 0; }

 private:
  // A help request on the main window; the result goes into HelpState.
  void Help(unsigned command, uint32_t data);
  void EndContextHelp();

  int ContextHelp = 0;
  std::unique_ptr<TCursor> HelpCursor;
};

// The program: one tallowApp, its Run's result.
int OwlMain(int argc, char* argv[]);
