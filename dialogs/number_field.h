// Numbers typed into an editor. A number is read as the file's reader
// reads it (the leading decimal number) but without a wrap, and one that its
// field cannot hold is refused: the box names the text and the field's
// range, and the focus goes back to the control with its text selected. So
// an editor stores a number only as it was typed, and only one the file can
// hold.
#pragma once

#include <cstdint>
#include <string>

#include "area/records/number_bound.h"

class TWindow;

namespace arvel {

// The refusal: the box, then the focus on `control` with its text selected.
void RefuseNumber(TWindow& editor, TWindow& control, const std::string& text, const TNumberBound& bound);
// True when `number`, read from `text`, fits `bound`; otherwise refuses it.
bool NumberFits(TWindow& editor, TWindow& control, const std::string& text, int64_t number,
                const TNumberBound& bound);
// NumberFits for the leading number of `text`.
bool LeadingNumberFits(TWindow& editor, TWindow& control, const std::string& text, const TNumberBound& bound);

}  // namespace arvel
