// File, Print, Print Setup and Print Preview of the MDI client: they act on
// the view in the active child.
#include <memory>

#include "app/printing/apx_print_out.h"
#include "app/printing/preview_window.h"
#include "app/printing/print_session.h"
#include "app/shell/tallow_app.h"
#include "app/shell/tallow_mdi_client.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/layout_window.h"
#include "framework/gui/printing/printer.h"

void tallowMDIClient::CmFilePrint() {
  tallowApp* app = tallowApp::Running();
  TMDIChild* child = GetActiveMDIChild();
  if (!app || !child) return;
  TPrinter& printer = TPrintSession::ThePrinter(*app);
  // Titled as the client window is (it has no title).
  APXPrintOut printout(&printer, GetWindowText().c_str(), child, true);
  TPrintSession session(*app);
  TWindow* parent = child->GetClientWindow() ? child->GetClientWindow() : child;
  printer.Print(parent, printout, true);
}

void tallowMDIClient::CmFilePrintSetup() {
  tallowApp* app = tallowApp::Running();
  if (!app) return;
  TPrintSession::ThePrinter(*app).Setup(this);
}

void tallowMDIClient::CmFilePrintPreview() {
  tallowApp* app = tallowApp::Running();
  TMDIChild* child = GetActiveMDIChild();
  if (!app || !child) return;
  TPrinter& printer = TPrintSession::ThePrinter(*app);
  TPrintSession session(*app);
  auto preview = std::make_unique<PreviewWindow>(app->GetMainWindow(), &printer, child, "Print Preview",
                                                 new TLayoutWindow(nullptr));
  preview->Create();
  // The main window takes no input until the preview ends the loop.
  app->BeginModal(preview.get());
  preview->Destroy();
}

void tallowMDIClient::CmPrintEnable(TCommandEnabler& ce) {
  tallowApp* app = tallowApp::Running();
  if (!app || !GetActiveMDIChild()) {
    ce.Enable(false);
    return;
  }
  ce.Enable(TPrintSession::ThePrinter(*app).GetSetup().Error == 0);
}
