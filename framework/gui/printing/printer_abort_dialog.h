// The window shown while a document prints: what prints on which printer,
// and Cancel, which stops the printing after the page in hand. It keeps the
// other windows of the program from the user's input meanwhile.
#pragma once

#include <string>

#include "framework/gui/dialog.h"

class TPrinterAbortDlg : public TDialog {
 public:
  static constexpr TResId ResourceId = 32516;
  enum : int { ID_TITLE = 101, ID_DEVICE = 102 };

  TPrinterAbortDlg(TWindow* parent, const std::string& title, const std::string& device, const std::string& port,
                   TModule* module = nullptr);

  bool Create() override;
  void SetupWindow() override;
  // Cancel, Esc and the close box ask the printer to stop.
  void CmCancel() override;

 private:
  std::string title_, device_, port_;
};
