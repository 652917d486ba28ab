// The messages the pre-translation hook sees, in Windows terms: the message
// number, its key or command in wParam, the key data or the client position
// in lParam, and the Qt event and object behind it.
#pragma once

#include <cstdint>

#include "framework/gui/geometry.h"

class QEvent;
class QObject;
class TWindow;

enum : unsigned {
  WM_NCMOUSEMOVE = 0x00A0,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_SYSKEYDOWN = 0x0104,
  WM_SYSKEYUP = 0x0105,
  WM_SYSCHAR = 0x0106,
  WM_COMMAND = 0x0111,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
};

// Mouse key states of a mouse message's wParam.
enum : unsigned { MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008 };

struct MSG {
  unsigned message = 0;
  uintptr_t wParam = 0;  // keys: the virtual key; WM_CHAR: the character; WM_COMMAND: the command
  intptr_t lParam = 0;   // keys: repeat count and transition bits; mouse: x | y << 16
  uint32_t time = 0;
  TPoint pt;             // the pointer in screen coordinates
  QObject* receiver = nullptr;
  QEvent* event = nullptr;
};
