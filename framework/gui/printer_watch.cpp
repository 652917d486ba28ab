/*
 * Builds the profile's default-printer entry "<device>,<driver>,<port>" and writes it to section
 * "windows", key "device", but only when it differs from what is stored. DefaultPrinterEntry asks
 * an installed source function when there is one, and otherwise asks Qt's default printer.
 * SetDefaultPrinterSource swaps that function and hands back the previous one, so a caller can
 * restore it.
 */
#include "framework/gui/printer_watch.h"

#include <QPrinterInfo>
#include <algorithm>

#include "framework/core/profile.h"
#include "framework/gui/cp1252.h"

namespace arvel {
namespace {

// A function-local static, so it exists on first use whatever the order of static initialization.
// An empty function means the system is asked.
std::function<std::string()>& Source() {
  static std::function<std::string()> source;
  return source;
}

// A part of the entry: commas would split it, so they become blanks.
std::string Part(const QString& text) {
  std::string part = FromQt(text.trimmed());
  std::replace(part.begin(), part.end(), ',', ' ');
  return part;
}

std::string SystemEntry() {
  QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull() || printer.printerName().isEmpty()) return std::string();
  std::string device = Part(printer.printerName());
  std::string driver = Part(printer.makeAndModel());
  // Every entry has three nonempty parts: a printer "Office" with no make and no location gives
  // "Office,CUPS,Office".
  if (driver.empty()) driver = "CUPS";
  std::string port = Part(printer.location());
  if (port.empty()) port = device;
  return device + "," + driver + "," + port;
}

}  // namespace

std::string DefaultPrinterEntry() { return Source() ? Source()() : SystemEntry(); }

std::function<std::string()> SetDefaultPrinterSource(std::function<std::string()> source) {
  std::function<std::string()> previous = std::move(Source());
  Source() = std::move(source);
  return previous;
}

bool SyncDefaultPrinterEntry() {
  std::string entry = DefaultPrinterEntry();
  std::string stored = GetProfileString("windows", "device", "");
  if (entry == stored) return false;
  // An empty entry passes null, which removes the key rather than storing an empty value.
  WriteProfileString("windows", "device", entry.empty() ? nullptr : entry.c_str());
  return true;
}

}  // namespace arvel
