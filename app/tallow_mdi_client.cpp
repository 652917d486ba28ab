/*
 * Gives the MDI client a white background and accepts dropped files after setup.
 */
#include "app/tallow_mdi_client.h"

#include "framework/gui/color.h"

tallowMDIClient::tallowMDIClient(TModule* module) : TMDIClient(module) { SetBkgndColor(TColor::White); }

void tallowMDIClient::SetupWindow() {
  TMDIClient::SetupWindow();
  DragAcceptFiles(true);
}
