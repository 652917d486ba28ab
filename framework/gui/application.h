// The application object: its name, its main window and document manager,
// the main loop with its pre-translation and idle command enabling, and the
// end of the command chain.
//
// Run: InitInstance (InitMainWindow, then the main window is created and
// shown), the main loop, TermInstance. Every input message of the main loop
// (keys, mouse moves and clicks, posted commands; not those of a modal
// dialog's loop or a menu) passes ProcessAppMsg first, which may consume it;
// the default translates the main window's accelerators. When the loop has
// nothing left to do, IdleAction enables the decorations' commands.
//
// The response table: commands (OnCommand/OnCommandEnable) that no window
// handled, then the document manager's File commands, and the window-level
// events EvNewView (a view was made: the default wraps it in an MDI child),
// EvCloseView, EvDropFiles (files dropped on the main window or the MDI
// area) and EvWinIniChange (the system profile changed: the default printer).
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/gui/drop_info.h"
#include "framework/gui/win_msg.h"
#include "framework/gui/window.h"

class QObject;
class QTimer;
class QWidget;
class TCommandEnabler;
class TDocManager;
class TFrameWindow;
class TView;

class TApplication {
 public:
  explicit TApplication(const std::string& name = {});
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::string& GetName() const { return Name; }

  // --- Start and end ----------------------------------------------------------
  // InitInstance, the main loop, TermInstance; the loop's exit status.
  int Run();
  // Builds the main window (InitMainWindow), creates and shows it, and
  // starts the idle handling and the printer watch.
  virtual void InitInstance();
  virtual void InitMainWindow();
  virtual int TermInstance(int status) { return status; }
  // Whether the program may end: the main window (each changed document
  // asked once, before any of its views closes), then documents without a
  // window.
  virtual bool CanClose();
  // The three-dimensional control look: Qt's widgets have it already.
  bool EnableCtl3d(bool enable = true) { return true; }
  // The main window's close: CanClose, then the main window goes and the
  // main loop ends.
  void CloseMainWindow();

  TFrameWindow* GetMainWindow() const { return MainWindow; }
  // The application owns it; the previous one is returned (not deleted).
  TFrameWindow* SetMainWindow(TFrameWindow* window);
  TDocManager* GetDocManager() const { return DocManager; }
  // The application owns it.
  void SetDocManager(TDocManager* manager);

  // The show command the main window is shown with (SW_SHOWNORMAL...).
  int nCmdShow;

  // --- Messages -------------------------------------------------------------------
  // The pre-translation of each main-loop message; true consumes it.
  virtual bool ProcessAppMsg(MSG& msg);
  // The idle pass: the main window's decorations enable their commands.
  virtual bool IdleAction(long idleCount);
  // Runs the main loop until EndModal, for a window of the application's
  // (not a dialog): its messages still pass ProcessAppMsg. The other windows
  // take no input meanwhile; the window is hidden when the loop ends, and
  // the others take input again.
  int BeginModal(TWindow* window);
  void EndModal(int result);
  bool InModalLoop() const { return modalLoop_ != nullptr; }
  // Whether a modal dialog or a menu runs its own loop now.
  static bool NestedLoopActive();

  // --- Response table -------------------------------------------------------------
  using THandler = std::function<void()>;
  using TEnablerHandler = std::function<void(TCommandEnabler&)>;
  void OnCommand(int id, THandler handler);
  template <class T>
  void OnCommand(int id, void (T::*handler)()) {
    OnCommand(id, [this, handler] { (static_cast<T*>(this)->*handler)(); });
  }
  void OnCommandEnable(int id, TEnablerHandler handler);
  template <class T>
  void OnCommandEnable(int id, void (T::*handler)(TCommandEnabler&)) {
    OnCommandEnable(id, [this, handler](TCommandEnabler& ce) { (static_cast<T*>(this)->*handler)(ce); });
  }
  // The application's own table; true when it handled the command.
  virtual bool EvCommand(int id);
  virtual bool EvCommandEnable(TCommandEnabler& ce);
  // The end of the command chain: the application, then the document manager.
  bool RouteCommand(int id);
  bool RouteCommandEnable(TCommandEnabler& ce);

  // A view exists (its window made but not created): the default wraps it in
  // an MDI child of the main window's MDI client, captioned with the view's
  // name, and creates the child.
  virtual void EvNewView(TView& view);
  virtual void EvCloseView(TView& view) {}
  // The default opens each dropped file the document manager takes, in order.
  virtual void EvDropFiles(TDropInfo drop);
  // The system profile changed; `section` names the section (may be null).
  virtual void EvWinIniChange(const char* section) {}
  // Looks at the system's default printer (the application does every few
  // seconds): a change goes into the profile and comes as EvWinIniChange("windows").
  void CheckDefaultPrinter();

 protected:
  std::string Name;
  TFrameWindow* MainWindow = nullptr;
  TDocManager* DocManager = nullptr;

 private:
  bool PreTranslate(MSG& msg);
  void Idle();

  std::map<int, THandler> handlers_;
  std::map<int, TEnablerHandler> enablers_;
  // The context of the application's timers and connections: they end with it.
  std::unique_ptr<QObject> lifetime_;
  QPointer<QTimer> printerWatch_;
  struct ModalLoop;
  ModalLoop* modalLoop_ = nullptr;
  bool idleConnected_ = false;
  bool running_ = false;  // Run's main loop runs
  bool inIdle_ = false;
};

// The one application object (null when none exists).
TApplication* GetApplicationObject();
