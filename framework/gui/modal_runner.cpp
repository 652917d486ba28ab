#include "framework/gui/modal_runner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "framework/core/services.h"
#include "framework/gui/application.h"
#include "framework/gui/dialog.h"
#include "framework/gui/frame/frame_window.h"

namespace arvel {
namespace {

class TQtModalRunner : public TModalRunner {
 public:
  int Run(TDialog& dialog) override {
    QDialog* widget = dialog.GetDialogWidget();
    if (!widget) return IDCANCEL;
    WatchModalEnds();
    widget->exec();
    // A loop left without an end (the application quits) counts as Cancel.
    return dialog.IsEnded() ? dialog.GetResult() : IDCANCEL;
  }
};

TModalRunner* g_runner = nullptr;

// A give-back is looked at again this often; the window is asked this many
// times at most before the window manager has its way.
constexpr int kCheckMs = 100;
constexpr int kTries = 5;

QWidget* OwnerOf(const QWidget* window) {
  QWidget* parent = window ? window->parentWidget() : nullptr;
  return parent ? parent->window() : nullptr;
}

QWidget* TopModal() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->isVisible() ? modal : nullptr;
}

QWidget* ShownMainWindow() {
  TApplication* app = GetApplicationObject();
  TFrameWindow* main = app ? app->GetMainWindow() : nullptr;
  QWidget* widget = main && main->IsWindow() ? main->GetHandle() : nullptr;
  return widget && widget->window()->isVisible() ? widget->window() : nullptr;
}

bool Above(QWindow* window, QWindow* under) {
  for (QWindow* w = window ? window->transientParent() : nullptr; w; w = w->transientParent())
    if (w == under) return true;
  return false;
}

// Whether the top modal window keeps input from `window`: an application
// modal one from every window but itself and those above it, a window modal
// one from the windows under it.
bool Blocked(QWindow* window) {
  QWidget* top = TopModal();
  QWindow* topWindow = top ? top->windowHandle() : nullptr;
  if (!topWindow || !window || window == topWindow) return false;
  if (top->windowModality() == Qt::WindowModal) return Above(topWindow, window);
  return !Above(window, topWindow);
}

// Popups and tips take the keys of the window they belong to.
bool TakesInput(QWindow* window) {
  if (!window || !window->isVisible()) return false;
  return window->type() == Qt::Popup || window->type() == Qt::ToolTip || !Blocked(window);
}

class TModalEndWatch : public QObject {
 public:
  TModalEndWatch() {
    giveBack_.setSingleShot(true);
    giveBack_.setInterval(0);
    QObject::connect(&giveBack_, &QTimer::timeout, this, [this] { Request(); });
    check_.setSingleShot(true);
    check_.setInterval(kCheckMs);
    QObject::connect(&check_, &QTimer::timeout, this, [this] { Check(); });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) { FocusMoved(w); });
  }

  bool eventFilter(QObject* object, QEvent* e) override {
    if (!object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    // Each modal window that comes or goes may ask kTries times again.
    if (e->type() == QEvent::Show && widget->isWindow() && widget->isModal()) tries_ = 0;
    if (e->type() == QEvent::Hide) Hidden(*widget);
    return false;
  }

  // The window that is to have the keyboard while a give-back is under way.
  QWidget* Pending() const { return giveBack_.isActive() ? Target() : Wanted(); }

  void Reset() {
    giveBack_.stop();
    Settle();
    owner_ = nullptr;
    tries_ = 0;
  }

 private:
  void Hidden(QWidget& window) {
    if (!window.isWindow() || !window.isModal() || window.isVisible()) return;
    // Only a window that had the keyboard gives it back; one that ends while
    // the keyboard is elsewhere leaves it there. The window being given the
    // keyboard, and every window that ends before the give-back runs, had it
    // too: they end together.
    QWindow* handle = window.windowHandle();
    bool hadKeyboard =
        giveBack_.isActive() || wanted_ == &window || (handle && QGuiApplication::focusWindow() == handle);
    if (!hadKeyboard) return;
    Settle();
    tries_ = 0;
    owner_ = OwnerOf(&window);
    giveBack_.start();
  }

  QWidget* Wanted() const { return wanted_ && wanted_->isVisible() ? wanted_.data() : nullptr; }

  QWidget* Target() const {
    if (QWidget* modal = TopModal()) return modal;
    for (QWidget* w = owner_; w; w = OwnerOf(w))
      if (w->isVisible()) return w;
    return ShownMainWindow();
  }

  void Request() {
    check_.stop();
    wanted_ = Target();
    if (!wanted_ || ++tries_ > kTries) {
      wanted_ = nullptr;
      return;
    }
    wanted_->activateWindow();
    check_.start();
  }

  void Settle() {
    check_.stop();
    wanted_ = nullptr;
  }

  void Check() {
    QWidget* wanted = Wanted();
    QWindow* focus = QGuiApplication::focusWindow();
    if (!wanted || focus == wanted->windowHandle() || TakesInput(focus))
      Settle();
    else
      Request();
  }

  void FocusMoved(QWindow* focus) {
    if (QApplication::activePopupWidget()) return;
    // A window that goes takes the focus with it without a word: a change to
    // no window is the keyboard leaving the program.
    if (!focus || TakesInput(focus)) {
      Settle();
      return;
    }
    // The keyboard is with a window that takes none: one under a modal
    // window, or, while the keyboard is given back, one that has gone. The
    // window that should have it asks at once, before the next keys are lost.
    if (wanted_ || Blocked(focus)) Request();
  }

  QTimer giveBack_;
  QTimer check_;
  QPointer<QWidget> owner_;
  QPointer<QWidget> wanted_;
  int tries_ = 0;
};

QPointer<TModalEndWatch>& Watch() {
  static QPointer<TModalEndWatch> watch;
  return watch;
}

}  // namespace

TModalRunner& ModalRunner() {
  static TQtModalRunner qt;
  return g_runner ? *g_runner : qt;
}

TModalRunner* SetModalRunner(TModalRunner* runner) {
  TModalRunner* previous = g_runner;
  g_runner = runner;
  return previous;
}

void ShowModal(QWidget* window) {
  if (!window) return;
  WatchModalEnds();
  if (window->isVisible()) window->hide();
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
}

void EndModalShow(QWidget* window) {
  if (!window) return;
  window->hide();
  window->setWindowModality(Qt::NonModal);
}

void WatchModalEnds() {
  if (Watch() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  auto* watch = new TModalEndWatch;
  watch->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watch);
  Watch() = watch;
}

QWidget* ModalOwner() {
  WatchModalEnds();
  if (QWidget* modal = TopModal()) return modal;
  if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
  if (QWidget* pending = Watch() ? Watch()->Pending() : nullptr) return pending;
  return ShownMainWindow();
}

void ResetModalEndsForTesting() {
  if (Watch()) Watch()->Reset();
}

}  // namespace arvel
