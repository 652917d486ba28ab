// Errors raised in a handler never cross Qt's event loop: every dispatch
// point (commands, notifications, timers, the modal runner) runs its handler
// through GuardedCall, which reports an exception as the framework always
// did: its text followed by "OK to resume?" (OK and Cancel), captioned with
// the application name. Cancel quits the application.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace arvel {

void SetApplicationName(const std::string& name);
const std::string& ApplicationName();

// Runs `handler`, reporting whatever it throws. Returns false when it threw.
bool GuardedCall(const std::function<void()>& handler);
// The report of an error that reached a dispatch point.
void ReportHandlerError(const std::string& text);

// What quitting does (the default leaves every Qt event loop); returns the
// previous handler. Tests install their own.
std::function<void()> SetQuitHandler(std::function<void()> handler);
void RequestQuit();

// How deep handlers are nested right now (0 outside any dispatch): a window
// closed from its own handler is deleted later, never under that handler.
int DispatchDepth();

// Each user action gets a number of its own: every event that starts outside
// any handler, and every command or control notification, also one that
// comes inside another handler (a button pressed in a modal dialog). What
// happens under one action can so tell its first change from the rest.
uint64_t ActionSerial();
// Runs a command's or notification's handler as GuardedCall does, as a new
// action.
bool GuardedCommand(const std::function<void()>& handler);

}  // namespace arvel
