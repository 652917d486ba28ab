/*
 * Builds a help entry's list line as its level, ": " and its keyword, e.g. "5: SUMMARY".
 */
#include "area/records/help_data.h"

#include "framework/core/text.h"

void THelpData::GetName(char* buffer, int length) const {
  std::string line;
  arvel::AppendDecimal(line, level);
  line += ": ";
  arvel::AppendCString(line, keyword);
  PutLine(buffer, length, line);
}
