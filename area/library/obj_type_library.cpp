/*
 * Implements the object type library of one format mode. Three insertion-ordered dictionaries map
 * type names to slot prompts and kinds, list names to name/number sets, and flag categories to
 * single-bit flag sets. The constructor stores the name and mode, then calls Reload to fill the
 * dictionaries; CreateLibraryFromTemplate and its three helpers fill them from the mode's built-in
 * tables instead. Edits set m_fDirty. Look-ups treat null names as empty and answer misses with 0,
 * -1 or placeholder text instead of failing.
 */
#include "area/library/obj_type_library.h"

#include <bit>
#include <cstring>

#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/core/transfer_data.h"

namespace {

// Callers may pass null for a name; it names nothing but must not crash.
std::string Name(const char* text) { return text ? text : ""; }

// Slots run 0..NumSlots-1. TTypeData::Prompt and Kind send any other index to slot 4, so each
// slot-taking method checks here first.
bool ValidSlot(int slot) { return slot >= 0 && slot < TTypeData::NumSlots; }

}  // namespace

// Any mode other than Merc or QX falls back to QX, so szModesShort is only indexed by those two
// modes.
std::unique_ptr<TLibrary> CreateLibrary(TAreaApp::currMode mode) {
  if (mode != TAreaApp::MercMode && mode != TAreaApp::QXMode) mode = TAreaApp::QXMode;
  return std::make_unique<TObjTypeLibrary>(TAreaApp::szModesShort[mode], mode);
}

// CurrentMode must be set before Reload, since CreateLibraryFromTemplate picks its default tables
// by it.
TObjTypeLibrary::TObjTypeLibrary(const char* name, TAreaApp::currMode mode) {
  arvel::CopyBounded(m_szMode, sizeof m_szMode, Name(name));
  CurrentMode = mode;
  Reload();
}

// The defaulted copy is deep, because each TInsertionOrderedDict copy constructor copies every
// owned value.
TObjTypeLibrary::TObjTypeLibrary(const TObjTypeLibrary& other) = default;

TObjTypeLibrary& TObjTypeLibrary::operator=(const TObjTypeLibrary& other) {
  if (this == &other) return *this;
  // Copy first, so the target is whole even if a copy fails.
  TTypeDict types(other.m_TypeDict);
  TListDict lists(other.m_ListDict);
  TFlagDict flags(other.m_FlagDict);
  // The dictionary swaps below are noexcept, so once all three copies exist the dictionaries are
  // replaced together.
  TLibrary::operator=(other);
  m_TypeDict.swap(types);
  m_ListDict.swap(lists);
  m_FlagDict.swap(flags);
  return *this;
}

TObjTypeLibrary::~TObjTypeLibrary() = default;

// The unsigned cast counts the bit pattern of negative values too: Bits(-1) is 32 and Bits(0x40)
// is 1.
int TObjTypeLibrary::Bits(int32_t value) { return std::popcount(static_cast<uint32_t>(value)); }

// For example, library "QX" and name "container" give "QX-container".
std::string TObjTypeLibrary::SectionName(const std::string& name) const {
  return std::string(m_szMode) + "-" + name;
}

int16_t TObjTypeLibrary::GetTypeFromString(const std::string& type) const {
  const TTypeData* data = m_TypeDict.Find(type);
  return data ? data->nMercType : 0;
}

// This is a linear walk in insertion order, so the first type with that number wins. A miss
// returns a static empty string, which stays valid after return.
const std::string& TObjTypeLibrary::GetStringFromType(int16_t nMercType) const {
  static const std::string kNoType;
  for (const auto& [name, data] : m_TypeDict)
    if (data->nMercType == nMercType) return name;
  return kNoType;
}

void TObjTypeLibrary::SetTypeInfo(const std::string& type, int slot, const char* prompt, int kind) {
  // "" is the name of no type (what a number no type has reads as): a type
  // made under it would give its slots to every object of an unknown number,
  // and the file would read back with other values.
  if (type.empty()) return;
  m_fDirty = 1;
  TTypeData* data = m_TypeDict.Find(type);
  // The type is created, with every slot unused, and the library is marked changed even when the
  // slot turns out to be out of range.
  if (!data) data = m_TypeDict.Add(type, TTypeData());
  if (!ValidSlot(slot)) return;
  data->Prompt(slot) = Name(prompt);
  data->Kind(slot) = kind;
}

// The returned pointer points into the stored prompt, and the dictionary never moves its values.
const char* TObjTypeLibrary::GetPromptText(const std::string& type, int slot) const {
  const TTypeData* data = m_TypeDict.Find(type);
  if (!data) return "? Type";
  if (!ValidSlot(slot)) return "? V";
  return data->Prompt(slot).c_str();
}

// -1 is also the kind of an unused slot, so a caller cannot tell a missing type from an unused
// slot.
int TObjTypeLibrary::GetTypeInfo(const std::string& type, int slot) const {
  const TTypeData* data = m_TypeDict.Find(type);
  if (!data || !ValidSlot(slot)) return -1;
  return data->Kind(slot);
}

TTypeData* TObjTypeLibrary::GetTypeEntry(const std::string& type) { return m_TypeDict.Find(type); }

// Only a value with exactly one set bit is accepted: 0x40 passes, while 0x41 or 0 returns 0. A
// value already in the set is refused whatever its name, since TMudFlag equality is by value.
int TObjTypeLibrary::AddFlag(const char* category, int32_t flag, const char* name) {
  if (Bits(flag) != 1) return 0;
  std::string key = Name(category);
  TFlagSet* set = m_FlagDict.Find(key);
  if (!set) set = m_FlagDict.Add(key, TFlagSet());
  if (!set->Add(TMudFlag(flag, Name(name)))) return 0;
  m_fDirty = 1;
  return 1;
}

// The library is marked changed even when Add refuses a name the list already holds. TListItem
// equality is by name, so the old number is kept.
void TObjTypeLibrary::AddListItem(const char* list, const char* name, int32_t number) {
  m_fDirty = 1;
  std::string key = Name(list);
  TListSet* set = m_ListDict.Find(key);
  if (!set) set = m_ListDict.Add(key, TListSet());
  set->Add(TListItem(number, Name(name)));
}

// The match is by value only, so an empty name is enough to find the flag.
int TObjTypeLibrary::RemoveFlag(const char* category, int32_t flag) {
  TFlagSet* set = m_FlagDict.Find(Name(category));
  if (!set || !set->Remove(TMudFlag(flag, std::string()))) return 0;
  m_fDirty = 1;
  return 1;
}

// The search key matches by name; its number 0 plays no part.
int TObjTypeLibrary::IsListItem(const char* list, const char* name) const {
  const TListSet* set = m_ListDict.Find(Name(list));
  return set && set->Find(TListItem(0, Name(name))) ? 1 : 0;
}

// Each miss shows a stop message box before returning 0.
int TObjTypeLibrary::IsFlagItem(const char* category, int32_t flag) const {
  std::string key = Name(category);
  const TFlagSet* set = m_FlagDict.Find(key);
  if (!set) {
    Services().MessageBox(arvel::StrFormat("%s is not defined as a list category.", key.c_str()), "Arvel",
                          MB_OK | MB_ICONSTOP);
    return 0;
  }
  if (!set->Find(TMudFlag(flag, std::string()))) {
    Services().MessageBox(
        arvel::StrFormat("0x%x is not defined in category %s", static_cast<unsigned>(flag), key.c_str()), "Arvel",
        MB_OK | MB_ICONSTOP);
    return 0;
  }
  return 1;
}

// number may be null to test for presence only; it is left untouched on a miss.
int TObjTypeLibrary::ListStr2Number(const char* list, const char* name, int32_t* number) const {
  const TListSet* set = m_ListDict.Find(Name(list));
  if (!set) return 0;
  const TListItem* item = set->Find(TListItem(0, Name(name)));
  if (!item) return 0;
  if (number) *number = item->nMerc;
  return 1;
}

// A number may occur more than once in a list; the first entry in insertion order is used. The
// name must fit with its terminator: a 5-character name needs size 6, otherwise 0 is returned and
// the buffer is not written.
int TObjTypeLibrary::ListNumber2Str(const char* list, int32_t number, char* name, size_t size) const {
  const TListSet* set = m_ListDict.Find(Name(list));
  if (!set) return 0;
  const TListItem* item = set->FindIf([number](const TListItem& i) { return i.nMerc == number; });
  if (!item || !name || item->strRom.size() >= size) return 0;
  std::memcpy(name, item->strRom.c_str(), item->strRom.size() + 1);
  return 1;
}

void TObjTypeLibrary::LoadListBox(const char* list, TListSink* box) const {
  const TListSet* set = m_ListDict.Find(Name(list));
  if (!set || !box) return;
  for (const TListItem& item : *set) box->AddString(item.strRom);
}

// Each flag name is added with its bit as item data and selected when that bit is set in flags, so
// flags 0x3 selects the entries for 0x1 and 0x2. A failed add (-1) skips the entry. Afterwards the
// caret goes back to the first row.
void TObjTypeLibrary::LoadListBoxFromFlags(const char* category, TListSink* box, int32_t flags) const {
  const TFlagSet* set = m_FlagDict.Find(Name(category));
  if (!set || !box) return;
  for (const TMudFlag& flag : *set) {
    int index = box->AddString(flag.strName);
    if (index == -1) continue;
    box->SetItemData(index, static_cast<TItemData>(static_cast<uint32_t>(flag.nFlag)));
    if (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag.nFlag)) box->SetSel(index, true);
  }
  box->SetCaretIndex(0, false);
}

// The defaults.

void TObjTypeLibrary::CreateLibraryFromTemplate() {
  // QX has its own type table, and every other mode uses the Merc types. Lists and flags come from
  // the Merc tables in both modes.
  if (CurrentMode == TAreaApp::QXMode)
    DefaultTypes(QXDefault, QXSlots);
  else
    DefaultTypes(MercDefault, MercSlots);
  DefaultLists(MercLists);
  DefaultFlags(MercFlags);
  m_fDirty = 1;
}

// types and slots are parallel tables walked in step until a null type name, so slots needs at
// least as many rows as types. Add refuses a repeated name, so the first entry wins.
void TObjTypeLibrary::DefaultTypes(const DataType* types, const SlotRow* slots) {
  for (; types->pszName; ++types, ++slots) {
    TTypeData data(*slots);
    data.nMercType = types->nMercType;
    m_TypeDict.Add(types->pszName, data);
  }
}

// The outer table ends at a null pszItem and each inner table at a null pszName. A name repeated
// within one list keeps its first number.
void TObjTypeLibrary::DefaultLists(const ListItemInfo* lists) {
  for (; lists->pszItem; ++lists) {
    TListSet set;
    for (const ListConv* entry = lists->pLI; entry->pszName; ++entry)
      set.Add(TListItem(entry->nMercValue, entry->pszName));
    m_ListDict.Add(lists->pszItem, set);
  }
}

// Each inner table ends at flag 0, so 0 cannot be a default flag. Values here are not checked for
// a single bit, as AddFlag checks them.
void TObjTypeLibrary::DefaultFlags(const FlagPromptInfo* flags) {
  for (; flags->pszPrompt; ++flags) {
    TFlagSet set;
    for (const PromptFlags* entry = flags->pPF; entry->flag != 0; ++entry)
      set.Add(TMudFlag(entry->flag, entry->pszMeaning));
    m_FlagDict.Add(flags->pszPrompt, set);
  }
}
