/*
 * Keeps the plain text and a hint and shows one of them in the single wide text gadget. Every
 * setter ends in Show, which picks the hint while one is set.
 */
#include "framework/gui/frame/message_bar.h"

TMessageBar::TMessageBar(TWindow* parent, TFont* font, TModule* module)
    : TMessageBar(parent, TGadget::None, font, module) {}

TMessageBar::TMessageBar(TWindow* parent, TGadget::TBorderStyle messageBorder, TFont* font, TModule* module)
    : TGadgetWindow(parent, Horizontal, font, module) {
  message_ = new TTextGadget(0, messageBorder, TTextGadget::Left, 10, "");
  message_->WideAsPossible = true;
  Insert(*message_);
}

void TMessageBar::SetText(const char* text) {
  text_ = text ? text : "";
  Show();
}

void TMessageBar::SetHintText(const char* text) {
  // A null hint turns hinting off, so the plain text shows again; an empty string is still a hint
  // and blanks the area.
  hinting_ = text != nullptr;
  hint_ = text ? text : "";
  // Only the first line of a hint is kept: "Open a file\nOpen" shows "Open a file".
  size_t newline = hint_.find('\n');
  if (newline != std::string::npos) hint_.resize(newline);
  Show();
}

void TMessageBar::Show() { message_->SetText(hinting_ ? hint_.c_str() : text_.c_str()); }

std::string TMessageBar::GetMessageText() const { return message_->GetText(); }
