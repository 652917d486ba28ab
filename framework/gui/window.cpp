/*
 * Implements the window object behind a Qt widget: a tree of window objects, widget creation and
 * teardown, a command response table, transfer of control values through a struct buffer, and
 * timers. Create makes the widget, creates the children, then calls SetupWindow, which fills the
 * controls from the buffer. Destruction stops timers, deletes children from the last one back,
 * then releases the widget. While a dispatch is running, widgets and timers are deleted later so a
 * running handler's objects are not deleted under it.
 */
#include "framework/gui/window.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "framework/core/services.h"
#include "framework/core/txowl.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/error_report.h"
#include "framework/gui/window_widget.h"

namespace {

// Rounds offset up to a multiple of align, e.g. AlignUp(5, 4) = 8 and AlignUp(8, 4) = 8; align 0
// or 1 leaves it unchanged.
size_t AlignUp(size_t offset, size_t align) { return align <= 1 ? offset : (offset + align - 1) / align * align; }

}  // namespace

TWindow::TWindow(TWindow* parent, const std::string& title, TModule*) : Parent(parent), Title(title) {
  // Joining the parent's list ties the child to the parent's destructor and keeps creation order
  // for transfer.
  if (Parent) Parent->AddChild(this);
}

TWindow::~TWindow() {
  for (auto& [id, timer] : timers_) {
    timer->stop();
    // Under a dispatch this timer's timeout may be the code now running, so deletion waits for the
    // event loop.
    if (arvel::DispatchDepth() > 0)
      timer->deleteLater();
    else
      delete timer;
  }
  timers_.clear();
  // Children first: they let go of their widgets before the widget tree goes.
  while (!children_.empty()) delete children_.back();
  // The pointer and ownership flag are copied first because WidgetGone clears widget_; only a
  // widget this window made is deleted.
  if (widget_) {
    QPointer<QWidget> widget = widget_;
    bool owned = ownsWidget_;
    TWindow::WidgetGone();
    if (owned) DeleteWidget(widget);
  }
  // Leaving the parent's list is what lets the parent's destructor loop on children_.back() until
  // the list is empty.
  if (Parent) Parent->RemoveChild(this);
}

void TWindow::AddChild(TWindow* child) { children_.push_back(child); }

void TWindow::RemoveChild(TWindow* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

TWindow* TWindow::ChildWithId(int id) const {
  for (TWindow* child : children_)
    if (child->Attr.Id == id) return child;
  return nullptr;
}

QWidget* TWindow::CreateWidget(QWidget* parentWidget) { return arvel::CreateWindowWidget(parentWidget, this); }

bool TWindow::Create() {
  // Creating an existing window does nothing and returns true.
  if (IsWindow()) return true;
  QWidget* parentWidget = Parent ? Parent->GetHandle() : nullptr;
  QWidget* widget = CreateWidget(parentWidget);
  if (!widget) throw TXOwl("Unable to create the window");
  SetHandle(widget, true);
  // Geometry is applied only when both sizes are positive, so a zero-size Attr keeps the widget's
  // own geometry.
  if (Attr.W > 0 && Attr.H > 0) widget->setGeometry(Attr.X, Attr.Y, Attr.W, Attr.H);
  if (!Title.empty() && widget->isWindow()) widget->setWindowTitle(arvel::ToQt(Title));
  if (Attr.Style & WS_DISABLED) widget->setEnabled(false);
  // A child window shows with its parent unless it starts hidden.
  if (parentWidget && !widget->isWindow() && !(Attr.Style & WS_HIDDEN)) widget->show();
  CreateChildren();
  SetupWindow();
  return true;
}

void TWindow::CreateChildren() {
  // Iterates a copy because a child's Create may add or delete siblings; the find skips any child
  // removed meanwhile.
  std::vector<TWindow*> children = children_;
  for (TWindow* child : children)
    if (std::find(children_.begin(), children_.end(), child) != children_.end() && !child->IsWindow())
      child->Create();
}

void TWindow::SetupWindow() {
  // CreateChildren skips children that already have widgets, so repeating it after Create costs
  // nothing; the transfer then needs those controls to exist.
  CreateChildren();
  if (transferBuffer_) TransferData(tdSetData);
}

void TWindow::SetHandle(QWidget* widget, bool owned) {
  widget_ = widget;
  ownsWidget_ = owned;
}

void TWindow::WidgetGone() {
  // Children let go of their widgets first, before the shared Qt tree disappears; timers stop but
  // stay registered.
  for (TWindow* child : children_)
    if (child->IsWindow()) child->WidgetGone();
  for (auto& [id, timer] : timers_) timer->stop();
  arvel::UnlinkWindowWidget(widget_.data());
  widget_ = nullptr;
}

void TWindow::DeleteWidget(QPointer<QWidget> widget) {
  // The QPointer is null if Qt already deleted the widget, e.g. along with a deleted parent
  // widget, so it is not deleted twice.
  if (!widget) return;
  widget->hide();
  if (arvel::DispatchDepth() > 0)
    widget->deleteLater();
  else
    delete widget.data();
}

bool TWindow::CanClose() {
  // Iterates a copy since a child's CanClose may change the list; the first refusal stops the
  // walk.
  std::vector<TWindow*> children = children_;
  for (TWindow* child : children)
    if (child->IsWindow() && !child->CanClose()) return false;
  return true;
}

void TWindow::CloseWindow(int retValue) {
  if (CanClose()) Destroy(retValue);
}

void TWindow::Destroy(int) {
  // Only the widget tree goes; the window object and its child objects remain.
  if (!IsWindow()) return;
  CleanupWindow();
  QPointer<QWidget> widget = widget_;
  WidgetGone();
  DeleteWidget(widget);
  if (Parent) Parent->ChildDestroyed(this);
}

void TWindow::SetWindowText(const std::string& text) {
  Title = text;
  if (widget_ && widget_->isWindow()) widget_->setWindowTitle(arvel::ToQt(text));
}

std::string TWindow::GetWindowText() const { return Title; }

bool TWindow::EnableWindow(bool enable) {
  // Without a widget, the disabled state lives in the WS_DISABLED bit of Attr.Style, which Create
  // applies later.
  bool wasDisabled = widget_ ? !widget_->isEnabled() : (Attr.Style & WS_DISABLED) != 0;
  if (widget_)
    widget_->setEnabled(enable);
  else if (enable)
    Attr.Style &= ~WS_DISABLED;
  else
    Attr.Style |= WS_DISABLED;
  return wasDisabled;
}

bool TWindow::IsWindowEnabled() const { return widget_ ? widget_->isEnabled() : (Attr.Style & WS_DISABLED) == 0; }

bool TWindow::ShowWindow(int cmdShow) {
  bool wasVisible = IsWindowVisible();
  if (widget_) widget_->setVisible(cmdShow != SW_HIDE);
  // WS_HIDDEN is kept in step even when a widget exists, so a widget made later for a child starts
  // with the last requested visibility.
  if (cmdShow == SW_HIDE)
    Attr.Style |= WS_HIDDEN;
  else
    Attr.Style &= ~WS_HIDDEN;
  return wasVisible;
}

bool TWindow::IsWindowVisible() const {
  if (!widget_) return false;
  // A control counts as visible when it is shown within its window, as on
  // Windows where a control of a hidden dialog keeps WS_VISIBLE.
  return widget_->isWindow() ? widget_->isVisible() : widget_->isVisibleTo(widget_->window());
}

void TWindow::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void TWindow::SetWindowFont(const TFont& font, bool) {
  if (widget_) widget_->setFont(font.GetQFont());
}

QFont TWindow::GetWindowFont() const { return widget_ ? widget_->font() : QFont(); }

int TWindow::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
  // An empty caption falls back to the application name.
  return Services().MessageBox(text, caption.empty() ? arvel::ApplicationName() : caption, type);
}

// A command is stored as code BN_CLICKED, so OnCommand(5, h) and OnNotify(5, BN_CLICKED, h) share
// one slot and the later binding wins.
void TWindow::OnCommand(int id, THandler handler) { handlers_[{id, BN_CLICKED}] = std::move(handler); }

void TWindow::OnNotify(int id, int code, THandler handler) { handlers_[{id, code}] = std::move(handler); }

void TWindow::Dispatch(int id, int code) {
  arvel::GuardedCommand([&] {
    // A child with this id gets the first chance; when its EvNotifyAtChild returns true, the
    // parent's handler is not run.
    if (TWindow* child = ChildWithId(id); child && child != this && child->EvNotifyAtChild(code)) return;
    EvCommand(id, code);
  });
}

bool TWindow::EvCommand(int id, int code) {
  auto it = handlers_.find({id, code});
  if (it == handlers_.end()) return false;
  THandler handler = it->second;  // the handler may rebind itself
  handler();
  return true;
}

void TWindow::SetTransferBuffer(void* buffer, size_t size, size_t align) {
  transferBuffer_ = buffer;
  transferSize_ = size;
  // An alignment of 0 is treated as 1, the packed layout.
  transferAlign_ = align == 0 ? 1 : align;
}

void TWindow::TransferData(TTransferDirection direction) {
  if (!transferBuffer_ || !IsWindow()) return;
  auto* base = static_cast<char*>(transferBuffer_);
  bool packed = transferAlign_ == 1;
  size_t offset = 0;
  for (TWindow* child : children_) {
    if (!child->IsTransferEnabled()) continue;
    size_t size = child->TransferSize();
    size_t align = child->TransferAlign();
    // In a packed buffer, members follow without padding, so a control needing more than int
    // alignment is refused.
    if (packed && align > alignof(int))
      throw TXOwl("Control " + std::to_string(child->GetId()) + " needs an aligned transfer buffer");
    // E.g. an unpacked buffer of char[5] then a 4-byte-aligned int: the int starts at AlignUp(5,
    // 4) = 8 and the offset ends at 12.
    offset = AlignUp(offset, packed ? 1 : align);
    if (offset + size > transferSize_)
      throw TXOwl("Transfer buffer too small for control " + std::to_string(child->GetId()));
    // tdSizeData only walks the layout to check sizes; a child without a widget keeps its slot but
    // is neither read nor written.
    if (child->IsWindow() && direction != tdSizeData) child->Transfer(base + offset, direction);
    offset += size;
  }
  // The total is padded to the buffer's alignment: char[5] then int gives 12, the size of such a
  // struct with a 4-byte int; any other size throws.
  if (AlignUp(offset, transferAlign_) != transferSize_)
    throw TXOwl("Transfer buffer does not match the controls (" + std::to_string(transferSize_) + " bytes, controls " +
                std::to_string(offset) + ")");
}

bool TWindow::SetTimer(unsigned id, unsigned elapse) {
  // Setting an existing id restarts its timer with the new interval instead of making a second
  // one.
  QTimer*& timer = timers_[id];
  if (!timer) {
    timer = new QTimer;
    // The timer is the connection's context, so deleting it drops the lambda; EvTimer runs inside
    // GuardedCall.
    QObject::connect(timer, &QTimer::timeout, timer, [this, id] { arvel::GuardedCall([&] { EvTimer(id); }); });
  }
  timer->start(static_cast<int>(elapse));
  return true;
}

bool TWindow::KillTimer(unsigned id) {
  auto it = timers_.find(id);
  // An unknown id returns false.
  if (it == timers_.end()) return false;
  it->second->stop();
  if (arvel::DispatchDepth() > 0)
    it->second->deleteLater();  // EvTimer may be the caller
  else
    delete it->second;
  timers_.erase(it);
  return true;
}
