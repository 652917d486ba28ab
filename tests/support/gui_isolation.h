// The window layer's process-wide state that every test of a program that
// links it must find as the program starts: no keys held down, the Insert
// key not toggled, the next MDI child cascading from the top left, the arrow
// cursor, no printing abort asked, no keyboard being given back after a
// modal window, the application's name, and the seams (the modal runner,
// printers, print dialogs, clock, lock keys, pre-translation, quit handler)
// as the test entry installed them. A test that leaves an application
// object alive fails.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/gui/application.h"
#include "framework/gui/cursor.h"
#include "framework/gui/error_report.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/modal_runner.h"
#include "framework/gui/printing/print_dialog.h"
#include "framework/gui/printing/printer.h"
#include "framework/gui/printing/printer_system.h"
#include "framework/gui/system_input.h"
#include "tests/support/test_isolation.h"

namespace arvel::test {

inline void AddGuiIsolation() {
  struct Saved {
    std::string name;
    TModalRunner* runner = nullptr;
    TPrinterSystem* printers = nullptr;
    TPrintDialogRunner* printDialogs = nullptr;
    std::function<uint32_t()> ticks;
    std::function<std::optional<bool>(int)> lockKeys;
    TMessageFilter filter;
    std::function<void()> quit;
  };
  auto saved = std::make_shared<Saved>();
  AddIsolation(
      [saved] {
        saved->name = ApplicationName();
        saved->runner = SetModalRunner(nullptr);
        SetModalRunner(saved->runner);
        saved->printers = SetPrinterSystem(nullptr);
        SetPrinterSystem(saved->printers);
        saved->printDialogs = SetPrintDialogRunner(nullptr);
        SetPrintDialogRunner(saved->printDialogs);
        saved->ticks = SetTickSource(nullptr);
        SetTickSource(saved->ticks);
        saved->lockKeys = SetLockKeySource(nullptr);
        SetLockKeySource(saved->lockKeys);
        saved->filter = SetMessageFilter(nullptr);
        SetMessageFilter(saved->filter);
        saved->quit = SetQuitHandler(nullptr);
        SetQuitHandler(saved->quit);
      },
      [saved] {
        if (TApplication* app = GetApplicationObject()) {
          ADD_FAILURE() << "the test left its application object (" << app->GetName() << ") alive";
        }
        ResetInputStateForTesting();
        ResetModalEndsForTesting();
        TMDIChild::ResetCascadeForTesting();
        SetCursor(nullptr);
        TPrinter::SetUserAbort(false);
        SetApplicationName(saved->name);
        SetModalRunner(saved->runner);
        SetPrinterSystem(saved->printers);
        SetPrintDialogRunner(saved->printDialogs);
        SetTickSource(saved->ticks);
        SetLockKeySource(saved->lockKeys);
        SetMessageFilter(saved->filter);
        SetQuitHandler(saved->quit);
      });
}

}  // namespace arvel::test
