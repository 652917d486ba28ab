#include "app/printer.h"

#include "framework/core/profile.h"

namespace {
// The print dialog's "no default printer" error.
constexpr int kNoDefaultPrinter = 0x1008;
}  // namespace

TPrinter::TPrinter() {
  std::string entry = arvel::GetProfileString("windows", "device", "", 256);
  size_t first = entry.find(',');
  size_t second = first == std::string::npos ? std::string::npos : entry.find(',', first + 1);
  if (second == std::string::npos) {
    Data.Error = kNoDefaultPrinter;
    return;
  }
  Data.Device = entry.substr(0, first);
  Data.Driver = entry.substr(first + 1, second - first - 1);
  Data.Output = entry.substr(second + 1);
}
