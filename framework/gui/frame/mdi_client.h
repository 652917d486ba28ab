// The MDI client: the area of the main frame that holds the MDI children. It
// carries the Window menu's commands (Cascade, Tile, Arrange Icons, Close
// All, and the list of children), accepts dropped files (passed on to its
// frame) and is asked, at shut-down, whether every child may close.
//
// Children outside the client area (after it shrank) are reached by
// scrolling it; Tile and Cascade place them from its origin.
//
// Closing several children (Close All, shut-down) asks each changed document
// its save question once, before any of its views closes; a Cancel closes
// nothing.
//
// The client keeps the children's stacking order itself: activation brings
// a child to the top, whether it is minimised or not, and a closing active
// child hands the activation to the one under it.
//
// The MDI keys, translated before the frame's accelerators: Ctrl+F6
// activates the child under the active one and sends that one to the bottom
// of the stack, so that pressing it again and again visits every child in
// turn; Ctrl+Shift+F6 brings the bottom child to the top. Minimised children
// take their turn (and stay minimised); hidden ones do not.
#pragma once

#include <vector>

#include "framework/gui/drawing/color.h"
#include "framework/gui/drop_info.h"
#include "framework/gui/win_msg.h"
#include "framework/gui/window.h"

class QMdiArea;
class TMDIChild;

class TMDIClient : public TWindow {
 public:
  enum : int { MDITILE_VERTICAL = 0x0000, MDITILE_HORIZONTAL = 0x0001 };

  explicit TMDIClient(TModule* module = nullptr);
  ~TMDIClient() override;

  QMdiArea* GetArea() const;
  // The active child (the one that was active last while the program has
  // no active window), or null.
  TMDIChild* GetActiveMDIChild() const;
  // The children in the order they were made.
  std::vector<TMDIChild*> GetMDIChildren() const;
  // The children that are shown (minimised ones too), the top one first.
  std::vector<TMDIChild*> GetStackedChildren() const;
  // A child that became active goes to the top of the stack; one that is
  // destroyed leaves it.
  void ChildActivated(TMDIChild& child);
  void ChildDestroyed(TWindow* child) override;
  void ActivateChild(TMDIChild& child);
  // Ctrl+F6 (next: the child under the active one, which goes to the
  // bottom) or Ctrl+Shift+F6 (previous: the bottom child).
  void ActivateNextChild(bool previous = false);
  // The MDI keys of a key press in the client's window; true when it was one
  // and a child is active.
  virtual bool PreProcessMsg(MSG& msg);

  // Whether every child may close (each changed document asked once).
  bool CanClose() override;
  // Close All: asks as CanClose does, then closes every child.
  virtual bool CloseChildren();

  // Cascade: from the bottom child to the top one, each a step further from
  // the top left corner, all of one size, the client area less the steps;
  // a child is never made smaller than it needs, and a fixed-size child
  // keeps its size.
  void CascadeChildren();
  // Tile: the fixed-size children keep their size in a column at the left;
  // the others share the rest of the client area in a grid, the top child
  // first (MDITILE_VERTICAL: side by side, MDITILE_HORIZONTAL: one above
  // the other), each in a tile of its own that no other child covers. The
  // main window keeps its size.
  void TileChildren(int tile = MDITILE_VERTICAL);

  virtual void CmCascadeChildren();
  virtual void CmTileChildren();
  virtual void CmTileChildrenHoriz();
  virtual void CmArrangeIcons();
  virtual void CmCloseChildren();
  // The Window commands are available while there is a child.
  void CmChildActionEnable(TCommandEnabler& ce);
  bool EvCommand(int id, int code) override;
  bool EvCommandEnable(TCommandEnabler& ce) override;

  // The background behind the children (the application-workspace colour at first).
  void SetBkgndColor(TColor color);
  void DragAcceptFiles(bool accept);
  bool AcceptsFiles() const { return acceptDrops_; }
  // Dropped files go on to the frame.
  virtual void EvDropFiles(TDropInfo drop);

 protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SetupWindow() override;
  void WidgetGone() override;

 private:
  // Every child of the client, the top one first.
  std::vector<TMDIChild*> stack_;
  TColor bkgnd_;
  bool acceptDrops_ = false;
};
