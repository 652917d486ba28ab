/*
 * Thin wrappers over the transfer-text functions, plus trimming of leading blanks.
 */
#include "dialogs/field_text.h"

#include "framework/core/transfer_text.h"

namespace arvel {

std::string FieldCut(std::string_view text, size_t size) { return TransferCut(text, size); }

void ToField(char* field, size_t size, std::string_view text) { SetTransferText(field, size, text); }

std::string FieldText(const char* field, size_t size) { return GetTransferText(field, size); }

std::string SkipLeadingBlanks(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  // An empty or all-blank text gives an empty string, and "  \tabc" gives "abc".
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

}  // namespace arvel
