/*
 * Brings a record's texts into the form that reading an area file gives back. AsRead turns each
 * '~' into '-' and then drops the leading blanks. Each AsReadBack overload applies AsRead or
 * NoTilde field by field, and adds the first-letter case changes that reading makes.
 */
#include "area/reading/read_back.h"

#include <algorithm>

#include "area/records/extra_descr.h"
#include "area/records/help_data.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "framework/core/text.h"

namespace arvel {
namespace {

void UpperFirst(std::string& text) {
  // An empty text is left as it is.
  if (!text.empty()) text[0] = AsciiUpper(text[0]);
}

void LowerFirst(std::string& text) {
  if (!text.empty()) text[0] = AsciiLower(text[0]);
}

void ExtraDescriptions(const TSmallList<TExtraDescr*>& extras) {
  for (TExtraDescr* extra : extras) {
    AsRead(extra->keyword);
    NoTilde(extra->description);
  }
}

}  // namespace

void NoTilde(std::string& text) { std::replace(text.begin(), text.end(), '~', '-'); }

void AsRead(std::string& text) {
  NoTilde(text);
  size_t start = 0;
  while (start < text.size() && IsCBlank(static_cast<unsigned char>(text[start]))) ++start;
  // The whole leading run goes in one erase, so "  a~b" becomes "a-b": the tilde is changed first,
  // then the two blanks go.
  text.erase(0, start);
}

void AsReadBack(TMobile& mobile) {
  AsRead(mobile.player_name);
  AsRead(mobile.short_descr);
  // The long description also loses the control bytes it ends with.
  AsRead(mobile.long_descr);
  // Trailing bytes below 32, such as CR and LF, are dropped one by one, so "Guard.\r\n" becomes
  // "Guard.".
  while (!mobile.long_descr.empty() && static_cast<unsigned char>(mobile.long_descr.back()) < 32)
    mobile.long_descr.pop_back();
  UpperFirst(mobile.long_descr);
  // The look description only loses its tildes; its leading blanks stay.
  NoTilde(mobile.description);
  UpperFirst(mobile.description);
}

void AsReadBack(TObject& object) {
  AsRead(object.name);
  AsRead(object.short_descr);
  // Object short descriptions start lower-case, so "A sword" becomes "a sword".
  LowerFirst(object.short_descr);
  AsRead(object.description);
  UpperFirst(object.description);
  ExtraDescriptions(object.extra_descr);
}

void AsReadBack(TRoom& room) {
  AsRead(room.name);
  NoTilde(room.description);
  // Every slot of the exit table is treated, whether or not it leads anywhere.
  for (TExit& exit : room.exit) {
    AsRead(exit.keyword);
    NoTilde(exit.description);
  }
  ExtraDescriptions(room.extra_descr);
}

void AsReadBack(THelpData& help) {
  AsRead(help.keyword);
  // Help text loses its leading blanks as well as its tildes.
  AsRead(help.text);
}

}  // namespace arvel
