#include "app/printer.h"

#include "framework/core/profile.h"

namespace {
// The print dialog's "no default printer" error.
constexpr int kNoDefaultPrinter = 0x1008;
}  // namespace

TPrinter::TPrinter() {
  std::string entry = arvel::GetProfileString("windows", "device", "", 256);
  // "<device>,<driver>,<port>": the driver is what lies between the first
  // and the last comma, as the printer-change notice reads it.
  size_t first = entry.find(',');
  size_t last = entry.rfind(',');
  if (first == std::string::npos || last == first) {
    Data.Error = kNoDefaultPrinter;
    return;
  }
  Data.Device = entry.substr(0, first);
  Data.Driver = entry.substr(first + 1, last - first - 1);
  Data.Output = entry.substr(last + 1);
}
