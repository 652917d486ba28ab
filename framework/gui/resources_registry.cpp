// The registries of menus, accelerator tables and strings, and the
// translation of key presses through accelerator tables.
#include <map>
#include <memory>

#include "framework/gui/accel_table.h"
#include "framework/gui/menu_template.h"
#include "framework/gui/string_table.h"

namespace arvel {
namespace {

// One map per resource type, created on first use and keyed by resource number. Entries are held
// by pointer so each template keeps its address.
template <class T>
std::map<TResId, std::unique_ptr<T>>& Registry() {
  static std::map<TResId, std::unique_ptr<T>> registry;
  return registry;
}

template <class T>
void Register(T item) {
  // Registering an id again replaces the contents in place rather than the pointer, so a pointer
  // returned earlier by Find stays valid and sees the new template.
  auto& slot = Registry<T>()[item.id];
  if (slot)
    *slot = std::move(item);
  else
    slot = std::make_unique<T>(std::move(item));
}

// Null when the id was never registered.
template <class T>
const T* Find(TResId id) {
  auto it = Registry<T>().find(id);
  return it == Registry<T>().end() ? nullptr : it->second.get();
}

std::map<unsigned, std::string>& Strings() {
  static std::map<unsigned, std::string> strings;
  return strings;
}

}  // namespace

void RegisterMenuTemplate(TMenuTemplate menu) { Register(std::move(menu)); }
const TMenuTemplate* FindMenuTemplate(TResId id) { return Find<TMenuTemplate>(id); }
void RegisterAccelTemplate(TAccelTemplate table) { Register(std::move(table)); }
const TAccelTemplate* FindAccelTemplate(TResId id) { return Find<TAccelTemplate>(id); }

// A later string for the same id overwrites the earlier one.
void RegisterString(unsigned id, std::string text) { Strings()[id] = std::move(text); }

void RegisterStrings(const std::vector<std::pair<unsigned, std::string>>& table) {
  for (const auto& [id, text] : table) RegisterString(id, text);
}


std::string LoadResourceString(unsigned id, size_t size) {
  auto it = Strings().find(id);
  if (it == Strings().end()) return std::string();
  // The size counts a terminating byte, as a Windows buffer would. With size 5, "Open file" comes
  // back as "Open". A string shorter than the size, or a size of 0, returns the string whole.
  if (size == 0 || it->second.size() < size) return it->second;
  return it->second.substr(0, size - 1);
}

// Maps a Qt key code to its Windows virtual-key code. Letters and digits map by offset into their
// ASCII ranges, F1 to F24 by offset from VK_F1, and the other keys one by one. A key with no code
// here gives 0.
int VirtualKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: return 0;
  }
}

int CharCodeOf(const QKeyEvent& event) {
  int key = event.key();
  // With Ctrl held, a letter gives its control character, whatever text the event carries: Ctrl+A
  // is 1, Ctrl+Z is 26.
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
  QString text = event.text();
  // A single character below 0x100 is its own code. Longer text, or text beyond that range, gives
  // no code unless the key is Return or Escape.
  if (text.size() == 1 && text[0].unicode() < 0x100) return text[0].unicode();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return '\r';
  if (key == Qt::Key_Escape) return 0x1B;
  return 0;
}

// Returns the command id of the first entry in table order that matches, or 0 when none does.
int MatchAccelerator(const TAccelTemplate& table, const QKeyEvent& event) {
  Qt::KeyboardModifiers mods = event.modifiers();
  bool shift = mods & Qt::ShiftModifier, ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
  // The key itself is translated first; only a key that no virtual-key entry
  // takes goes on as the character it types.
  if (int vk = VirtualKeyOf(event.key())) {
    for (const TAccelEntry& entry : table.entries) {
      // A virtual-key entry matches only on the exact Shift, Ctrl and Alt state, so an entry for
      // Ctrl+S does not fire on Ctrl+Shift+S.
      if (!(entry.flags & FVIRTKEY) || entry.key != vk) continue;
      if (shift != ((entry.flags & FSHIFT) != 0) || ctrl != ((entry.flags & FCONTROL) != 0) ||
          alt != ((entry.flags & FALT) != 0))
        continue;
      return entry.id;
    }
  }
  if (int ch = CharCodeOf(event)) {
    // A character entry checks Alt alone, because Shift and Ctrl are already part of the character
    // (Ctrl+A arrives as 1).
    for (const TAccelEntry& entry : table.entries)
      if (!(entry.flags & FVIRTKEY) && entry.key == ch && alt == ((entry.flags & FALT) != 0)) return entry.id;
  }
  return 0;
}

}  // namespace arvel
