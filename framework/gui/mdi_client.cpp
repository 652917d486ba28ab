/*
 * Hosts MDI children inside a QMdiArea: TMDIClient creates the area widget, sends the cascade,
 * tile, arrange and close-all commands to it, and treats command ids from IDW_FIRSTMDICHILD upward
 * as a request to activate the child at that index. TMDIClientWidget is the area itself; it
 * accepts URL drags only while its client accepts files, and it hands drops to
 * TMDIClient::EvDropFiles, which passes them to the nearest frame above. A child counts only while
 * it has a window and is not shutting down, so closing children are skipped by every list and
 * enabling check. The background colour and the drop setting are kept in fields, so they take
 * effect whether they are set before or after the widget exists.
 */
#include "framework/gui/mdi_client.h"

#include <QDragEnterEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <algorithm>

#include "framework/core/view.h"
#include "framework/gui/application.h"
#include "framework/gui/gdi_defs.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/error_report.h"
#include "framework/gui/frame_widgets.h"
#include "framework/gui/frame_window.h"
#include "framework/gui/mdi_child.h"
#include "framework/gui/mdi_doc_manager.h"

namespace arvel {

TMDIClientWidget::TMDIClientWidget(TMDIClient* client, QWidget* parent) : QMdiArea(parent), client_(client) {
  // CreationOrder makes subWindowList(), which the arrange commands walk, and next/previous
  // activation follow the order in which children were created rather than their stacking order.
  setActivationOrder(QMdiArea::CreationOrder);
}

// The drag has to be accepted both on enter and on every move for it to reach dropEvent; it is
// ignored when the client is gone, does not accept files, or the drag carries no URLs.
void TMDIClientWidget::dragEnterEvent(QDragEnterEvent* e) {
  if (client_ && client_->AcceptsFiles() && e->mimeData()->hasUrls())
    e->acceptProposedAction();
  else
    e->ignore();
}

void TMDIClientWidget::dragMoveEvent(QDragMoveEvent* e) {
  if (client_ && client_->AcceptsFiles() && e->mimeData()->hasUrls())
    e->acceptProposedAction();
  else
    e->ignore();
}

void TMDIClientWidget::dropEvent(QDropEvent* e) {
  // The checks are made again at drop time, because the client or its setting may have changed
  // during the drag.
  if (!client_ || !client_->AcceptsFiles() || !e->mimeData()) return;
  e->acceptProposedAction();
  TMDIClient* client = client_;
  TDropInfo drop = TDropInfo::FromMimeData(*e->mimeData());
  GuardedCall([&] { client->EvDropFiles(drop); });
}

}  // namespace arvel

// The background starts as the system application-workspace colour. All five window commands are
// enabled only while at least one live child exists.
TMDIClient::TMDIClient(TModule* module) : TWindow(nullptr, {}, module), bkgnd_(GetSysColor(COLOR_APPWORKSPACE)) {
  OnCommand(CM_CASCADECHILDREN, &TMDIClient::CmCascadeChildren);
  OnCommand(CM_TILECHILDREN, &TMDIClient::CmTileChildren);
  OnCommand(CM_TILECHILDRENHORIZ, &TMDIClient::CmTileChildrenHoriz);
  OnCommand(CM_ARRANGEICONS, &TMDIClient::CmArrangeIcons);
  OnCommand(CM_CLOSECHILDREN, &TMDIClient::CmCloseChildren);
  for (int id : {CM_CASCADECHILDREN, CM_TILECHILDREN, CM_TILECHILDRENHORIZ, CM_ARRANGEICONS, CM_CLOSECHILDREN})
    OnCommandEnable(id, &TMDIClient::CmChildActionEnable);
}

QWidget* TMDIClient::CreateWidget(QWidget* parentWidget) {
  auto* area = new arvel::TMDIClientWidget(this, parentWidget);
  area->setBackground(QBrush(bkgnd_.ToQt()));
  return area;
}

void TMDIClient::SetupWindow() {
  TWindow::SetupWindow();
  // Applies the drop setting, which may have been recorded before the widget existed.
  DragAcceptFiles(acceptDrops_);
}

void TMDIClient::WidgetGone() {
  // The area is unlinked from this client before the base class lets go of the widget.
  if (auto* area = dynamic_cast<arvel::TMDIClientWidget*>(GetHandle())) area->Unlink();
  TWindow::WidgetGone();
}

QMdiArea* TMDIClient::GetArea() const { return dynamic_cast<QMdiArea*>(GetHandle()); }

// Keeps only TMDIChild children that have a window and are not shutting down, in the order
// GetChildren gives them.
std::vector<TMDIChild*> TMDIClient::GetMDIChildren() const {
  std::vector<TMDIChild*> children;
  for (TWindow* w : GetChildren())
    if (auto* child = dynamic_cast<TMDIChild*>(w); child && child->IsWindow() && !child->IsShuttingDown())
      children.push_back(child);
  return children;
}

TMDIChild* TMDIClient::GetActiveMDIChild() const {
  QMdiArea* area = GetArea();
  if (!area) return nullptr;
  // Only sub-windows of type TMDIChildWidget map back to a child; any other current sub-window, or
  // a child that is closing, gives null.
  auto* sub = dynamic_cast<arvel::TMDIChildWidget*>(area->currentSubWindow());
  TMDIChild* child = sub ? sub->Child() : nullptr;
  if (child && !child->IsShuttingDown()) return child;
  return nullptr;
}

void TMDIClient::ActivateChild(TMDIChild& child) {
  if (QMdiArea* area = GetArea(); area && child.GetSubWindow()) area->setActiveSubWindow(child.GetSubWindow());
}

// First the MDI document manager is asked about the views of all children at once, then each child
// is asked in turn. The first refusal returns false, and with no children the result is true.
bool TMDIClient::CanClose() {
  TMDIDocManager::TCloseSession session;
  std::vector<TMDIChild*> children = GetMDIChildren();
  std::vector<TView*> views;
  for (TMDIChild* child : children)
    if (TView* view = arvel::WindowView(child->GetClientWindow())) views.push_back(view);
  if (TApplication* app = GetApplicationObject())
    if (auto* manager = dynamic_cast<TMDIDocManager*>(app->GetDocManager()); manager && !manager->QueryCloseViews(views))
      return false;
  for (TMDIChild* child : children)
    if (!child->CanClose()) return false;
  return true;
}

bool TMDIClient::CloseChildren() {
  TMDIDocManager::TCloseSession session;
  // Children are shut down only after every one has agreed, so if any one refuses, none of them
  // closes.
  if (!CanClose()) return false;
  for (TMDIChild* child : GetMDIChildren()) child->ShutDownWindow();
  return true;
}

void TMDIClient::CmCloseChildren() { CloseChildren(); }

void TMDIClient::CmCascadeChildren() {
  if (QMdiArea* area = GetArea()) area->cascadeSubWindows();
}

void TMDIClient::CmTileChildren() {
  if (QMdiArea* area = GetArea()) area->tileSubWindows();
}

void TMDIClient::CmTileChildrenHoriz() {
  // Lays the visible, non-minimised children out as full-width rows from top to bottom. For
  // example, a viewport 600 high with 4 such children gives rows 150 high at y 0, 150, 300 and
  // 450; with 7 children, 600/7 = 85, leaving 5 pixels at the bottom.
  QMdiArea* area = GetArea();
  if (!area) return;
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (sub->isVisible() && !sub->isMinimized()) windows.push_back(sub);
  if (windows.isEmpty()) return;
  int height = area->viewport()->height() / static_cast<int>(windows.size());
  int y = 0;
  for (QMdiSubWindow* sub : windows) {
    // Restores a maximised or otherwise changed child first, so that setGeometry applies to its
    // normal state.
    sub->showNormal();
    sub->setGeometry(0, y, area->viewport()->width(), height);
    y += height;
  }
}

void TMDIClient::CmArrangeIcons() {
  QMdiArea* area = GetArea();
  if (!area) return;
  // Minimised children line up along the bottom, left to right.
  int x = 0;
  for (QMdiSubWindow* sub : area->subWindowList()) {
    if (!sub->isMinimized()) continue;
    QSize size = sub->size();
    // A child that would pass the right edge starts again at x 0 on the same bottom line. The x >
    // 0 test lets the first child sit at 0 even when it is wider than the viewport. For example,
    // with a width of 300 and 160-wide icons, the second icon would end at 320, so it goes to x 0.
    if (x > 0 && x + size.width() > area->viewport()->width()) x = 0;
    sub->move(x, area->viewport()->height() - size.height());
    x += size.width();
  }
}

void TMDIClient::CmChildActionEnable(TCommandEnabler& ce) { ce.Enable(!GetMDIChildren().empty()); }

bool TMDIClient::EvCommand(int id, int code) {
  if (TWindow::EvCommand(id, code)) return true;
  std::vector<TMDIChild*> children = GetMDIChildren();
  // The base class handles the command first. Otherwise a click on IDW_FIRSTMDICHILD + 2 activates
  // the third live child, and ids outside the list are left unhandled.
  int index = id - IDW_FIRSTMDICHILD;
  if (code != BN_CLICKED || index < 0 || index >= static_cast<int>(children.size())) return false;
  ActivateChild(*children[static_cast<size_t>(index)]);
  return true;
}

bool TMDIClient::EvCommandEnable(TCommandEnabler& ce) {
  if (TWindow::EvCommandEnable(ce)) return true;
  // Enables each child-activation command whose index falls within the current live children.
  int index = ce.GetId() - IDW_FIRSTMDICHILD;
  if (index < 0 || index >= static_cast<int>(GetMDIChildren().size())) return false;
  ce.Enable(true);
  return true;
}

void TMDIClient::SetBkgndColor(TColor color) {
  bkgnd_ = color;
  if (QMdiArea* area = GetArea()) area->setBackground(QBrush(color.ToQt()));
}

void TMDIClient::DragAcceptFiles(bool accept) {
  acceptDrops_ = accept;
  if (QMdiArea* area = GetArea()) {
    // Both the area and its viewport are set, because a drop lands on the viewport.
    area->setAcceptDrops(accept);
    area->viewport()->setAcceptDrops(accept);
  }
}

void TMDIClient::EvDropFiles(TDropInfo drop) {
  // The drop goes to the first TFrameWindow found up the parent chain; if there is none,
  // DragFinish releases it here.
  for (TWindow* w = GetParent(); w; w = w->GetParent())
    if (auto* frame = dynamic_cast<TFrameWindow*>(w)) {
      frame->EvDropFiles(std::move(drop));
      return;
    }
  drop.DragFinish();
}
