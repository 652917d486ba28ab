// The system profile's default printer entry, section "windows", key
// "device", kept in step with the system's default printer, written the
// Windows way: "<device>,<driver>,<port>".
#pragma once

#include <functional>
#include <string>

namespace arvel {

// The entry of the system's default printer now; empty when there is none.
std::string DefaultPrinterEntry();
// Where the entry comes from (tests); an empty function restores the system's.
std::function<std::string()> SetDefaultPrinterSource(std::function<std::string()> source);
// Writes the entry into the profile (removes it when there is no printer)
// when it differs from what the profile holds; true when it changed.
bool SyncDefaultPrinterEntry();

}  // namespace arvel
