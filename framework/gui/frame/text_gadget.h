// A text gadget: a line of text in a box as wide as a number of average
// characters of the window's font (or as the window allows, when wide as
// possible). A disabled one shows its text greyed.
#pragma once

#include <string>

#include "framework/gui/frame/gadget.h"

class TTextGadget : public TGadget {
 public:
  enum TAlign { Left, Center, Right };

  TTextGadget(int id = 0, TBorderStyle borderStyle = Recessed, TAlign align = Left, unsigned numChars = 10,
              const char* text = nullptr);

  void SetText(const char* text);
  const std::string& GetText() const { return text_; }
  TSize GetDesiredSize() override;
  void Paint(TDC& dc) override;
  // Whether the text is wider than the room it has.
  bool IsTextClipped() const;

 private:
  std::string text_;
  TAlign align_;
  unsigned numChars_;
};
