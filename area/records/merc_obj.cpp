/*
 * Copies a finished list line into the caller's buffer with bounds; a zero or negative length
 * writes nothing.
 */
#include "area/records/merc_obj.h"

#include "framework/core/text.h"

void TMercObj::PutLine(char* buffer, int length, std::string_view line) {
  if (length <= 0) return;
  arvel::CopyBounded(buffer, static_cast<size_t>(length), line);
}
