/*
 * Reads whether Caps, Num or Scroll Lock is on from the X server's named keyboard indicators; any
 * other platform or key, or a missing display, atom or indicator, gives no value.
 */
#include "framework/gui/x11_lock_keys.h"

#include <QGuiApplication>

#include "framework/gui/accel_table.h"

#ifdef ARVEL_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace arvel {

std::optional<bool> X11LockKeyState(int virtualKey) {
#ifdef ARVEL_HAVE_X11
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  // Opened once on the first call and kept; a failed open stays null, so every later call also
  // gives nothing.
  static Display* display = XOpenDisplay(nullptr);
  if (!display) return std::nullopt;
  const char* name = virtualKey == VK_CAPITAL ? "Caps Lock"
                     : virtualKey == VK_NUMLOCK ? "Num Lock"
                     : virtualKey == VK_SCROLL  ? "Scroll Lock"
                                                : nullptr;
  if (!name) return std::nullopt;
  Atom atom = XInternAtom(display, name, True);
  if (atom == 0) return std::nullopt;
  Bool on = False;
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return std::nullopt;
  return on != False;
#else
  (void)virtualKey;
  return std::nullopt;
#endif
}

}  // namespace arvel
