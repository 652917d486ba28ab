/*
 * Builds TTypeData entries and maps a slot index to one of the five prompt strings and kind
 * fields; null prompts become empty strings.
 */
#include "area/library/type_data.h"

namespace {
const char* Text(const char* p) { return p ? p : ""; }
}  // namespace

// nMercType is set to 0 here, overriding the member default; callers set the real number
// afterwards.
TTypeData::TTypeData(const char* p0, const char* p1, const char* p2, const char* p3, const char* p4, int k0,
                     int k1, int k2, int k3, int k4)
    : v0(Text(p0)),
      v1(Text(p1)),
      v2(Text(p2)),
      v3(Text(p3)),
      v4(Text(p4)),
      n0(k0),
      n1(k1),
      n2(k2),
      n3(k3),
      n4(k4),
      nMercType(0) {}

TTypeData::TTypeData(const SlotType (&row)[NumSlots])
    : TTypeData(row[0].pszPrompt, row[1].pszPrompt, row[2].pszPrompt, row[3].pszPrompt, row[4].pszPrompt,
                row[0].nValueType, row[1].nValueType, row[2].nValueType, row[3].nValueType, row[4].nValueType) {}

// Any index outside 0..3, such as 7 or -1, lands on slot 4, so callers check the range first.
std::string& TTypeData::Prompt(int slot) {
  switch (slot) {
    case 0:
      return v0;
    case 1:
      return v1;
    case 2:
      return v2;
    case 3:
      return v3;
    default:
      return v4;
  }
}

// The const forms reuse the non-const switch and change nothing through the cast.
const std::string& TTypeData::Prompt(int slot) const { return const_cast<TTypeData*>(this)->Prompt(slot); }

int& TTypeData::Kind(int slot) {
  switch (slot) {
    case 0:
      return n0;
    case 1:
      return n1;
    case 2:
      return n2;
    case 3:
      return n3;
    default:
      return n4;
  }
}

int TTypeData::Kind(int slot) const { return const_cast<TTypeData*>(this)->Kind(slot); }
