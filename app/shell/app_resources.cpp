#include "app/shell/app_resources.h"

namespace arvel::resources {

// Each file's own registration function, defined beside its template or
// drawings.
void RegisterAboutDialogTemplate();
void RegisterAboutIcons();
void RegisterAppImages();
void RegisterFileFormatDialogTemplate();
void RegisterMainMenu();
void RegisterMapViewBitmaps();
void RegisterPandelDialogTemplate();
void RegisterPreviewBitmaps();

void RegisterAppResources() {
  RegisterMainMenu();
  RegisterAppImages();
  RegisterAboutIcons();
  RegisterAboutDialogTemplate();
  RegisterFileFormatDialogTemplate();
  RegisterPandelDialogTemplate();
  RegisterMapViewBitmaps();
  RegisterPreviewBitmaps();
}

}  // namespace arvel::resources
