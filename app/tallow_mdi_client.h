// The MDI client of the main window: the white area that holds the views'
// children. It accepts files dropped from the desktop and passes them on to
// the frame (and so to the application).
#pragma once

#include "framework/gui/mdi_client.h"

class tallowMDIClient : public TMDIClient {
 public:
  explicit tallowMDIClient(TModule* module = nullptr);

 protected:
  void SetupWindow() override;
};
