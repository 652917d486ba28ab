// The program's application object running in a test: its own empty
// configuration folder, scripted boxes and dialogs, the fixed font's size in
// effect reset to the first start's, and optionally its main window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "app/shell/tallow_app.h"
#include "framework/gui/frame/frame_window.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/qt_events.h"
#include "tests/support/test_support.h"

namespace arvel::test {

class RunningApp : public ::testing::Test {
 protected:
  void SetUp() override {
    tallowApp::xFont = 0;
    tallowApp::yFont = 0;
    app = std::make_unique<tallowApp>();
  }
  void TearDown() override {
    app.reset();
    Pump();
    tallowApp::xFont = 0;
    tallowApp::yFont = 0;
  }
  // Builds and shows the main window.
  void StartMainWindow() {
    app->InitInstance();
    Pump();
  }
  static void Pump() { arvel::test::Pump(); }
  size_t Beeps() const { return services.CallsOf(TScriptedServices::Kind::Beep).size(); }

  ScopedConfigDir config;
  ScriptedServices services;
  ScriptedDialogs dialogs;
  std::unique_ptr<tallowApp> app;
};

}  // namespace arvel::test
