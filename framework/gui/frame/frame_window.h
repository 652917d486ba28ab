// A frame window: a top-level window (or an MDI child) with a caption, an
// icon, optionally a menu and an accelerator table, around one client window.
//
// Commands. A menu choice or a tool-bar button posts its command through the
// queue (so the application's pre-translation sees it first); an accelerator
// delivers its command directly. Either way the command travels the command
// chain: the focused window and its parents inside the frame's client, the
// client, the frame, the application, the document manager. The first that
// handles it ends the trip; a handler's error is reported ("OK to resume?").
// Command enablers travel the same chain; a command that nobody answers is
// disabled.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "framework/gui/drop_info.h"
#include "framework/gui/menu.h"
#include "framework/gui/win_msg.h"
#include "framework/gui/window.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// Size limits a frame asks for before it is sized.
struct MINMAXINFO {
  TPoint ptMaxSize;
  TPoint ptMaxPosition;
  TPoint ptMinTrackSize;
  TPoint ptMaxTrackSize;
};

class TFrameWindow : public TWindow {
 public:
  TFrameWindow(TWindow* parent, const std::string& title = {}, TWindow* clientWnd = nullptr,
               bool shrinkToClient = false, TModule* module = nullptr);
  ~TFrameWindow() override;

  TWindow* GetClientWindow() const { return ClientWnd; }
  // Takes another client window (made a child of the frame); returns the old one.
  virtual TWindow* SetClientWindow(TWindow* clientWnd);
  bool SetIcon(TModule* module, TResId resId);
  TResId GetIconId() const { return iconId_; }

  // The menu resource shown in the frame's menu bar.
  bool AssignMenu(TResId menuResId);
  TResId GetMenuId() const { return menuId_; }
  TMenu GetMenu() const;
  // The accelerator table translated for the frame's windows.
  void SetAcceleratorTable(TResId resId) { accelId_ = resId; }
  TResId GetAcceleratorTable() const { return accelId_; }

  // The caption becomes "<title> - <document>", with ":<index>" when the
  // document has several views ("Untitled" for a document without a name).
  bool SetDocTitle(const std::string& docname, int index) override;

  // A command as a menu choice gives it: through the queue.
  void PostCommand(int id);
  // A command as an accelerator gives it: along the chain now, errors reported.
  void SendCommand(int id);
  // Along the command chain; true when something handled it.
  virtual bool RouteCommand(int id);
  // Asks the command chain; what nobody answers is disabled. Returns whether
  // the command is enabled.
  virtual bool RouteCommandEnable(TCommandEnabler& ce);
  bool IsCommandEnabled(int id);
  bool EvCommand(int id, int code) override;
  bool EvCommandEnable(TCommandEnabler& ce) override;

  // Translates a key press through the accelerator table; true when it
  // became a command (or a disabled menu command, which is swallowed).
  virtual bool PreProcessMsg(MSG& msg);
  // Idle-time work (decorations enable their commands); true for more.
  virtual bool IdleAction(long idleCount);

  // The close box, Exit, Alt+F4: the main window asks the application;
  // another frame closes when it may.
  virtual void EvClose();
  bool IsMainWindow() const;

  // Dropped files reach EvDropFiles; the main window passes them on to the
  // application.
  void DragAcceptFiles(bool accept);
  bool AcceptsFiles() const { return acceptDrops_; }
  virtual void EvDropFiles(TDropInfo drop);

  virtual void EvGetMinMaxInfo(MINMAXINFO& info) {}

  // Menu traffic: a popup's items are enabled as it opens, the highlighted
  // item's hint shows (decorated frames), and closing clears it.
  virtual void MenuPopupShowing(QMenu* popup);
  virtual void MenuItemHighlighted(QAction* action) {}
  virtual void MenuClosed() {}

 protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SetupWindow() override;
  void WidgetGone() override;
  // Puts the client window (and a decorated frame's decorations) in place.
  virtual void PlaceClient();
  // The windows a command visits before the application, in order.
  virtual std::vector<TWindow*> CommandTargets();
  // The focused window and its parents up to `root` (inside `root`'s tree).
  static std::vector<TWindow*> FocusChain(TWindow* root);
  // Applies EvGetMinMaxInfo to the frame's widget.
  void ApplySizeLimits();
  void BuildMenu();
  // The object menus' signals go through; gone with the widget.
  QObject* MenuLink();

  TWindow* ClientWnd = nullptr;
  bool ShrinkToClient = false;

 private:
  void UnlinkWidget();

  TResId menuId_ = 0;
  TResId iconId_ = 0;
  TResId accelId_ = 0;
  bool acceptDrops_ = false;
  QPointer<QMenuBar> menuBar_;
  QPointer<QObject> menuLink_;
};
