/*
 * Reads the default printer from the installed printer system and formats it as a profile entry.
 * It compares that entry with the stored one and writes to the profile only when they differ.
 */
#include "framework/gui/printing/printer_watch.h"

#include "framework/core/profile.h"
#include "framework/gui/printing/printer_system.h"

namespace arvel {

std::string DefaultPrinterEntry() {
  std::optional<TSystemPrinter> printer = PrinterSystem().DefaultPrinter();
  return printer ? printer->Entry() : std::string();
}

bool SyncDefaultPrinterEntry() {
  std::string entry = DefaultPrinterEntry();
  std::string stored = GetProfileString("windows", "device", "");
  if (entry == stored) return false;
  WriteProfileString("windows", "device", entry.empty() ? nullptr : entry.c_str());
  return true;
}

}  // namespace arvel
