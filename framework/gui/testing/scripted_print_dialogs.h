// The print dialog runner of tests. Each print or printer setup dialog that
// opens takes the next script in order; the script receives the dialog (its
// data and the printer's settings) and answers IDOK or IDCANCEL as the user
// would. A dialog that no script expects, or of the other kind than
// expected, is reported through OnUnexpected and ends with IDCANCEL.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/gui/printing/print_dialog.h"

class TScriptedPrintDialogs : public TPrintDialogRunner {
 public:
  using Script = std::function<int(TPrintDialog&)>;
  enum class Kind { Print, Setup };

  // Installs itself; the destructor restores the previous runner.
  TScriptedPrintDialogs();
  ~TScriptedPrintDialogs() override;
  TScriptedPrintDialogs(const TScriptedPrintDialogs&) = delete;
  TScriptedPrintDialogs& operator=(const TScriptedPrintDialogs&) = delete;

  TScriptedPrintDialogs& ExpectPrint(Script script);
  TScriptedPrintDialogs& ExpectSetup(Script script);

  size_t Pending() const { return scripts_.size(); }
  // The dialogs run so far, in order.
  const std::vector<Kind>& Opened() const { return opened_; }

  std::function<void(const std::string&)> OnUnexpected;
  std::vector<std::string> unexpected;

  int Run(TPrintDialog& dialog) override;

 private:
  void Unexpected(const std::string& what);

  struct Expected {
    Kind kind;
    Script script;
  };
  std::deque<Expected> scripts_;
  std::vector<Kind> opened_;
  TPrintDialogRunner* previous_;
};
