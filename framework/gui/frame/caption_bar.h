// A caption of the framework's own, for a top-level window that the window
// manager leaves undecorated (a pop-up with a caption and a system menu, and
// no minimize or maximize box, which window managers draw regardless of the
// hints): the window's icon, which opens its system menu ("Close"), its
// title, and its close box. Presses on it do not move the window. Both
// closes reach the window as the window system's close does.
#pragma once

#include <QWidget>

class QAbstractButton;
class QMainWindow;
class QMenu;

class TCaptionBar : public QWidget {
 public:
  explicit TCaptionBar(QWidget* window);

  QAbstractButton* GetCloseBox() const { return closeBox_; }
  QAbstractButton* GetSystemMenuButton() const { return menuButton_; }
  QMenu* GetSystemMenu() const { return menu_; }
  QString GetTitle() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void CloseWindow();

  QWidget* window_;
  QAbstractButton* menuButton_;
  QAbstractButton* closeBox_;
  QMenu* menu_;
};

namespace arvel {

// Leaves `window` undecorated by the window manager, a dialog-like window
// that stays above its parent, with a TCaptionBar at its top.
TCaptionBar* UseOwnCaption(QMainWindow* window);

}  // namespace arvel
