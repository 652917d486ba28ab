// Record texts and numbers in the fixed-size fields of a transfer structure.
// A field holds at most its size less one; a longer record text is kept whole
// beside it (framework/core/transfer_text.h), so the edit shows it whole and
// gives it back whole: opening a record and pressing OK, or editing part of a
// long text, never loses what the user did not delete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/text.h"

namespace arvel {

// The part of `text` a field of `size` bytes holds: at most size-1
// characters, never ending inside a CR LF line break. A text that is only
// shown (never stored back) may be shown so.
std::string FieldCut(std::string_view text, size_t size);
// Puts the text into the field; a text too long for it is kept whole.
void ToField(char* field, size_t size, std::string_view text);
template <size_t N>
void ToField(char (&field)[N], std::string_view text) {
  ToField(field, N, text);
}

// The field's text, whole when it was too long for the field.
std::string FieldText(const char* field, size_t size);
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}

// A number shown with "%d" in a field.
template <size_t N>
void NumberToField(char (&field)[N], int32_t value) {
  ToField(field, N, std::to_string(value));
}

// The text without its leading tabs and spaces.
std::string SkipLeadingBlanks(std::string_view text);

}  // namespace arvel
