/*
 * Counts open print sessions in the application's Printing field, holds a printer-change notice
 * back while any session is open, and makes the printer on first request.
 */
#include "app/printing/print_session.h"

#include "app/shell/tallow_app.h"
#include "framework/gui/error_report.h"
#include "framework/gui/printing/printer.h"

namespace {

// A printer change arrived while printing.
bool g_changeWaiting = false;

}  // namespace

TPrintSession::TPrintSession(tallowApp& app) : app_(app) { ++app_.Printing; }

TPrintSession::~TPrintSession() {
  // Only the last session to end replays a waiting change, clearing the flag first.
  if (--app_.Printing > 0 || !g_changeWaiting) return;
  g_changeWaiting = false;
  arvel::GuardedCall([&] { app_.EvWinIniChange("windows"); });
}

bool TPrintSession::DeferPrinterChange(tallowApp& app) {
  if (app.Printing <= 0) return false;
  g_changeWaiting = true;
  return true;
}

TPrinter& TPrintSession::ThePrinter(tallowApp& app) {
  if (!app.Printer) app.Printer = std::make_unique<TPrinter>(&app);
  return *app.Printer;
}
