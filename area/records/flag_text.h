// The text form of a flag set: the decimal values of its set bits, lowest
// first, joined by "|" ("1|4" for 5, "0" for none). The area document offers
// these as its own static members.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "area/area_app.h"

// The caller's buffer for Flags2Str: all 32 bits take 198 characters.
inline constexpr size_t kFlagTextSize = 199;

// The OR of the "|"-separated decimal numbers at the start of the text; the
// first byte that is neither a digit nor "|" ends it ("12abc" gives 12, "-1"
// gives 0). Digits wrap in 32 bits. Null gives 0.
int32_t Str2Flag(const char* text);
int32_t Str2Flag(std::string_view text);
// The flags of a flag slot's text: Str2Flag, but a negative number (as
// reading gives a value with bit 31) is the number itself.
int32_t FlagSlotValue(std::string_view text);
// Whether Str2Flag reads the text without a wrap: no group past bit 31
// (4294967295), so the text is one 32-bit value.
bool FlagTextFits(std::string_view text);

// Writes the text of `value` (bits 0 to 31) into `buffer`, which holds at
// least kFlagTextSize bytes. The mode does not change the text.
void Flags2Str(TAreaApp::currMode mode, char* buffer, int32_t value);
std::string Flags2Str(TAreaApp::currMode mode, int32_t value);
