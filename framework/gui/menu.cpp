/*
 * Backs TMenu with Qt widgets: each command item is a QAction that stores its command id in the
 * dynamic property named by kCommandProperty, and a popup is an action that carries a QMenu.
 * Lookups by position index the menu's own action list, while lookups by command search
 * depth-first through the popups. Item state is translated between MF_ flags and the action's
 * enabled, checked, popup and separator state, and TMenuItemEnabler applies command-enabling
 * results to one action.
 */
#include "framework/gui/menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

#include "framework/gui/cp1252.h"

namespace arvel {

const char* const kCommandProperty = "arvelCommand";

namespace {


// Windows highlights disabled items too, so their hints show.
class TMenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // With this hint, the style lets a disabled item be the active (highlighted) one.
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

int MenuCommand(const QAction* action) {
  // The checks run in order: a popup reports -1 before its property is read, and an action that
  // lacks the property reports 0.
  if (!action) return 0;
  if (action->menu()) return -1;
  if (action->isSeparator()) return 0;
  QVariant id = action->property(kCommandProperty);
  return id.isValid() ? id.toInt() : 0;
}

QAction* NewMenuAction(QWidget* menu, const std::string& text, int id, unsigned flags) {
  auto* action = new QAction(ToQt(text), menu);
  action->setProperty(kCommandProperty, id);
  // Either MF_GRAYED or MF_DISABLED disables the action.
  action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
  // Only a checked item is made checkable; an unchecked item is created not checkable.
  if (flags & MF_CHECKED) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  return action;
}

void StyleMenu(QWidget* menu) {
  // All menus share one style, created on first use and parented to qApp so that it is deleted
  // with the application. The QPointer sees that deletion, and a later call then makes a new
  // style.
  static QPointer<TMenuStyle> style;
  if (!style) {
    style = new TMenuStyle;
    style->setParent(qApp);
  }
  menu->setStyle(style);
}

}  // namespace arvel

namespace {

QList<QAction*> Items(QWidget* menu) { return menu ? menu->actions() : QList<QAction*>(); }

QAction* FindByCommand(QWidget* menu, int id) {
  // Popup actions are never matched themselves; their menus are searched recursively, and the
  // first match in menu order wins.
  for (QAction* action : Items(menu)) {
    if (QMenu* sub = action->menu()) {
      if (QAction* found = FindByCommand(sub, id)) return found;
      continue;
    }
    // MenuCommand also returns 0 for a separator, so this test keeps a lookup of id 0 from
    // matching a separator.
    if (arvel::MenuCommand(action) == id && !action->isSeparator()) return action;
  }
  return nullptr;
}

}  // namespace

QAction* TMenu::FindItem(int item, unsigned flags) const {
  if (!menu_) return nullptr;
  if (flags & MF_BYPOSITION) {
    QList<QAction*> items = Items(menu_);
    return item >= 0 && item < items.size() ? items[item] : nullptr;
  }
  return FindByCommand(menu_, item);
}

// Returns -1 when there is no menu widget, as distinct from 0 for an empty menu.
int TMenu::GetMenuItemCount() const { return menu_ ? static_cast<int>(Items(menu_).size()) : -1; }

// A position out of range gives a null action, which MenuCommand turns into 0.
int TMenu::GetMenuItemID(int pos) const { return arvel::MenuCommand(FindItem(pos, MF_BYPOSITION)); }

TMenu TMenu::GetSubMenu(int pos) const {
  QAction* action = FindItem(pos, MF_BYPOSITION);
  return TMenu(action ? action->menu() : nullptr);
}

unsigned TMenu::GetMenuState(int item, unsigned flags) const {
  QAction* action = FindItem(item, flags);
  if (!action) return 0xFFFFFFFFu;
  unsigned state = 0;
  if (!action->isEnabled()) state |= MF_GRAYED;
  if (action->isChecked()) state |= MF_CHECKED;
  if (action->menu()) state |= MF_POPUP;
  if (action->isSeparator()) state |= MF_SEPARATOR;
  return state;
}

std::string TMenu::GetMenuString(int item, unsigned flags) const {
  QAction* action = FindItem(item, flags);
  return action ? arvel::FromQt(action->text()) : std::string();
}

bool TMenu::ModifyMenu(int item, unsigned flags, int newId, const std::string& text) {
  QAction* action = FindItem(item, flags);
  // Popups cannot be modified. A separator becomes a plain text item.
  if (!action || action->menu()) return false;
  action->setSeparator(false);
  action->setText(arvel::ToQt(text));
  action->setProperty(arvel::kCommandProperty, newId);
  action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
  // Checkability follows MF_CHECKED, so an item that is modified without MF_CHECKED loses its
  // check box.
  action->setCheckable((flags & MF_CHECKED) != 0);
  action->setChecked((flags & MF_CHECKED) != 0);
  return true;
}

void TMenuItemEnabler::Enable(bool enable) {
  // The base class records the result; the action is updated only when there is one.
  TCommandEnabler::Enable(enable);
  if (action_) action_->setEnabled(enable);
}

void TMenuItemEnabler::SetCheck(int state) {
  TCommandEnabler::SetCheck(state);
  if (!action_) return;
  // Any state other than Checked leaves the action checkable but unchecked.
  action_->setCheckable(true);
  action_->setChecked(state == Checked);
}

void TMenuItemEnabler::SetText(const std::string& text) {
  TCommandEnabler::SetText(text);
  if (action_) action_->setText(arvel::ToQt(text));
}
