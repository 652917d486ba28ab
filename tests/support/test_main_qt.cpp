// Test entry for tests of Qt code that hold none of the program's resources.
#include "tests/support/qt_test_main.h"

int main(int argc, char** argv) {
  return arvel::test::RunQtTests(argc, argv, [] {});
}
