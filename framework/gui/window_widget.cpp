/*
 * Turns Qt events on a widget into calls on the TWindow it belongs to. Paint, left-button, move
 * and resize events are converted to the window's drawing context, point, key-state and size types
 * and passed on inside GuardedCall. After Unlink clears the pointer, the handlers fall back to
 * QWidget's defaults or do nothing.
 */
#include "framework/gui/window_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "framework/gui/drawing/painter_dc.h"
#include "framework/gui/error_report.h"
#include "framework/gui/win_msg.h"
#include "framework/gui/window.h"
#include "framework/gui/window_styles.h"

namespace arvel {

// Only the left and right buttons and Shift and Control are mapped, so a middle button or Alt adds
// no bit; left with Shift gives MK_LBUTTON | MK_SHIFT.
unsigned MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  unsigned keys = 0;
  if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
  if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
  if (modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

TWindowWidget::TWindowWidget(QWidget* parent, TWindow* window) : QWidget(parent), window_(window) {
  // Without tracking, Qt sends move events only while a button is held; with it, the window's
  // EvMouseMove also sees moves with no button down.
  setMouseTracking(true);
}

void TWindowWidget::paintEvent(QPaintEvent* e) {
  if (!window_) return;
  QPainter painter(this);
  TPainterDC dc(painter);
  TRect rect(e->rect());
  TWindow* window = window_;
  GuardedCall([&] { window->Paint(dc, true, rect); });
}

void TWindowWidget::mousePressEvent(QMouseEvent* e) {
  // Right and middle presses go to QWidget's default handler, so the window only ever hears of the
  // left button.
  if (!window_ || e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  TWindow* window = window_;
  TPoint p(e->position().toPoint());
  unsigned keys = MouseKeys(e->buttons(), e->modifiers());
  GuardedCall([&] { window->EvLButtonDown(keys, p); });
}

void TWindowWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (!window_ || e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
  TWindow* window = window_;
  TPoint p(e->position().toPoint());
  unsigned keys = MouseKeys(e->buttons(), e->modifiers());
  GuardedCall([&] { window->EvLButtonUp(keys, p); });
}

void TWindowWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!window_ || e->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(e);
  TWindow* window = window_;
  TPoint p(e->position().toPoint());
  unsigned keys = MouseKeys(e->buttons(), e->modifiers());
  GuardedCall([&] { window->EvLButtonDblClk(keys, p); });
}

void TWindowWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!window_) return QWidget::mouseMoveEvent(e);
  TWindow* window = window_;
  TPoint p(e->position().toPoint());
  unsigned keys = MouseKeys(e->buttons(), e->modifiers());
  GuardedCall([&] { window->EvMouseMove(keys, p); });
}

void TWindowWidget::resizeEvent(QResizeEvent* e) {
  // The base handler runs first, even with no window; the window always gets SIZE_RESTORED,
  // whatever the widget's state.
  QWidget::resizeEvent(e);
  if (!window_) return;
  TWindow* window = window_;
  TSize size(e->size());
  GuardedCall([&] { window->EvSize(SIZE_RESTORED, size); });
}

QWidget* CreateWindowWidget(QWidget* parent, TWindow* window) {
  if (window && (window->Attr.Style & WS_POPUP)) {
    // A pop-up of its own: no frame, above the other windows, never activated.
    auto* popup = new TWindowWidget(nullptr, window);
    popup->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus);
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    return popup;
  }
  return new TWindowWidget(parent, window);
}

void UnlinkWindowWidget(QWidget* widget) {
  if (auto* w = dynamic_cast<TWindowWidget*>(widget)) w->Unlink();
}

}  // namespace arvel
