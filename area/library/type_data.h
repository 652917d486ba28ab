// The entries of the object type library: one object type (TTypeData), one
// entry of a named list (TListItem) and one flag of a flag set (TMudFlag).
#pragma once

#include <cstdint>
#include <string>

// Value kinds of an object's value slots. -1: the slot is not used.
inline constexpr int FLAG_TYPE = 0;  // a set of flags named by the slot's prompt
inline constexpr int WORD_TYPE = 1;  // a plain number
inline constexpr int LIST_TYPE = 2;  // a name from the list the slot's prompt names

// One slot of a built-in slot table: its prompt and kind.
struct SlotType {
  const char* pszPrompt;
  int nValueType;
};

// One object type: five value prompts, five value kinds and the item-type
// number that area files carry.
class TTypeData {
 public:
  static constexpr int NumSlots = 5;

  // No slot used; the number of "furniture".
  TTypeData() = default;
  // As read from arvel.ini; the number is set by the caller.
  TTypeData(const char* p0, const char* p1, const char* p2, const char* p3, const char* p4, int k0, int k1, int k2,
            int k3, int k4);
  // One row of a built-in slot table; the number is set by the caller.
  explicit TTypeData(const SlotType (&row)[NumSlots]);

  // The prompt and kind of slot 0..4 (any other slot gives slot 4: callers
  // check the range).
  std::string& Prompt(int slot);
  const std::string& Prompt(int slot) const;
  int& Kind(int slot);
  int Kind(int slot) const;

  std::string v0, v1, v2, v3, v4;
  int n0 = -1, n1 = -1, n2 = -1, n3 = -1, n4 = -1;
  int16_t nMercType = 12;
};

// One entry of a list. Entries are equal when their names are: a list holds a
// name once but may hold a number more than once.
class TListItem {
 public:
  TListItem() = default;
  TListItem(int32_t number, std::string name) : nMerc(number), strRom(std::move(name)) {}
  bool operator==(const TListItem& other) const { return strRom == other.strRom; }

  int32_t nMerc = -1;
  std::string strRom;
};

// One flag of a flag set. Flags are equal when their values are: a set holds
// a value once but may hold a name more than once.
class TMudFlag {
 public:
  TMudFlag() = default;
  TMudFlag(int32_t flag, std::string name) : nFlag(flag), strName(std::move(name)) {}
  bool operator==(const TMudFlag& other) const { return nFlag == other.nFlag; }

  int32_t nFlag = -1;
  std::string strName;
};
