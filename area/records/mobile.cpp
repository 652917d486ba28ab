/*
 * Copying, comparing and listing of mobile prototypes. Copy construction and assignment both go
 * through TakeData, which copies every data field except pShop. A copy therefore starts with no
 * shop, and an assignment target keeps its own. operator== compares the data fields but not vnum,
 * pShop or the MOBprograms. GetName builds "#vnum: " plus tags from affected_by bits and
 * alignment, then the short description.
 */
#include "area/records/mobile.h"

#include "framework/core/text.h"

TMobile::TMobile(const TMobile& other) : TVNumObj(other) { TakeData(other); }

TMobile& TMobile::operator=(const TMobile& other) {
  if (this == &other) return *this;
  TVNumObj::operator=(other);
  TakeData(other);
  return *this;
}

TMobile::~TMobile() = default;

// Every data field but pShop, and own copies of the MOBprograms.
void TMobile::TakeData(const TMobile& other) {
  // The programs are copied first: TOwnedList copies before it swaps, so if a copy throws, no
  // field of this mobile has changed yet.
  mobprogs = other.mobprogs;

  complex_mob = other.complex_mob;
  spell_level = other.spell_level;
  spec_fun = other.spec_fun;
  spec_comment = other.spec_comment;
  player_name = other.player_name;
  short_descr = other.short_descr;
  long_descr = other.long_descr;
  description = other.description;
  sex = other.sex;
  level = other.level;
  act = other.act;
  affected_by = other.affected_by;
  alignment = other.alignment;
  hitroll = other.hitroll;
  ac = other.ac;
  hitnodice = other.hitnodice;
  hitsizedice = other.hitsizedice;
  hitplus = other.hitplus;
  damnodice = other.damnodice;
  damsizedice = other.damsizedice;
  damplus = other.damplus;
  gold = other.gold;
}

bool TMobile::operator==(const TMobile& other) const {
  return complex_mob == other.complex_mob && spec_fun == other.spec_fun &&
         spec_comment == other.spec_comment && player_name == other.player_name &&
         short_descr == other.short_descr && long_descr == other.long_descr &&
         description == other.description && sex == other.sex && level == other.level &&
         spell_level == other.spell_level && act == other.act &&
         affected_by == other.affected_by && alignment == other.alignment &&
         hitroll == other.hitroll && ac == other.ac && hitnodice == other.hitnodice &&
         hitsizedice == other.hitsizedice && hitplus == other.hitplus &&
         damnodice == other.damnodice && damsizedice == other.damsizedice &&
         damplus == other.damplus && gold == other.gold;
}

void TMobile::GetName(char* buffer, int length) const {
  std::string line = "#";
  arvel::AppendDecimal(line, vnum);
  line += ": ";
  if (affected_by & 0x2) line += "(Invis) ";
  if (affected_by & 0x10000) line += "(Hide) ";
  if (affected_by & 0x100000) line += "(Translucent) ";
  if (affected_by & 0x100) line += "(Pink Aura) ";
  // An alignment of -350 or lower adds the red tag and 350 or higher the blue one; values between
  // add neither, so 400 gets "(Blue Aura) ".
  if (alignment <= -350) line += "(Red Aura) ";
  if (alignment >= 350) line += "(Blue Aura) ";
  if (affected_by & 0x80) line += "(White Aura) ";
  line += short_descr.c_str();
  // For example, vnum 3001 with affected_by 0x2 gives "#3001: (Invis) the guard", cut to length.
  PutLine(buffer, length, line);
}

void TMobile::MobileToText(std::string& text) const {
  text += description;
  // The look description comes first, then the long description, each ending in CR LF, with one
  // empty line after the mobile.
  text += "\r\n";
  text += long_descr;
  text += "\r\n\r\n";
}
