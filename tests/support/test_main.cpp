// Test entry: every run gets its own empty configuration folder, so no test
// reads or writes the user's settings, and every test starts from the same
// state (test_isolation.h).
#include <gtest/gtest.h>

#include "framework/core/safe_file_out.h"
#include "tests/support/test_isolation.h"
#include "tests/support/test_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TSafeFileOut::SetSyncing(false);  // tests need no durability
  arvel::test::ScopedConfigDir config;
  arvel::test::InstallTestIsolation();
  return RUN_ALL_TESTS();
}
