/*
 * Emulates Windows input services on Qt. One filter for the whole application turns key, mouse and
 * posted command events into MSG records and runs the newest keyboard hook on keys. It then offers
 * each record to the installed message filter, whose answer decides whether Qt still delivers the
 * event. Key handling also keeps the set of keys held down and the Insert toggle that GetKeyState
 * reads. The tick, lock-key and message-filter sources are swapped through setters that return the
 * previous value. The event filter is installed on first need, once an application object exists.
 */
#include "framework/gui/system_input.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "framework/gui/accel_table.h"
#include "framework/gui/error_report.h"
#include "framework/gui/x11_lock_keys.h"

struct THookRecord {
  HOOKPROC proc;
};

namespace arvel {
namespace {

// Empty unless a source is installed; GetTickCount then reads its own Qt clock.
std::function<uint32_t()>& TickSource() {
  static std::function<uint32_t()> source;
  return source;
}

// When set, it answers lock-key queries in place of the X server; an empty answer counts as off.
std::function<std::optional<bool>(int)>& LockSource() {
  static std::function<std::optional<bool>(int)> source;
  return source;
}

TMessageFilter& Filter() {
  static TMessageFilter filter;
  return filter;
}

// The hooks, the last installed first.
std::vector<THookRecord*>& Hooks() {
  // Index 0 is the newest hook, the only one RunHooks calls; CallNextHookEx moves toward older
  // ones.
  static std::vector<THookRecord*> hooks;
  return hooks;
}

// Virtual keys the filter has seen pressed and not yet released.
std::set<int>& KeysDown() {
  static std::set<int> keys;
  return keys;
}

// Flips on each fresh Insert press; GetKeyState reports it as Insert's toggle bit unless a lock
// source answers.
bool g_insertToggled = false;
// The modifiers of the key or mouse event being handled.
Qt::KeyboardModifiers g_eventModifiers;

// Restores the outer value on exit, so an event handled inside another leaves the outer modifiers
// in place.
struct ModifiersScope {
  explicit ModifiersScope(Qt::KeyboardModifiers mods) : previous(g_eventModifiers) { g_eventModifiers = mods; }
  ~ModifiersScope() { g_eventModifiers = previous; }
  Qt::KeyboardModifiers previous;
};

// Builds the Windows key lParam. It puts a repeat count of 1 in the low word and the scan code in
// bits 16-23. It sets bit 30 for an auto-repeat press, and bits 30 and 31 on release. Scan code
// 0x1E pressed gives 0x001E0001.
intptr_t KeyData(const QKeyEvent& e, bool release) {
  uint32_t data = 1 | (static_cast<uint32_t>(e.nativeScanCode() & 0xFF) << 16);
  if (release) data |= 0xC0000000u;
  else if (e.isAutoRepeat()) data |= 0x40000000u;
  // Going through int32_t turns the release bits into a negative value on a 64-bit intptr_t,
  // rather than a large positive one.
  return static_cast<intptr_t>(static_cast<int32_t>(data));
}

void RunHooks(int vk, intptr_t data) {
  // A copy, so hooks installed or removed during the call do not change the list in use.
  std::vector<THookRecord*> hooks = Hooks();
  if (hooks.empty()) return;
  // Only the newest hook is called, and it reaches older ones through CallNextHookEx. Its return
  // value is discarded, so a hook cannot stop the key.
  GuardedCall([&] { hooks.front()->proc(HC_ACTION, static_cast<uintptr_t>(vk), data); });
}

// A window manager may minimize a modal window (it gives every window its
// boxes); the windows it blocks would then take no input and show nothing to
// bring it back with, so it comes back at once.
void KeepModalRestored(QObject* receiver) {
  auto* window = qobject_cast<QWidget*>(receiver);
  // Acts only on a top-level window that is modal and minimized.
  if (!window || !window->isWindow() || window->windowModality() == Qt::NonModal || !window->isMinimized()) return;
  QPointer<QWidget> guarded(window);
  // Queued so the restore runs after the state change completes; the guard skips it if the window
  // is gone or is no longer minimized.
  QMetaObject::invokeMethod(
      window, [guarded] {
        if (guarded && guarded->isMinimized()) guarded->showNormal();
      },
      Qt::QueuedConnection);
}

class TInputFilter : public QObject {
 public:
  // Returning true keeps Qt from delivering the event.
  bool eventFilter(QObject* receiver, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return Key(receiver, static_cast<QKeyEvent*>(e));
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return Mouse(receiver, static_cast<QMouseEvent*>(e));
      case QEvent::WindowStateChange:
        KeepModalRestored(receiver);
        return false;
      default:
        // The command event type is registered at run time, so it cannot be a case label.
        if (e->type() == TCommandEvent::Type()) {
          MSG msg = Make(WM_COMMAND, static_cast<uintptr_t>(static_cast<TCommandEvent*>(e)->Id()), 0, receiver, e);
          return Offer(msg);
        }
        return false;
    }
  }

 private:
  // A key event travels from the focus widget up to its parents; the hooks
  // and the pre-translation take it once, where it starts.
  bool FirstDelivery(QObject* receiver, QEvent* e) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget) {
      // The window system's key comes to its window first: a new event,
      // even at the address of the last one (both on the same stack).
      lastEvent_ = nullptr;
      return false;
    }
    bool propagated = false;
    // The same event at an ancestor of the last receiver is that event climbing after the child
    // ignored it, so it is not offered or hooked again.
    if (e == lastEvent_ && lastReceiver_ && lastReceiver_ != receiver) propagated = widget->isAncestorOf(lastReceiver_);
    if (propagated) return false;
    lastEvent_ = e;
    lastReceiver_ = widget;
    return true;
  }

  // The time and cursor position are read when the record is made, not taken from the event.
  static MSG Make(unsigned message, uintptr_t wParam, intptr_t lParam, QObject* receiver, QEvent* e) {
    MSG msg;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetTickCount();
    msg.pt = TPoint(QCursor::pos());
    msg.receiver = receiver;
    msg.event = e;
    return msg;
  }

  static bool Offer(MSG& msg) {
    // A copy, so the filter may replace itself while it runs.
    TMessageFilter filter = Filter();
    if (!filter) return false;
    bool consumed = false;
    GuardedCall([&] { consumed = filter(msg); });
    return consumed;
  }

  bool Key(QObject* receiver, QKeyEvent* e) {
    if (!FirstDelivery(receiver, e)) return false;
    ModifiersScope scope(e->modifiers());
    bool release = e->type() == QEvent::KeyRelease;
    int vk = VirtualKeyOf(e->key());
    if (vk) {
      if (release) {
        // A release marked as auto-repeat is followed by another press, so the key stays in the
        // set.
        if (!e->isAutoRepeat()) KeysDown().erase(vk);
      } else {
        // Only a fresh press flips Insert; holding the key does not toggle it over and over.
        if (vk == VK_INSERT && !e->isAutoRepeat()) g_insertToggled = !g_insertToggled;
        KeysDown().insert(vk);
      }
    }
    intptr_t data = KeyData(*e, release);
    // Hooks run before the message filter, and they also run for keys with no virtual-key code,
    // with wParam 0.
    RunHooks(vk, data);
    bool alt = e->modifiers() & Qt::AltModifier;
    // With Alt held the system-key messages are used, as for Alt combinations on Windows.
    unsigned message = release ? (alt ? WM_SYSKEYUP : WM_KEYUP) : (alt ? WM_SYSKEYDOWN : WM_KEYDOWN);
    MSG msg = Make(message, static_cast<uintptr_t>(vk), data, receiver, e);
    return Offer(msg);
  }

  bool Mouse(QObject* receiver, QMouseEvent* e) {
    // Every move reaches the window, tracked or not; widgets see only some.
    if (!qobject_cast<QWindow*>(receiver)) return false;
    ModifiersScope scope(e->modifiers());
    unsigned message = 0;
    switch (e->type()) {
      case QEvent::MouseMove: message = WM_MOUSEMOVE; break;
      case QEvent::MouseButtonPress: message = e->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN; break;
      case QEvent::MouseButtonRelease: message = e->button() == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP; break;
      // Any other mouse event reaching this point is a double click, reported as the left button's
      // whichever button was used.
      default: message = WM_LBUTTONDBLCLK; break;
    }
    uintptr_t keys = 0;
    if (e->buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
    if (e->buttons() & Qt::RightButton) keys |= MK_RBUTTON;
    if (e->modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
    QPoint p = e->position().toPoint();
    // Client coordinates packed as two 16-bit words; a negative x such as -1 becomes 0xFFFF.
    intptr_t lParam = static_cast<intptr_t>((p.x() & 0xFFFF) | ((p.y() & 0xFFFF) << 16));
    MSG msg = Make(message, keys, lParam, receiver, e);
    // The screen position from the event replaces the cursor position that Make read.
    msg.pt = TPoint(e->globalPosition().toPoint());
    return Offer(msg);
  }

  const QEvent* lastEvent_ = nullptr;
  QPointer<QWidget> lastReceiver_;
};

}  // namespace

// Installing an empty source returns GetTickCount to the Qt clock.
std::function<uint32_t()> SetTickSource(std::function<uint32_t()> source) {
  std::function<uint32_t()> previous = std::move(TickSource());
  TickSource() = std::move(source);
  return previous;
}

std::function<std::optional<bool>(int)> SetLockKeySource(std::function<std::optional<bool>(int)> source) {
  std::function<std::optional<bool>(int)> previous = std::move(LockSource());
  LockSource() = std::move(source);
  return previous;
}

bool IsLockKeyOn(int virtualKey) {
  if (LockSource()) return LockSource()(virtualKey).value_or(false);
  // The X server is asked at most every 100 ms: idle time comes often.
  struct Cached {
    std::optional<bool> state;
    QElapsedTimer age;
  };
  // One entry per key, each with its own age, so a query for Caps Lock does not refresh Num Lock.
  static std::map<int, Cached> cache;
  Cached& entry = cache[virtualKey];
  // An unknown state from the X server is cached like a known one and reads as off.
  if (!entry.age.isValid() || entry.age.elapsed() >= 100) {
    entry.state = X11LockKeyState(virtualKey);
    entry.age.start();
  }
  return entry.state.value_or(false);
}

TMessageFilter SetMessageFilter(TMessageFilter filter) {
  // The event filter is installed even when the new message filter is empty.
  InstallInputFilter();
  TMessageFilter previous = std::move(Filter());
  Filter() = std::move(filter);
  return previous;
}

void InstallInputFilter() {
  static QPointer<TInputFilter> filter;
  // Waits for an application object, and skips the install when the filter already exists. The
  // application owns and deletes the filter; the guarded pointer then clears, so a later
  // application gets a new one.
  if (filter || !QCoreApplication::instance()) return;
  filter = new TInputFilter;
  filter->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

void ResetInputStateForTesting() {
  KeysDown().clear();
  g_insertToggled = false;
}

QEvent::Type TCommandEvent::Type() {
  // Registered once, on first use, so every TCommandEvent shares the same type.
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace arvel

uint32_t GetTickCount() {
  if (arvel::TickSource()) return arvel::TickSource()();
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  // A tick is 1/64 s: the count moves in steps of 15 or 16 ms.
  uint64_t ticks = static_cast<uint64_t>(clock.elapsed()) * 64 / 1000;
  return static_cast<uint32_t>(ticks * 1000 / 64);
}

int16_t GetKeyState(int virtualKey) {
  uint16_t state = 0;
  // The modifiers of the event being handled count as well as the live keyboard state, so a
  // handler sees the state the event was sent with.
  Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers() | arvel::g_eventModifiers;
  bool down = arvel::KeysDown().count(virtualKey) != 0;
  if (virtualKey == VK_SHIFT) down = down || (mods & Qt::ShiftModifier);
  if (virtualKey == VK_CONTROL) down = down || (mods & Qt::ControlModifier);
  if (virtualKey == VK_MENU) down = down || (mods & Qt::AltModifier);
  // The mouse buttons come from Qt alone and replace anything the key set says.
  if (virtualKey == VK_LBUTTON) down = QGuiApplication::mouseButtons() & Qt::LeftButton;
  if (virtualKey == VK_RBUTTON) down = QGuiApplication::mouseButtons() & Qt::RightButton;
  if (down) state |= 0x8000;
  // Bit 0 carries the toggle state, asked of the lock source or the X server for the three lock
  // keys.
  if (virtualKey == VK_CAPITAL || virtualKey == VK_NUMLOCK || virtualKey == VK_SCROLL) {
    if (arvel::IsLockKeyOn(virtualKey)) state |= 1;
  } else if (virtualKey == VK_INSERT) {
    // A lock source may answer for Insert; when it gives no answer, the filter's own toggle
    // stands.
    std::optional<bool> told = arvel::LockSource() ? arvel::LockSource()(virtualKey) : std::nullopt;
    if (told.value_or(arvel::g_insertToggled)) state |= 1;
  }
  return static_cast<int16_t>(state);
}

int GetSystemMetrics(int index) {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Gives 0 without a primary screen, and for any index other than the screen width and height.
  if (!screen) return 0;
  if (index == SM_CXSCREEN) return screen->geometry().width();
  if (index == SM_CYSCREEN) return screen->geometry().height();
  return 0;
}

bool GetCursorPos(TPoint& point) {
  point = TPoint(QCursor::pos());
  return true;
}

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, TModule*, uint32_t) {
  // Only keyboard hooks that have a procedure are accepted; any other request returns null.
  if (idHook != WH_KEYBOARD || !proc) return nullptr;
  arvel::InstallInputFilter();
  auto* hook = new THookRecord{proc};
  // Inserted at the front, so the newest hook runs first.
  arvel::Hooks().insert(arvel::Hooks().begin(), hook);
  return hook;
}

bool UnhookWindowsHookEx(HHOOK hook) {
  auto& hooks = arvel::Hooks();
  auto it = std::find(hooks.begin(), hooks.end(), hook);
  if (it == hooks.end()) return false;
  hooks.erase(it);
  // The record is freed, so the handle must not be used again.
  delete hook;
  return true;
}

intptr_t CallNextHookEx(HHOOK hook, int code, uintptr_t wParam, intptr_t lParam) {
  auto& hooks = arvel::Hooks();
  auto it = std::find(hooks.begin(), hooks.end(), hook);
  // Returns 0 when the hook is unknown or is the oldest one, with no hook after it.
  if (it == hooks.end() || ++it == hooks.end()) return 0;
  return (*it)->proc(code, wParam, lParam);
}

// Every caller sees the same thread id.
uint32_t GetCurrentThreadId() { return 1; }
