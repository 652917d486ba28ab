// The one-line input dialog: a caption, a prompt and an edit that starts with
// the caller's buffer and accepts bufferSize-1 characters. The buffer is
// written on OK only.
#pragma once

#include <functional>
#include <string>

#include "framework/gui/dialog.h"

class TEdit;

class TInputDialog : public TDialog {
 public:
  enum : int { ID_INPUT = 4090, ID_PROMPT = 4091 };
  // The resource number of its built-in template.
  static constexpr TResId ResourceId = 32514;

  TInputDialog(TWindow* parent, const std::string& title, const std::string& prompt, char* buffer, int bufferSize,
               TModule* module = nullptr);

  void SetupWindow() override;
  void TransferData(TTransferDirection direction) override;
  void CmOk() override;

  std::string Prompt;
  // Looks at the text on OK: false keeps the dialog open on its edit (the
  // check has told the user why).
  std::function<bool(TWindow& edit, const std::string& text)> Accepts;

 private:
  char* Buffer;
  int BufferSize;
  TEdit* Input;
};
