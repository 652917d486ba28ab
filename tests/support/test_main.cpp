// Test entry: every run gets its own empty configuration folder, so no test
// reads or writes the user's settings.
#include <gtest/gtest.h>

#include "framework/core/safe_file_out.h"
#include "tests/support/test_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TSafeFileOut::SetSyncing(false);  // tests need no durability
  arvel::test::ScopedConfigDir config;
  return RUN_ALL_TESTS();
}
