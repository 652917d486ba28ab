// An MDI child: the frame around one view's window inside the MDI client,
// with the view's name and its document's title in the caption and an icon.
// Its style takes the frame styles: without WS_MAXIMIZEBOX no maximise box,
// without WS_THICKFRAME no sizing border. Shrunk to its client, it is as
// large as the client window asks (a dialog view).
//
// The close box asks the child whether it may close (its view asks the
// document when it is the document's last view); a child that closes
// destroys its window and is deleted, with its view.
#pragma once

#include "framework/gui/frame/frame_window.h"

class QMdiSubWindow;
class TMDIClient;

class TMDIChild : public TFrameWindow {
 public:
  TMDIChild(TMDIClient& parent, const std::string& title = {}, TWindow* clientWnd = nullptr,
            bool shrinkToClient = false, TModule* module = nullptr);
  ~TMDIChild() override;

  TMDIClient* GetMDIClient() const;
  QMdiSubWindow* GetSubWindow() const;
  // The close box and Close All: CanClose, then ShutDownWindow.
  void EvClose() override;
  // Destroys the window and deletes the child and its view; under a
  // handler the deletion waits until the handler is done. When it was the
  // active child, the one active before it becomes active.
  void ShutDownWindow();
  bool IsShuttingDown() const { return shuttingDown_; }
  void ChildDestroyed(TWindow* child) override;
  // The next child cascades from the top left again, as at start-up, for
  // tests that run one after another in one program.
  static void ResetCascadeForTesting();

 protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SetupWindow() override;
  void PlaceClient() override;
  void WidgetGone() override;

 private:
  bool shuttingDown_ = false;
};
