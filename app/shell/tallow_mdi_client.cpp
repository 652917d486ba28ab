/*
 * Sets up the main window's MDI client with a white background and binds the three print commands
 * to their handlers, all sharing one enabler. Dropped files are accepted once its window exists.
 */
#include "app/shell/tallow_mdi_client.h"

#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/drawing/color.h"

tallowMDIClient::tallowMDIClient(TModule* module) : TMDIClient(module) {
  SetBkgndColor(TColor::White);
  OnCommand(CM_FILEPRINT, &tallowMDIClient::CmFilePrint);
  OnCommandEnable(CM_FILEPRINT, &tallowMDIClient::CmPrintEnable);
  OnCommand(CM_FILEPRINTERSETUP, &tallowMDIClient::CmFilePrintSetup);
  OnCommandEnable(CM_FILEPRINTERSETUP, &tallowMDIClient::CmPrintEnable);
  OnCommand(CM_FILEPRINTPREVIEW, &tallowMDIClient::CmFilePrintPreview);
  OnCommandEnable(CM_FILEPRINTPREVIEW, &tallowMDIClient::CmPrintEnable);
}

void tallowMDIClient::SetupWindow() {
  TMDIClient::SetupWindow();
  DragAcceptFiles(true);
}
