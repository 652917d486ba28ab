// A text in a char-array member of a transfer structure. The member holds at
// most size-1 bytes and its terminator; a longer text is kept whole beside the
// member, for as long as the member holds its first part. So a control shows
// and gives back a stored text whole, whatever its transfer member's width:
// an edit's limit stops typing only and never cuts what is there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace arvel {

// The first part of `text` that a member of `size` bytes holds: at most
// size-1 bytes, never ending inside a CR LF line break.
std::string TransferCut(std::string_view text, size_t size);

// Puts the text into the member (its first part, terminated), keeping the
// whole text beside it when it does not fit.
void SetTransferText(char* member, size_t size, std::string_view text);

// The member's text: the whole text kept beside it while the member still
// holds its first part, else what the member holds (up to its terminator).
std::string GetTransferText(const char* member, size_t size);

}  // namespace arvel
