// The widget behind a plain window: it paints through the window's Paint
// on a drawing context and passes mouse clicks, moves and size changes to the
// window's handlers, each guarded like every other dispatch point.
#pragma once

#include <QWidget>

class TWindow;

namespace arvel {

class TWindowWidget : public QWidget {
 public:
  TWindowWidget(QWidget* parent, TWindow* window);
  // The window lets go of its widget: nothing reaches it any more.
  void Unlink() { window_ = nullptr; }
  TWindow* Window() const { return window_; }
  // The smallest size at which the window shows its contents: what a frame
  // around it (an MDI child) takes as its least size.
  void SetMinimumHint(QSize size) { minimumHint_ = size; }
  QSize minimumSizeHint() const override { return QWidget::minimumSizeHint().expandedTo(minimumHint_); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  TWindow* window_;
  QSize minimumHint_;
};

// The widget a window makes unless it makes its own.
QWidget* CreateWindowWidget(QWidget* parent, TWindow* window);
// Called when the window lets go of its widget.
void UnlinkWindowWidget(QWidget* widget);
// The MK_ key state of a mouse event.
unsigned MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

}  // namespace arvel
