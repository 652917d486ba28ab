// Test entry: every run gets its own empty configuration folder, so no test
// reads or writes the user's settings.
#include <gtest/gtest.h>

#include "tests/support/test_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  arvel::test::ScopedConfigDir config;
  return RUN_ALL_TESTS();
}
