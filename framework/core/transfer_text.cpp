#include "framework/core/transfer_text.h"

#include <cstring>
#include <unordered_map>

namespace arvel {
namespace {

struct TKeptText {
  size_t size;
  std::string text;
};

// Texts too long for their members, by member. Transfer structures are
// static, so a member's address names it for the program's life.
std::unordered_map<const char*, TKeptText>& KeptTexts() {
  static std::unordered_map<const char*, TKeptText> kept;
  return kept;
}

}  // namespace

std::string TransferCut(std::string_view text, size_t size) {
  if (size == 0) return std::string();
  if (text.size() < size) return std::string(text);
  size_t keep = size - 1;
  // Half a line break would come back as a different text.
  if (keep > 0 && text[keep - 1] == '\r' && text[keep] == '\n') --keep;
  return std::string(text.substr(0, keep));
}

void SetTransferText(char* member, size_t size, std::string_view text) {
  if (!member || size == 0) return;
  std::string part = TransferCut(text, size);
  std::memcpy(member, part.data(), part.size());
  member[part.size()] = '\0';
  if (part.size() < text.size())
    KeptTexts()[member] = TKeptText{size, std::string(text)};
  else
    KeptTexts().erase(member);
}

std::string GetTransferText(const char* member, size_t size) {
  if (!member || size == 0) return std::string();
  std::string held(member, strnlen(member, size));
  auto it = KeptTexts().find(member);
  // A member written otherwise since no longer holds the kept text's start.
  if (it != KeptTexts().end() && it->second.size == size && TransferCut(it->second.text, size) == held)
    return it->second.text;
  return held;
}

}  // namespace arvel
