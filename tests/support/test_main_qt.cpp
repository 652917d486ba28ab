// Test entry for tests of Qt code: the offscreen platform, one QApplication,
// and an empty configuration folder for the run.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/support/test_support.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  arvel::test::ScopedConfigDir config;
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
