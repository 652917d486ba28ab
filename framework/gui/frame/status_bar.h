// A status bar: the message area for hints, and mode indicators at the right
// (EXT, CAPS, NUM, SCRL, OVR, REC). At idle time the Caps, Num and Scroll Lock
// indicators follow the keyboard, and Overtype follows Ins, which each press
// toggles; the others are set by the program. An indicator that is off shows
// its text greyed.
#pragma once

#include <map>

#include "framework/gui/frame/message_bar.h"

class TStatusBar : public TMessageBar {
 public:
  enum TModeIndicator {
    ExtendSelection = 1,
    CapsLock = 2,
    NumLock = 4,
    ScrollLock = 8,
    Overtype = 16,
    RecordingMacro = 32,
  };

  TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
             unsigned modeIndicators = 0, TFont* font = nullptr, TModule* module = nullptr);

  bool GetModeIndicator(TModeIndicator indicator) const;
  void SetModeIndicator(TModeIndicator indicator, bool on);
  // The indicator's gadget, or null when the bar has none.
  TTextGadget* GetIndicatorGadget(TModeIndicator indicator) const;
  static const char* IndicatorText(TModeIndicator indicator);

  bool IdleAction(long idleCount) override;

 private:
  std::map<TModeIndicator, TTextGadget*> indicators_;
};
