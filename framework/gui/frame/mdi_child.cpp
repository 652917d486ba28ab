#include "framework/gui/frame/mdi_child.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <map>

#include "framework/core/txowl.h"
#include "framework/core/view.h"
#include "framework/gui/application.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/error_report.h"
#include "framework/gui/frame/frame_widgets.h"
#include "framework/gui/frame/mdi_client.h"
#include "framework/gui/frame/mdi_doc_manager.h"
#include "framework/gui/icon.h"
#include "framework/gui/window_styles.h"

namespace {

// Children whose deletion waits for the handler that closed them.
std::map<TMDIChild*, uint64_t>& PendingDeletes() {
  static std::map<TMDIChild*, uint64_t> pending;
  return pending;
}

uint64_t g_pendingSerial = 0;

// Where the next child goes: Windows cascades new children from the top left.
int g_cascade = 0;

}  // namespace

namespace arvel {

TMDIChildWidget::TMDIChildWidget(TMDIChild* child, QWidget* parent) : QMdiSubWindow(parent), child_(child) {}

void TMDIChildWidget::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (!child_) return;
  TMDIChild* child = child_;
  GuardedCall([&] { child->EvClose(); });
}

}  // namespace arvel

TMDIChild::TMDIChild(TMDIClient& parent, const std::string& title, TWindow* clientWnd, bool shrinkToClient,
                     TModule* module)
    : TFrameWindow(&parent, title, clientWnd, shrinkToClient, module) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
}

TMDIChild::~TMDIChild() {
  PendingDeletes().erase(this);
  // Deleted with its window still there: it leaves the client's stack.
  if (TMDIClient* client = GetMDIClient()) client->ChildDestroyed(this);
  if (auto* sub = dynamic_cast<arvel::TMDIChildWidget*>(GetHandle())) sub->Unlink();
}

void TMDIChild::ResetCascadeForTesting() { g_cascade = 0; }

TMDIClient* TMDIChild::GetMDIClient() const { return dynamic_cast<TMDIClient*>(Parent); }

QMdiSubWindow* TMDIChild::GetSubWindow() const { return dynamic_cast<QMdiSubWindow*>(GetHandle()); }

QWidget* TMDIChild::CreateWidget(QWidget*) {
  TMDIClient* client = GetMDIClient();
  QMdiArea* area = client ? client->GetArea() : nullptr;
  if (!area) throw TXOwl("An MDI child needs a created MDI client");
  auto* sub = new arvel::TMDIChildWidget(this, nullptr);
  Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (Attr.Style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (Attr.Style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  sub->setWindowFlags(flags);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->setWindowTitle(arvel::ToQt(Title));
  area->addSubWindow(sub, flags);
  return sub;
}

void TMDIChild::SetupWindow() {
  TFrameWindow::SetupWindow();
  QMdiSubWindow* sub = GetSubWindow();
  TMDIClient* client = GetMDIClient();
  QMdiArea* area = client ? client->GetArea() : nullptr;
  if (!sub || !area) return;
  // Made while the active child is maximised, it takes that state: the
  // maximised child is restored first (which moves the children not yet
  // shown), and this one, once shown at its normal place, is maximised when
  // it can be.
  TMDIChild* active = client->GetActiveMDIChild();
  QMdiSubWindow* maximised = active && active->GetSubWindow()->isMaximized() ? active->GetSubWindow() : nullptr;
  if (maximised) maximised->showNormal();
  if (!ShrinkToClient && !(Attr.W > 0 && Attr.H > 0)) {
    QSize room = area->viewport()->size();
    if (room.width() < 200 || room.height() < 150) room = area->size();
    QSize size(std::max(room.width() * 2 / 3, 320), std::max(room.height() * 2 / 3, 220));
    int step = 24 * (g_cascade++ % 8);
    sub->setGeometry(step, step, size.width(), size.height());
  } else if (Attr.W > 0 && Attr.H > 0) {
    sub->setGeometry(Attr.X, Attr.Y, Attr.W, Attr.H);
  }
  if (!(Attr.Style & WS_THICKFRAME)) sub->setFixedSize(sub->size());
  // Wholly inside the client area when it fits there.
  arvel::PlaceInside(*sub, sub->geometry(), area->viewport()->rect());
  sub->show();
  area->setActiveSubWindow(sub);
  client->ChildActivated(*this);
  if (maximised && (sub->windowFlags() & Qt::WindowMaximizeButtonHint)) sub->showMaximized();
  // The view's caption: its document's title reaches the child now.
  if (TView* view = arvel::WindowView(ClientWnd); view && !view->IsOrphan()) view->GetDocument().UpdateViewTitles();
}

void TMDIChild::PlaceClient() {
  QMdiSubWindow* sub = GetSubWindow();
  if (!sub || !ClientWnd || !ClientWnd->GetHandle()) return;
  QWidget* client = ClientWnd->GetHandle();
  QSize wanted = client->size();
  sub->setWidget(client);
  client->show();
  if (ShrinkToClient) {
    // As large as the client asks, with the child's frame around it: the
    // frame is what the laid-out child adds to its client.
    sub->ensurePolished();
    if (sub->layout()) sub->layout()->activate();
    QSize frame = sub->size() - client->size();
    if (frame.width() < 0 || frame.height() < 0) frame = QSize(0, 0);
    sub->resize(wanted + frame);
    if (sub->layout()) sub->layout()->activate();
    if (client->size() != wanted) sub->resize(sub->size() + (wanted - client->size()));
  }
}

void TMDIChild::WidgetGone() {
  // Its widget may wait for a later deletion, still in the area's lists,
  // after this child is gone.
  if (auto* sub = dynamic_cast<arvel::TMDIChildWidget*>(GetHandle())) sub->Unlink();
  TFrameWindow::WidgetGone();
}

void TMDIChild::EvClose() {
  if (CanClose()) ShutDownWindow();
}

void TMDIChild::ChildDestroyed(TWindow* child) {
  if (child == ClientWnd && !shuttingDown_) ShutDownWindow();
}

void TMDIChild::ShutDownWindow() {
  if (shuttingDown_) return;
  shuttingDown_ = true;
  if (TView* view = arvel::WindowView(ClientWnd))
    if (TApplication* app = GetApplicationObject()) app->EvCloseView(*view);
  // The child under this one becomes active, as on Windows: the one active
  // before it, or the next one Ctrl+F6 would reach; not the newest.
  if (TMDIClient* client = GetMDIClient())
    if (QMdiArea* area = client->GetArea(); area && area->currentSubWindow() == GetSubWindow()) {
      std::vector<TMDIChild*> stack = client->GetStackedChildren();
      if (!stack.empty()) client->ActivateChild(*stack.front());
    }
  Destroy();
  if (arvel::DispatchDepth() == 0) {
    delete this;
    return;
  }
  uint64_t serial = ++g_pendingSerial;
  PendingDeletes()[this] = serial;
  QTimer::singleShot(0, qApp, [this, serial] {
    auto it = PendingDeletes().find(this);
    if (it == PendingDeletes().end() || it->second != serial) return;
    PendingDeletes().erase(it);
    delete this;
  });
}
