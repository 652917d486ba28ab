// The print preview: a window over the main window's client area that
// shows one or two pages of the active view as the printer would print
// them, with a tool bar to page through them, to switch between one and two
// pages, and to print. It runs in the application's modal loop, which its
// close box ends; it cannot be dragged.
#pragma once

#include <QPointer>
#include <memory>

#include "app/printing/preview_window_ids.h"
#include "framework/gui/frame/decorated_frame.h"

class APXPrintOut;
class QObject;
class TCommandEnabler;
class TControlBar;
class TLayoutWindow;
class TPreviewPage;
class TPrintDC;
class TPrinter;

class PreviewWindow : public TDecoratedFrame {
 public:
  using enum PreviewWindowIds::Id;

  PreviewWindow(TWindow* parentWindow, TPrinter* printer, TWindow* currWindow, const char* title,
                TLayoutWindow* client);
  ~PreviewWindow() override;

  void SetupWindow() override;

  void PPR_Previous();
  void PPR_PreviousEnable(TCommandEnabler& ce);
  void PPR_Next();
  void PPR_NextEnable(TCommandEnabler& ce);
  void PPR_OneUp();
  void PPR_TwoUp();
  void PPR_TwoUpEnable(TCommandEnabler& ce);
  void CmPrint();
  void CmPrintEnable(TCommandEnabler& ce);
  // A press on the caption is ignored: the preview stays in place.
  bool EvNCLButtonDown(bool onCaption);
  // The close box: the application's modal loop ends with IDCANCEL.
  void EvClose() override;

  TPreviewPage* GetPage1() const { return Page1; }
  TPreviewPage* GetPage2() const { return Page2; }
  TControlBar* GetSpeedBar() const { return PreviewSpeedBar; }
  TLayoutWindow* GetLayoutClient() const { return Client; }
  const TSize& GetPrintExtent() const { return PrintExtent; }
  APXPrintOut* GetPrintout() const { return Printout.get(); }
  // Where the preview stays: the parent's client area and a pixel around it,
  // in screen coordinates.
  TRect GetPlace() const { return place_; }

 protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  // "Page n", or "Page n - m" while two different pages show.
  void SpeedBarState();

  TWindow* CurrWindow;
  TControlBar* PreviewSpeedBar = nullptr;
  TPreviewPage* Page1 = nullptr;
  TPreviewPage* Page2 = nullptr;
  TPrinter* Printer;
  std::unique_ptr<TPrintDC> PrnDC;
  TSize PrintExtent;
  std::unique_ptr<APXPrintOut> Printout;
  TLayoutWindow* Client;

 public:
  // Puts the window back in its place (after a move that it did not make).
  void KeepPlaceNow();

 private:
  TRect place_;
  QPointer<QObject> keeper_;
  bool keeping_ = false;
};
