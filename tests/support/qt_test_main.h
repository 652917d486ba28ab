// The body of the main of every test program of Qt code: the offscreen
// platform, one QApplication, an empty configuration folder for the run, the
// program's resources that the test program holds, registered as the
// program registers them at start-up, and every test starting from the same
// state (test_isolation.h), also in Qt's: events a test left posted are
// delivered before it ends, and no key or mouse button held, pointer
// position, override cursor, clipboard text or application font or palette
// outlives it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFont>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "framework/core/safe_file_out.h"
#include "tests/support/test_isolation.h"
#include "tests/support/test_support.h"

namespace arvel::test {

inline void AddQtIsolation() {
  struct Saved {
    QFont font;
    QPalette palette;
    QPoint cursorPos;
  };
  auto saved = std::make_shared<Saved>();
  saved->cursorPos = QCursor::pos();
  AddIsolation(
      [saved] {
        saved->font = QApplication::font();
        saved->palette = QApplication::palette();
      },
      [saved] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Keys and buttons the test left held go up, in Qt's state and in
        // that of Qt's test events.
        Qt::MouseButtons buttons = QGuiApplication::mouseButtons() | QTestPrivate::qtestMouseButtons;
        if (QGuiApplication::keyboardModifiers() != Qt::NoModifier || buttons != Qt::NoButton) {
          QWidget idle;
          QTest::keyRelease(&idle, Qt::Key_Shift, Qt::NoModifier);
          for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (buttons & button) QTest::mouseRelease(&idle, button);
        }
        if (QCursor::pos() != saved->cursorPos) QCursor::setPos(saved->cursorPos);
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        QGuiApplication::clipboard()->clear();
        if (QApplication::font() != saved->font) QApplication::setFont(saved->font);
        if (QApplication::palette() != saved->palette) QApplication::setPalette(saved->palette);
      });
}

template <class RegisterResources>
int RunQtTests(int argc, char** argv, RegisterResources registerResources) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  TSafeFileOut::SetSyncing(false);  // tests need no durability
  ScopedConfigDir config;
  QApplication app(argc, argv);
  registerResources();
  InstallTestIsolation();
  AddQtIsolation();
  return RUN_ALL_TESTS();
}

}  // namespace arvel::test
