// The tool tip: a small yellow box with a command's short name that shows
// below the pointer a moment after it comes to rest on a tool-bar button.
// The tip is a hidden pop-up window from its construction on; SetCaption
// with a text arms it (600 ms, or 150 ms when a tip was hidden within the
// same clock tick, as when the pointer passes from one button to the next),
// the timer shows it, and an empty text, any key (through the keyboard hook
// the tip installs) or a click on the tool bar hides it again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/gui/geometry.h"
#include "framework/gui/system_input.h"
#include "framework/gui/window.h"

class TFont;

namespace Tip {
// Bits that may be combined: plain rectangle, arced corners, dotted shadow.
enum Style : int { SquareBorder = 0, RoundedBorder = 1, Shadow = 2 };
}  // namespace Tip

class TToolTip : public TWindow {
 public:
  // Takes ownership of `font`. Installs the keyboard hook and creates the
  // hidden window at once.
  TToolTip(Tip::Style style, TFont* font);
  ~TToolTip() override;

  // An empty text or none hides the tip; any other text arms it.
  void SetCaption(const char* text);
  void SetCaption(const std::string& text) { SetCaption(text.c_str()); }

  static const char* GetClassName() { return "Wren:Tooltip"; }
  Tip::Style GetStyle() const { return style; }
  const TFont& GetFont() const { return *font; }
  const TSize& GetTextSize() const { return sizeText; }
  // The delay the show timer runs with; 0 while none runs.
  unsigned GetTimerDelay() const { return uiTimer ? timerDelay : 0; }

  void EvTimer(unsigned id) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  // The keyboard hook: any key hides the tip.
  static intptr_t KbdProc(int code, uintptr_t key, intptr_t data);
  // No tip hidden yet, as at start-up, for tests that run one after another
  // in one program.
  static void ResetForTesting();

 protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;

 private:
  void KillTipTimer();
  void ShowNow();
  void PositionTip();

  unsigned uiTimer = 0;
  TSize sizeText;
  Tip::Style style;
  std::unique_ptr<TFont> font;
  unsigned timerDelay = 0;
  HHOOK hook_ = nullptr;
};
