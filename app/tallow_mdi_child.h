// The frame around one view inside the MDI client; its caption, icon and
// style come from the application when the view is made. It may close when
// its view may.
#pragma once

#include "framework/gui/mdi_child.h"

class tallowMDIChild : public TMDIChild {
 public:
  tallowMDIChild(TMDIClient& parent, const std::string& title = {}, TWindow* clientWnd = nullptr,
                 bool shrinkToClient = false, TModule* module = nullptr);
  ~tallowMDIChild() override;

  bool CanClose() override;
};
