// Test entry for the record editors' tests: their resources registered.
#include "dialogs/dialog_resources.h"
#include "tests/support/qt_test_main.h"

int main(int argc, char** argv) {
  return arvel::test::RunQtTests(argc, argv, [] { arvel::resources::RegisterDialogResources(); });
}
