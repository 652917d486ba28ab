// The random sessions' checks of one area document, each giving an empty
// text when all is well and else what is wrong.
#pragma once

#include <cstdint>
#include <set>
#include <string>

class TAreaDocument;

namespace arvel::session {

// Vnums a reference may name although no record of the area has them: those
// the file named when it was opened (its records and its references), those
// of records the area held at any time since (deleted ones, say), and
// numbers the user typed; but not the old vnums of renumbered records (see
// KeptByRenumbering).
struct KnownVnums {
  std::set<int> rooms, objects, mobiles;
  // Destinations and keys only exits may name: those of the exits a
  // renumbering left whole.
  std::set<int> exitRooms, exitKeys;
  // Adds the vnums of every record of the area and of every reference in it.
  void AddNamedBy(const TAreaDocument& doc);
  // Adds the vnums of every record of the area.
  void AddRecordsOf(const TAreaDocument& doc);
  void AddTyped(int number);
  // Taken just before `doc` is renumbered: what a reference may still name
  // once it is, besides the records' new vnums (AddRecordsOf afterwards).
  // These are the known vnums that name no record of the area, which a
  // renumbering leaves as they are, and, for exits only, the numbers of the
  // exits it leaves whole (not in use, or to no room of the area:
  // destination and key). Any other reference to a renumbered record's old
  // vnum is then reported.
  KnownVnums KeptByRenumbering(const TAreaDocument& doc) const;
};

// The lists agree with the vnum look-ups; every link to a reset line points
// into the reset list and agrees with the line; no record, equipment line,
// extra description, apply or program stands in two places; every reference
// (exits and keys, reset arguments, mobile resets' equipment, shop keepers)
// names a record of the area or a known vnum.
std::string CheckDocument(TAreaDocument& doc, const KnownVnums& known);

// The area as its file would hold it now; writing re-wraps long
// descriptions in the records, as every save does.
std::string AreaBytes(TAreaDocument& doc);

// Every record of `saved` equals its counterpart in `reread` (the file that
// was saved from it, read back and written again, so that both hold the
// writer's re-wrapped texts), in the same order; `programs`: the
// MOBprograms were written and must be there too. The texts the writer
// makes on purpose (comments, a special's comment) are not compared.
std::string CompareRecords(const TAreaDocument& saved, const TAreaDocument& reread, bool programs);

// The area text `after` is `before` without some of the reset lines that
// put things into room `room`: its 'O' and 'M' lines, an 'M' line's
// equipment, the contents of an object whose 'O' line went, and empty
// comment lines; when no reset line is left, the #RESETS section goes whole,
// header and end marker too. Empty when so, else what is not.
std::string RemovedOnlyResetsOfRoom(const std::string& before, const std::string& after, int room);

// The first line where two area texts differ, both versions, for a report.
std::string FirstDifference(const std::string& before, const std::string& after);

}  // namespace arvel::session
