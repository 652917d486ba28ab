#include "dialogs/field_text.h"

#include <cstring>

#include "framework/core/text.h"

namespace arvel {

std::string FieldCut(std::string_view text, size_t size) {
  if (size == 0) return std::string();
  if (text.size() < size) return std::string(text);
  size_t keep = size - 1;
  // Half a line break would come back as a different text.
  if (keep > 0 && text[keep - 1] == '\r' && text[keep] == '\n') --keep;
  return std::string(text.substr(0, keep));
}

void ToField(char* field, size_t size, std::string_view text) {
  if (size == 0) return;
  std::string shown = FieldCut(text, size);
  std::memcpy(field, shown.data(), shown.size());
  field[shown.size()] = '\0';
}

std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

std::string FromField(const char* field, size_t size, const std::string& stored) {
  std::string text = FieldText(field, size);
  if (stored.size() >= size && text == FieldCut(stored, size)) return stored;
  return text;
}

int32_t NumberFromField(const char* field, size_t size, int32_t shown) {
  std::string full = std::to_string(shown);
  std::string text = FieldText(field, size);
  if (full.size() >= size && text == FieldCut(full, size)) return shown;
  return AtoL(text);
}

std::string SkipLeadingBlanks(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

}  // namespace arvel
