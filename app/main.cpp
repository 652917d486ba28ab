// Arvel's program entry: the Qt application and desktop services, the
// program's resources, the fixed font's size from the profile, then the
// application object's run.
#include <QApplication>

#include "app/shell/app_resources.h"
#include "app/shell/tallow_app.h"
#include "dialogs/dialog_resources.h"
#include "framework/core/services.h"
#include "framework/gui/qt_services.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  TQtServices services;
  SetServices(&services);
  arvel::resources::RegisterAppResources();
  arvel::resources::RegisterDialogResources();
  tallowApp::LoadFontSize();
  int result = OwlMain(argc, argv);
  SetServices(nullptr);
  return result;
}
