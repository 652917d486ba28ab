// The area-file writer: one operation per section and per record, the flag
// and lock encoders, and the trimming and re-wrapping of long descriptions.
// Every line ends with CR LF; bytes are written as they stand.
#include <string>
#include <string_view>

#include "area/area_document.h"
#include "area/library/library.h"
#include "area/library/object_values.h"
#include "area/library/type_data.h"
#include "area/reading/read_back.h"
#include "area/records/flag_text.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "framework/core/services.h"
#include "framework/core/text.h"

namespace {

constexpr std::string_view kEol = "\r\n";

// A byte that ends a word: controls and the space. Bytes 0x80 to 0xFF are
// letters (accented Latin-1 text must survive trimming and wrapping).
bool IsWrapBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The comment at the end of a reset, shop or special line. A comment that
// starts with a printable byte gets three tabs in front; one that starts with
// a blank follows the last number directly. Reading a number eats the one
// space after it, so for reset and shop lines (`numberAteSpace`) a comment
// that starts with a space gets that space back: its blanks survive any
// number of saves.
// The comment is written on one line.
void WriteComment(TByteOutStream& os, const std::string& text, bool numberAteSpace) {
  if (text.empty()) return;
  std::string comment = arvel::OneLine(text);
  if (!IsWrapBlank(comment[0])) {
    os << "\t\t\t" << comment;
    return;
  }
  if (numberAteSpace && comment[0] == ' ') os << ' ';
  os << comment;
}

// A word (a special function, a program's trigger) as the reader's word
// reads it back: on one line, and quoted when it is empty, holds a blank or
// starts with a quote.
void WriteWord(TByteOutStream& os, const std::string& text) {
  std::string word = arvel::OneLine(text);
  bool plain = !word.empty() && word[0] != '\'' && word[0] != '"';
  for (char c : word) plain = plain && !arvel::IsCBlank(static_cast<unsigned char>(c));
  if (plain) {
    os << word;
    return;
  }
  char quote = word.find('\'') == std::string::npos ? '\'' : '"';
  os << quote << word << quote;
}

bool IsEquipmentLine(char command) {
  return command == 'G' || command == 'C' || command == 'F' || command == 'E';
}

}  // namespace

// --- Encoders ----------------------------------------------------------------

void TAreaDocument::WriteFlags(TByteOutStream& os, int32_t flags) {
  uint32_t bits = static_cast<uint32_t>(flags);
  bool any = false;
  // Bit 31 is never written.
  for (int bit = 0; bit < 31; ++bit) {
    uint32_t flag = 1u << bit;
    if (!(bits & flag)) continue;
    if (any) os << '|';
    os << flag;
    any = true;
  }
  if (!any) os << '0';
}

int TAreaDocument::exitinfo2locktype(int exit_info) {
  if (!(exit_info & 0x01)) return 0;
  int lock = 1;
  if (exit_info & 0x20) lock += 1;  // pick-proof
  if (exit_info & 0x10) lock += 2;  // bash-proof
  if (exit_info & 0x40) lock += 4;  // pass-proof
  return lock;
}

// --- Text operations ---------------------------------------------------------

void TAreaDocument::trim(std::string& text) {
  size_t end = text.size();
  while (end > 0 && IsWrapBlank(text[end - 1])) --end;
  text.resize(end);
}

void TAreaDocument::break_up(std::string& text) {
  const size_t n = text.size();
  if (n == 0) return;
  // The result so far. While it is one piece of the text (as for every text
  // read from a file, which is wrapped already) it is kept as the piece's
  // bounds, and the text is cut to it in place at the end; it is built as a
  // string of its own from the first line broken anew.
  size_t from = 0, to = 0;  // the piece; nothing yet while from == to
  bool built = false;
  bool finalEol = false;
  std::string result;
  auto empty = [&] { return built ? result.empty() : from == to; };
  auto build = [&] {
    if (built) return;
    result.reserve(n + n / 32 + 2);
    result.assign(text, from, to - from);
    built = true;
  };
  auto append = [&](size_t at, size_t count) {
    size_t end = count == std::string::npos ? n : at + count;
    if (!built && (from == to || at == to)) {
      if (from == to) from = at;
      to = end;
      return;
    }
    build();
    result.append(text, at, end - at);
  };
  size_t start = 0;
  for (;;) {
    // The reader skips the blanks before a text, so the text starts with
    // none and with no empty line: it reads back as it was written.
    if (empty()) {
      while (start < n && arvel::IsCBlank(static_cast<unsigned char>(text[start]))) ++start;
      if (start == n) break;
    }
    const size_t breakPoint = start + 79;  // the line's 80th character
    if (breakPoint >= n - 1) {
      append(start, std::string::npos);
      finalEol = true;
      break;
    }
    // The last line end in the window; a CR LF standing at the break point
    // counts with its LF.
    size_t lineEnd = std::string::npos;
    if (text[breakPoint] == '\r' && text[breakPoint + 1] == '\n') {
      lineEnd = breakPoint + 1;
    } else {
      for (size_t i = breakPoint + 1; i-- > start;) {
        if (text[i] == '\n') {
          lineEnd = i;
          break;
        }
      }
    }
    if (lineEnd != std::string::npos) {
      append(start, lineEnd + 1 - start);
      start = lineEnd + 1;
      continue;
    }
    size_t blank = breakPoint;
    while (blank > start && !IsWrapBlank(text[blank])) --blank;
    if (blank == start) {
      // No place to break: the rest goes out as it stands.
      append(start, std::string::npos);
      finalEol = true;
      break;
    }
    size_t lineStop = blank;
    while (lineStop > start && IsWrapBlank(text[lineStop - 1])) --lineStop;
    if (!empty() || lineStop > start) {
      append(start, lineStop - start);
      build();
      result += kEol;
    }
    start = blank + 1;
  }
  if (built) {
    text.swap(result);
  } else {
    text.erase(to);
    text.erase(0, from);
  }
  if (finalEol) text += kEol;
}

// --- Sections ----------------------------------------------------------------

void TAreaDocument::WriteArea(TByteOutStream& os) {
  WriteAreaData(os);
  WriteHelps(os);
  WriteMobs(os);
  WriteMobProgs(os);
  WriteObjects(os);
  WriteRooms(os);
  WriteResets(os);
  WriteShops(os);
  WriteSpecials(os);
  os << "#$\r\n";
}

void TAreaDocument::WriteAreaData(TByteOutStream& os) {
  // The name is set without a store (the control panel): it takes the form
  // reading gives it here.
  arvel::AsRead(name);
  os << "#AREA\t" << name << "~\r\n\r\n\r\n";
}

void TAreaDocument::WriteHelps(TByteOutStream& os) {
  if (TheHelps.empty()) return;
  os << "#HELPS\r\n";
  for (THelpData* help : TheHelps) WriteHelp(help, os);
  os << "0 $~\r\n\r\n\r\n";
}

void TAreaDocument::WriteMobs(TByteOutStream& os) {
  if (TheMobiles.empty()) return;
  os << "#MOBILES\r\n";
  for (TMobile* mobile : TheMobiles) WriteMobile(mobile, os);
  os << "#0\r\n\r\n\r\n";
}

// Programs are written inside their mobiles' records.
void TAreaDocument::WriteMobProgs(TByteOutStream&) {}

void TAreaDocument::WriteObjects(TByteOutStream& os) {
  if (TheObjects.empty()) return;
  os << "#OBJECTS\r\n";
  for (TObject* object : TheObjects) WriteObject(object, os);
  os << "#0\r\n\r\n\r\n";
}

void TAreaDocument::WriteRooms(TByteOutStream& os) {
  if (TheRooms.empty()) return;
  os << "#ROOMS\r\n";
  for (TRoom* room : TheRooms) WriteRoom(room, os);
  os << "#0\r\n\r\n\r\n";
}

void TAreaDocument::WriteResets(TByteOutStream& os) {
  if (TheResets.empty() && TheMobResets.empty()) return;
  os << "#RESETS\r\n";
  bool afterMobReset = false;
  for (TReset* reset : TheResets) {
    // An equipment line of no mobile reset (it stood before the first 'M'
    // line of a later #RESETS section) that follows an 'M' line here would
    // become that mobile's: a new section keeps it on its own.
    if (reset->orphan && IsEquipmentLine(reset->command) && afterMobReset) {
      os << "S\r\n\r\n\r\n#RESETS\r\n";
      afterMobReset = false;
    }
    if (reset->command == 'M' && dynamic_cast<TMobReset*>(reset)) afterMobReset = true;
    WriteReset(reset, os, 0);
  }
  os << "S\r\n\r\n\r\n";
}

void TAreaDocument::WriteShops(TByteOutStream& os) {
  if (TheShops.empty()) return;
  os << "#SHOPS\r\n";
  for (TShopData* shop : TheShops) WriteShop(shop, os);
  os << "0\r\n\r\n\r\n";
}

void TAreaDocument::WriteSpecials(TByteOutStream& os) {
  bool any = false;
  for (TMobile* mobile : TheMobiles) {
    if (mobile->spec_fun.empty()) continue;
    if (!any) os << "#SPECIALS\r\n";
    any = true;
    os << "M  " << mobile->vnum << ' ';
    WriteWord(os, mobile->spec_fun);
    if (!mobile->spec_comment.empty())
      WriteComment(os, mobile->spec_comment, false);  // the word's blanks are in the comment
    else if (!mobile->short_descr.empty())
      os << "\t\t\t" << arvel::OneLine(mobile->short_descr);
    os << kEol;
  }
  if (any) os << "S\r\n\r\n\r\n";
}

// --- Records -----------------------------------------------------------------

void TAreaDocument::WriteHelp(THelpData* help, TByteOutStream& os) {
  os << help->level << ' ' << help->keyword << "~\r\n";
  os << help->text << "~\r\n\r\n";
}

void TAreaDocument::WriteMobile(TMobile* mobile, TByteOutStream& os) {
  os << '#' << mobile->vnum << kEol;
  os << mobile->player_name << "~\r\n";
  os << mobile->short_descr << "~\r\n";
  os << mobile->long_descr << "\r\n~\r\n";
  trim(mobile->description);
  break_up(mobile->description);
  // As the reader will have it: its first letter upper-case.
  if (!mobile->description.empty()) mobile->description[0] = arvel::AsciiUpper(mobile->description[0]);
  os << mobile->description << "\r\n~\r\n";

  WriteFlags(os, mobile->act);
  os << ' ';
  WriteFlags(os, mobile->affected_by);
  // The complex structure exists in the Gloamreach format only: the Merc 2.x
  // reader refuses it, so there the mobile is written plain.
  bool complex = mobile->complex_mob == 1 && AppMode() == TAreaApp::QXMode;
  os << ' ' << mobile->alignment << (complex ? " C\r\n" : " S\r\n");

  os << mobile->level << ' ';
  if (complex) os << mobile->spell_level << ' ';
  os << mobile->hitroll << ' ' << mobile->ac << ' ';
  os << mobile->hitnodice << 'd' << mobile->hitsizedice << '+' << mobile->hitplus << ' ';
  os << mobile->damnodice << 'd' << mobile->damsizedice << '+' << mobile->damplus << kEol;
  os << mobile->gold << ' ' << "0\r\n";  // experience
  os << "8 8 " << mobile->sex << kEol;   // position and default position

  if (!AppMOBprograms() || mobile->mobprogs.empty()) return;
  for (TMobProgData* program : mobile->mobprogs) {
    // The file is never written: its programs move into the area file.
    if (!program->MobFile.empty())
      Services().MessageBox("Warning: mprog file being inlined", "Arvel", MB_OK | MB_ICONINFORMATION);
    os << '>';
    WriteWord(os, program->type);
    os << ' ' << program->arglist << "~\r\n";
    os << program->comlist << "~\r\n";
  }
  os << "|\r\n";
}

void TAreaDocument::WriteObject(TObject* object, TByteOutStream& os) {
  os << '#' << object->vnum << kEol;
  os << object->name << "~\r\n";
  os << object->short_descr << "~\r\n";
  os << object->description << "~\r\n";
  os << "~\r\n";  // the action description
  const int16_t itemType = object->item_type == 0 ? int16_t{12} : object->item_type;
  os << itemType << ' ';
  WriteFlags(os, object->extra_flags);
  os << ' ';
  WriteFlags(os, object->wear_flags);
  os << kEol;

  // The value texts go back to numbers with the library in use now, which
  // may differ from the one they were read with. A number is spelt as flags
  // where the type the file names reads it as flags: the object's own type
  // name may be one its number does not give back (a type renumbered, or a
  // name typed by hand), and the file then saves again as written.
  TLibrary* library = AppLibrary();
  static const std::string kNoType;
  const std::string& readBack = library ? library->GetStringFromType(itemType) : kNoType;
  for (int slot = 0; slot < 4; ++slot) {
    if (slot > 0) os << ' ';
    int32_t number = ObjectValueNumber(library, *object, slot);
    if (library && library->GetTypeInfo(readBack, slot) == FLAG_TYPE)
      os << ::Flags2Str(AppMode(), number);
    else
      os << number;
  }
  os << kEol;
  os << object->weight << ' ' << object->cost << " 0\r\n";  // rent

  for (TAffect* affect : object->affected) os << "A\r\n" << affect->location << ' ' << affect->modifier << kEol;
  for (TExtraDescr* extra : object->extra_descr) {
    trim(extra->description);
    break_up(extra->description);
    os << "E\r\n" << extra->keyword << "~\r\n" << extra->description << "~\r\n";
  }
}

void TAreaDocument::WriteRoom(TRoom* room, TByteOutStream& os) {
  os << '#' << room->vnum << kEol;
  os << room->name << "~\r\n";
  trim(room->description);
  break_up(room->description);
  os << room->description << "~\r\n";
  // Reading marks a room without an exit in use with the flag 0x4: the
  // record takes it here, so that the file reads back as it was written.
  bool anyExit = false;
  for (int door = 0; door < TRoom::nDirections; ++door) anyExit = anyExit || room->is_exit[door];
  if (!anyExit) room->room_flags |= 0x4;
  os << static_cast<int16_t>(room->vnum / 100) << ' ';
  WriteFlags(os, room->room_flags);
  os << ' ' << room->sector_type << kEol;

  for (int door = 0; door < TRoom::nDirections; ++door) {
    if (!room->is_exit[door]) continue;
    TExit& exit = room->exit[door];
    trim(exit.description);
    break_up(exit.description);
    os << 'D' << door << kEol;
    os << exit.description << "~\r\n";
    os << exit.keyword << "~\r\n";
    os << exitinfo2locktype(exit.exit_info) << ' ' << exit.key << ' ' << exit.vnum << kEol;
  }
  for (TExtraDescr* extra : room->extra_descr) {
    trim(extra->description);
    break_up(extra->description);
    os << "E\r\n" << extra->keyword << "~\r\n" << extra->description << "~\r\n";
  }
  if (!room->textflags.empty()) os << 'T' << room->textflags;
  os << "S\r\n";
}

void TAreaDocument::WriteReset(TReset* reset, TByteOutStream& os, int nested) {
  char command = reset->command;
  // Equipment lines go under their 'M' line, except those that belong to
  // none: they stay where they stand.
  if (!nested && IsEquipmentLine(command) && !reset->orphan) return;
  if (command == '*') {
    os << '*' << arvel::OneLine(reset->comment) << kEol;
    return;
  }
  if (command == 'M' && !nested) {
    if (auto* mobReset = dynamic_cast<TMobReset*>(reset)) {
      WriteMobReset(mobReset, os);
      return;
    }
  }
  os << command << " 1 " << reset->arg1 << ' ' << reset->arg2;
  if (command != 'C' && command != 'F' && command != 'G' && command != 'R') os << ' ' << reset->arg3;
  WriteComment(os, reset->comment, true);
  os << kEol;
}

void TAreaDocument::WriteMobReset(TMobReset* reset, TByteOutStream& os) {
  os << "M 1 " << reset->arg1 << ' ' << reset->arg2 << ' ' << reset->arg3;
  WriteComment(os, reset->comment, true);
  os << kEol;
  for (TReset* line : reset->Wields) WriteReset(line, os, 1);
  for (TReset* line : reset->Inventory) WriteReset(line, os, 1);
}

void TAreaDocument::WriteShop(TShopData* shop, TByteOutStream& os) {
  os << shop->keeper << ' ';
  for (int16_t type : shop->buy_type) os << type << ' ';
  os << shop->profit_buy << ' ' << shop->profit_sell << ' ' << shop->open_hour << ' ' << shop->close_hour;
  WriteComment(os, shop->comment, true);
  os << kEol;
}
