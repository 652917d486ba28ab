// The printer: its default from the profile, printing a printout page by
// page on the printer's device or into a PDF file, never on another printer,
// the print and setup dialogs through their seam, cancelling from the abort
// window, the printer's error messages, and the system's own printers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "framework/core/profile.h"
#include "framework/gui/modal_runner.h"
#include "framework/gui/printing/print_dc.h"
#include "framework/gui/printing/print_dialog.h"
#include "framework/gui/printing/printer.h"
#include "framework/gui/printing/printer_abort_dialog.h"
#include "framework/gui/printing/printer_system.h"
#include "framework/gui/testing/scripted_print_dialogs.h"
#include "framework/gui/testing/scripted_printer_system.h"
#include "tests/gui/modal_answer.h"
#include "tests/gui/print_test_support.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

namespace arvel::test {
namespace {

// Each test sees one system printer, Office, which is both the system default and the profile's
// device entry. Print dialogs are answered from the answers that ExpectPrint and ExpectSetup
// queue.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    printers.Add("Office", "CUPS", "office").SetDefault("Office");
    WriteProfileString("windows", "device", "Office,CUPS,office");
    // Whatever the scripted dialogs report as unexpected becomes a test failure.
    print.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  }
  void TearDown() override {
    // Pending counts queued answers that no dialog took, so a dialog the code under test skipped
    // fails the test.
    if (print.Pending()) ADD_FAILURE() << print.Pending() << " print dialog(s) never opened";
  }
  // The printer's output goes into a file of the test's folder.
  std::string ToFile(TPrinter& printer, const std::string& name = "out.pdf") {
    std::string path = dir.File(name);
    // An output file name on the printer's QPrinter sends the pages into that PDF instead of the
    // device's file, where PdfPageCount can count them.
    printer.GetSetup().GetDevMode()->setOutputFileName(QString::fromStdString(path));
    return path;
  }

  ScopedConfigDir config;
  TempDir dir;
  // The system's printers: pages printed on one go into a file of the folder.
  TScriptedPrinterSystem printers{dir.path()};
  ScriptedServices services;
  TScriptedPrintDialogs print;
};

TEST_F(PrinterTest, TakesTheDefaultPrinterFromTheProfile) {
  struct Case {
    const char* entry;  // null: none
    int error;
    const char* device;
    const char* driver;
    const char* output;
  };
  // Each case pairs a device entry with the setup data TPrinter builds from it: the device before
  // the first comma and the output after the last. An entry of fewer than three parts, or none,
  // yields PDERR_NODEFAULTPRN and empty names.
  const Case cases[] = {
      {"Office,CUPS,office", 0, "Office", "CUPS", "office"},
      {"Lab,HP,v2,lpt1", 0, "Lab", "HP,v2", "lpt1"},  // the driver between the first and the last comma
      {"Lab,HP", PDERR_NODEFAULTPRN, "", "", ""},
      {"Lab", PDERR_NODEFAULTPRN, "", "", ""},
      {nullptr, PDERR_NODEFAULTPRN, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry ? c.entry : "(none)");
    WriteProfileString("windows", "device", c.entry);
    TPrinter printer;
    const TPrinter::TData& data = printer.GetSetup();
    EXPECT_EQ(data.Error, c.error);
    EXPECT_STREQ(data.GetDeviceName(), c.device);
    EXPECT_STREQ(data.GetDriverName(), c.driver);
    EXPECT_STREQ(data.GetOutputName(), c.output);
    // Whatever the entry, no page range is set before a print: all four page numbers start at -1.
    EXPECT_EQ(data.FromPage, -1);
    EXPECT_EQ(data.ToPage, -1);
    EXPECT_EQ(data.MinPage, -1);
    EXPECT_EQ(data.MaxPage, -1);
  }
}

TEST_F(PrinterTest, PagesGoToTheDeviceOfThePrinterNamed) {
  TPrinter printer;
  TLogPrintout printout(2);
  // With no dialog and no output file, the pages go to the device file of the profile's printer,
  // two pages for a two-page printout.
  EXPECT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(PdfPageCount(printers.DeviceFile("Office")), 2);
}

TEST_F(PrinterTest, APrinterTheSystemDoesNotHaveFailsAndNothingGoesToAnotherPrinter) {
  // The profile names a printer the system does not have; the system's
  // default is another one.
  printers.Add("Lab", "HP", "lpt1").SetDefault("Lab");
  // The profile still names Gone, so setup reports no error and keeps that device; only printing
  // finds it missing.
  WriteProfileString("windows", "device", "Gone,CUPS,gone");
  TPrinter printer;
  EXPECT_EQ(printer.GetSetup().Error, 0);
  EXPECT_EQ(printer.GetSetup().Device, "Gone");
  TLogPrintout printout(2);
  // Queues the OK for the error box that the failed print shows, matched by its text.
  services.AnswerBox(IDOK, "Error encountered during print");
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printer.GetError(), SP_ERROR);
  EXPECT_TRUE(printout.printed.empty());
  // The same when the print dialog keeps the printer.
  print.ExpectPrint([](TPrintDialog&) { return IDOK; });
  services.AnswerBox(IDOK, "Error encountered during print");
  // Keeping the printer in the print dialog fails the same way, with a second error box.
  EXPECT_FALSE(printer.Print(nullptr, printout, true));
  EXPECT_TRUE(printout.printed.empty());
  // None of the missing printer, the system default or the other known printer received a file.
  for (const char* device : {"Lab", "Office", "Gone"}) EXPECT_FALSE(FileExists(printers.DeviceFile(device))) << device;
  // A file chosen in the print dialog takes the pages.
  std::string path = dir.File("chosen.pdf");
  // An output file set in the dialog lets the print go ahead although the named device is missing,
  // and the system default still gets nothing.
  print.ExpectPrint([&](TPrintDialog& dialog) {
    dialog.GetData().GetDevMode()->setOutputFileName(QString::fromStdString(path));
    return IDOK;
  });
  EXPECT_TRUE(printer.Print(nullptr, printout, true));
  EXPECT_EQ(PdfPageCount(path), 2);
  EXPECT_FALSE(FileExists(printers.DeviceFile("Lab")));
}

TEST_F(PrinterTest, APrintContextOfAPrinterTheSystemDoesNotHaveStartsNoDocument) {
  // The device name is the second argument. Gone has no system printer, so StartDoc fails with
  // SP_ERROR, while Office starts a document (1) that AbortDoc then ends.
  TPrintDC gone("", "Gone", "", nullptr);
  EXPECT_EQ(gone.StartDoc("Test"), SP_ERROR);
  TPrintDC office("", "Office", "", nullptr);
  EXPECT_EQ(office.StartDoc("Test"), 1);
  EXPECT_EQ(office.AbortDoc(), 1);
}

TEST_F(PrinterTest, PrintsEveryPageThePrintoutHasWithoutAPageRange) {
  TPrinter printer;
  std::string path = ToFile(printer);
  TLogPrintout printout(3);
  int dpi = 0;
  TSize page;
  // The context and page size are read inside PrintPage, while the printout still holds the
  // printer's context.
  printout.onPage = [&](int) {
    dpi = printout.GetPrintDC()->GetDeviceCaps(LOGPIXELSX);
    page = printout.GetPageSize();
  };
  EXPECT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printer.GetError(), 0);
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2, 3}));
  // Without a dialog the range runs from 1 to 2147483647, and HasPage ends the loop after page 3.
  // BeginDocument and EndDocument wrap the pages once, inside BeginPrinting and EndPrinting, after
  // GetDialogInfo.
  EXPECT_EQ(printout.log, (std::vector<std::string>{"GetDialogInfo", "BeginPrinting", "BeginDocument 1 2147483647",
                                                    "EndDocument", "EndPrinting"}));
  EXPECT_EQ(PdfPageCount(path), 3);
  QPrinter* settings = printer.GetSetup().GetDevMode();
  // Resolution and page size come from the printer's QPrinter, and each page's rect spans the
  // whole page from the origin.
  EXPECT_EQ(dpi, settings->resolution());
  EXPECT_EQ(page, TSize(settings->width(), settings->height()));
  for (const TRect& r : printout.rects) EXPECT_EQ(r, TRect(0, 0, page.cx, page.cy));
  // The printout lets go of the printer's context afterwards.
  EXPECT_EQ(printout.GetPrintDC(), nullptr);
  // The range the printout offered (none) is in the setup data.
  EXPECT_EQ(printer.GetSetup().MinPage, 0);
  EXPECT_EQ(printer.GetSetup().MaxPage, 0);
  // dialogMin and dialogMax left at 0 mean the printout offers no range, so PD_NOPAGENUMS is set.
  EXPECT_TRUE(printer.GetSetup().Flags & PD_NOPAGENUMS);
}

TEST_F(PrinterTest, ThePrintDialogOffersNoRangeWhenThePrintoutHasNoneAndCancelPrintsNothing) {
  TPrinter printer;
  std::string path = ToFile(printer);
  TLogPrintout printout(2);
  // On Cancel the printout is asked only for its dialog info, nothing is written and no message
  // box shows.
  print.ExpectPrint([&](TPrintDialog& dialog) {
    EXPECT_FALSE(dialog.IsSetup());
    EXPECT_TRUE(dialog.GetData().Flags & PD_NOPAGENUMS);
    EXPECT_TRUE(dialog.GetData().Flags & PD_NOSELECTION);
    return IDCANCEL;
  });
  EXPECT_FALSE(printer.Print(nullptr, printout, true));
  EXPECT_TRUE(printout.printed.empty());
  EXPECT_EQ(printout.log, std::vector<std::string>{"GetDialogInfo"});
  EXPECT_EQ(PdfPageCount(path), 0);
  EXPECT_TRUE(services.Calls().empty());  // a Cancel is no error

  // The same printer and printout print both pages once the dialog returns OK.
  print.ExpectPrint([&](TPrintDialog&) { return IDOK; });
  EXPECT_TRUE(printer.Print(nullptr, printout, true));
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2}));
  EXPECT_EQ(PdfPageCount(path), 2);
}

TEST_F(PrinterTest, PrintsThePagesChosenInTheDialog) {
  TPrinter printer;
  std::string path = ToFile(printer);
  TLogPrintout printout(5);
  printout.dialogMin = 1;
  printout.dialogMax = 5;
  // The printout's range of 1 to 5 reaches the dialog. Choosing pages 2 to 3 with PD_PAGENUMS
  // limits the print to those two pages.
  print.ExpectPrint([&](TPrintDialog& dialog) {
    TPrintDialog::TData& data = dialog.GetData();
    EXPECT_FALSE(data.Flags & PD_NOPAGENUMS);
    EXPECT_EQ(data.MinPage, 1);
    EXPECT_EQ(data.MaxPage, 5);
    data.Flags |= PD_PAGENUMS;
    data.FromPage = 2;
    data.ToPage = 3;
    return IDOK;
  });
  EXPECT_TRUE(printer.Print(nullptr, printout, true));
  EXPECT_EQ(printout.printed, (std::vector<int>{2, 3}));
  EXPECT_EQ(PdfPageCount(path), 2);

  // Without a range chosen, the printout's whole range.
  print.ExpectPrint([&](TPrintDialog&) { return IDOK; });
  // Clears the earlier pages so that only this print's pages are compared.
  printout.printed.clear();
  EXPECT_TRUE(printer.Print(nullptr, printout, true));
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(PrinterTest, FailuresAreReportedAndThePrinterStaysUsable) {
  // No device to print on, then a folder that does not exist.
  printers.Remove("Office");
  // With Office removed the profile's printer has no device, so printing fails with SP_ERROR and
  // an error box.
  TPrinter printer;
  TLogPrintout printout(1);
  services.AnswerBox(IDOK, "Error encountered during print");
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printer.GetError(), SP_ERROR);
  EXPECT_TRUE(printout.printed.empty());
  // A file in a folder that does not exist also fails; both error boxes show as MB_OK |
  // MB_ICONSTOP.
  printer.GetSetup().GetDevMode()->setOutputFileName(QString::fromStdString(dir.File("missing/out.pdf")));
  services.AnswerBox(IDOK, "Error encountered during print");
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printer.GetError(), SP_ERROR);
  ASSERT_EQ(services.CallsOf(TScriptedServices::Kind::MessageBox).size(), 2u);
  EXPECT_EQ(services.Calls().back().flags, MB_OK | MB_ICONSTOP);

  // A writable file then prints, so the failures left the printer usable.
  std::string path = ToFile(printer);
  EXPECT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(PdfPageCount(path), 1);
}

TEST_F(PrinterTest, WithoutADefaultPrinterNothingPrintsAndSetupShowsNoDialog) {
  // Without a device entry there is no default printer. Print fails after its error box, and Setup
  // opens no dialog at all.
  WriteProfileString("windows", "device", nullptr);
  TPrinter printer;
  TLogPrintout printout(1);
  services.AnswerBox(IDOK, "Error encountered during print");
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_TRUE(printout.printed.empty());
  printer.Setup(nullptr);
  EXPECT_TRUE(print.Opened().empty());
}

TEST_F(PrinterTest, CancelInTheAbortWindowStopsAfterThePageInHand) {
  TPrinter printer;
  std::string path = ToFile(printer);
  TLogPrintout printout(4, "Rooms");
  bool modal = false;
  bool seen = false;
  // On page 2 this finds the visible dialog titled Printing, records whether it is application
  // modal, and clicks its Cancel button. The page in hand finishes and no later page is asked for.
  printout.onPage = [&](int page) {
    if (page != 2) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(w);
      if (!dialog || !dialog->isVisible() || dialog->windowTitle() != "Printing") continue;
      modal = dialog->isModal() || dialog->windowModality() == Qt::ApplicationModal;
      for (QWidget* child : dialog->findChildren<QWidget*>())
        if (auto* button = qobject_cast<QAbstractButton*>(child); button && button->text() == "Cancel") button->click();
      seen = true;
    }
  };
  // The cancel is reported through a Printing canceled box.
  services.AnswerBox(IDOK, "Printing canceled");
  EXPECT_FALSE(printer.Print(nullptr, printout, false));
  EXPECT_TRUE(seen);
  EXPECT_TRUE(modal);
  EXPECT_EQ(printer.GetError(), SP_APPABORT);
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2}));
  // The user-abort flag is cleared after the print, so the next Print runs every page.
  EXPECT_FALSE(TPrinter::GetUserAbort());
  // The abort window is gone.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Printing");
  // The next printing starts afresh.
  printout.onPage = nullptr;
  printout.printed.clear();
  EXPECT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(PdfPageCount(path), 4);
}

TEST_F(PrinterTest, SetupChangesThePrinterSettingsPrintingUses) {
  TPrinter printer;
  ToFile(printer);
  // Setup is its own dialog kind. The landscape orientation chosen there stays in the printer's
  // QPrinter, and the later Print finds a page wider than tall.
  print.ExpectSetup([](TPrintDialog& dialog) {
    EXPECT_TRUE(dialog.IsSetup());
    dialog.GetData().GetDevMode()->setPageOrientation(QPageLayout::Landscape);
    return IDOK;
  });
  printer.Setup(nullptr);
  // PD_PRINTSETUP is cleared again once Setup returns.
  EXPECT_FALSE(printer.GetSetup().Flags & PD_PRINTSETUP);
  TLogPrintout printout(1);
  EXPECT_TRUE(printer.Print(nullptr, printout, false));
  EXPECT_GT(printer.GetPageSize().cx, printer.GetPageSize().cy);
}

// The system's own printers, whatever they are (none, no default, a
// default): a name among them is selected, a name the system lacks prints
// nowhere. Nothing is printed.
TEST(SystemPrintersTest, TakeThePrintersTheSystemHasAndPrintNowhereForOthers) {
  // Runs on the real printer system, so each check holds for whatever printers exist. Every
  // printer has a device, driver and port, and its entry has exactly two commas.
  TPrinterSystem& system = SystemPrinters();
  std::vector<TSystemPrinter> all = system.Printers();
  for (const TSystemPrinter& p : all) {
    SCOPED_TRACE(p.device);
    EXPECT_FALSE(p.device.empty());
    EXPECT_FALSE(p.driver.empty());
    EXPECT_FALSE(p.port.empty());
    std::string entry = p.Entry();
    EXPECT_EQ(std::count(entry.begin(), entry.end(), ','), 2) << entry;
  }
  // The default, when there is one, is among the listed printers.
  if (std::optional<TSystemPrinter> def = system.DefaultPrinter()) {
    EXPECT_TRUE(system.Find(def->device)) << def->device;
  }
  if (!all.empty()) {
    QPrinter printer(QPrinter::HighResolution);
    // Selecting the last listed printer makes the QPrinter print on it.
    EXPECT_TRUE(system.SelectDevice(printer, all.back().device));
    EXPECT_TRUE(system.PrintsOn(printer, all.back().device));
  }

  std::string missing = "Arvel test printer";
  while (system.Find(missing)) missing += " 2";
  QPrinter printer(QPrinter::HighResolution);
  // Selecting a missing name fails and leaves the QPrinter on none of the system's printers and
  // with no output file.
  EXPECT_FALSE(system.SelectDevice(printer, missing));
  EXPECT_FALSE(system.PrintsOn(printer, missing));
  for (const TSystemPrinter& p : all) EXPECT_FALSE(system.PrintsOn(printer, p.device)) << p.device;
  EXPECT_TRUE(printer.outputFileName().isEmpty());

  // With the system swapped by SetPrinterSystem(nullptr), a context for the missing name still
  // fails to start a document. The dc lives in its own block so that it is destroyed before the
  // previous system is restored.
  TPrinterSystem* previous = SetPrinterSystem(nullptr);
  {
    TPrintDC dc("", missing.c_str(), "", nullptr);
    EXPECT_EQ(dc.StartDoc("Test"), SP_ERROR);
  }
  SetPrinterSystem(previous);
}

TEST(PrintDialogGuardTest, NoRealPrintDialogShowsUnderTheScriptedModalRunner) {
  // There is no TScriptedPrintDialogs here. Under TScriptedDialogs, a print or setup dialog is
  // recorded as unexpected, Print returns false and nothing is printed.
  ScopedConfigDir config;
  WriteProfileString("windows", "device", "Office,CUPS,office");
  TScriptedDialogs dialogs;
  TPrinter printer;
  TLogPrintout printout(1);
  EXPECT_FALSE(printer.Print(nullptr, printout, true));
  ASSERT_EQ(dialogs.unexpected.size(), 1u);
  EXPECT_EQ(dialogs.unexpected[0], "unexpected print dialog");
  printer.Setup(nullptr);
  ASSERT_EQ(dialogs.unexpected.size(), 2u);
  EXPECT_EQ(dialogs.unexpected[1], "unexpected print setup dialog");
  EXPECT_TRUE(printout.printed.empty());
}

TEST_F(PrinterTest, APrintContextMapsMetricUnitsByThePrinterResolution) {
  TPrinter printer;
  QPrinter* settings = printer.GetSetup().GetDevMode();
  // A context made from the settings alone reports the QPrinter's page size and resolution.
  TPrintDC dc("", "", "", settings);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), settings->width());
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), settings->height());
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), settings->resolution());
  // MM_LOENGLISH counts hundredths of an inch with y growing upward, so the logical point (100,
  // -100) lies one inch right and one inch down. At 1200 dpi it maps to (1200, 1200).
  dc.SetMapMode(MM_LOENGLISH);
  TPoint inch(100, -100);
  dc.LPtoDP(&inch);
  EXPECT_EQ(inch, TPoint(settings->resolution(), settings->resolution()));
}

// Qt's own print dialog, as the program shows it: a page range only where
// the document numbers its pages.
TEST(QtPrintDialogTest, OffersAPageRangeOnlyWhenTheDocumentNumbersItsPages) {
  ScopedConfigDir config;
  TempDir dir;
  TScriptedPrinterSystem printers{dir.path()};
  ScriptedServices services;
  // Qt's dialogs in Qt's loop, for this test only.
  struct QtLoop {
    // SetModalRunner(nullptr) leaves dialogs to Qt's own loop. The destructor puts the previous
    // runner back even when an ASSERT returns early.
    TModalRunner* previous = arvel::SetModalRunner(nullptr);
    ~QtLoop() { arvel::SetModalRunner(previous); }
  } qtLoop;
  struct Case {
    uint32_t flags;
    bool offered;
  } cases[] = {{PD_NOPAGENUMS | PD_NOSELECTION, false}, {PD_NOSELECTION, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    TPrintDialog::TData data;
    data.Flags = c.flags;
    data.MinPage = 1;
    data.MaxPage = 3;
    data.FromPage = 1;
    data.ToPage = 3;
    data.GetDevMode()->setOutputFileName(QString::fromStdString(dir.File("out.pdf")));
    bool seen = false, offered = true, allOffered = true;
    // ModalAnswer polls until a modal window shows. Anything but the print dialog is closed, while
    // the print dialog is inspected through its child widgets' names and accepted.
    ModalAnswer answer([&](QWidget* w) {
      auto* dialog = qobject_cast<QPrintDialog*>(w);
      if (!dialog) {
        w->close();
        return;
      }
      seen = true;
      auto* group = dialog->findChild<QGroupBox*>("gbPrintRange");
      // What the user can reach: shown in a shown group, and enabled.
      auto reachable = [&](const char* name) {
        auto* x = dialog->findChild<QWidget*>(name);
        return group && !group->isHidden() && x && !x->isHidden() && x->isEnabled();
      };
      // Any one reachable range control counts as offering a range.
      offered = reachable("printRange") || reachable("from") || reachable("to") || reachable("pagesRadioButton") ||
                reachable("pagesLineEdit");
      allOffered = reachable("printAll");
      if (c.offered) {
        // Pages 2 to 3 chosen in the widgets must come back as PD_PAGENUMS with FromPage 2 and
        // ToPage 3.
        dialog->findChild<QRadioButton*>("printRange")->setChecked(true);
        dialog->findChild<QSpinBox*>("from")->setValue(2);
        dialog->findChild<QSpinBox*>("to")->setValue(3);
      }
      dialog->accept();
    });
    ASSERT_EQ(TPrintDialog(nullptr, data).Execute(), IDOK);
    ASSERT_TRUE(seen);
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(allOffered, c.offered) << "all pages is the one choice left: it need not show";
    EXPECT_EQ((data.Flags & PD_PAGENUMS) != 0, c.offered);
    EXPECT_FALSE(data.Flags & PD_SELECTION);
    if (c.offered) {
      EXPECT_EQ(data.FromPage, 2);
      EXPECT_EQ(data.ToPage, 3);
    } else {
      // With no range offered, the QPrinter prints all pages.
      EXPECT_EQ(data.GetDevMode()->printRange(), QPrinter::AllPages);
    }
  }
}

}  // namespace
}  // namespace arvel::test
