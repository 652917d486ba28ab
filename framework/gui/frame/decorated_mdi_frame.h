// The decorated MDI frame: the program's main window, with a menu, an MDI
// client for the views' children and decorations. Commands go to the view
// in the active child (and the focused window inside it), the child, the
// MDI client, the frame, the application and the document manager, in that
// order. The menu's Window popup (the one holding Cascade) lists the
// children as it opens, the active one checked. A key press meets the MDI
// client's keys (Ctrl+F6) before the frame's accelerators.
#pragma once

#include "framework/gui/frame/decorated_frame.h"

class TMDIClient;

class TDecoratedMDIFrame : public TDecoratedFrame {
 public:
  TDecoratedMDIFrame(const std::string& title, TResId menuResId, TMDIClient& clientWnd,
                     bool trackMenuSelection = false, TModule* module = nullptr);

  TMDIClient* GetMDIClient() const;
  bool PreProcessMsg(MSG& msg) override;
  void MenuPopupShowing(QMenu* popup) override;

 protected:
  std::vector<TWindow*> CommandTargets() override;
};
