// Helpers of the application shell's tests: a started tallowApp with its
// main window (offscreen), scripted services, an empty configuration folder
// and a working folder, and the user's keys, clicks, moves and drops as Qt
// delivers them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/tallow_app.h"
#include "app/shell/tallow_mdi_client.h"
#include "framework/gui/frame/decorated_mdi_frame.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/frame/mdi_doc_manager.h"
#include "framework/gui/menu.h"
#include "framework/gui/menu_template.h"
#include "framework/gui/testing/scripted_printer_system.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/qt_events.h"
#include "tests/support/test_support.h"

namespace arvel::test {


inline void Key(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(target, &release);
}

inline void KeyPress(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QCoreApplication::sendEvent(target, &press);
}

inline void KeyRelease(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QCoreApplication::sendEvent(target, &release);
}

inline void MouseMove(QWidget* target, QPoint p) {
  QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(target->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(target, &move);
}

inline void Click(QWidget* target, QPoint p) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(target->mapToGlobal(p)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), QPointF(target->mapToGlobal(p)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

// Drops files on a top-level window at a point of it, as the desktop does.
inline void Drop(QWidget* window, QPoint at, const std::vector<std::string>& paths) {
  QList<QUrl> urls;
  for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window->windowHandle(), &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window->windowHandle(), &drop);
  Pump();
}

// A tallowApp started as the program starts it (without the main loop), in
// an empty configuration folder, with a working folder as current folder.
class ShellTest : public ::testing::Test {
 protected:
  void Start() {
    tallowApp::LoadFontSize();
    app = std::make_unique<tallowApp>();
    app->InitInstance();
    Pump();
  }
  // Shut-down as the destructor runs it.
  void Stop() {
    app.reset();
    Pump();
  }
  void TearDown() override { Stop(); }

  TDecoratedMDIFrame& Frame() { return *static_cast<TDecoratedMDIFrame*>(app->GetMainWindow()); }
  TMDIDocManager& Manager() { return *static_cast<TMDIDocManager*>(app->GetDocManager()); }
  QAction* Item(int id) { return Frame().GetMenu().FindItem(id, MF_BYCOMMAND); }
  // Chooses a menu item as the user does: its popup opens first.
  void Choose(int id) {
    QAction* item = Item(id);
    ASSERT_NE(item, nullptr) << id;
    ChooseMenuItem(*item);
  }
  std::vector<TMDIChild*> Children() { return app->mdiClient->GetMDIChildren(); }
  std::vector<TScriptedServices::Call> HelpCalls() { return services.CallsOf(TScriptedServices::Kind::Help); }

  ScopedConfigDir config;
  TempDir dir;
  // File choices move the current folder: it comes back before the folder goes.
  ScopedCurrentDir here{dir.path()};
  // No printer unless a test names one: the profile holds only what the
  // program writes. Pages printed on a printer go into the working folder.
  TScriptedPrinterSystem printers{dir.path()};
  ScriptedServices services;
  std::unique_ptr<tallowApp> app;
};

}  // namespace arvel::test
