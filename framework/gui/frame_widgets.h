// The Qt widgets behind frames, the MDI area and MDI children. Each carries
// a link to its window object, cut when the object lets go of the widget.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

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

// The MDI area: its background and dropped files.
class TMDIClientWidget : public QMdiArea {
 public:
  TMDIClientWidget(TMDIClient* client, QWidget* parent);
  void Unlink() { client_ = nullptr; }
  TMDIClient* Client() const { return client_; }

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

}  // namespace arvel
