// The desktop services on Qt: message boxes with the Windows button and icon
// combinations and results, beeps, the clipboard as Windows-1252 text, the
// file choice dialogs (which make the chosen file's folder the current
// directory), help requests and the one-line input dialog.
#pragma once

#include "framework/core/services.h"

class QFileDialog;

class TQtServices : public TDesktopServices {
 public:
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  void MessageBeep(unsigned type) override;
  int InputLine(const std::string& caption, const std::string& prompt, std::string& text, size_t size) override;
  // The help file is not available here: every request fails, and the first
  // one of the run says so once.
  int WinHelp(const std::string& file, unsigned command, uint32_t data) override;
  bool SetClipboardText(const std::string& bytes) override;
  std::string GetClipboardText() override;
  std::optional<std::string> ChooseOpenFile(const TFileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const TFileChoice& choice) override;

  // The file dialog a choice shows (save: the Save As form).
  static QFileDialog* MakeFileDialog(const TFileChoice& choice, bool save);

 private:
  std::optional<std::string> ChooseFile(const TFileChoice& choice, bool save);
  bool helpNoticeShown_ = false;
};
