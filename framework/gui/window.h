// The window base that dialogs, controls, frames and views share: a Qt
// widget behind an object with the Windows framework's interface. A window
// owns its child window objects (made with new, in creation order) and
// deletes them with itself; a child deleted earlier leaves its parent's list.
//
// Response table: OnCommand(id, handler) binds a command or a button's click,
// OnNotify(id, code, handler) a control notification. Notifications reach the
// handlers only for the user's actions, never for a programmatic change.
//
// Transfer: SetTransferBuffer points the window at a struct whose members
// follow the creation order of the children that transfer. TransferData walks
// those children in creation order; each knows its member's size and
// alignment (a char array of its text length for edits and statics, an int
// for check boxes and radio buttons, TListBoxData, TComboBoxData), so a plain
// struct of the ...Xfer shape matches member by member. A byte-packed struct
// (alignment 1) works for char arrays and ints. A struct whose size does not
// match the walk raises TXOwl.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/gui/geometry.h"
#include "framework/gui/win_defs.h"

class QTimer;
class TCommandEnabler;
class TDC;
class TFont;

class TWindow {
 public:
  using THandler = std::function<void()>;

  explicit TWindow(TWindow* parent = nullptr, const std::string& title = {}, TModule* module = nullptr);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // What the window is created with: style, position and size in pixels, id.
  struct TWindowAttr {
    uint32_t Style = 0;
    int X = 0, Y = 0, W = 0, H = 0;
    int Id = 0;
  } Attr;

  TWindow* GetParent() const { return Parent; }
  const std::vector<TWindow*>& GetChildren() const { return children_; }
  // The child window object with this id, or null.
  TWindow* ChildWithId(int id) const;
  int GetId() const { return Attr.Id; }

  // Makes the widget, creates the children, then runs SetupWindow.
  virtual bool Create();
  bool IsWindow() const { return !widget_.isNull(); }
  QWidget* GetHandle() const { return widget_.data(); }
  // Set-up once the widget and the children exist: transfers the buffer into
  // the controls. Overrides call it first.
  virtual void SetupWindow();
  virtual void CleanupWindow() {}
  // Whether the window may close: every child agrees.
  virtual bool CanClose();
  // Closes when CanClose agrees.
  virtual void CloseWindow(int retValue = 0);
  // Destroys the widget (the window object stays).
  virtual void Destroy(int retValue = 0);

  // The caption of a window, the text of a control.
  void SetCaption(const std::string& title) { SetWindowText(title); }
  std::string GetCaption() const { return GetWindowText(); }
  virtual void SetWindowText(const std::string& text);
  virtual std::string GetWindowText() const;
  // Returns whether the window was disabled before.
  bool EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  // SW_HIDE or SW_SHOW...; returns whether the window was visible before.
  bool ShowWindow(int cmdShow);
  bool IsWindowVisible() const;
  void SetFocus();
  void SetWindowFont(const TFont& font, bool redraw = true);
  QFont GetWindowFont() const;
  // A message box through the desktop services.
  int MessageBox(const std::string& text, const std::string& caption = {}, unsigned type = 0);

  // Response table.
  void OnCommand(int id, THandler handler);
  template <class T>
  void OnCommand(int id, void (T::*handler)()) {
    OnCommand(id, [this, handler] { (static_cast<T*>(this)->*handler)(); });
  }
  void OnNotify(int id, int code, THandler handler);
  template <class T>
  void OnNotify(int id, int code, void (T::*handler)()) {
    OnNotify(id, code, [this, handler] { (static_cast<T*>(this)->*handler)(); });
  }
  // A command or a child's notification: runs its handler, reporting any error.
  void Dispatch(int id, int code = BN_CLICKED);
  // Looks the command up; true when something handled it.
  virtual bool EvCommand(int id, int code);
  // A notification this window (a control) handles itself before its parent.
  virtual bool EvNotifyAtChild(int code) { return false; }

  // Transfer.
  void SetTransferBuffer(void* buffer, size_t size, size_t align);
  template <class T>
  void SetTransferBuffer(T* buffer) {
    SetTransferBuffer(buffer, sizeof(T), alignof(T));
  }
  virtual void TransferData(TTransferDirection direction);
  // A control's member of its parent's buffer: reads or writes it, returns its size.
  virtual size_t Transfer(void* buffer, TTransferDirection direction) { return 0; }
  virtual size_t TransferSize() const { return 0; }
  virtual size_t TransferAlign() const { return 1; }
  void EnableTransfer() { transfer_ = true; }
  void DisableTransfer() { transfer_ = false; }
  bool IsTransferEnabled() const { return transfer_; }

  // Timers: EvTimer(id) every `elapse` milliseconds until killed.
  bool SetTimer(unsigned id, unsigned elapse);
  bool KillTimer(unsigned id);
  virtual void EvTimer(unsigned id) {}

  // The widget of a template control of this window with this id (dialogs).
  virtual QWidget* FindTemplateWidget(int id) const { return nullptr; }
  // A child destroyed its widget.
  virtual void ChildDestroyed(TWindow* child) {}

  // --- Painting, mouse, geometry, document titles and command enabling
  // (window_support.cpp, window_widget.cpp).
  // Paints the client area; the widget a plain window makes calls it.
  virtual void Paint(TDC& dc, bool erase, TRect& rect) {}
  virtual void EvLButtonDown(unsigned modKeys, const TPoint& point) {}
  virtual void EvLButtonUp(unsigned modKeys, const TPoint& point) {}
  virtual void EvLButtonDblClk(unsigned modKeys, const TPoint& point) {}
  virtual void EvMouseMove(unsigned modKeys, const TPoint& point) {}
  virtual void EvSize(unsigned sizeType, const TSize& size) {}
  void Invalidate(bool erase = true);
  void InvalidateRect(const TRect& rect, bool erase = true);
  void UpdateWindow();
  // The client area (at 0, 0) and the window's rectangle on the screen.
  TRect GetClientRect() const;
  TRect GetWindowRect() const;
  void MoveWindow(int x, int y, int w, int h, bool repaint = false);
  // A document's title from the view: a frame shows it in its caption,
  // other windows pass it to their parent.
  virtual bool SetDocTitle(const std::string& docname, int index);
  // Moves the window object under another parent (an MDI child takes its
  // view's window).
  void SetParent(TWindow* newParent);
  // Command enabling: an enabler enables or disables its command, may check
  // it and change its text. Without one, a handler of the command enables it.
  using TEnablerHandler = std::function<void(TCommandEnabler&)>;
  void OnCommandEnable(int id, TEnablerHandler handler);
  template <class T>
  void OnCommandEnable(int id, void (T::*handler)(TCommandEnabler&)) {
    OnCommandEnable(id, [this, handler](TCommandEnabler& ce) { (static_cast<T*>(this)->*handler)(ce); });
  }
  // True when the window answered for the enabler's command.
  virtual bool EvCommandEnable(TCommandEnabler& ce);
  bool HasCommandHandler(int id) const;

 protected:
  // Makes the window's widget as a child of `parentWidget` (or a top-level
  // window); the default is a plain widget.
  virtual QWidget* CreateWidget(QWidget* parentWidget);
  // Creates every child that has no widget yet.
  void CreateChildren();
  void SetHandle(QWidget* widget, bool owned);
  bool OwnsWidget() const { return ownsWidget_; }
  // The widget is going away: this window and its children let go of it.
  virtual void WidgetGone();
  // Deletes a widget now or, under a handler, once the handler is done.
  static void DeleteWidget(QPointer<QWidget> widget);

  TWindow* Parent;
  std::string Title;

 private:
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);

  std::vector<TWindow*> children_;
  QPointer<QWidget> widget_;
  bool ownsWidget_ = false;
  bool transfer_ = false;
  void* transferBuffer_ = nullptr;
  size_t transferSize_ = 0;
  size_t transferAlign_ = 1;
  std::map<std::pair<int, int>, THandler> handlers_;
  std::map<int, TEnablerHandler> enablers_;
  std::map<unsigned, QTimer*> timers_;
};
