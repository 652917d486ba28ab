// The printing half of an MDI child: the pages of its view, and room to grow
// past the screen while printing.
#include <algorithm>
#include <climits>

#include "app/printing/apx_print_out.h"
#include "app/shell/tallow_app.h"
#include "app/shell/tallow_mdi_child.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/drawing/dc.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/printing/printer.h"

void tallowMDIChild::Paint(TDC& dc, bool erase, TRect& rect) {
  tallowApp* app = tallowApp::Running();
  if (!app || !app->Printing || !app->Printer || rect.IsEmpty()) return;
  TWindow* client = GetClientWindow();
  arvel::SelectPrintFont(dc, client);
  int lineHeight = arvel::PrintLineHeight(dc);
  int linesPerPage = arvel::MulDiv(rect.Height(), 1, lineHeight);
  if (linesPerPage <= 0) return;

  TPrinter::TData& data = app->Printer->GetSetup();
  data.MinPage = 1;
  data.MaxPage = arvel::PrintPageCount(client, linesPerPage);
  int fromPage = data.FromPage == -1 ? 1 : data.FromPage;
  // No page past the last one: a range reaching far beyond paints nothing more.
  int toPage = std::min(data.ToPage == -1 ? 1 : data.ToPage, data.MaxPage);

  auto* list = dynamic_cast<TListBox*>(client);
  for (int page = std::max(1, fromPage); page <= toPage; ++page) {
    if (!list) {
      if (client) client->Paint(dc, erase, rect);
      continue;
    }
    long long first = static_cast<long long>(page - 1) * linesPerPage;
    for (int line = 0; line < linesPerPage && first + line <= INT_MAX; ++line) {
      char buffer[256];
      // A line is printed up to 255 characters.
      if (list->GetString(buffer, static_cast<int>(first + line), sizeof buffer) < 0) break;
      dc.TabbedTextOut(TPoint(0, line * lineHeight), buffer, -1, 0, nullptr, 0);
    }
  }
}

void tallowMDIChild::EvGetMinMaxInfo(MINMAXINFO& info) {
  tallowApp* app = tallowApp::Running();
  if (app && app->Printing) {
    info.ptMaxSize = TPoint(32000, 32000);
    info.ptMaxTrackSize = TPoint(32000, 32000);
    return;
  }
  TMDIChild::EvGetMinMaxInfo(info);
}
