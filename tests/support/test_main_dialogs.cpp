// Test entry for the record editors' tests: their resources registered, and
// the window layer's and the editors' process-wide state the same at the
// start of every test.
#include "dialogs/dialog_resources.h"
#include "dialogs/editor_app.h"
#include "tests/support/gui_isolation.h"
#include "tests/support/qt_test_main.h"

int main(int argc, char** argv) {
  return arvel::test::RunQtTests(argc, argv, [] {
    arvel::resources::RegisterDialogResources();
    arvel::test::AddGuiIsolation();
    arvel::test::AddIsolation(nullptr, [] { TEditorApp::HelpState = 0; });
  });
}
