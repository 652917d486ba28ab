// One print or print preview in progress: the application's Printing count
// is raised for its life. A change of the default printer noticed meanwhile
// waits (the printer in use stays) and is taken when the last one ends.
#pragma once

class tallowApp;
class TPrinter;

class TPrintSession {
 public:
  explicit TPrintSession(tallowApp& app);
  ~TPrintSession();
  TPrintSession(const TPrintSession&) = delete;
  TPrintSession& operator=(const TPrintSession&) = delete;

  // For the printer-change notice: true while printing, and the change is
  // remembered for the end.
  static bool DeferPrinterChange(tallowApp& app);
  // The application's printer, made when it does not exist yet.
  static TPrinter& ThePrinter(tallowApp& app);

 private:
  tallowApp& app_;
};
