// Test entry for the application's tests: the resources of the application
// and of the record editors registered, and the window layer's and the
// application's process-wide state the same at the start of every test: no
// help asked for, no tool tip hidden yet, the fixed font's size as at the
// first start.
#include "app/shell/app_resources.h"
#include "app/shell/tallow_app.h"
#include "app/tool_tip/tool_tip.h"
#include "dialogs/dialog_resources.h"
#include "tests/support/gui_isolation.h"
#include "tests/support/qt_test_main.h"

int main(int argc, char** argv) {
  return arvel::test::RunQtTests(argc, argv, [] {
    arvel::resources::RegisterAppResources();
    arvel::resources::RegisterDialogResources();
    arvel::test::AddGuiIsolation();
    arvel::test::AddIsolation(nullptr, [] {
      if (tallowApp::Running()) ADD_FAILURE() << "the test left its application running";
      tallowApp::HelpState = 0;
      tallowApp::xFont = 0;
      tallowApp::yFont = 0;
      TToolTip::ResetForTesting();
    });
  });
}
