// The printers of tests: the printers a test names, a default among them,
// and for each a device that is a PDF file in a folder of the test's, so
// that what was printed can be counted and nothing reaches a real printer.
// It installs itself for its life.
#pragma once

#include <string>
#include <vector>

#include "framework/gui/printing/printer_system.h"

class TScriptedPrinterSystem : public TPrinterSystem {
 public:
  // The pages printed on printer "X" go into `folder`/X.pdf; without a
  // folder the printers print nowhere.
  explicit TScriptedPrinterSystem(std::string folder = {});
  ~TScriptedPrinterSystem() override;
  TScriptedPrinterSystem(const TScriptedPrinterSystem&) = delete;
  TScriptedPrinterSystem& operator=(const TScriptedPrinterSystem&) = delete;

  TScriptedPrinterSystem& Add(const std::string& device, const std::string& driver, const std::string& port);
  void Remove(const std::string& device);
  // The default printer by name; an empty name: none.
  void SetDefault(const std::string& device) { default_ = device; }
  // The file the pages printed on the printer go into.
  std::string DeviceFile(const std::string& device) const;

  std::vector<TSystemPrinter> Printers() const override { return printers_; }
  std::optional<TSystemPrinter> DefaultPrinter() const override { return Find(default_); }
  bool SelectDevice(QPrinter& printer, const std::string& device) const override;
  bool PrintsOn(const QPrinter& printer, const std::string& device) const override;

 private:
  std::vector<TSystemPrinter> printers_;
  std::string default_;
  std::string folder_;
  TPrinterSystem* previous_;
};
