// Events as tests of Qt code send and wait for them: letting queued events
// run, counting the key presses a widget receives, and choosing a menu item
// as the user does.
#pragma once

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QObject>

namespace arvel::test {

// Lets queued events (posted commands, deferred deletions) run.
inline void Pump() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Counts the key presses a widget itself receives (install it as the
// widget's event filter).
class KeySpy : public QObject {
 public:
  int presses = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) ++presses;
    return false;
  }
};

// Chooses the item as the user does: its popup opens first, which enables
// its items, and a disabled item cannot be chosen. Whether it was chosen.
inline bool ChooseMenuItem(QAction& item) {
  if (auto* menu = qobject_cast<QMenu*>(item.parent())) emit menu->aboutToShow();
  if (!item.isEnabled()) return false;
  item.trigger();
  Pump();
  return true;
}

}  // namespace arvel::test
