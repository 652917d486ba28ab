/*
 * Builds a caption row for a window that the window manager leaves undecorated: a system-menu
 * button showing the window's icon, the bold title painted between the buttons, and a close box.
 * Both Close paths go through CloseWindow, so they reach the window as a close event. An event
 * filter on the window repaints the bar when its title, icon or activation changes, and gives the
 * menu button a new icon.
 */
#include "framework/gui/frame/caption_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "framework/gui/drawing/color.h"
#include "framework/gui/drawing/gdi_defs.h"

namespace {

QToolButton* CaptionButton(QWidget* parent, const QIcon& icon) {
  // Buttons take no focus, so a click leaves the keyboard focus inside the window.
  auto* button = new QToolButton(parent);
  button->setIcon(icon);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setIconSize(QSize(14, 14));
  button->setFixedSize(18, 16);
  return button;
}

}  // namespace

TCaptionBar::TCaptionBar(QWidget* window) : QWidget(window), window_(window) {
  QFont font = this->font();
  font.setBold(true);
  setFont(font);
  // The font height plus 4, at least 18, leaves room for a 16-pixel button within the 1-pixel top
  // and bottom margins.
  setFixedHeight(std::max(18, fontMetrics().height() + 4));
  menu_ = new QMenu(this);
  menu_->addAction("&Close\tAlt+F4", this, [this] { CloseWindow(); });
  // The window's icon; a window without one shows its owner's.
  QIcon icon = window->windowIcon();
  // The owner's icon is read from its top-level window; the application icon is the last fallback.
  if (icon.isNull() && window->parentWidget()) icon = window->parentWidget()->window()->windowIcon();
  if (icon.isNull()) icon = QApplication::windowIcon();
  auto* menuButton = CaptionButton(this, icon);
  menuButton->setMenu(menu_);
  menuButton->setPopupMode(QToolButton::InstantPopup);
  // Hides the drop-down arrow, so the button shows only the icon.
  menuButton->setStyleSheet("QToolButton::menu-indicator { image: none; }");
  menuButton_ = menuButton;
  closeBox_ = CaptionButton(this, style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  closeBox_->setToolTip("Close");
  connect(closeBox_, &QAbstractButton::clicked, this, [this] { CloseWindow(); });
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  row->addWidget(menuButton_);
  row->addStretch(1);
  row->addWidget(closeBox_);
  window->installEventFilter(this);
}

QString TCaptionBar::GetTitle() const { return window_->windowTitle(); }

void TCaptionBar::CloseWindow() {
  // As the window system closes a window: a close event to its window.
  if (QWindow* handle = window_->windowHandle()) {
    QCloseEvent close;
    QCoreApplication::sendEvent(handle, &close);
  } else {
    window_->close();
  }
}

void TCaptionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  bool active = window_->isActiveWindow();
  painter.fillRect(rect(), GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION).ToQt());
  painter.setPen(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT).ToQt());
  // The title fills the room from 4 pixels right of the menu button to 4 pixels left of the close
  // box and is elided to fit.
  QRect text = rect().adjusted(menuButton_->geometry().right() + 4, 0, -(width() - closeBox_->geometry().left()) - 4, 0);
  painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(window_->windowTitle(), Qt::ElideRight, text.width()));
}

bool TCaptionBar::eventFilter(QObject* watched, QEvent* e) {
  if (watched == window_ && (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::WindowIconChange ||
                             e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)) {
    // A cleared icon leaves the menu button's icon as it was.
    if (e->type() == QEvent::WindowIconChange && !window_->windowIcon().isNull())
      menuButton_->setIcon(window_->windowIcon());
    update();
  }
  // Returning false lets the window still receive every event.
  return false;
}

namespace arvel {

TCaptionBar* UseOwnCaption(QMainWindow* window) {
  // The flags are replaced whole: the window loses every decoration hint it had.
  window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  auto* caption = new TCaptionBar(window);
  // The caption takes the menu-widget slot at the top of the main window, above the central
  // widget.
  window->setMenuWidget(caption);
  return caption;
}

}  // namespace arvel
