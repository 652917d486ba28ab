/*
 * Keeps the process-wide state behind handler dispatch: the caption used for error boxes, the quit
 * handler, the nesting depth of guarded calls and the action serial. GuardedCall raises the depth
 * while a handler runs, starts a new action when entered at depth zero, and turns anything thrown
 * into a report whose Cancel answer runs RequestQuit.
 */
#include "framework/gui/error_report.h"

#include <QCoreApplication>
#include <exception>

#include "framework/core/services.h"
#include "framework/core/txowl.h"

namespace arvel {
namespace {

// A function-local static is built on first use, so the name can be set or read before any other
// global here is initialised.
std::string& AppName() {
  static std::string name = "ARVEL";
  return name;
}

std::function<void()>& QuitHandler() {
  static std::function<void()> handler;
  return handler;
}

int g_depth = 0;
uint64_t g_action = 0;

struct DepthScope {
  DepthScope() { ++g_depth; }
  ~DepthScope() { --g_depth; }
};

}  // namespace

void SetApplicationName(const std::string& name) { AppName() = name; }
const std::string& ApplicationName() { return AppName(); }

int DispatchDepth() { return g_depth; }

uint64_t ActionSerial() { return g_action; }

void ReportHandlerError(const std::string& text) {
  int answer = Services().MessageBox(text + "\n\nOK to resume?", ApplicationName(), MB_OKCANCEL | MB_ICONSTOP);
  if (answer != IDOK) RequestQuit();
}

bool GuardedCommand(const std::function<void()>& handler) {
  // A command is a new action even inside another handler; at depth zero GuardedCall bumps the
  // serial once more, so serials differ per action but need not be consecutive.
  ++g_action;
  return GuardedCall(handler);
}

bool GuardedCall(const std::function<void()>& handler) {
  if (g_depth == 0) ++g_action;
  // The depth drops only when this function returns, so the report below still counts this call as
  // running.
  DepthScope depth;
  std::string error;
  try {
    handler();
    return true;
  } catch (const xmsg& x) {
    error = x.why();
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "Unknown exception";
  }
  ReportHandlerError(error);
  return false;
}

std::function<void()> SetQuitHandler(std::function<void()> handler) {
  std::function<void()> previous = std::move(QuitHandler());
  QuitHandler() = std::move(handler);
  return previous;
}

void RequestQuit() {
  if (QuitHandler()) {
    QuitHandler()();
    return;
  }
  // Without a quit handler, every Qt event loop ends with return code 1.
  QCoreApplication::exit(1);
}

}  // namespace arvel
