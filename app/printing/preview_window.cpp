/*
 * Shows the print preview in a captioned popup laid over the main window's client area. A speed
 * bar of paging and one-up/two-up buttons sits above a layout client that holds one or two preview
 * pages. The pages draw through a scaled printout of the current window into a DC for the printer
 * named in the shared setup. That setup's FromPage, ToPage, MinPage and MaxPage say which pages
 * are shown, and the paging commands move them. An event filter keeps the window on its place and
 * swallows presses on its caption.
 */
#include "app/printing/preview_window.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <cstdio>

#include "app/printing/apx_print_out.h"
#include "framework/core/services.h"
#include "framework/gui/application.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/drawing/color.h"
#include "framework/gui/frame/button_gadget.h"
#include "framework/gui/frame/caption_bar.h"
#include "framework/gui/frame/control_bar.h"
#include "framework/gui/frame/separator_gadget.h"
#include "framework/gui/frame/text_gadget.h"
#include "framework/gui/layout_window.h"
#include "framework/gui/printing/preview_page.h"
#include "framework/gui/printing/print_dc.h"
#include "framework/gui/printing/printer.h"
#include "framework/gui/window_styles.h"

namespace {

// The client area of a window (a main window's: below its menu bar) on the screen.
TRect ClientAreaOnScreen(TWindow* window) {
  QWidget* widget = window ? window->GetHandle() : nullptr;
  // Without a window handle the area is 640 by 480 at the screen origin.
  if (!widget) return TRect(0, 0, 640, 480);
  // A main window's central widget leaves out its menu, tool and status bars.
  if (auto* main = qobject_cast<QMainWindow*>(widget); main && main->centralWidget()) widget = main->centralWidget();
  QPoint origin = widget->mapToGlobal(QPoint(0, 0));
  return TRect(origin.x(), origin.y(), origin.x() + widget->width(), origin.y() + widget->height());
}

}  // namespace

// Keeps the preview where it was put and takes presses on its caption.
class TPreviewKeeper : public QObject {
 public:
  explicit TPreviewKeeper(PreviewWindow* preview, QObject* parent) : QObject(parent), preview_(preview) {}
  void Unlink() { preview_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // After Unlink, and for other objects' events, the filter passes everything on.
    if (!preview_ || watched != preview_->GetHandle()) return false;
    switch (event->type()) {
      case QEvent::NonClientAreaMouseButtonPress:
        // EvNCLButtonDown returns true for this press, so the press is eaten and the caption
        // cannot start a drag.
        return preview_->EvNCLButtonDown(true);
      case QEvent::Show:
      case QEvent::Move:
        // Show and Move go through, but the window is then put back on place_.
        preview_->KeepPlaceNow();
        return false;
      default:
        return false;
    }
  }

 private:
  PreviewWindow* preview_;
};

PreviewWindow::PreviewWindow(TWindow* parentWindow, TPrinter* printer, TWindow* currWindow, const char* title,
                             TLayoutWindow* client)
    : TDecoratedFrame(parentWindow, title ? title : "", client, false),
      CurrWindow(currWindow),
      Printer(printer),
      Client(client) {
  // The printer DC is built from the shared setup's names. PrintExtent is its printable area in
  // device pixels, used for the pages' proportions and the two-up check.
  TPrinter::TData& data = Printer->GetSetup();
  PrnDC = std::make_unique<TPrintDC>(data.GetDriverName(), data.GetDeviceName(), data.GetOutputName(),
                                     data.GetDevMode());
  PrintExtent = TSize(PrnDC->GetDeviceCaps(HORZRES), PrnDC->GetDeviceCaps(VERTRES));
  Printout = std::make_unique<APXPrintOut>(Printer, "Print Preview", CurrWindow, true);

  if (Client) Client->SetBkgndColor(GetSysColor(COLOR_APPWORKSPACE));

  PreviewSpeedBar = new TControlBar(this, TGadgetWindow::Horizontal, new TGadgetWindowFont(10, false, false));
  PreviewSpeedBar->Insert(*new TButtonGadget(CM_PREVIOUS, CM_PREVIOUS, TButtonGadget::Command, true, TButtonGadget::Up, true));
  PreviewSpeedBar->Insert(*new TButtonGadget(CM_NEXT, CM_NEXT, TButtonGadget::Command, true, TButtonGadget::Up, true));
  PreviewSpeedBar->Insert(*new TSeparatorGadget(6));
  // One-up starts pressed, matching the single page that SetupWindow creates.
  PreviewSpeedBar->Insert(*new TButtonGadget(CM_ONEUP, CM_ONEUP, TButtonGadget::Exclusive, true, TButtonGadget::Down, true));
  PreviewSpeedBar->Insert(*new TButtonGadget(CM_TWOUP, CM_TWOUP, TButtonGadget::Exclusive, true, TButtonGadget::Up, true));
  PreviewSpeedBar->Insert(*new TSeparatorGadget(12));
  PreviewSpeedBar->Insert(*new TTextGadget(ID_CURRPAGE, TGadget::Recessed, TTextGadget::Left, 10, "Page 1"));
  PreviewSpeedBar->Insert(*new TSeparatorGadget(20));
  PreviewSpeedBar->Insert(*new TButtonGadget(CM_FILEPRINT, CM_FILEPRINT, TButtonGadget::Command, true, TButtonGadget::Up, true));
  Insert(*PreviewSpeedBar, TDecoratedFrame::Top);

  Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
  // Over the parent's client area, one pixel beyond it on every side.
  TRect area = ClientAreaOnScreen(parentWindow);
  // For example, a client area from (0, 60) to (800, 600) gives a place from (-1, 59) to (801,
  // 601).
  place_ = TRect(area.left - 1, area.top - 1, area.right + 1, area.bottom + 1);
  Attr.X = place_.left;
  Attr.Y = place_.top;
  Attr.W = place_.Width();
  Attr.H = place_.Height();

  OnCommand(CM_PREVIOUS, &PreviewWindow::PPR_Previous);
  OnCommandEnable(CM_PREVIOUS, &PreviewWindow::PPR_PreviousEnable);
  OnCommand(CM_NEXT, &PreviewWindow::PPR_Next);
  OnCommandEnable(CM_NEXT, &PreviewWindow::PPR_NextEnable);
  OnCommand(CM_ONEUP, &PreviewWindow::PPR_OneUp);
  OnCommand(CM_TWOUP, &PreviewWindow::PPR_TwoUp);
  OnCommandEnable(CM_TWOUP, &PreviewWindow::PPR_TwoUpEnable);
  OnCommand(CM_FILEPRINT, &PreviewWindow::CmPrint);
  OnCommandEnable(CM_FILEPRINT, &PreviewWindow::CmPrintEnable);
}

PreviewWindow::~PreviewWindow() {
  if (keeper_) {
    // The filter is unlinked before it is deleted, so no event can reach a destroyed preview.
    // keeper_ is already null if the widget deleted its child keeper.
    static_cast<TPreviewKeeper*>(keeper_.data())->Unlink();
    delete keeper_;
  }
  if (Client) {
    // The layout metrics go before the pages, so the client keeps no entry for a deleted child.
    if (Page1) Client->RemoveChildLayoutMetrics(*Page1);
    if (Page2) Client->RemoveChildLayoutMetrics(*Page2);
  }
  delete Page1;
  delete Page2;
}

QWidget* PreviewWindow::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TDecoratedFrame::CreateWidget(parentWidget);
  // A caption and a system menu: no minimize or maximize box, no sizing
  // border. Window managers draw those boxes whatever the hints say, so the
  // caption is the framework's own.
  if (auto* main = qobject_cast<QMainWindow*>(w)) arvel::UseOwnCaption(main);
  auto* keeper = new TPreviewKeeper(this, w);
  w->installEventFilter(keeper);
  keeper_ = keeper;
  return w;
}

void PreviewWindow::KeepPlaceNow() {
  QWidget* w = GetHandle();
  // keeping_ stops recursion, because setFixedSize and move raise Move events that call back here.
  if (!w || keeping_) return;
  keeping_ = true;
  // The frame the window system draws around the window lies inside the place.
  QSize frame = w->frameGeometry().size() - w->geometry().size();
  QSize inner(std::max(1, place_.Width() - frame.width()), std::max(1, place_.Height() - frame.height()));
  if (w->size() != inner) w->setFixedSize(inner);
  // This compares the outer frame's corner, so the frame, not the client, starts at place_.
  if (w->frameGeometry().topLeft() != QPoint(place_.left, place_.top)) w->move(place_.left, place_.top);
  keeping_ = false;
}

void PreviewWindow::SetupWindow() {
  TDecoratedFrame::SetupWindow();
  if (QWidget* w = GetHandle()) {
    w->setFixedSize(Attr.W, Attr.H);
    // The decorations and the client take their places now: the page's
    // layout depends on the client's size.
    if (w->layout()) w->layout()->activate();
    if (auto* main = qobject_cast<QMainWindow*>(w); main && main->centralWidget() && main->centralWidget()->layout())
      main->centralWidget()->layout()->activate();
  }

  Page1 = new TPreviewPage(Client, *Printout, *PrnDC, PrintExtent, 1);
  TPrinter::TData& data = Printer->GetSetup();
  // While MaxPage stays 1, the Previous and Next commands stay disabled, because FromPage is 1 and
  // ToPage equals MaxPage.
  data.FromPage = data.ToPage = data.MinPage = data.MaxPage = 1;
  Page2 = nullptr;

  TLayoutMetrics metrics;
  metrics.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, 15);
  metrics.Y.Set(lmTop, lmBelow, lmParent, lmTop, 15);
  // The page's longer side follows the client; the other one keeps the
  // page's proportions.
  long long cx = std::max(1, PrintExtent.cx), cy = std::max(1, PrintExtent.cy);
  TRect r = Client->GetClientRect();
  // ratio is the short side over the long side, in percent. For example, a 6600 by 4800 page gives
  // 72; an 800 by 600 client gives 576, which is not above 600, so the width runs to 15 from the
  // right and the height is 4800 * 95 / 6600 = 69 percent of it.
  long long ratio = cx > cy ? cy * 100 / cx : cx * 100 / cy;
  bool xMajor = r.Width() * ratio / 100 > r.Height();
  if (xMajor) {
    metrics.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 15);
    metrics.Width.PercentOf(Page1, static_cast<int>(cx * 95 / cy), lmHeight);
  } else {
    metrics.Height.PercentOf(Page1, static_cast<int>(cy * 95 / cx), lmWidth);
    metrics.Width.Set(lmRight, lmLeftOf, lmParent, lmRight, 15);
  }
  Page1->Create();
  Client->SetChildLayoutMetrics(*Page1, metrics);
  Client->Layout();
}

void PreviewWindow::SpeedBarState() {
  auto* text = dynamic_cast<TTextGadget*>(PreviewSpeedBar->GadgetWithId(ID_CURRPAGE));
  if (!text) return;
  const TPrinter::TData& data = Printer->GetSetup();
  char buffer[32];
  // The range appears only with a second page showing a different number; otherwise the text is
  // "Page n".
  if (Page2 && data.FromPage != data.ToPage)
    std::snprintf(buffer, sizeof buffer, "Page %d - %d", data.FromPage, data.ToPage);
  else
    std::snprintf(buffer, sizeof buffer, "Page %d", data.FromPage);
  text->SetText(buffer);
}

void PreviewWindow::PPR_Previous() {
  TPrinter::TData& data = Printer->GetSetup();
  // Both numbers move together, so two-up keeps adjacent pages. At MinPage nothing moves, but the
  // text is still refreshed.
  if (data.FromPage > data.MinPage) {
    data.FromPage--;
    data.ToPage--;
    Page1->SetPageNumber(data.FromPage);
    if (Page2) Page2->SetPageNumber(data.ToPage);
  }
  SpeedBarState();
}

void PreviewWindow::PPR_PreviousEnable(TCommandEnabler& ce) { ce.Enable(Printer->GetSetup().FromPage != 1); }

void PreviewWindow::PPR_Next() {
  TPrinter::TData& data = Printer->GetSetup();
  if (data.ToPage < data.MaxPage) {
    data.FromPage++;
    data.ToPage++;
    Page1->SetPageNumber(data.FromPage);
    if (Page2) Page2->SetPageNumber(data.ToPage);
  }
  SpeedBarState();
}

void PreviewWindow::PPR_NextEnable(TCommandEnabler& ce) {
  const TPrinter::TData& data = Printer->GetSetup();
  ce.Enable(data.ToPage != data.MaxPage);
}

void PreviewWindow::PPR_OneUp() {
  if (Page2) {
    // The second page leaves the layout before it is deleted, and the range collapses to the first
    // page.
    Client->RemoveChildLayoutMetrics(*Page2);
    delete Page2;
    Page2 = nullptr;
    Client->Layout();
    TPrinter::TData& data = Printer->GetSetup();
    data.ToPage = data.FromPage;
  }
  SpeedBarState();
}

void PreviewWindow::PPR_TwoUp() {
  if (!Page2) {
    TPrinter::TData& data = Printer->GetSetup();
    // The second page starts one number after the first and is laid out 30 to its right, at the
    // same top and width.
    Page2 = new TPreviewPage(Client, *Printout, *PrnDC, PrintExtent, data.FromPage + 1);
    Page2->Create();
    TLayoutMetrics metrics;
    metrics.X.Set(lmLeft, lmRightOf, Page1, lmRight, 30);
    metrics.Y.SameAs(Page1, lmTop);
    metrics.Width.SameAs(Page1, lmWidth);
    metrics.Height.SameAs(Page1, lmBottom);
    Client->SetChildLayoutMetrics(*Page2, metrics);
    Client->Layout();
    // The next page, or, after the last page, the two last pages; a
    // document of one page shows a white second sheet.
    if (data.MaxPage != data.FromPage) {
      data.ToPage = data.FromPage + 1;
      Page2->SetPageNumber(data.ToPage);
    } else if (data.FromPage < 2) {
      Page2->SetPageNumber(0);
    } else {
      int last = data.FromPage;
      data.FromPage--;
      data.ToPage = last;
      Page1->SetPageNumber(data.FromPage);
      Page2->SetPageNumber(data.ToPage);
    }
  }
  SpeedBarState();
}

void PreviewWindow::PPR_TwoUpEnable(TCommandEnabler& ce) { ce.Enable(PrintExtent.cx <= PrintExtent.cy); }

void PreviewWindow::CmPrint() {
  // As File, Print: the main window's MDI client prints.
  TApplication* app = GetApplicationObject();
  TFrameWindow* main = app ? app->GetMainWindow() : nullptr;
  // The command goes to the main window's client window; with no application, main window or
  // client, nothing happens.
  if (TWindow* client = main ? main->GetClientWindow() : nullptr) client->EvCommand(CM_FILEPRINT, BN_CLICKED);
}

void PreviewWindow::CmPrintEnable(TCommandEnabler& ce) { ce.Enable(true); }

bool PreviewWindow::EvNCLButtonDown(bool onCaption) { return onCaption; }

void PreviewWindow::EvClose() {
  // Closing ends the application's modal loop with IDCANCEL.
  if (TApplication* app = GetApplicationObject()) app->EndModal(IDCANCEL);
}
