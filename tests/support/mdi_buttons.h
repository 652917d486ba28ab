// The buttons of MDI children as the mouse reaches them: those of a child's
// title bar, and those a maximised child puts into the menu bar.
#pragma once

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>

namespace arvel::test {

// Moves the mouse onto `at` of `target`, then presses and releases its left
// button there.
inline void MouseClickAt(QWidget* target, QPoint at) {
  QPointF local(at);
  QPointF global(target->mapToGlobal(at));
  QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

// Clicks a title-bar button of a child that is not maximised:
// SC_TitleBarMinButton, SC_TitleBarMaxButton, SC_TitleBarCloseButton...
// False when the child has no such button.
inline bool ClickTitleBarButton(QMdiSubWindow* sub, QStyle::SubControl button) {
  QStyleOptionTitleBar option;
  option.initFrom(sub);
  option.subControls = QStyle::SC_All;
  option.titleBarFlags = sub->windowFlags();
  option.titleBarState = sub->windowState();
  option.text = sub->windowTitle();
  int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
  option.rect = QRect(0, 0, sub->width(), height);
  QRect rect = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, button, sub);
  if (!rect.isValid() || rect.isEmpty()) return false;
  MouseClickAt(sub, rect.center());
  return true;
}

// Clicks a button that a maximised child shows at the right of the menu
// bar: SC_MdiMinButton, SC_MdiNormalButton or SC_MdiCloseButton. False
// when the menu bar shows none.
inline bool ClickMenuBarChildButton(QMenuBar* bar, QStyle::SubControl button) {
  QWidget* controls = bar ? bar->cornerWidget(Qt::TopRightCorner) : nullptr;
  if (!controls || !controls->isVisible()) return false;
  QStyleOptionComplex option;
  option.initFrom(controls);
  option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
  QRect rect = controls->style()->subControlRect(QStyle::CC_MdiControls, &option, button, controls);
  if (!rect.isValid() || rect.isEmpty()) return false;
  MouseClickAt(controls, rect.center());
  return true;
}

}  // namespace arvel::test
