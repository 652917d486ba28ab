/*
 * Builds the status bar as a message bar plus one text gadget for each requested mode indicator,
 * kept in a map by indicator. An indicator is on exactly when its gadget is enabled. IdleAction
 * refreshes four of them from the keyboard each idle pass, while EXT and REC change only through
 * SetModeIndicator.
 */
#include "framework/gui/frame/status_bar.h"

#include <string>

#include "framework/gui/accel_table.h"
#include "framework/gui/system_input.h"

namespace {

// The fixed order in which indicator gadgets are inserted, left to right, whatever bits are
// passed.
constexpr TStatusBar::TModeIndicator kIndicators[] = {TStatusBar::ExtendSelection, TStatusBar::CapsLock,
                                                      TStatusBar::NumLock,         TStatusBar::ScrollLock,
                                                      TStatusBar::Overtype,        TStatusBar::RecordingMacro};

}  // namespace

const char* TStatusBar::IndicatorText(TModeIndicator indicator) {
  switch (indicator) {
    case ExtendSelection: return "EXT";
    case CapsLock: return "CAPS";
    case NumLock: return "NUM";
    case ScrollLock: return "SCRL";
    case Overtype: return "OVR";
    case RecordingMacro: return "REC";
  }
  return "";
}

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, unsigned modeIndicators, TFont* font,
                       TModule* module)
    : TMessageBar(parent, borderStyle, font, module) {
  Margins = {2, 3, 2, 2};
  Spacing = 2;
  for (TModeIndicator indicator : kIndicators) {
    // modeIndicators is a bit mask: CapsLock|Overtype is 2|16 = 18, which adds only those two
    // gadgets.
    if (!(modeIndicators & indicator)) continue;
    const char* text = IndicatorText(indicator);
    // The gadget is as many average characters wide as its text, so 4 for CAPS and 3 for NUM.
    auto* gadget = new TTextGadget(0, borderStyle, TTextGadget::Center, static_cast<unsigned>(std::char_traits<char>::length(text)), text);
    // Starts off, so it is greyed until IdleAction or SetModeIndicator turns it on.
    gadget->SetEnabled(false);
    indicators_[indicator] = gadget;
    Insert(*gadget);
  }
  // Ins is toggled by the presses the program sees.
  if (modeIndicators & Overtype) arvel::InstallInputFilter();
}

TTextGadget* TStatusBar::GetIndicatorGadget(TModeIndicator indicator) const {
  auto it = indicators_.find(indicator);
  return it == indicators_.end() ? nullptr : it->second;
}

bool TStatusBar::GetModeIndicator(TModeIndicator indicator) const {
  TTextGadget* gadget = GetIndicatorGadget(indicator);
  return gadget && gadget->GetEnabled();
}

void TStatusBar::SetModeIndicator(TModeIndicator indicator, bool on) {
  // Does nothing for an indicator the bar was not built with.
  if (TTextGadget* gadget = GetIndicatorGadget(indicator)) gadget->SetEnabled(on);
}

bool TStatusBar::IdleAction(long idleCount) {
  // The low bit of GetKeyState is the key's toggle state, so an indicator follows whether the lock
  // is on, not whether the key is held.
  SetModeIndicator(CapsLock, (GetKeyState(VK_CAPITAL) & 1) != 0);
  SetModeIndicator(NumLock, (GetKeyState(VK_NUMLOCK) & 1) != 0);
  SetModeIndicator(ScrollLock, (GetKeyState(VK_SCROLL) & 1) != 0);
  SetModeIndicator(Overtype, (GetKeyState(VK_INSERT) & 1) != 0);
  return TMessageBar::IdleAction(idleCount);
}
