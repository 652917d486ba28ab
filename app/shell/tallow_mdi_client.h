// The MDI client of the main window: the white area that holds the views'
// children. It accepts files dropped from the desktop and passes them on to
// the frame (and so to the application). It carries File, Print, Print
// Setup and Print Preview of the view in the active child (print_commands.cpp).
#pragma once

#include "framework/gui/frame/mdi_client.h"

class TCommandEnabler;

class tallowMDIClient : public TMDIClient {
 public:
  explicit tallowMDIClient(TModule* module = nullptr);

  void CmFilePrint();
  void CmFilePrintSetup();
  void CmFilePrintPreview();
  // Available while a child is active and the printer has no setup error.
  void CmPrintEnable(TCommandEnabler& ce);

 protected:
  void SetupWindow() override;
};
