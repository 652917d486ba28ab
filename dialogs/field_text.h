// Record texts and numbers in the fixed-size fields of a transfer structure.
// A text longer than its field can only be shown cut; when the field comes
// back exactly as it was shown, the whole stored text is kept, so opening a
// record and pressing OK never shortens it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace arvel {

// What a field of `size` bytes shows of `text`: at most size-1 characters,
// never ending inside a CR LF line break.
std::string FieldCut(std::string_view text, size_t size);
// Puts FieldCut(text, size) into the field, terminated.
void ToField(char* field, size_t size, std::string_view text);
template <size_t N>
void ToField(char (&field)[N], std::string_view text) {
  ToField(field, N, text);
}

// The field's text, terminated within `size` bytes.
std::string FieldText(const char* field, size_t size);
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}

// The text a field gives back for the stored text it was filled from:
// `stored` itself while the field still holds what it was shown, else the
// field's text.
std::string FromField(const char* field, size_t size, const std::string& stored);
template <size_t N>
std::string FromField(const char (&field)[N], const std::string& stored) {
  return FromField(field, N, stored);
}

// A number shown with "%d" in a field.
template <size_t N>
void NumberToField(char (&field)[N], int32_t value) {
  ToField(field, N, std::to_string(value));
}
// The leading decimal number of the field (0 without one); while the field
// still holds what it showed of a number too long for it, that number.
int32_t NumberFromField(const char* field, size_t size, int32_t shown);
template <size_t N>
int32_t NumberFromField(const char (&field)[N], int32_t shown) {
  return NumberFromField(field, N, shown);
}

// The text without its leading tabs and spaces.
std::string SkipLeadingBlanks(std::string_view text);

}  // namespace arvel
