// Helpers for tests of dialogs: scripted modal runs that fail the running
// test on a dialog no script expects, and a guard, installed for the whole
// test program by including this header, that fails (instead of hanging on)
// any modal dialog opened outside a ScriptedDialogs scope, fails a test that
// asks the application to quit (instead of leaving Qt's loops for good), and
// keeps the machine's printers out of reach.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <string>

#include "framework/gui/error_report.h"
#include "framework/gui/testing/scripted_dialogs.h"
#include "framework/gui/testing/scripted_printer_system.h"

namespace arvel::test {

class ScriptedDialogs : public TScriptedDialogs {
 public:
  ScriptedDialogs() {
    OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  }
  ~ScriptedDialogs() override {
    if (!allowPending && Pending() != 0) ADD_FAILURE() << Pending() << " scripted dialog(s) never opened";
  }
  // Don't fail on scripts left unused (a test that stops early on purpose).
  bool allowPending = false;
};

class NoUnscriptedDialogs : public ::testing::Environment {
 public:
  void SetUp() override {
    guard_ = std::make_unique<ScriptedDialogs>();
    arvel::SetQuitHandler([] { ADD_FAILURE() << "the application was asked to quit"; });
  }
  void TearDown() override {
    arvel::SetQuitHandler(nullptr);
    guard_.reset();
  }

 private:
  std::unique_ptr<ScriptedDialogs> guard_;
};

inline ::testing::Environment* const kNoUnscriptedDialogs =
    ::testing::AddGlobalTestEnvironment(new NoUnscriptedDialogs);

// No test reaches the machine's printers: the test program sees a system
// without printers unless a test installs printers of its own.
class NoSystemPrinters : public ::testing::Environment {
 public:
  void SetUp() override { printers_ = std::make_unique<TScriptedPrinterSystem>(); }
  void TearDown() override { printers_.reset(); }

 private:
  std::unique_ptr<TScriptedPrinterSystem> printers_;
};

inline ::testing::Environment* const kNoSystemPrinters = ::testing::AddGlobalTestEnvironment(new NoSystemPrinters);

// A left click at `at` in `target` (twice: a double click), through Qt's
// event path.
inline void SendClick(QWidget* target, QPoint at, bool twice = false) {
  auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  if (!twice) return;
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}

}  // namespace arvel::test
