// Test entry for the application's tests: the resources of the application
// and of the record editors registered.
#include "resources/app/app_resources.h"
#include "resources/dialogs/dialog_resources.h"
#include "tests/support/qt_test_main.h"

int main(int argc, char** argv) {
  return arvel::test::RunQtTests(argc, argv, [] {
    arvel::resources::RegisterAppResources();
    arvel::resources::RegisterDialogResources();
  });
}
