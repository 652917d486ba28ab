/*
 * Checks an area document after an editing step, compares a saved document with the one read back
 * from its own save, and compares area file texts. CheckDocument tests that the indexed look-ups
 * agree with the record lists, that no record or owned part appears twice, and that mobile resets,
 * room links and exits are consistent. It also tests that every reference names a record of the
 * area or a vnum in a KnownVnums gathered beforehand. CompareRecords works record by record by
 * index, and RemovedOnlyResetsOfRoom and FirstDifference work line by line on the written text.
 * Every check reports through Problems, which keeps the text of the first eight reports and counts
 * the rest.
 */
#include "tests/session/area_checks.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

#include "area/area_document.h"
#include "area/library/library.h"
#include "area/library/object_values.h"
#include "area/library/type_data.h"
#include "area/records/flag_text.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "framework/core/text.h"

namespace arvel::session {
namespace {

// Slots 0 to 3 of an object's values are written; slot 4 never is.
constexpr int kWrittenValues = 4;

// 'E', 'G', 'C' and 'F' lines belong under a mobile's 'M' line, so TopLevel leaves them out unless
// they are orphans.
bool IsEquipment(char command) { return command == 'E' || command == 'G' || command == 'C' || command == 'F'; }

// Calls `use` with the kind ('R' room, 'O' object, 'M' mobile) and vnum of
// every reference in the area, whether an exit holds it, and its holder.
template <class Use>
void ForEachReference(const TAreaDocument& doc, Use use) {
  // Exit references are passed with the exit flag set, so CheckDocument can also accept the vnums
  // held in exitRooms and exitKeys.
  for (const TRoom* room : doc.TheRooms)
    for (int d = 0; d < TRoom::nDirections; ++d) {
      if (!room->is_exit[d]) continue;
      // -1 is the "none" of destinations, keys and keepers.
      if (room->exit[d].vnum != -1)
        use('R', room->exit[d].vnum, true, "an exit of room #" + std::to_string(room->vnum));
      // A key of 0 is skipped as well as -1, so neither counts as a reference.
      if (room->exit[d].key != -1 && room->exit[d].key != 0)
        use('O', room->exit[d].key, true, "the key of an exit of room #" + std::to_string(room->vnum));
    }
  for (const TReset* line : doc.TheResets) {
    std::string what = std::string("a '") + line->command + "' reset";
    // arg1 and arg3 name records of the kinds passed. An 'M' line names a mobile and the room it
    // is placed in, and a 'P' line names two objects. Commands not listed, such as 'C' and 'F',
    // add no reference.
    switch (line->command) {
      case 'M':
        use('M', line->arg1, false, what);
        use('R', line->arg3, false, what);
        break;
      case 'O':
        use('O', line->arg1, false, what);
        use('R', line->arg3, false, what);
        break;
      case 'P':
        use('O', line->arg1, false, what);
        use('O', line->arg3, false, what);
        break;
      case 'G':
      case 'E':
        use('O', line->arg1, false, what);
        break;
      case 'D':
      case 'R':
        use('R', line->arg1, false, what);
        break;
      default:
        break;
    }
  }
  for (const TShopData* shop : doc.TheShops)
    if (shop->keeper != -1) use('M', shop->keeper, false, std::string("a shop's keeper"));
}

template <class Known>
auto& SetOf(Known& known, char kind) {
  // Any kind other than 'R' or 'O' falls to the mobiles. Known is deduced, so this serves both
  // const and mutable KnownVnums.
  return kind == 'R' ? known.rooms : kind == 'O' ? known.objects : known.mobiles;
}

// A caller streams the parts of one report and then calls End. Parts streamed after the eighth End
// are dropped, but End still counts them.
class Problems {
 public:
  template <class T>
  Problems& operator<<(const T& part) {
    if (count_ < kShown) text_ << part;
    return *this;
  }
  void End() {
    if (count_ < kShown) text_ << "\n";
    ++count_;
  }
  std::string Text() const {
    std::string text = text_.str();
    // With 11 reports, for example, the text holds the first 8 followed by "... and 3 more".
    if (count_ > kShown) text += "... and " + std::to_string(count_ - kShown) + " more\n";
    return text;
  }

 private:
  static constexpr int kShown = 8;
  std::ostringstream text_;
  int count_ = 0;
};

// A linear search is the reference the indexed look-ups must match: it returns the first record
// with the vnum, or nullptr when there is none.
template <class Record>
const Record* Scan(const std::vector<Record*>& list, int16_t vnum) {
  for (const Record* record : list)
    if (record->vnum == vnum) return record;
  return nullptr;
}

template <class Record, class Lookup>
void CheckLookUps(const std::vector<Record*>& list, const char* kind, Lookup lookup, Problems& problems) {
  // The probes are -1, 0, 1 and 32767, plus each record's vnum and the vnum after it. The cast
  // wraps 32767 + 1 to -32768.
  std::vector<int16_t> probes = {-1, 0, 1, 32767};
  for (const Record* r : list) probes.insert(probes.end(), {r->vnum, static_cast<int16_t>(r->vnum + 1)});
  for (int16_t vnum : probes)
    if (lookup(vnum) != Scan(list, vnum)) {
      problems << "the " << kind << " look-up of #" << vnum << " disagrees with the list";
      problems.End();
    }
}

}  // namespace

void KnownVnums::AddRecordsOf(const TAreaDocument& doc) {
  for (const TRoom* r : doc.TheRooms) rooms.insert(r->vnum);
  for (const TObject* o : doc.TheObjects) objects.insert(o->vnum);
  for (const TMobile* m : doc.TheMobiles) mobiles.insert(m->vnum);
}

// Besides the records, every vnum that a reference names counts as known, so later checks accept
// it even if no record has that vnum.
void KnownVnums::AddNamedBy(const TAreaDocument& doc) {
  AddRecordsOf(doc);
  ForEachReference(doc, [this](char kind, int vnum, bool, const std::string&) { SetOf(*this, kind).insert(vnum); });
}

// A typed number is known for all three kinds, because nothing says which kind it names.
void KnownVnums::AddTyped(int number) {
  rooms.insert(number);
  objects.insert(number);
  mobiles.insert(number);
}

// Keeps the known vnums that are not records of the renumbered document. For example, known rooms
// {10, 11} with a room 11 in the document keep {10}.
KnownVnums KnownVnums::KeptByRenumbering(const TAreaDocument& doc) const {
  KnownVnums renumbered;
  renumbered.AddRecordsOf(doc);
  auto keep = [](const std::set<int>& known, const std::set<int>& records, std::set<int>& kept) {
    for (int vnum : known)
      if (!records.count(vnum)) kept.insert(vnum);
  };
  KnownVnums kept;
  keep(rooms, renumbered.rooms, kept.rooms);
  keep(objects, renumbered.objects, kept.objects);
  keep(mobiles, renumbered.mobiles, kept.mobiles);
  keep(exitRooms, renumbered.rooms, kept.exitRooms);
  keep(exitKeys, renumbered.objects, kept.exitKeys);
  // An exit the renumbering skips keeps its numbers, a renumbered record's
  // old vnum too.
  for (const TRoom* room : doc.TheRooms)
    for (int d = 0; d < TRoom::nDirections; ++d) {
      const TExit& exit = room->exit[d];
      // An exit counts as rewritten only if it exists and its to_room is a room of the document.
      // Every other direction, exit or not, adds its stored vnum and key.
      bool rewritten = room->is_exit[d] && exit.to_room &&
                       std::find(doc.TheRooms.begin(), doc.TheRooms.end(), exit.to_room) != doc.TheRooms.end();
      if (rewritten) continue;
      kept.exitRooms.insert(exit.vnum);
      kept.exitKeys.insert(exit.key);
    }
  return kept;
}

// Returns an empty string when nothing is wrong. The document is taken as non-const because the
// look-up methods are called on it.
std::string CheckDocument(TAreaDocument& doc, const KnownVnums& known) {
  Problems problems;
  CheckLookUps(doc.TheMobiles, "mobile", [&](int16_t v) { return doc.get_mob_index(v); }, problems);
  CheckLookUps(doc.TheObjects, "object", [&](int16_t v) { return doc.get_obj_index(v); }, problems);
  CheckLookUps(doc.TheRooms, "room", [&](int16_t v) { return doc.get_room_index(v); }, problems);
  // BeingAdded is static on TAreaDocument, so a room left pending by any step is reported here.
  if (TAreaDocument::BeingAdded) {
    problems << "a new room is still pending after the step";
    problems.End();
  }

  // No record in two places.
  std::set<const void*> records;
  // A single address set serves every kind, so the same pointer in two lists of any kinds is
  // reported.
  auto once = [&](const void* record, const std::string& what) {
    if (!records.insert(record).second) {
      problems << what << " stands in two places";
      problems.End();
    }
  };
  for (const TMobile* m : doc.TheMobiles) once(m, "mobile #" + std::to_string(m->vnum));
  for (const TObject* o : doc.TheObjects) once(o, "object #" + std::to_string(o->vnum));
  for (const TRoom* r : doc.TheRooms) once(r, "room #" + std::to_string(r->vnum));
  for (const THelpData* h : doc.TheHelps) once(h, "help " + h->keyword);
  for (const TShopData* s : doc.TheShops) once(s, "a shop of #" + std::to_string(s->keeper));
  std::set<const TReset*> resets;
  for (const TReset* line : doc.TheResets) {
    // The reset lines are also gathered in resets, which the later checks use to tell whether a
    // line is still in the area.
    once(line, std::string("a '") + line->command + "' reset line");
    resets.insert(line);
  }
  std::set<const void*> owned;
  // Parts owned by records (extra descriptions, applies, programs and equipment lines) share one
  // set, so each address may belong to only one owner.
  auto ownedOnce = [&](const void* part, const std::string& what) {
    if (!owned.insert(part).second) {
      problems << what << " belongs to two records";
      problems.End();
    }
  };
  for (const TRoom* r : doc.TheRooms)
    for (const TExtraDescr* e : r->extra_descr) ownedOnce(e, "an extra description of room #" + std::to_string(r->vnum));
  for (const TObject* o : doc.TheObjects) {
    for (const TExtraDescr* e : o->extra_descr)
      ownedOnce(e, "an extra description of object #" + std::to_string(o->vnum));
    for (const TAffect* a : o->affected) ownedOnce(a, "an apply of object #" + std::to_string(o->vnum));
  }
  for (const TMobile* m : doc.TheMobiles)
    for (const TMobProgData* p : m->mobprogs) ownedOnce(p, "a program of mobile #" + std::to_string(m->vnum));

  // Mobile resets and their equipment.
  std::set<const TMobReset*> mobResets;
  for (const TMobReset* reset : doc.TheMobResets) {
    std::string what = "the mobile reset of #" + std::to_string(reset->arg1) + " in #" + std::to_string(reset->arg3);
    if (!mobResets.insert(reset).second) {
      problems << what << " is listed twice";
      problems.End();
    }
    // A mobile reset must also be a line of TheResets, and its command must be 'M'.
    if (!resets.count(reset)) {
      problems << what << " is not a line of the reset list";
      problems.End();
    }
    if (reset->command != 'M') {
      problems << what << " is a '" << reset->command << "' line";
      problems.End();
    }
    for (const auto* lines : {&reset->Wields, &reset->Inventory})
      for (const TReset* line : *lines) {
        ownedOnce(line, "an equipment line");
        if (!resets.count(line)) {
          problems << "an equipment line of " << what << " is not in the reset list";
          problems.End();
        }
        // Wields may hold only 'E' lines, and Inventory only 'G', 'C' or 'F' lines.
        bool worn = lines == &reset->Wields;
        if (worn ? line->command != 'E' : (line->command != 'G' && line->command != 'C' && line->command != 'F')) {
          problems << what << " has a '" << line->command << "' line among its "
                   << (worn ? "worn" : "carried") << " objects";
          problems.End();
        }
      }
  }
  // This is the reverse check. The dynamic_cast limits reports to 'M' lines that really are
  // TMobReset objects but are missing from TheMobResets.
  for (const TReset* line : doc.TheResets)
    if (line->command == 'M' && !mobResets.count(static_cast<const TMobReset*>(line)) &&
        dynamic_cast<const TMobReset*>(line)) {
      problems << "an 'M' line of #" << line->arg1 << " is not among the mobile resets";
      problems.End();
    }

  // The rooms' links to reset lines.
  std::set<const void*> roomLinks;
  // The mobile and object lines listed by rooms share roomLinks, so one line listed by two rooms
  // is reported even when each room alone agrees with it.
  for (const TRoom* room : doc.TheRooms) {
    std::string where = "room #" + std::to_string(room->vnum);
    for (const TMobReset* reset : room->MobResets) {
      if (!mobResets.count(reset)) {
        problems << where << " lists a mobile reset that left the area";
        problems.End();
      } else if (reset->arg3 != room->vnum) {
        problems << where << " lists the mobile reset of #" << reset->arg1 << " placed in #" << reset->arg3;
        problems.End();
      }
      if (!roomLinks.insert(reset).second) {
        problems << "the mobile reset of #" << reset->arg1 << " is listed by two rooms";
        problems.End();
      }
    }
    for (const TReset* line : room->ObjResets) {
      if (!resets.count(line)) {
        problems << where << " lists an object reset that left the area";
        problems.End();
      } else if (line->command != 'O' || line->arg3 != room->vnum) {
        problems << where << " lists a '" << line->command << "' line of #" << line->arg1 << " in #" << line->arg3
                 << " as its object reset";
        problems.End();
      }
      if (!roomLinks.insert(line).second) {
        problems << "the object reset of #" << line->arg1 << " is listed twice";
        problems.End();
      }
    }
    if (const TReset* random = room->RandomDoor) {
      if (!resets.count(random)) {
        problems << where << " keeps a randomisation reset that left the area";
        problems.End();
      } else if (random->command != 'R' || random->arg1 != room->vnum) {
        problems << where << " keeps a '" << random->command << "' line of #" << random->arg1
                 << " as its randomisation reset";
        problems.End();
      }
    }
    for (int d = 0; d < TRoom::nDirections; ++d) {
      const TExit& exit = room->exit[d];
      // A door reset that has left the reset list is reported even for a direction with no exit.
      // The continue then skips that direction's other checks.
      if (exit.InitialPosition && !resets.count(exit.InitialPosition)) {
        problems << where << " exit " << d << " keeps a door reset that left the area";
        problems.End();
        continue;
      }
      if (!room->is_exit[d]) continue;
      // A door reset must be a 'D' line whose arg1 is this room and whose arg2 is this direction.
      if (const TReset* door = exit.InitialPosition;
          door && (door->command != 'D' || door->arg1 != room->vnum || door->arg2 != d)) {
        problems << where << " exit " << d << " keeps a '" << door->command << " " << door->arg1 << " "
                 << door->arg2 << "' line as its door reset";
        problems.End();
      }
      // A destination pointer must point at a room still in TheRooms, and that room's vnum must
      // equal the vnum stored in the exit.
      if (exit.to_room) {
        if (std::find(doc.TheRooms.begin(), doc.TheRooms.end(), exit.to_room) == doc.TheRooms.end()) {
          problems << where << " exit " << d << " leads to a room that left the area";
          problems.End();
        } else if (exit.to_room->vnum != exit.vnum) {
          problems << where << " exit " << d << " names #" << exit.vnum << " but leads to #" << exit.to_room->vnum;
          problems.End();
        }
      }
    }
  }

  // References name records of the area or vnums already known.
  KnownVnums inArea;
  inArea.AddRecordsOf(doc);
  ForEachReference(doc, [&](char kind, int vnum, bool byExit, const std::string& what) {
    if (SetOf(inArea, kind).count(vnum) || SetOf(known, kind).count(vnum)) return;
    // For example, a reset naming mobile #3001 is accepted if the area or known.mobiles has it. An
    // exit's destination or key is also accepted through exitRooms or exitKeys.
    if (byExit && (kind == 'R' ? known.exitRooms : known.exitKeys).count(vnum)) return;
    problems << what << " names " << (kind == 'R' ? "room" : kind == 'O' ? "object" : "mobile") << " #" << vnum
             << ", which is no record of the area nor a vnum it may still name";
    problems.End();
  });
  return problems.Text();
}

// Returns the whole text WriteArea produces, so it can be compared byte for byte or line by line.
std::string AreaBytes(TAreaDocument& doc) {
  TStringOutStream os;
  doc.WriteArea(os);
  return os.str();
}

namespace {

// Only the command, the three arguments and the orphan flag are compared. Any other field of a
// line does not count.
bool SameLine(const TReset& a, const TReset& b) {
  return a.command == b.command && a.arg1 == b.arg1 && a.arg2 == b.arg2 && a.arg3 == b.arg3 && a.orphan == b.orphan;
}

std::string Counted(const char* what, size_t a, size_t b) {
  return std::string(what) + ": " + std::to_string(a) + " saved, " + std::to_string(b) + " read back\n";
}

// The lines the writer puts at the top level, in order.
std::vector<const TReset*> TopLevel(const TAreaDocument& doc) {
  // The order of TheResets is kept. An equipment line appears only when it is marked orphan.
  std::vector<const TReset*> lines;
  for (const TReset* r : doc.TheResets)
    if (r->orphan || !IsEquipment(r->command)) lines.push_back(r);
  return lines;
}

// A field's value for a report: short, with its line breaks shown.
std::string Shown(const std::string& text) {
  std::string shown;
  for (char c : text.substr(0, 60)) shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  // A 100-character text, for example, shows its first 60 characters followed by an ellipsis
  // inside the quotes.
  return "\"" + shown + (text.size() > 60 ? "...\"" : "\"");
}
template <class T>
std::string Shown(const T& value) {
  // Any value that is not a string goes through std::to_string, so it must be arithmetic.
  return std::to_string(value);
}

// The fields in which two records differ, with both values, for the report.
#define ARVEL_FIELD(f) \
  if (!(a.f == b.f)) fields += std::string(fields.empty() ? "" : ", ") + #f + " " + Shown(a.f) + " -> " + Shown(b.f);

// Each ARVEL_FIELD appends "name old -> new" for a field that differs, with the entries separated
// by commas.
std::string Fields(const TMobile& a, const TMobile& b) {
  std::string fields;
  ARVEL_FIELD(complex_mob) ARVEL_FIELD(spec_fun) ARVEL_FIELD(player_name) ARVEL_FIELD(short_descr)
  ARVEL_FIELD(long_descr) ARVEL_FIELD(description) ARVEL_FIELD(sex) ARVEL_FIELD(level) ARVEL_FIELD(spell_level)
  ARVEL_FIELD(act) ARVEL_FIELD(affected_by) ARVEL_FIELD(alignment) ARVEL_FIELD(hitroll) ARVEL_FIELD(ac)
  ARVEL_FIELD(hitnodice) ARVEL_FIELD(hitsizedice) ARVEL_FIELD(hitplus) ARVEL_FIELD(damnodice)
  ARVEL_FIELD(damsizedice) ARVEL_FIELD(damplus) ARVEL_FIELD(gold) ARVEL_FIELD(vnum)
  return fields;
}

std::string Fields(const TObject& a, const TObject& b) {
  std::string fields;
  ARVEL_FIELD(name) ARVEL_FIELD(short_descr) ARVEL_FIELD(description) ARVEL_FIELD(item_type)
  ARVEL_FIELD(extra_flags) ARVEL_FIELD(wear_flags) ARVEL_FIELD(count) ARVEL_FIELD(weight) ARVEL_FIELD(cost)
  ARVEL_FIELD(value[0]) ARVEL_FIELD(value[1]) ARVEL_FIELD(value[2]) ARVEL_FIELD(value[3]) ARVEL_FIELD(value[4])
  ARVEL_FIELD(vnum) ARVEL_FIELD(extra_descr.size()) ARVEL_FIELD(affected.size())
  for (size_t e = 0; e < a.extra_descr.size() && e < b.extra_descr.size(); ++e) {
    // Extra descriptions are compared in pairs only up to the shorter list. A difference in length
    // shows in the size() field above.
    ARVEL_FIELD(extra_descr[e]->keyword) ARVEL_FIELD(extra_descr[e]->description)
  }
  return fields;
}

std::string Fields(const TRoom& a, const TRoom& b) {
  std::string fields;
  ARVEL_FIELD(name) ARVEL_FIELD(description) ARVEL_FIELD(room_flags) ARVEL_FIELD(sector_type)
  ARVEL_FIELD(textflags) ARVEL_FIELD(vnum) ARVEL_FIELD(extra_descr.size())
  for (int d = 0; d < TRoom::nDirections; ++d) {
    ARVEL_FIELD(is_exit[d]) ARVEL_FIELD(exit[d].vnum) ARVEL_FIELD(exit[d].exit_info) ARVEL_FIELD(exit[d].key)
    ARVEL_FIELD(exit[d].keyword) ARVEL_FIELD(exit[d].description) ARVEL_FIELD(exit[d].nInitialPosition)
  }
  for (size_t e = 0; e < a.extra_descr.size() && e < b.extra_descr.size(); ++e) {
    ARVEL_FIELD(extra_descr[e]->keyword) ARVEL_FIELD(extra_descr[e]->description)
  }
  return fields;
}

#undef ARVEL_FIELD

// The number an object's value text stands for in the file, as the writer
// turns it back with the library in use.
int32_t ValueNumber(const TAreaDocument& doc, const TObject& object, int slot) {
  // Each document converts through its own library, so the same number written as different text
  // in two documents still compares equal.
  return ObjectValueNumber(doc.AppLibrary(), object, slot);
}

// Objects as the file holds them: `count` comes from the reset lines, slot 4
// of the values is not written, and a value is the number it is written as
// (it may come back in another text: a number as the name its list gives
// it, a word of another slot kind as 0).
std::string ObjectFields(const TAreaDocument& docA, const TObject& a, const TAreaDocument& docB, const TObject& b) {
  // Works on copies so that the normalising below leaves the documents' records unchanged.
  TObject x(a), y(b);
  x.count = y.count = 0;
  // Type 0 is written as 12.
  for (TObject* o : {&x, &y})
    if (o->item_type == 0) o->item_type = 12;
  std::string fields;
  // Slots 0 to 3 are compared as the numbers they are written as. The report shows both texts,
  // which may differ even where the numbers match.
  for (int slot = 0; slot < kWrittenValues; ++slot) {
    if (ValueNumber(docA, a, slot) != ValueNumber(docB, b, slot))
      fields += std::string(fields.empty() ? "" : ", ") + "value[" + std::to_string(slot) + "] " +
                Shown(a.value[slot]) + " -> " + Shown(b.value[slot]);
  }
  // Blanking all five value texts keeps the whole-record comparison from seeing them, which drops
  // slot 4 entirely.
  for (int slot = 0; slot < 5; ++slot) x.value[slot] = y.value[slot] = "";
  // Fields then lists the remaining differences, with count zeroed and type 0 already mapped to
  // 12.
  if (x.vnum != y.vnum || !(x == y)) fields += std::string(fields.empty() ? "" : ", ") + Fields(x, y);
  return fields;
}

}  // namespace

// Per-record comparison runs only when the counts match, and pairs records by index, so a change
// in order reports as differences. The programs flag turns on the comparison of mobile programs.
std::string CompareRecords(const TAreaDocument& saved, const TAreaDocument& reread, bool programs) {
  Problems problems;
  if (saved.name != reread.name) {
    problems << "the area's name";
    problems.End();
  }
  auto counts = [&](const char* what, size_t a, size_t b) {
    if (a == b) return true;
    problems << Counted(what, a, b);
    problems.End();
    return false;
  };
  if (counts("helps", saved.TheHelps.size(), reread.TheHelps.size()))
    for (size_t i = 0; i < saved.TheHelps.size(); ++i)
      if (!(*saved.TheHelps[i] == *reread.TheHelps[i])) {
        problems << "help " << i << " (" << saved.TheHelps[i]->keyword << ")";
        problems.End();
      }
  if (counts("mobiles", saved.TheMobiles.size(), reread.TheMobiles.size()))
    for (size_t i = 0; i < saved.TheMobiles.size(); ++i) {
      TMobile a(*saved.TheMobiles[i]), b(*reread.TheMobiles[i]);
      a.spec_comment = b.spec_comment = "";
      // Only a mobile of the complex kind has its spell level written, and
      // only in the Gloamreach format.
      if (saved.AppMode() != TAreaApp::QXMode) a.complex_mob = b.complex_mob;
      if (a.complex_mob != 1) a.spell_level = b.spell_level;
      if (a.vnum != b.vnum || !(a == b)) {
        problems << "mobile " << i << " (#" << a.vnum << "): " << Fields(a, b);
        problems.End();
      }
      if (!programs) continue;
      // When the number of programs differs, the per-program comparison is skipped, since the
      // indexes would not correspond.
      if (a.mobprogs.size() != b.mobprogs.size()) {
        problems << "the programs of mobile #" << a.vnum;
        problems.End();
        continue;
      }
      for (size_t p = 0; p < a.mobprogs.size(); ++p) {
        const TMobProgData& x = *a.mobprogs[p];
        const TMobProgData& y = *b.mobprogs[p];
        if (x.type != y.type || x.arglist != y.arglist || x.comlist != y.comlist) {
          problems << "program " << p << " of mobile #" << a.vnum;
          problems.End();
        }
      }
    }
  if (counts("objects", saved.TheObjects.size(), reread.TheObjects.size()))
    for (size_t i = 0; i < saved.TheObjects.size(); ++i) {
      std::string fields = ObjectFields(saved, *saved.TheObjects[i], reread, *reread.TheObjects[i]);
      if (!fields.empty()) {
        problems << "object " << i << " (#" << saved.TheObjects[i]->vnum << "): " << fields;
        problems.End();
      }
    }
  if (counts("rooms", saved.TheRooms.size(), reread.TheRooms.size()))
    for (size_t i = 0; i < saved.TheRooms.size(); ++i) {
      // Door bits are written as a lock code: bits without the door bit are not.
      TRoom a(*saved.TheRooms[i]), b(*reread.TheRooms[i]);
      // textflags are set from the original rooms and compared on their own in the test below.
      a.textflags = saved.TheRooms[i]->textflags;
      b.textflags = reread.TheRooms[i]->textflags;
      // Each exit's info in both copies becomes exitinfo2locktype's lock code, so door bits the
      // file cannot hold do not count as differences.
      for (TRoom* room : {&a, &b})
        for (TExit& exit : room->exit)
          exit.exit_info = static_cast<int16_t>(TAreaDocument::exitinfo2locktype(exit.exit_info));
      if (a.vnum != b.vnum || !(a == b) || a.textflags != b.textflags) {
        problems << "room " << i << " (#" << a.vnum << "): " << Fields(a, b);
        problems.End();
      }
    }
  std::vector<const TReset*> a = TopLevel(saved), b = TopLevel(reread);
  if (counts("top-level reset lines", a.size(), b.size()))
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameLine(*a[i], *b[i])) {
        problems << "reset line " << i << " ('" << a[i]->command << " " << a[i]->arg1 << "')";
        problems.End();
      }
  if (counts("mobile resets", saved.TheMobResets.size(), reread.TheMobResets.size()))
    for (size_t i = 0; i < saved.TheMobResets.size(); ++i) {
      const TMobReset& x = *saved.TheMobResets[i];
      const TMobReset& y = *reread.TheMobResets[i];
      // A size mismatch makes same false before either loop runs. Otherwise each worn and carried
      // line is compared in order until the first difference.
      bool same = SameLine(x, y) && x.Wields.size() == y.Wields.size() && x.Inventory.size() == y.Inventory.size();
      for (size_t k = 0; same && k < x.Wields.size(); ++k) same = SameLine(*x.Wields[k], *y.Wields[k]);
      for (size_t k = 0; same && k < x.Inventory.size(); ++k) same = SameLine(*x.Inventory[k], *y.Inventory[k]);
      if (!same) {
        problems << "mobile reset " << i << " (#" << x.arg1 << " in #" << x.arg3 << ")";
        problems.End();
      }
    }
  if (counts("shops", saved.TheShops.size(), reread.TheShops.size()))
    for (size_t i = 0; i < saved.TheShops.size(); ++i) {
      // The shop comment is cleared before comparing.
      TShopData x(*saved.TheShops[i]), y(*reread.TheShops[i]);
      x.comment = y.comment = "";
      if (!(x == y)) {
        problems << "shop " << i << " (of #" << x.keeper << ")";
        problems.End();
      }
    }
  std::string text = problems.Text();
  // The header is added only when there is at least one problem, so an empty result means the
  // records agree.
  return text.empty() ? text : "records differ after reading the save back:\n" + text;
}

namespace {

// Each line keeps its '\n'. For example, "a\nb" gives "a\n" and "b", and empty text gives no
// lines.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size() - 1;
    lines.push_back(text.substr(start, end + 1 - start));
    start = end + 1;
  }
  return lines;
}

// A reset line as the writer writes it: its letter and its first three numbers.
struct ResetLine {
  char command = 0;
  int arg1 = 0, arg3 = 0;
};
// Reads the line's letter, which must be followed by a space, then four numbers, the first of
// which is ignored. "M 0 3001 1 3005\r\n" gives M, 3001, 3005. With fewer than three numbers the
// command stays 0.
ResetLine ParseResetLine(const std::string& line) {
  ResetLine r;
  if (line.size() < 2 || line[1] != ' ') return r;
  int ignored = 0, arg2 = 0;
  if (std::sscanf(line.c_str() + 1, "%d %d %d %d", &ignored, &r.arg1, &arg2, &r.arg3) < 3) return r;
  r.command = line[0];
  return r;
}

}  // namespace

// Walks the old text and consumes matching lines of the new text in order. An old line with no
// match must be a reset of the room. Returns an empty string when only such lines went, otherwise
// the first offending line.
std::string RemovedOnlyResetsOfRoom(const std::string& before, const std::string& after, int room) {
  std::vector<std::string> a = LinesOf(before), b = LinesOf(after);
  // Without any reset line left the writer leaves out the #RESETS section,
  // its header and end marker too.
  bool noResetsLeft = std::find(b.begin(), b.end(), "#RESETS\r\n") == b.end();
  std::set<int> objectsGone;
  bool inGoneGroup = false;  // equipment lines follow their 'M' line
  bool inResets = false;
  bool sectionGone = false;  // the #RESETS header being read went
  int endMarkerLeft = 0;     // lines of a gone section's end marker still to come
  size_t j = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& line = a[i];
    // This is tested before inResets is updated, so the S line that closes the section is
    // recognised while the section is still open.
    bool endOfResets = inResets && line.rfind("S\r", 0) == 0;
    if (line.rfind("#RESETS", 0) == 0) inResets = true;
    if (line.rfind("S\r", 0) == 0) inResets = false;
    ResetLine r = ParseResetLine(line);
    bool equipment = r.command == 'G' || r.command == 'E';
    // A line that is not 'G' or 'E' ends the equipment group of a removed 'M' line.
    if (!equipment) inGoneGroup = false;
    // Once a line matches it is consumed. A line that stays after its section header went is an
    // error.
    if (j < b.size() && b[j] == line) {
      if (sectionGone)
        return "line " + std::to_string(i + 1) + " stayed, but its #RESETS section went: \"" + line + "\"";
      ++j;
      endMarkerLeft = 0;
      continue;
    }
    if (line == "#RESETS\r\n" && noResetsLeft) {
      sectionGone = true;
      continue;
    }
    // The closing S line and the two empty lines after it may go only when the whole section went.
    if (endOfResets && sectionGone && line == "S\r\n") {
      sectionGone = false;
      endMarkerLeft = 2;  // the two empty lines after the S
      continue;
    }
    if (endMarkerLeft > 0 && line == "\r\n") {
      --endMarkerLeft;
      continue;
    }
    // A line counts as the room's if it lies in the resets and is an 'O' or 'M' line placed in the
    // room, a 'G' or 'E' line under a removed 'M' line, a 'P' line into an object whose 'O' line
    // went, or a "*" line.
    bool ofRoom = inResets && (((r.command == 'O' || r.command == 'M') && r.arg3 == room) ||
                               (equipment && inGoneGroup) || (r.command == 'P' && objectsGone.count(r.arg3)) ||
                               line == "*\r\n");
    if (!ofRoom) return "line " + std::to_string(i + 1) + " went, but it is no reset of the room: \"" + line + "\"";
    if (r.command == 'M') inGoneGroup = true;
    // The vnum of a removed object is remembered so that 'P' lines putting things into it may go
    // too.
    if (r.command == 'O') objectsGone.insert(r.arg1);
  }
  // New-text lines left unmatched are additions, which only removing resets cannot explain.
  if (j < b.size()) return "line \"" + b[j] + "\" is new";
  return std::string();
}

std::string FirstDifference(const std::string& before, const std::string& after) {
  size_t at = 0;
  while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
  if (at == before.size() && at == after.size()) return "no difference";
  size_t lineStart = before.rfind('\n', at == 0 ? 0 : at - 1);
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  int line = 1 + static_cast<int>(std::count(before.begin(), before.begin() + static_cast<long>(lineStart), '\n'));
  auto lineOf = [lineStart](const std::string& text) {
    // A text that ends before this line shows "<end>", and a line longer than 160 characters is
    // cut.
    if (lineStart >= text.size()) return std::string("<end>");
    size_t end = text.find('\n', lineStart);
    std::string l = text.substr(lineStart, end == std::string::npos ? std::string::npos : end - lineStart);
    if (l.size() > 160) l = l.substr(0, 160) + "...";
    return "\"" + l + "\"";
  };
  return "line " + std::to_string(line) + " was " + lineOf(before) + ", is " + lineOf(after) + " (" +
         std::to_string(before.size()) + " bytes before, " + std::to_string(after.size()) + " after)";
}

}  // namespace arvel::session
