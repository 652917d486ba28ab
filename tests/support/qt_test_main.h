// The body of the main of every test program of Qt code: the offscreen
// platform, one QApplication, an empty configuration folder for the run, and
// the program's resources that the test program holds, registered as the
// program registers them at start-up.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "framework/core/safe_file_out.h"
#include "tests/support/test_support.h"

namespace arvel::test {

template <class RegisterResources>
int RunQtTests(int argc, char** argv, RegisterResources registerResources) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  TSafeFileOut::SetSyncing(false);  // tests need no durability
  ScopedConfigDir config;
  QApplication app(argc, argv);
  registerResources();
  return RUN_ALL_TESTS();
}

}  // namespace arvel::test
