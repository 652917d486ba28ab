// A static control: a label, or a value shown read-only. Its transfer member
// is a char array of its text length (a longer text travels whole beside it,
// framework/core/transfer_text.h); statics do not transfer unless switched on
// with EnableTransfer.
#pragma once

#include <string>

#include "framework/gui/controls/control.h"

class TIcon;

class TStatic : public TControl {
 public:
  TStatic(TWindow* parent, int resourceId, unsigned textLen = 0, TModule* module = nullptr);
  TStatic(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h, unsigned textLen = 0,
          TModule* module = nullptr);

  virtual void SetText(const std::string& text);
  virtual std::string GetText() const;
  // Copies at most maxChars-1 characters and a terminating zero; returns the count copied.
  int GetText(char* buffer, int maxChars) const;
  virtual int GetTextLen() const { return static_cast<int>(GetText().size()); }
  void Clear() { SetText({}); }
  unsigned GetTextLimit() const { return TextLen; }

  // Shows an icon (a static of kind Icon, or any static).
  void SetIcon(const TIcon* icon);
  void SetIcon(TResId resId);

  void SetWindowText(const std::string& text) override { SetText(text); }
  std::string GetWindowText() const override { return GetText(); }

  size_t Transfer(void* buffer, TTransferDirection direction) override;
  size_t TransferSize() const override { return TextLen; }

 protected:
  TControlKind Kind() const override { return TControlKind::Static; }
  bool AcceptsKind(TControlKind kind) const override {
    return kind == TControlKind::Static || kind == TControlKind::Icon;
  }

  unsigned TextLen;
};
