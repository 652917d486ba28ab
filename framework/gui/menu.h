// A live menu: the menu bar of a frame or one of its popups, built from a
// menu resource. Items are found by command (MF_BYCOMMAND, popups searched
// too, the first in menu order) or by position (MF_BYPOSITION).
#pragma once

#include <string>

#include "framework/gui/command_enabler.h"
#include "framework/gui/menu_template.h"

class QAction;
class QMenu;
class QWidget;

class TMenu {
 public:
  TMenu() = default;
  // A QMenuBar or a QMenu.
  explicit TMenu(QWidget* menu) : menu_(menu) {}

  QWidget* GetHandle() const { return menu_; }

  int GetMenuItemCount() const;
  // The command at a position; -1 for a popup, 0 for a separator or no item.
  int GetMenuItemID(int pos) const;
  TMenu GetSubMenu(int pos) const;
  // MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR; 0xFFFFFFFF when there is no such item.
  unsigned GetMenuState(int item, unsigned flags) const;
  std::string GetMenuString(int item, unsigned flags) const;
  // Replaces an item with a plain text item (enabled unless MF_GRAYED) of
  // command `newId`.
  bool ModifyMenu(int item, unsigned flags, int newId, const std::string& text);

  // The action of an item, or null.
  QAction* FindItem(int item, unsigned flags) const;

 private:
  QWidget* menu_ = nullptr;
};

// The enabler of a menu item: enables it, checks it and retitles it.
class TMenuItemEnabler : public TCommandEnabler {
 public:
  TMenuItemEnabler(QAction* action, int id, TWindow* receiver = nullptr) : TCommandEnabler(id, receiver), action_(action) {}
  void Enable(bool enable = true) override;
  void SetCheck(int state) override;
  void SetText(const std::string& text) override;

 private:
  QAction* action_;
};

namespace arvel {

extern const char* const kCommandProperty;

// The command of a menu action: its id, 0 for a separator, -1 for a popup.
int MenuCommand(const QAction* action);
// A new action of a command with a text in Windows-1252 bytes.
QAction* NewMenuAction(QWidget* menu, const std::string& text, int id, unsigned flags);
// The style menus use: disabled items can be highlighted (their hints show).
void StyleMenu(QWidget* menu);

}  // namespace arvel
