/*
 * Runs the MDI client on a QMdiArea subclass that reports drags, drops and sub-window activation
 * back to its TMDIClient. The client keeps its own top-first stacking order in stack_, which
 * ChildActivated and ChildDestroyed update, and uses it for Ctrl+F6 and for choosing the next
 * active child. Cascade and Tile collect the shown, unminimised sub-windows and lay them out
 * through ArrangeIn. Close All and CanClose run under a TCloseSession, so each document answers
 * its save question once.
 */
#include "framework/gui/frame/mdi_client.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/core/view.h"
#include "framework/gui/accel_table.h"
#include "framework/gui/application.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/drawing/gdi_defs.h"
#include "framework/gui/error_report.h"
#include "framework/gui/frame/file_drag.h"
#include "framework/gui/frame/frame_widgets.h"
#include "framework/gui/frame/frame_window.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/frame/mdi_doc_manager.h"

namespace arvel {

TMDIClientWidget::TMDIClientWidget(TMDIClient* client, QWidget* parent) : QMdiArea(parent), client_(client) {
  // When the active child goes without choosing its successor, Qt activates
  // the one active before it, not the next one made.
  setActivationOrder(QMdiArea::ActivationHistoryOrder);
  // The client passes the maximised state on itself (ChildActivated): Qt's
  // own leaves a child made while another is maximised neither normal nor
  // maximised.
  setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  // Qt also reports a null sub-window when none is active; that, a sub-window that is not a
  // TMDIChildWidget, one without a child, or a null client_ leaves the stack untouched.
  connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    auto* child = dynamic_cast<TMDIChildWidget*>(sub);
    if (client_ && child && child->Child()) client_->ChildActivated(*child->Child());
  });
  // Children that lie partly outside the client area (after it shrank, or
  // moved there) stay within reach: the area scrolls to them.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// maximumViewportSize is the viewport's size with no scroll bars shown, so scroll bars that happen
// to be visible now do not shrink the room.
QRect TMDIClientWidget::WholeRoom() const { return QRect(QPoint(0, 0), maximumViewportSize()); }

void ScrollHome(QMdiArea& area) {
  area.horizontalScrollBar()->setValue(0);
  area.verticalScrollBar()->setValue(0);
}

void TMDIClientWidget::dragEnterEvent(QDragEnterEvent* e) { AnswerFileDrag(e, client_); }

void TMDIClientWidget::dragMoveEvent(QDragMoveEvent* e) { AnswerFileDrag(e, client_); }

void TMDIClientWidget::dropEvent(QDropEvent* e) { DropFiles(e, client_); }

// StackingOrder lists the bottom window first, so walking it backwards yields the top one first. A
// maximised window is restored so setGeometry can place it. Example: A, B, C with C on top and B
// minimised give C, A.
std::vector<QMdiSubWindow*> ArrangedChildren(QMdiArea& area) {
  std::vector<QMdiSubWindow*> windows;
  QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    QMdiSubWindow* sub = *it;
    if (sub->isHidden() || sub->isMinimized()) continue;
    if (sub->isMaximized()) sub->showNormal();
    windows.push_back(sub);
  }
  return windows;
}

QRect ArrangeRoom(QMdiArea& area) {
  // The children are laid out to need no scrolling: the room is the client
  // area as it is without scroll bars.
  auto* client = dynamic_cast<TMDIClientWidget*>(&area);
  QRect room = client ? client->WholeRoom() : area.viewport()->rect();
  // Minimised children keep a row along the bottom, when there is room for it.
  int icons = 0;
  for (QMdiSubWindow* sub : area.subWindowList())
    if (!sub->isHidden() && sub->isMinimized()) icons = std::max(icons, sub->height());
  // The row is kept only when the room stays over twice its height: 30-pixel icons in a room 400
  // high leave 370, but a room 50 high keeps all 50.
  if (icons > 0 && room.height() > 2 * icons) room.setHeight(room.height() - icons);
  return room;
}

// The style's title bar height plus its frame width, less one pixel, and at least 8: a 22-pixel
// title bar and a 4-pixel frame give 25.
int CascadeStep(QMdiArea& area) {
  QStyleOptionTitleBar option;
  option.initFrom(&area);
  int title = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &area);
  int frame = area.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &area);
  return std::max(8, title + frame - 1);
}

// A child made without WS_THICKFRAME gets setFixedSize in its SetupWindow, which makes its minimum
// and maximum equal.
bool IsFixedSize(const QMdiSubWindow& sub) { return sub.minimumSize() == sub.maximumSize(); }

QSize NeededSize(const QMdiSubWindow& sub) { return sub.minimumSizeHint().expandedTo(sub.minimumSize()); }

// A resizable window takes the cell's size, grown to what it needs and capped at its maximum. Each
// axis is then clamped into the room, or set to the room's edge when the window is longer: in a
// room from 0 and 800 wide, a 300-wide window asked at 700 moves to 500, and a 900-wide one goes
// to 0.
void PlaceInside(QMdiSubWindow& sub, const QRect& cell, const QRect& room) {
  QSize size = arvel::IsFixedSize(sub) ? sub.size()
                                       : cell.size().expandedTo(NeededSize(sub)).boundedTo(sub.maximumSize());
  auto inside = [](int at, int length, int start, int span) {
    return length > span ? start : std::clamp(at, start, start + span - length);
  };
  sub.setGeometry(inside(cell.x(), size.width(), room.left(), room.width()),
                  inside(cell.y(), size.height(), room.top(), room.height()), size.width(), size.height());
}

// The layout runs in the full room, and the union of the results shows which scroll bars would
// appear, each bar narrowing the room left for the other. Example: room 800 by 600, 16-pixel bars,
// children reaching right 790 and bottom 610: the vertical bar moves the right limit to 783, so a
// horizontal bar is needed too, and the layout runs again in 784 by 584.
void ArrangeIn(QMdiArea& area, const std::vector<QMdiSubWindow*>& windows,
               const std::function<void(const QRect& room)>& layout) {
  QRect room = ArrangeRoom(area);
  layout(room);
  QRect used;
  for (QMdiSubWindow* sub : windows) used |= sub->geometry();
  // A scroll bar takes its room from the other side.
  int barWidth = area.verticalScrollBar()->sizeHint().width();
  int barHeight = area.horizontalScrollBar()->sizeHint().height();
  bool vertical = used.bottom() > room.bottom();
  bool horizontal = used.right() > room.right() - (vertical ? barWidth : 0);
  vertical = vertical || (horizontal && used.bottom() > room.bottom() - barHeight);
  if (!vertical && !horizontal) return;
  QRect fitted = room;
  if (vertical) fitted.setWidth(std::max(1, room.width() - barWidth));
  if (horizontal) fitted.setHeight(std::max(1, room.height() - barHeight));
  layout(fitted);
}

// Unlike PlaceInside, this never grows a window past its tile, so tiled children do not overlap.
void PlaceInTile(QMdiSubWindow& sub, const QRect& tile) {
  QSize size = arvel::IsFixedSize(sub) ? sub.size() : tile.size().boundedTo(sub.maximumSize());
  sub.setGeometry(QRect(tile.topLeft(), size));
}

// Rows start at the square root of the count, rounded down, and columns at the count divided by
// the rows; horizontal tiling swaps the two. Example: 6 windows give 2 rows of 3 columns, or 3
// rows of 2 columns.
void TileGrid(const std::vector<QMdiSubWindow*>& windows, const QRect& rect, bool horizontal) {
  int total = static_cast<int>(windows.size());
  if (total == 0) return;
  int rows = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(total))));
  int columns = total / rows;
  if (horizontal) std::swap(rows, columns);
  // Fewer, wider columns when that gives every child the size it needs;
  // when no grid does, the grid stays as it is.
  QSize needed;
  for (QMdiSubWindow* sub : windows) needed = needed.expandedTo(NeededSize(*sub));
  // Every column but the last holds total / c windows and the last holds the rest, so 5 windows in
  // 2 columns make columns of 2 and 3, and the height is divided by 3.
  auto fits = [&](int c) {
    int r = std::max(1, total / c);
    int tallest = std::max(r, total - (c - 1) * r);
    return rect.width() / c >= needed.width() && rect.height() / tallest >= needed.height();
  };
  if (!fits(columns))
    for (int c = columns - 1; c >= 1; --c)
      if (fits(c)) {
        columns = c;
        rows = std::max(1, total / c);
        break;
      }
  int width = rect.width() / columns;
  int i = 0;
  // Each column fills from top to bottom in the order given, so the top child takes the first tile
  // at the left.
  for (int c = 1, x = rect.left(); c <= columns && i < total; ++c, x += width) {
    // The last column takes the windows left over.
    if (c == columns) rows = total - i;
    int height = rect.height() / rows;
    // Each child takes its tile and no more: one that needs more room than
    // its tile shows what fits (or scrolls), never covering a neighbour.
    for (int r = 1, y = rect.top(); r <= rows && i < total; ++r, ++i, y += height)
      PlaceInTile(*windows[static_cast<size_t>(i)], QRect(x, y, width, height));
  }
}

}  // namespace arvel

// All five Window commands share one enabler, which allows them only while a child exists.
TMDIClient::TMDIClient(TModule* module) : TWindow(nullptr, {}, module), bkgnd_(GetSysColor(COLOR_APPWORKSPACE)) {
  OnCommand(CM_CASCADECHILDREN, &TMDIClient::CmCascadeChildren);
  OnCommand(CM_TILECHILDREN, &TMDIClient::CmTileChildren);
  OnCommand(CM_TILECHILDRENHORIZ, &TMDIClient::CmTileChildrenHoriz);
  OnCommand(CM_ARRANGEICONS, &TMDIClient::CmArrangeIcons);
  OnCommand(CM_CLOSECHILDREN, &TMDIClient::CmCloseChildren);
  for (int id : {CM_CASCADECHILDREN, CM_TILECHILDREN, CM_TILECHILDRENHORIZ, CM_ARRANGEICONS, CM_CLOSECHILDREN})
    OnCommandEnable(id, &TMDIClient::CmChildActionEnable);
}

TMDIClient::~TMDIClient() {
  // Its children go after it: their going activates no child here.
  if (auto* area = dynamic_cast<arvel::TMDIClientWidget*>(GetHandle())) area->Unlink();
}

QWidget* TMDIClient::CreateWidget(QWidget* parentWidget) {
  auto* area = new arvel::TMDIClientWidget(this, parentWidget);
  area->setBackground(QBrush(bkgnd_.ToQt()));
  return area;
}

// Before the area existed, DragAcceptFiles could only store the flag; it is applied to the new
// area now.
void TMDIClient::SetupWindow() {
  TWindow::SetupWindow();
  DragAcceptFiles(acceptDrops_);
}

void TMDIClient::WidgetGone() {
  if (auto* area = dynamic_cast<arvel::TMDIClientWidget*>(GetHandle())) area->Unlink();
  TWindow::WidgetGone();
}

QMdiArea* TMDIClient::GetArea() const { return dynamic_cast<QMdiArea*>(GetHandle()); }

// Children without a window or already shutting down are left out, so Close All, the Window
// commands and the child-list ids never count a child that is closing.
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
  auto* sub = dynamic_cast<arvel::TMDIChildWidget*>(area->currentSubWindow());
  TMDIChild* child = sub ? sub->Child() : nullptr;
  if (child && !child->IsShuttingDown()) return child;
  return nullptr;
}

// stack_ may still hold children that are closing or hidden; only live children with a shown
// sub-window are returned, top first.
std::vector<TMDIChild*> TMDIClient::GetStackedChildren() const {
  std::vector<TMDIChild*> children;
  std::vector<TMDIChild*> live = GetMDIChildren();
  for (TMDIChild* child : stack_)
    if (std::find(live.begin(), live.end(), child) != live.end() && child->GetSubWindow() &&
        !child->GetSubWindow()->isHidden())
      children.push_back(child);
  return children;
}

// Reached through the area's activation signal and from a child's SetupWindow. Erasing the child
// before inserting it keeps one entry per child. The maximised state moves on only when the
// previous top child was maximised.
void TMDIClient::ChildActivated(TMDIChild& child) {
  TMDIChild* previous = stack_.empty() ? nullptr : stack_.front();
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &child), stack_.end());
  stack_.insert(stack_.begin(), &child);
  // The activation takes the maximised state along: the child that was
  // active is restored, and the new one is maximised when it can be.
  QMdiSubWindow* before = previous && previous != &child ? previous->GetSubWindow() : nullptr;
  QMdiSubWindow* now = child.GetSubWindow();
  if (!before || !now || !before->isMaximized()) return;
  before->showNormal();
  if ((now->windowFlags() & Qt::WindowMaximizeButtonHint) && !now->isMaximized()) now->showMaximized();
}

void TMDIClient::ChildDestroyed(TWindow* child) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), child), stack_.end());
  TWindow::ChildDestroyed(child);
}

void TMDIClient::ActivateChild(TMDIChild& child) {
  if (QMdiArea* area = GetArea(); area && child.GetSubWindow()) area->setActiveSubWindow(child.GetSubWindow());
}

// Example: stack A, B, C with A active. Ctrl+F6 activates B and leaves B, C, A; Ctrl+Shift+F6
// activates C and leaves C, A, B. Nothing happens with fewer than two shown children.
void TMDIClient::ActivateNextChild(bool previous) {
  TMDIChild* active = GetActiveMDIChild();
  std::vector<TMDIChild*> stack = GetStackedChildren();
  auto at = std::find(stack.begin(), stack.end(), active);
  if (at == stack.end() || stack.size() < 2) return;
  TMDIChild* next = previous ? stack.back() : at + 1 != stack.end() ? *(at + 1) : stack.front();
  // The stack after the move: the next child on top, the others as they
  // were, and for Ctrl+F6 the active one at the bottom.
  std::vector<TMDIChild*> order{next};
  for (TMDIChild* child : stack)
    if (child != next && (previous || child != active)) order.push_back(child);
  if (!previous) order.push_back(active);
  // ActivateChild can reorder stack_ through ChildActivated; the assignment below replaces that
  // order with the computed one.
  ActivateChild(*next);
  // Hidden children keep their places below the shown ones.
  for (TMDIChild* child : stack_)
    if (std::find(order.begin(), order.end(), child) == order.end()) order.push_back(child);
  stack_ = order;
  // Qt lowers minimised children as the activation moves; its order is put
  // back from the bottom up.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (QMdiSubWindow* sub = (*it)->GetSubWindow()) sub->raise();
}

// Only F6 presses that carry a Qt event and are aimed at a widget in the client's own top-level
// window count. Modifiers are reduced to Shift, Ctrl and Alt, so Ctrl+Alt+F6 does not pass. True
// swallows the key.
bool TMDIClient::PreProcessMsg(MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_F6 || !msg.event) return false;
  auto* widget = qobject_cast<QWidget*>(msg.receiver);
  if (!widget || !GetHandle() || widget->window() != GetHandle()->window()) return false;
  Qt::KeyboardModifiers mods =
      static_cast<QKeyEvent*>(msg.event)->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (mods != Qt::ControlModifier && mods != (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  if (!GetActiveMDIChild()) return false;
  ActivateNextChild(mods.testFlag(Qt::ShiftModifier));
  return true;
}

// The session keeps documents answered in QueryCloseViews marked as asked until this returns;
// FlushDoc skips marked documents.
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

// This outer session outlives the one inside CanClose, so the marks stay while the children shut
// down.
bool TMDIClient::CloseChildren() {
  TMDIDocManager::TCloseSession session;
  if (!CanClose()) return false;
  for (TMDIChild* child : GetMDIChildren()) child->ShutDownWindow();
  return true;
}

void TMDIClient::CmCloseChildren() { CloseChildren(); }

void TMDIClient::CascadeChildren() {
  QMdiArea* area = GetArea();
  if (!area) return;
  arvel::ScrollHome(*area);
  std::vector<QMdiSubWindow*> windows = arvel::ArrangedChildren(*area);
  int step = arvel::CascadeStep(*area);
  arvel::ArrangeIn(*area, windows, [&](const QRect& room) {
    // As many steps as a third of the height holds; every child takes the
    // room less those steps.
    int steps = std::max(0, room.height() / (3 * step));
    // Example: a room 600 high with a 25-pixel step holds 8 steps, so each child is the room less
    // 200 pixels each way.
    QSize size(room.width() - steps * step, room.height() - steps * step);
    int n = 0;
    // Walking backwards starts at the bottom child, placing it at the corner; offsets return to
    // the corner after steps + 1 children.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it, ++n) {
      QMdiSubWindow* sub = *it;
      int offset = step * (n % (steps + 1));
      QSize own = arvel::IsFixedSize(*sub) ? sub->size() : size.expandedTo(arvel::NeededSize(*sub));
      sub->setGeometry(room.left() + offset, room.top() + offset, own.width(), own.height());
    }
  });
}

void TMDIClient::TileChildren(int tile) {
  QMdiArea* area = GetArea();
  if (!area) return;
  arvel::ScrollHome(*area);
  std::vector<QMdiSubWindow*> windows = arvel::ArrangedChildren(*area);
  if (windows.empty()) return;
  arvel::ArrangeIn(*area, windows, [&](const QRect& room) {
    std::vector<QMdiSubWindow*> sizable;
    int x = room.left(), y = room.top(), column = 0;
    // Fixed-size children form columns from the left, a new column starting when the next would
    // pass the bottom; each column takes at least one, even one taller than the room.
    for (QMdiSubWindow* sub : windows) {
      if (!arvel::IsFixedSize(*sub)) {
        sizable.push_back(sub);
        continue;
      }
      QSize size = sub->size();
      if (y > room.top() && y + size.height() > room.top() + room.height()) {
        x += column;
        y = room.top();
        column = 0;
      }
      arvel::PlaceInside(*sub, QRect(QPoint(x, y), size), room);
      y += size.height();
      column = std::max(column, size.width());
    }
    // The grid gets the room right of the fixed columns, or the whole room, overlapping them, when
    // no width is left.
    QRect rest(x + column, room.top(), room.left() + room.width() - (x + column), room.height());
    if (rest.width() <= 0) rest = room;
    arvel::TileGrid(sizable, rest, (tile & MDITILE_HORIZONTAL) != 0);
  });
}

void TMDIClient::CmCascadeChildren() { CascadeChildren(); }

void TMDIClient::CmTileChildren() { TileChildren(MDITILE_VERTICAL); }

void TMDIClient::CmTileChildrenHoriz() { TileChildren(MDITILE_HORIZONTAL); }

void TMDIClient::CmArrangeIcons() {
  QMdiArea* area = GetArea();
  if (!area) return;
  // Minimised children line up along the bottom, left to right.
  int x = 0;
  // Minimised windows go along the bottom of the viewport in the area's list order, starting again
  // at the left edge when the next would pass the right.
  for (QMdiSubWindow* sub : area->subWindowList()) {
    if (!sub->isMinimized()) continue;
    QSize size = sub->size();
    if (x > 0 && x + size.width() > area->viewport()->width()) x = 0;
    sub->move(x, area->viewport()->height() - size.height());
    x += size.width();
  }
}

void TMDIClient::CmChildActionEnable(TCommandEnabler& ce) { ce.Enable(!GetMDIChildren().empty()); }

// Ids the base leaves go to the child list: IDW_FIRSTMDICHILD + 2 with BN_CLICKED activates the
// third child in GetMDIChildren order.
bool TMDIClient::EvCommand(int id, int code) {
  if (TWindow::EvCommand(id, code)) return true;
  std::vector<TMDIChild*> children = GetMDIChildren();
  int index = id - IDW_FIRSTMDICHILD;
  if (code != BN_CLICKED || index < 0 || index >= static_cast<int>(children.size())) return false;
  ActivateChild(*children[static_cast<size_t>(index)]);
  return true;
}

bool TMDIClient::EvCommandEnable(TCommandEnabler& ce) {
  if (TWindow::EvCommandEnable(ce)) return true;
  int index = ce.GetId() - IDW_FIRSTMDICHILD;
  if (index < 0 || index >= static_cast<int>(GetMDIChildren().size())) return false;
  ce.Enable(true);
  return true;
}

void TMDIClient::SetBkgndColor(TColor color) {
  bkgnd_ = color;
  if (QMdiArea* area = GetArea()) area->setBackground(QBrush(color.ToQt()));
}

// A QMdiArea is a scroll area whose viewport receives the drops, so both widgets take the setting;
// without an area only the flag is stored.
void TMDIClient::DragAcceptFiles(bool accept) {
  acceptDrops_ = accept;
  if (QMdiArea* area = GetArea()) {
    area->setAcceptDrops(accept);
    area->viewport()->setAcceptDrops(accept);
  }
}

void TMDIClient::EvDropFiles(TDropInfo drop) {
  for (TWindow* w = GetParent(); w; w = w->GetParent())
    if (auto* frame = dynamic_cast<TFrameWindow*>(w)) {
      frame->EvDropFiles(std::move(drop));
      return;
    }
  drop.DragFinish();
}
