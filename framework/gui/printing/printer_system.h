// The system's printers as the printer layer reaches them: which printers
// there are, which one is the default, and the device a printer's pages go
// to. The program asks the system (CUPS, through Qt's print support); tests
// install TScriptedPrinterSystem (testing/scripted_printer_system.h), so that no test
// depends on the machine's printers or sends them anything.
//
// A printer's pages go to the device of the printer the user chose and
// nowhere else: a printer the system does not have prints nowhere (starting
// a document on it fails), never on the system's default printer.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QPrinter;

// A printer by the names the profile gives it.
struct TSystemPrinter {
  std::string device;  // its name
  std::string driver;  // its make and model
  std::string port;    // where it stands
  // "<device>,<driver>,<port>", as the profile's "device" entry holds it.
  std::string Entry() const;
};

class TPrinterSystem {
 public:
  virtual ~TPrinterSystem() = default;

  virtual std::vector<TSystemPrinter> Printers() const = 0;
  // None when the system has no default printer.
  virtual std::optional<TSystemPrinter> DefaultPrinter() const = 0;
  // Points `printer` at the device of the printer named `device`. False when
  // the system has no such printer: `printer` then prints nowhere.
  virtual bool SelectDevice(QPrinter& printer, const std::string& device) const = 0;
  // Whether the pages of `printer` go to the device of the printer named
  // `device`.
  virtual bool PrintsOn(const QPrinter& printer, const std::string& device) const = 0;

  // The printer of that name, or none.
  std::optional<TSystemPrinter> Find(const std::string& device) const;
};

namespace arvel {

// The installed printer system (the system's own when none is installed).
TPrinterSystem& PrinterSystem();
// Installs `system` (not owned); null restores the system's own. Returns the
// previous installation.
TPrinterSystem* SetPrinterSystem(TPrinterSystem* system);
// The system's own printers, whatever is installed.
TPrinterSystem& SystemPrinters();
// Makes `printer` print nowhere: into a PDF file without a name, on which a
// document cannot start.
void PrintNowhere(QPrinter& printer);

}  // namespace arvel
