// Modal windows give the program back when they end: afterwards no window
// is modal, and the main window takes clicks and keys that come the way the
// window system sends them.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "framework/gui/modal_runner.h"
#include "framework/gui/printing/printer_abort_dialog.h"
#include "tests/gui/test_dialog.h"
#include "tests/gui/test_frame.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

using namespace testframe;

namespace {

// A frame run in the application's modal loop, which its close box ends.
class TModalFrame : public TFrameWindow {
 public:
  explicit TModalFrame(TWindow* parent) : TFrameWindow(parent, "Modal") {
    Attr.X = 40;
    Attr.Y = 40;
    Attr.W = 300;
    Attr.H = 200;
  }
  void EvClose() override { GetApplicationObject()->EndModal(IDCANCEL); }
};

// The close box: the window system's close request.
void CloseBox(QWidget* window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
}

class ModalWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheLog().Clear();
    app = std::make_unique<TTestApp>();
    app->InitInstance();
    Pump();
  }
  void TearDown() override {
    app.reset();
    Pump();
  }
  QMainWindow* Main() { return qobject_cast<QMainWindow*>(app->frame->GetHandle()); }
  // Runs `act` once the application's modal loop runs.
  void InLoop(std::function<void()> act) {
    QTimer::singleShot(0, [this, act] {
      if (app->InModalLoop()) act();
    });
  }
  // A click on the File menu's title opens its popup; a key reaches the
  // main loop's pre-translation. Both come through the main window's window.
  void ExpectTheMainWindowTakesInput() {
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QMainWindow* main = Main();
    QMenuBar* bar = main->menuBar();
    QPoint file = bar->mapTo(main, bar->actionGeometry(bar->actions().at(0)).center());
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, file);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_NE(popup, nullptr) << "the click did not reach the menu bar";
    if (popup) popup->close();
    TheLog().Clear();
    QTest::keyClick(main->windowHandle(), Qt::Key_F3);
    EXPECT_TRUE(TheLog().Has("message key " + std::to_string(VK_F3))) << "the key did not reach the main window";
  }

  arvel::test::ScopedConfigDir config;
  arvel::test::ScriptedServices services;
  std::unique_ptr<TTestApp> app;
};

TEST_F(ModalWindowTest, AWindowWhoseModalLoopEndedBlocksNothing) {
  TModalFrame frame(app->frame);
  frame.Create();
  bool blocked = false;
  InLoop([&] {
    blocked = QApplication::activeModalWidget() == frame.GetHandle();
    CloseBox(frame.GetHandle());
  });
  app->BeginModal(&frame);
  EXPECT_TRUE(blocked);
  EXPECT_FALSE(frame.GetHandle()->isVisible());
  ExpectTheMainWindowTakesInput();
  // Destroying it afterwards changes nothing.
  frame.Destroy();
  Pump();
  ExpectTheMainWindowTakesInput();
}

TEST_F(ModalWindowTest, ADialogOfTheQtModalLoopBlocksNothingAfterItEnds) {
  testdlg::RegisterTemplate();
  TModalRunner* previous = arvel::SetModalRunner(nullptr);
  for (const char* how : {"close box", "escape"}) {
    SCOPED_TRACE(how);
    testdlg::TTestDialog dialog(app->frame);
    std::string way = how;
    QTimer::singleShot(0, [&] {
      QWidget* w = dialog.GetDialogWidget();
      if (!w) return;
      if (way == "close box")
        CloseBox(w);
      else
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    Pump();
    ExpectTheMainWindowTakesInput();
  }
  arvel::SetModalRunner(previous);
}

// A window manager may minimize any window; a modal one comes back at once.
TEST_F(ModalWindowTest, AMinimizedModalWindowComesBack) {
  testdlg::RegisterTemplate();
  TModalRunner* previous = arvel::SetModalRunner(nullptr);
  testdlg::TTestDialog dialog(app->frame);
  bool minimized = false, restored = false;
  QTimer::singleShot(0, [&] {
    QWidget* w = dialog.GetDialogWidget();
    if (!w) return;
    w->showMinimized();
    minimized = w->isMinimized();
    QTimer::singleShot(50, [&, w] {
      restored = !w->isMinimized() && w->isVisible();
      CloseBox(w);
    });
  });
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  arvel::SetModalRunner(previous);
  EXPECT_TRUE(minimized);
  EXPECT_TRUE(restored);
  Pump();
  ExpectTheMainWindowTakesInput();
}

TEST_F(ModalWindowTest, TheAbortWindowBlocksWhileItLivesAndNothingAfter) {
  auto* abort = new TPrinterAbortDlg(app->frame, "Rooms", "Office", "office");
  abort->Create();
  EXPECT_EQ(QApplication::activeModalWidget(), abort->GetHandle());
  delete abort;
  Pump();
  ExpectTheMainWindowTakesInput();
}

}  // namespace
