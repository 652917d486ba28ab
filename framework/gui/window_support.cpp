// The window members the frame half adds: painting and geometry, document
// titles, reparenting and command enabling.
#include <QWidget>
#include <algorithm>

#include "framework/gui/command_enabler.h"
#include "framework/gui/window.h"

// The erase flag is ignored; update schedules a repaint through Qt's event loop, unlike
// UpdateWindow's immediate repaint.
void TWindow::Invalidate(bool) {
  if (QWidget* w = GetHandle()) w->update();
}

void TWindow::InvalidateRect(const TRect& rect, bool) {
  if (QWidget* w = GetHandle()) w->update(rect.ToQt());
}

void TWindow::UpdateWindow() {
  if (QWidget* w = GetHandle()) w->repaint();
}

TRect TWindow::GetClientRect() const {
  QWidget* w = GetHandle();
  // Without a widget the size comes from Attr, so the rectangle is available before Create.
  return w ? TRect(0, 0, w->width(), w->height()) : TRect(0, 0, Attr.W, Attr.H);
}

TRect TWindow::GetWindowRect() const {
  QWidget* w = GetHandle();
  if (!w) return TRect(Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H);
  // A top-level window includes its frame; a child reports its origin mapped to screen coordinates
  // with its own size.
  QRect frame = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  return TRect(frame);
}

void TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
  // Attr is updated even without a widget, so a later Create places the widget there.
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  if (QWidget* widget = GetHandle()) {
    widget->setGeometry(x, y, w, h);
    if (repaint) widget->update();
  }
}

bool TWindow::SetDocTitle(const std::string& docname, int index) {
  // A window with no parent accepts the title by returning true.
  return Parent ? Parent->SetDocTitle(docname, index) : true;
}

void TWindow::SetParent(TWindow* newParent) {
  // Only the window objects' child lists change here; the Qt widget's parent is left as it is.
  if (newParent == Parent) return;
  if (Parent) Parent->RemoveChild(this);
  Parent = newParent;
  if (Parent) Parent->AddChild(this);
}

void TWindow::OnCommandEnable(int id, TEnablerHandler handler) { enablers_[id] = std::move(handler); }

// Only handlers bound with code BN_CLICKED count, not other notifications.
bool TWindow::HasCommandHandler(int id) const { return handlers_.count({id, BN_CLICKED}) != 0; }

bool TWindow::EvCommandEnable(TCommandEnabler& ce) {
  auto it = enablers_.find(ce.GetId());
  if (it != enablers_.end()) {
    // An explicit enabler takes precedence over the implicit enabling by a command handler.
    TEnablerHandler handler = it->second;
    handler(ce);
    return true;
  }
  if (HasCommandHandler(ce.GetId())) {
    ce.Enable(true);
    return true;
  }
  return false;
}
