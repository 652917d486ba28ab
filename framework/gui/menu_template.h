// Menu resources: each menu is a table of popups, items and separators,
// registered by resource number. Item texts are Windows-1252 bytes with '&'
// before the mnemonic and "\t" before the shortcut text shown at the right.
#pragma once

#include <string>
#include <vector>

#include "framework/gui/win_defs.h"

// Menu item flags, with the Windows values.
enum : unsigned {
  MF_STRING = 0x0000,
  MF_BYCOMMAND = 0x0000,
  MF_ENABLED = 0x0000,
  MF_UNCHECKED = 0x0000,
  MF_GRAYED = 0x0001,
  MF_DISABLED = 0x0002,
  MF_CHECKED = 0x0008,
  MF_POPUP = 0x0010,
  MF_SEPARATOR = 0x0800,
  MF_BYPOSITION = 0x0400,
};

struct TMenuItemTemplate {
  enum class Kind { Item, Separator, Popup };
  Kind kind = Kind::Item;
  std::string text;
  int id = 0;
  unsigned flags = 0;  // MF_GRAYED, MF_CHECKED
  std::vector<TMenuItemTemplate> items;  // a popup's items
};

struct TMenuTemplate {
  TResId id = 0;
  std::vector<TMenuItemTemplate> popups;  // the menu bar, left to right
};

namespace arvel {

inline TMenuItemTemplate MenuItem(std::string text, int id, unsigned flags = 0) {
  return TMenuItemTemplate{TMenuItemTemplate::Kind::Item, std::move(text), id, flags, {}};
}
inline TMenuItemTemplate MenuSeparator() { return TMenuItemTemplate{TMenuItemTemplate::Kind::Separator, {}, 0, 0, {}}; }
inline TMenuItemTemplate MenuPopup(std::string text, std::vector<TMenuItemTemplate> items) {
  return TMenuItemTemplate{TMenuItemTemplate::Kind::Popup, std::move(text), 0, 0, std::move(items)};
}

void RegisterMenuTemplate(TMenuTemplate menu);
// The registered menu, or null.
const TMenuTemplate* FindMenuTemplate(TResId id);

}  // namespace arvel
