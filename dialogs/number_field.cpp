/*
 * Checks a number typed into an editor against its field's range. LeadingNumberFits reads the
 * number with AtoLExact and hands it to NumberFits. NumberFits accepts it when the bound holds it
 * and otherwise calls RefuseNumber, which names the text and range, returns the focus and selects
 * the control's text.
 */
#include "dialogs/number_field.h"

#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/controls/combo_box.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/window.h"

namespace arvel {

void RefuseNumber(TWindow& editor, TWindow& control, const std::string& text, const TNumberBound& bound) {
  // Both ends are cast to long long to match %lld.
  editor.MessageBox(StrFormat("The value %s is invalid.\nPlease enter a number between %lld and %lld.", text.c_str(),
                              static_cast<long long>(bound.low), static_cast<long long>(bound.high)),
                    "Arvel", MB_OK | MB_ICONSTOP);
  control.SetFocus();
  // The whole text selected, so the next number typed replaces it.
  if (auto* edit = dynamic_cast<TEdit*>(&control))
    edit->SetSelection(0, -1);
  else if (auto* combo = dynamic_cast<TComboBox*>(&control))
    combo->SetEditSel(0, -1);
}

bool NumberFits(TWindow& editor, TWindow& control, const std::string& text, int64_t number,
                const TNumberBound& bound) {
  if (bound.Holds(number)) return true;
  RefuseNumber(editor, control, text, bound);
  return false;
}

bool LeadingNumberFits(TWindow& editor, TWindow& control, const std::string& text, const TNumberBound& bound) {
  return NumberFits(editor, control, text, AtoLExact(text), bound);
}

}  // namespace arvel
