// The object type library of one format mode, kept in arvel.ini under
// sections named after the library ("Merc2", "QX", "Merc2-container", ...).
//
// Types, lists and flag sets are kept in the order they were added, so every
// walk over them, and so every Save, visits them in the same order. Names are
// compared exactly (case matters).
#pragma once

#include <cstdint>
#include <string>

#include "area/library/library.h"
#include "area/library/library_defaults.h"
#include "area/library/ordered_containers.h"
#include "area/library/type_data.h"

using TListSet = TInsertionOrderedSet<TListItem>;
using TFlagSet = TInsertionOrderedSet<TMudFlag>;
using TTypeDict = TInsertionOrderedDict<TTypeData>;
using TListDict = TInsertionOrderedDict<TListSet>;
using TFlagDict = TInsertionOrderedDict<TFlagSet>;

class TObjTypeLibrary : public TLibrary {
 public:
  // Named `name` (at most 31 characters are kept); filled by Reload.
  TObjTypeLibrary(const char* name, TAreaApp::currMode mode);
  // Deep copies: changing a copy never changes the original.
  TObjTypeLibrary(const TObjTypeLibrary& other);
  TObjTypeLibrary& operator=(const TObjTypeLibrary& other);
  ~TObjTypeLibrary() override;

  int16_t GetTypeFromString(const std::string& type) const override;
  const std::string& GetStringFromType(int16_t nMercType) const override;
  void SetTypeInfo(const std::string& type, int slot, const char* prompt, int kind) override;
  const char* GetPromptText(const std::string& type, int slot) const override;
  int GetTypeInfo(const std::string& type, int slot) const override;
  TTypeData* GetTypeEntry(const std::string& type) override;
  int AddFlag(const char* category, int32_t flag, const char* name) override;
  void AddListItem(const char* list, const char* name, int32_t number) override;
  int RemoveFlag(const char* category, int32_t flag) override;
  int IsListItem(const char* list, const char* name) const override;
  int IsFlagItem(const char* category, int32_t flag) const override;
  int ListStr2Number(const char* list, const char* name, int32_t* number) const override;
  int ListNumber2Str(const char* list, int32_t number, char* name, size_t size = kListNameSize) const override;
  int Save() override;
  int Reload() override;
  void LoadListBox(const char* list, TListSink* box) const override;
  void LoadListBoxFromFlags(const char* category, TListSink* box, int32_t flags) const override;

  // The number of set bits of the value's 32-bit pattern.
  static int Bits(int32_t value);

  // The contents, in the order they were added.
  const TTypeDict& Types() const { return m_TypeDict; }
  const TListDict& Lists() const { return m_ListDict; }
  const TFlagDict& Flags() const { return m_FlagDict; }

 protected:
  // Reading arvel.ini (used by Reload only).
  void ReloadList(const char* list);
  void ReloadFlag(const char* category);

  // The defaults of CurrentMode, marked changed (used by Reload only).
  void CreateLibraryFromTemplate();
  void DefaultTypes(const DataType* types, const SlotRow* slots);
  void DefaultLists(const ListItemInfo* lists);
  void DefaultFlags(const FlagPromptInfo* flags);

 private:
  // The section "<library>-<name>".
  std::string SectionName(const std::string& name) const;

  TTypeDict m_TypeDict;
  TListDict m_ListDict;
  TFlagDict m_FlagDict;
};
