// A message bar: one text gadget as wide as the window, showing its text or,
// while there is one, a hint (a menu item's or a tool-bar button's).
#pragma once

#include <string>

#include "framework/gui/frame/gadget_window.h"
#include "framework/gui/frame/text_gadget.h"

class TMessageBar : public TGadgetWindow {
 public:
  explicit TMessageBar(TWindow* parent = nullptr, TFont* font = nullptr, TModule* module = nullptr);

  // The text shown when there is no hint.
  virtual void SetText(const char* text);
  // Shows a hint (the part before a newline); none shows the text again.
  virtual void SetHintText(const char* text);
  // What the message area shows now.
  std::string GetMessageText() const;

 protected:
  explicit TMessageBar(TWindow* parent, TGadget::TBorderStyle messageBorder, TFont* font, TModule* module);

 private:
  void Show();

  TTextGadget* message_;
  std::string text_;
  std::string hint_;
  bool hinting_ = false;
};
