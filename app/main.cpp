// Arvel's program entry: the Qt application and desktop services, the
// program's resources, the fixed font's size from the profile, then the
// application object's run.
#include <QApplication>

#include "app/tallow_app.h"
#include "framework/core/services.h"
#include "framework/gui/qt_services.h"
#include "resources/app/app_resources.h"
#include "resources/dialogs/dialog_resources.h"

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
