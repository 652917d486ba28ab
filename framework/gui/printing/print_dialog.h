// The print dialog and the printer setup dialog, with the setup data that
// printing and the dialogs share: the page range, the number of copies, the
// printer's names and its device settings (a QPrinter).
//
// Execute runs through the print dialog runner: in the program, Qt's print
// dialog (QPrintDialog) or, with PD_PRINTSETUP, its page setup dialog
// (QPageSetupDialog) on the printer's settings. Tests install a scripted
// runner (testing/scripted_print_dialogs.h); while a scripted modal runner is
// installed and no print dialog runner is, a print dialog never shows: it is
// reported as unexpected and ends with IDCANCEL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QPrinter;
class TWindow;

// Print dialog flags, with the Windows values.
enum : uint32_t {
  PD_ALLPAGES = 0x0000,
  PD_SELECTION = 0x0001,
  PD_PAGENUMS = 0x0002,
  PD_NOSELECTION = 0x0004,
  PD_NOPAGENUMS = 0x0008,
  PD_COLLATE = 0x0010,
  PD_PRINTTOFILE = 0x0020,
  PD_PRINTSETUP = 0x0040,
  PD_RETURNDC = 0x0100,
  PD_RETURNDEFAULT = 0x0400,
};

// Print dialog errors.
enum : int { PDERR_NODEFAULTPRN = 0x1008, PDERR_PRINTERNOTFOUND = 0x100B };

class TPrintDialog {
 public:
  struct TData {
    TData();
    ~TData();
    TData(const TData&) = delete;
    TData& operator=(const TData&) = delete;

    uint32_t Flags = PD_ALLPAGES | PD_COLLATE;
    int Error = 0;  // nonzero: no printer to print on (PDERR_...)
    int FromPage = -1, ToPage = -1, MinPage = -1, MaxPage = -1;
    int Copies = 1;
    std::string Device, Driver, Output;

    const char* GetDeviceName() const { return Device.c_str(); }
    const char* GetDriverName() const { return Driver.c_str(); }
    const char* GetOutputName() const { return Output.c_str(); }
    void SetDevNames(const std::string& driver, const std::string& device, const std::string& output);
    // The device settings: made for the device when first asked for.
    QPrinter* GetDevMode();
    void ClearDevMode();

   private:
    std::unique_ptr<QPrinter> devMode_;
  };

  TPrintDialog(TWindow* parent, TData& data, const char* title = nullptr);
  virtual ~TPrintDialog() = default;

  // IDOK or IDCANCEL. On IDOK the data holds what was chosen.
  virtual int Execute();

  TData& GetData() { return Data; }
  TWindow* GetParent() const { return Parent; }
  const std::string& GetTitle() const { return Title; }
  // The printer setup dialog rather than the print dialog.
  bool IsSetup() const { return (Data.Flags & PD_PRINTSETUP) != 0; }

 protected:
  TWindow* Parent;
  TData& Data;
  std::string Title;
};

// The seam the dialogs run through.
class TPrintDialogRunner {
 public:
  virtual ~TPrintDialogRunner() = default;
  // Runs the dialog on its data; IDOK or IDCANCEL.
  virtual int Run(TPrintDialog& dialog) = 0;
};

namespace arvel {

// The installed runner (Qt's dialogs when none is installed).
TPrintDialogRunner& PrintDialogRunner();
// Installs `runner` (not owned); null restores Qt's dialogs. Returns the
// previous installation.
TPrintDialogRunner* SetPrintDialogRunner(TPrintDialogRunner* runner);
// After a choice in a dialog: the data's names follow the printer chosen.
void TakePrinterNames(TPrintDialog::TData& data);

}  // namespace arvel
