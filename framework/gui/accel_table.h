// Accelerator tables, registered by resource number. An entry names a
// virtual key with its Shift, Ctrl and Alt state (FVIRTKEY), or a character
// code as typed (Ctrl+S is the character 19). The frame translates a key
// press through its table before the focused control sees it and delivers
// the command directly.
#pragma once

#include <QKeyEvent>
#include <vector>

#include "framework/gui/win_defs.h"

// Accelerator flags, with the Windows values.
enum : unsigned { FVIRTKEY = 0x01, FNOINVERT = 0x02, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };

// Virtual key codes, with the Windows values.
enum : int {
  VK_LBUTTON = 0x01,
  VK_RBUTTON = 0x02,
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_PAUSE = 0x13,
  VK_CAPITAL = 0x14,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  VK_F1 = 0x70,
  VK_F2 = 0x71,
  VK_F3 = 0x72,
  VK_F4 = 0x73,
  VK_F5 = 0x74,
  VK_F6 = 0x75,
  VK_F7 = 0x76,
  VK_F8 = 0x77,
  VK_F9 = 0x78,
  VK_F10 = 0x79,
  VK_F11 = 0x7A,
  VK_F12 = 0x7B,
  VK_NUMLOCK = 0x90,
  VK_SCROLL = 0x91,
};

struct TAccelEntry {
  unsigned flags = FVIRTKEY;
  int key = 0;  // a VK_ code, a letter or digit ('A', '1'), or a character code
  int id = 0;   // the command
};

struct TAccelTemplate {
  TResId id = 0;
  std::vector<TAccelEntry> entries;
};

namespace arvel {

void RegisterAccelTemplate(TAccelTemplate table);
// The registered table, or null.
const TAccelTemplate* FindAccelTemplate(TResId id);

// The virtual key of a Qt key (0 when it has none).
int VirtualKeyOf(int qtKey);
// The character a key press types (Ctrl+letter gives its control code), or 0.
int CharCodeOf(const QKeyEvent& event);
// The command of the first entry of `table` that matches the key press, or 0.
int MatchAccelerator(const TAccelTemplate& table, const QKeyEvent& event);

}  // namespace arvel
