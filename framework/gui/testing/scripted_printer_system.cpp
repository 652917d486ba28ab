/*
 * Installs a fake printer list for the object's lifetime and maps each named device to a PDF file
 * in a folder, so printed pages land on disk. Add replaces any printer with the same device name.
 * The default is looked up by name among the current printers. SelectDevice points a QPrinter at
 * the device's file or, for an unknown device or no folder, prints nowhere.
 */
#include "framework/gui/testing/scripted_printer_system.h"

#include <QPrinter>
#include <algorithm>
#include <utility>

TScriptedPrinterSystem::TScriptedPrinterSystem(std::string folder)
    : folder_(std::move(folder)), previous_(arvel::SetPrinterSystem(this)) {}

TScriptedPrinterSystem::~TScriptedPrinterSystem() { arvel::SetPrinterSystem(previous_); }

TScriptedPrinterSystem& TScriptedPrinterSystem::Add(const std::string& device, const std::string& driver,
                                                    const std::string& port) {
  // Removing first keeps device names unique, so a re-added printer moves to the end of the list.
  Remove(device);
  printers_.push_back({device, driver, port});
  return *this;
}

void TScriptedPrinterSystem::Remove(const std::string& device) {
  printers_.erase(std::remove_if(printers_.begin(), printers_.end(),
                                 [&](const TSystemPrinter& p) { return p.device == device; }),
                  printers_.end());
}

std::string TScriptedPrinterSystem::DeviceFile(const std::string& device) const {
  // With folder "out" and device "P1" this gives "out/P1.pdf"; an empty folder or device yields an
  // empty name.
  return folder_.empty() || device.empty() ? std::string() : folder_ + "/" + device + ".pdf";
}

bool TScriptedPrinterSystem::SelectDevice(QPrinter& printer, const std::string& device) const {
  std::string file = DeviceFile(device);
  if (!Find(device) || file.empty()) {
    arvel::PrintNowhere(printer);
    return false;
  }
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  return true;
}

bool TScriptedPrinterSystem::PrintsOn(const QPrinter& printer, const std::string& device) const {
  std::string file = DeviceFile(device);
  // Compares the printer's output file name with the device's file, so a printer matches only once
  // it points at that exact path.
  return Find(device) && !file.empty() && printer.outputFileName() == QString::fromStdString(file);
}
