/*
 * Converts flag sets between 32-bit values and their "|"-joined decimal text. It also checks
 * whether a text fits in 32 bits, and reads a flag slot that may hold a negative number.
 */
#include "area/records/flag_text.h"

#include "area/records/number_bound.h"
#include "framework/core/text.h"

int32_t Str2Flag(const char* text) { return text ? Str2Flag(std::string_view(text)) : 0; }

int32_t Str2Flag(std::string_view text) {
  uint32_t result = 0;
  size_t at = 0;
  while (at < text.size()) {
    uint32_t number = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
      number = number * 10u + static_cast<uint32_t>(text[at++] - '0');
    // An empty group, as in "1||4" or a leading "|", adds 0.
    result |= number;
    if (at < text.size() && text[at] == '|')
      ++at;
    else
      break;
  }
  // The bits are taken as signed, so "2147483648" gives INT32_MIN.
  return static_cast<int32_t>(result);
}

int32_t FlagSlotValue(std::string_view text) {
  return !text.empty() && text[0] == '-' ? arvel::AtoL(text) : Str2Flag(text);
}

bool FlagTextFits(std::string_view text) {
  size_t at = 0;
  while (at < text.size()) {
    int64_t group = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      group = group * 10 + (text[at] - '0');
      // The check runs after each digit, so a long digit run fails before the int64 group can
      // overflow.
      if (!kFlagGroupBound.Holds(group)) return false;
    }
    if (at < text.size() && text[at] == '|')
      ++at;
    else
      break;
  }
  return true;
}

std::string Flags2Str(TAreaApp::currMode, int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  // Zero gives "0" rather than an empty text.
  if (bits == 0) return "0";
  std::string text;
  for (int bit = 0; bit < 32; ++bit) {
    uint32_t flag = 1u << bit;
    if (!(bits & flag)) continue;
    if (!text.empty()) text += '|';
    // For 5, bits 0 and 2 are set, giving "1|4".
    text += std::to_string(flag);
  }
  return text;
}

void Flags2Str(TAreaApp::currMode mode, char* buffer, int32_t value) {
  // A null buffer gets nothing written.
  if (buffer) arvel::CopyBounded(buffer, kFlagTextSize, Flags2Str(mode, value));
}
