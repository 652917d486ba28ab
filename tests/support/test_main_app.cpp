// Test entry for the application's tests: the resources of the application
// and of the record editors registered.
#include "app/shell/app_resources.h"
#include "dialogs/dialog_resources.h"
#include "tests/support/qt_test_main.h"

int main(int argc, char** argv) {
  return arvel::test::RunQtTests(argc, argv, [] {
    arvel::resources::RegisterAppResources();
    arvel::resources::RegisterDialogResources();
  });
}
