// The system profile's default printer entry, section "windows", key
// "device", kept in step with the system's default printer (printer_system.h),
// written the Windows way: "<device>,<driver>,<port>".
#pragma once

#include <string>

namespace arvel {

// The entry of the system's default printer now; empty when there is none.
std::string DefaultPrinterEntry();
// Writes the entry into the profile (removes it when there is no printer)
// when it differs from what the profile holds; true when it changed.
bool SyncDefaultPrinterEntry();

}  // namespace arvel
