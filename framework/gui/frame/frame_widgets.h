// The Qt widgets behind frames, the MDI area and MDI children. Each carries
// a link to its window object, cut when the object lets go of the widget.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <functional>
#include <vector>

class TFrameWindow;
class TMDIClient;
class TMDIChild;

namespace arvel {

// A top-level frame: posted commands, the close box and dropped files.
class TFrameWidget : public QMainWindow {
 public:
  explicit TFrameWidget(TFrameWindow* frame, QWidget* parent = nullptr);
  void Unlink() { frame_ = nullptr; }
  TFrameWindow* Frame() const { return frame_; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  TFrameWindow* frame_;
};

// The MDI area: its background and dropped files. It scrolls when children
// lie outside it.
class TMDIClientWidget : public QMdiArea {
 public:
  TMDIClientWidget(TMDIClient* client, QWidget* parent);
  void Unlink() { client_ = nullptr; }
  TMDIClient* Client() const { return client_; }
  // The client area as it is without scroll bars.
  QRect WholeRoom() const;

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  TMDIClient* client_;
};

// An MDI child's frame: the close box asks the child whether it may close.
class TMDIChildWidget : public QMdiSubWindow {
 public:
  TMDIChildWidget(TMDIChild* child, QWidget* parent);
  void Unlink() { child_ = nullptr; }
  TMDIChild* Child() const { return child_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  TMDIChild* child_;
};

// Window arrangement in the MDI area.
// The children that Tile and Cascade move (shown, not minimised; a
// maximised one is restored), the top one first.
std::vector<QMdiSubWindow*> ArrangedChildren(QMdiArea& area);
// The area they go in: the client area without scroll bars, less a row for
// minimised children.
QRect ArrangeRoom(QMdiArea& area);
// Scrolls the area back to its origin, where arranged children are placed.
void ScrollHome(QMdiArea& area);
// How far each cascaded child stands from the one below it: a title bar.
int CascadeStep(QMdiArea& area);
// A child without a sizing frame.
bool IsFixedSize(const QMdiSubWindow& sub);
// The smallest size at which a child shows its contents.
QSize NeededSize(const QMdiSubWindow& sub);
// Gives a child the cell (a fixed-size child only its place), never less
// than it needs, moved as far as needed to stand wholly inside `room` when
// it fits there.
void PlaceInside(QMdiSubWindow& sub, const QRect& cell, const QRect& room);
// Runs `layout` on the room of the area. When a child is left outside it
// (a fixed-size child larger than the room), the area scrolls: the layout
// runs once more in the room its scroll bars leave.
void ArrangeIn(QMdiArea& area, const std::vector<QMdiSubWindow*>& windows,
               const std::function<void(const QRect& room)>& layout);
// Gives a child its tile (a fixed-size child only its place in it), however
// much it would need.
void PlaceInTile(QMdiSubWindow& sub, const QRect& tile);
// Tiles the children in `rect` in a grid of about as many rows as columns
// (fewer columns when that gives every child the room it needs), filled
// column by column, the last column taking those left over; no two tiles
// overlap.
void TileGrid(const std::vector<QMdiSubWindow*>& windows, const QRect& rect, bool horizontal);

}  // namespace arvel
