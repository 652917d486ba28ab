// What the program reads of the keyboard and the clock the Windows way, and
// the keyboard hook:
// - GetTickCount: milliseconds in the steps of a Windows tick (1/64 s, so
//   15 or 16 ms), from an injectable source.
// - GetKeyState: a key held down sets the high bit (negative result), a lock
//   key that is on sets bit 0. Caps, Num and Scroll Lock come from X11's
//   keyboard extension when the program runs on X11, and are off elsewhere;
//   Ins, whose toggle X11 does not keep, turns on and off with each press
//   the program sees (from off at start).
// - SetWindowsHookEx(WH_KEYBOARD, ...): the procedure sees every key press
//   and release of the program, in dialogs and menus too, before any window
//   does: code HC_ACTION, the virtual key, and the key data (bit 31 set for a
//   release, bit 30 for a key that was down before).
// - The application's pre-translation: one function sees the queued
//   messages (keys, mouse moves and clicks, posted commands) before their
//   window and may consume them; the application decides which loop it serves.
#pragma once

#include <QEvent>
#include <cstdint>
#include <functional>
#include <optional>

#include "framework/gui/win_defs.h"
#include "framework/gui/win_msg.h"

// --- Clock -----------------------------------------------------------------------
uint32_t GetTickCount();

// --- Keyboard state ------------------------------------------------------------------
int16_t GetKeyState(int virtualKey);

// --- Screen and pointer ---------------------------------------------------------------
enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1 };
// The primary screen's width or height in pixels; 0 for other indexes.
int GetSystemMetrics(int index);
// The pointer's position on the screen.
bool GetCursorPos(TPoint& point);

// --- Keyboard hook ---------------------------------------------------------------------
struct THookRecord;
using HHOOK = THookRecord*;
using HOOKPROC = intptr_t (*)(int code, uintptr_t wParam, intptr_t lParam);
enum : int { WH_KEYBOARD = 2, HC_ACTION = 0 };

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, TModule* module, uint32_t threadId);
bool UnhookWindowsHookEx(HHOOK hook);
// Passes the event on to the hook installed before `hook`; 0 when there is none.
intptr_t CallNextHookEx(HHOOK hook, int code, uintptr_t wParam, intptr_t lParam);
uint32_t GetCurrentThreadId();

namespace arvel {

// The tick source (already in ticks); an empty function restores the system's.
std::function<uint32_t()> SetTickSource(std::function<uint32_t()> source);
// A lock key's state from elsewhere (tests), Ins's toggle too where it
// answers; an empty function restores X11's.
std::function<std::optional<bool>(int virtualKey)> SetLockKeySource(
    std::function<std::optional<bool>(int virtualKey)> source);
// Whether Caps Lock (VK_CAPITAL), Num Lock (VK_NUMLOCK) or Scroll Lock
// (VK_SCROLL) is on; off when the system cannot tell.
bool IsLockKeyOn(int virtualKey);

// The pre-translation function; returns the previous one.
using TMessageFilter = std::function<bool(MSG& msg)>;
TMessageFilter SetMessageFilter(TMessageFilter filter);
// Starts watching the program's input (done by the first hook or filter).
void InstallInputFilter();
// Forgets the keys held down and the Insert key's toggle, as at start-up, for
// tests that run one after another in one program.
void ResetInputStateForTesting();

// A command posted through the queue, as a menu choice or a button sends it.
class TCommandEvent : public QEvent {
 public:
  explicit TCommandEvent(int id, int code = 0) : QEvent(Type()), id_(id), code_(code) {}
  static QEvent::Type Type();
  int Id() const { return id_; }
  int Code() const { return code_; }

 private:
  int id_;
  int code_;
};

}  // namespace arvel
