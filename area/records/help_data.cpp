#include "area/records/help_data.h"

#include "framework/core/text.h"

void THelpData::GetName(char* buffer, int length) const {
  PutLine(buffer, length, arvel::StrFormat("%d: %s", level, keyword.c_str()));
}
