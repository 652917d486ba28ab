#include "framework/gui/printing/printer_system.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <utility>

#include "framework/gui/cp1252.h"

namespace {

// A part of the profile's entry: commas would split it, so they become blanks.
std::string EntryPart(std::string part) {
  std::replace(part.begin(), part.end(), ',', ' ');
  return part;
}

TSystemPrinter Named(const QPrinterInfo& info) {
  TSystemPrinter printer;
  printer.device = arvel::FromQt(info.printerName().trimmed());
  printer.driver = arvel::FromQt(info.makeAndModel().trimmed());
  if (printer.driver.empty()) printer.driver = "CUPS";
  printer.port = arvel::FromQt(info.location().trimmed());
  if (printer.port.empty()) printer.port = printer.device;
  return printer;
}

// The printers Qt's print support finds (CUPS).
class TQtPrinterSystem : public TPrinterSystem {
 public:
  std::vector<TSystemPrinter> Printers() const override {
    std::vector<TSystemPrinter> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
      if (!info.printerName().isEmpty()) printers.push_back(Named(info));
    return printers;
  }

  std::optional<TSystemPrinter> DefaultPrinter() const override {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty()) return std::nullopt;
    return Named(info);
  }

  bool SelectDevice(QPrinter& printer, const std::string& device) const override {
    QString name = arvel::ToQt(device);
    // Qt keeps the printer it has (the default) when it does not know the name.
    if (!name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull()) {
      printer.setOutputFileName(QString());
      printer.setPrinterName(name);
      if (PrintsOn(printer, device)) return true;
    }
    arvel::PrintNowhere(printer);
    return false;
  }

  bool PrintsOn(const QPrinter& printer, const std::string& device) const override {
    QString name = arvel::ToQt(device);
    return !name.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty() &&
           printer.printerName() == name && !QPrinterInfo::printerInfo(name).isNull();
  }
};

TPrinterSystem* g_system = nullptr;

}  // namespace

std::string TSystemPrinter::Entry() const { return EntryPart(device) + "," + EntryPart(driver) + "," + EntryPart(port); }

std::optional<TSystemPrinter> TPrinterSystem::Find(const std::string& device) const {
  if (device.empty()) return std::nullopt;
  for (TSystemPrinter& printer : Printers())
    if (printer.device == device) return printer;
  return std::nullopt;
}

namespace arvel {

TPrinterSystem& SystemPrinters() {
  static TQtPrinterSystem system;
  return system;
}

TPrinterSystem& PrinterSystem() { return g_system ? *g_system : SystemPrinters(); }

TPrinterSystem* SetPrinterSystem(TPrinterSystem* system) { return std::exchange(g_system, system); }

void PrintNowhere(QPrinter& printer) {
  // An empty file name sends Qt's printer to the system's default printer,
  // so the name goes first and the file format after it.
  printer.setOutputFileName(QString());
  printer.setOutputFormat(QPrinter::PdfFormat);
}

}  // namespace arvel
