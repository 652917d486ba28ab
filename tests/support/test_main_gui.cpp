// Test entry for tests of the window layer: its process-wide state the same
// at the start of every test.
#include "tests/support/gui_isolation.h"
#include "tests/support/qt_test_main.h"

int main(int argc, char** argv) {
  return arvel::test::RunQtTests(argc, argv, [] { arvel::test::AddGuiIsolation(); });
}
