// What the editor dialogs need of the running application: the fixed-pitch
// font of their long-text edits, the help file and the state of the help
// viewer, and the main window they are opened on.
//
// The application class (tallowApp) derives from TEditorApp, so these read
// as tallowApp::HelpState and tallowApp's hFixedFont. Without a running
// application (tests), the editors use a default fixed font and no parent.
#pragma once

class TFont;
class TWindow;

// The help file named in every request to the help viewer.
extern const char* const HelpFileName;  // "tallow.hlp"

class TEditorApp {
 public:
  TEditorApp();
  virtual ~TEditorApp();
  TEditorApp(const TEditorApp&) = delete;
  TEditorApp& operator=(const TEditorApp&) = delete;

  // The running application (TAreaApp::Running) as the editors see it, or
  // null.
  static TEditorApp* Running();

  // The font given to every multi-line edit of the editors.
  virtual const TFont& GetFixedFont() const = 0;
  // The window the editors are opened on (null: none).
  virtual TWindow* GetEditorParent() const = 0;

  // Result of the most recent request to the help viewer; nonzero means the
  // viewer was started and must be closed at exit.
  static int HelpState;

  // The running application's fixed font, or the default fixed font.
  static const TFont& FixedFont();
  // The running application's editor parent, or null.
  static TWindow* EditorParent();
  // Asks the help viewer for a topic of the help file and keeps the result
  // in HelpState (the Help button of every dialog).
  static int HelpContext(unsigned long topic);
};
