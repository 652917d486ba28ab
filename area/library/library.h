// The object type library as the rest of the program sees it: object types
// with their value prompts and kinds, named lists that translate numbers to
// names and back, and named flag sets. TObjTypeLibrary is the implementation.
//
// Look-ups never fail loudly: a missing type, list, flag set or entry gives 0,
// -1, a null pointer, an empty text, "? Type" or "? V", and leaves the library
// and the out-arguments alone. Only IsFlagItem shows message boxes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "area/area_app.h"
#include "area/library/type_data.h"

class TListSink;

// The size of the reader's buffer for a list name: 63 characters and the end.
inline constexpr size_t kListNameSize = 64;

class TLibrary {
 public:
  virtual ~TLibrary() = default;

  // The type's item-type number, 0 when there is no such type.
  virtual int16_t GetTypeFromString(const std::string& type) const = 0;
  // The name of the first type that has this number, or an empty text.
  virtual const std::string& GetStringFromType(int16_t nMercType) const = 0;
  // Marks the library changed; adds a missing type (no slot used, number 12);
  // sets the prompt and kind of slot 0..4 (no other slot).
  virtual void SetTypeInfo(const std::string& type, int slot, const char* prompt, int kind) = 0;
  // The prompt of slot 0..4; "? Type" for a missing type, "? V" for another slot.
  virtual const char* GetPromptText(const std::string& type, int slot) const = 0;
  // The kind of slot 0..4; -1 for a missing type or another slot.
  virtual int GetTypeInfo(const std::string& type, int slot) const = 0;
  // The stored type, which the caller may change in place, or null.
  virtual TTypeData* GetTypeEntry(const std::string& type) = 0;
  // Adds a single-bit flag at the end of its set (creating the set); 1 when
  // added, 0 for a value of more or fewer bits or one the set holds.
  virtual int AddFlag(const char* category, int32_t flag, const char* name) = 0;
  // Marks the library changed; adds the name at the end of the list (creating
  // the list) unless the list holds it already.
  virtual void AddListItem(const char* list, const char* name, int32_t number) = 0;
  // Takes the flag of that value out of its set; 1 when there was one.
  virtual int RemoveFlag(const char* category, int32_t flag) = 0;
  // 1 when the list holds the name.
  virtual int IsListItem(const char* list, const char* name) const = 0;
  // 1 when the set holds the value; otherwise tells the user why and gives 0.
  virtual int IsFlagItem(const char* category, int32_t flag) const = 0;
  // The number of the name in the list, stored in *number; 1 when found.
  virtual int ListStr2Number(const char* list, const char* name, int32_t* number) const = 0;
  // The name of the first entry with that number, copied into `name` (`size`
  // bytes); 1 when found. A name that does not fit is not found, so the
  // caller keeps the number instead of a cut name.
  virtual int ListNumber2Str(const char* list, int32_t number, char* name, size_t size = kListNameSize) const = 0;
  // Writes a changed library to arvel.ini; 1 when it wrote.
  virtual int Save() = 0;
  // Reads the library from arvel.ini, or builds the defaults of its mode; 1
  // when arvel.ini had the library.
  virtual int Reload() = 0;
  // Appends the list's names to the box.
  virtual void LoadListBox(const char* list, TListSink* box) const = 0;
  // Appends the set's flag names to the box, each with its value as item data
  // (the 32-bit pattern), selected when `flags` has a bit of it; then puts the
  // caret on line 0.
  virtual void LoadListBoxFromFlags(const char* category, TListSink* box, int32_t flags) const = 0;

  int IsDirty() const { return m_fDirty; }

  // The library's name ("Merc2", "QX"), the prefix of its arvel.ini sections.
  char m_szMode[32] = {};
  TAreaApp::currMode CurrentMode = TAreaApp::QXMode;
  // The changed state; nothing clears it once set.
  int m_fDirty = 0;

 protected:
  TLibrary() = default;
  TLibrary(const TLibrary&) = default;
  TLibrary& operator=(const TLibrary&) = default;
};

// A new library of the mode, read from arvel.ini or built from the mode's
// defaults. A mode outside MercMode..QXMode gives the library of the default
// mode, QXMode.
std::unique_ptr<TLibrary> CreateLibrary(TAreaApp::currMode mode);
