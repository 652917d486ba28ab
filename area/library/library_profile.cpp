// Reading and writing the type library in arvel.ini.
//
// Section L (the library's name) indexes the types, "type1=container:15";
// section L-t holds the slots of type t, "v1=cont-flags:flag"; section L-x
// holds the entries of list x, "3=slash:3", or the flags of flag set x,
// "8=locked".
#include <string>
#include <vector>

#include "area/library/obj_type_library.h"
#include "area/records/flag_text.h"
#include "framework/core/profile.h"
#include "framework/core/text.h"

namespace {

constexpr const char* kProfileFile = "arvel.ini";
// What is read of each section and value; what does not fit is not read.
constexpr size_t kIndexSize = 1024;
constexpr size_t kEntriesSize = 10240;
constexpr size_t kSlotSize = 64;

constexpr const char* kSlotKeys[TTypeData::NumSlots] = {"v0", "v1", "v2", "v3", "v4"};

const char* KindSuffix(int kind) {
  switch (kind) {
    case FLAG_TYPE:
      return ":flag";
    case WORD_TYPE:
      return ":word";
    case LIST_TYPE:
      return ":list";
    default:
      return "";
  }
}

}  // namespace

int TObjTypeLibrary::Reload() {
  std::vector<std::string> lines = arvel::GetPrivateProfileSection(m_szMode, kIndexSize, kProfileFile);
  if (lines.empty()) {
    CreateLibraryFromTemplate();
    return 0;
  }
  for (const std::string& line : lines) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string text = line.substr(eq + 1);
    std::string name = text;
    int16_t number = 0;
    size_t colon = text.find(':');
    if (colon != std::string::npos) {
      name = text.substr(0, colon);
      number = arvel::Narrow16(arvel::AtoL(std::string_view(text).substr(colon + 1)));
    }
    if (name.empty()) continue;  // "" names no type (see SetTypeInfo)

    std::string section = SectionName(name);
    std::string prompts[TTypeData::NumSlots];
    int kinds[TTypeData::NumSlots];
    for (int slot = 0; slot < TTypeData::NumSlots; ++slot) {
      std::string value =
          arvel::GetPrivateProfileString(section.c_str(), kSlotKeys[slot], "", kSlotSize, kProfileFile);
      kinds[slot] = -1;
      size_t mark = value.find(':');
      if (mark == std::string::npos) {
        prompts[slot] = value;
        continue;
      }
      prompts[slot] = value.substr(0, mark);
      std::string_view suffix = std::string_view(value).substr(mark + 1);
      if (arvel::StrIEqual(suffix, "flag")) {
        kinds[slot] = FLAG_TYPE;
        ReloadFlag(prompts[slot].c_str());
      } else if (arvel::StrIEqual(suffix, "word")) {
        kinds[slot] = WORD_TYPE;
      } else if (arvel::StrIEqual(suffix, "list")) {
        kinds[slot] = LIST_TYPE;
        ReloadList(prompts[slot].c_str());
      }
    }

    TTypeData data(prompts[0].c_str(), prompts[1].c_str(), prompts[2].c_str(), prompts[3].c_str(),
                   prompts[4].c_str(), kinds[0], kinds[1], kinds[2], kinds[3], kinds[4]);
    data.nMercType = number;
    m_TypeDict.Add(name, data);  // the first line of a name wins
  }
  return 1;
}

void TObjTypeLibrary::ReloadList(const char* list) {
  std::string name = list ? list : "";
  if (m_ListDict.Find(name)) return;  // read once; a later read would add nothing
  TListSet set;
  bool any = false;
  for (const std::string& line :
       arvel::GetPrivateProfileSection(SectionName(name).c_str(), kEntriesSize, kProfileFile)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    any = true;
    std::string_view text = std::string_view(line).substr(eq + 1);
    size_t colon = text.find(':');
    int32_t number = colon == std::string_view::npos ? 0 : arvel::AtoL(text.substr(colon + 1));
    set.Add(TListItem(number, std::string(text.substr(0, colon))));  // the first of a name wins
  }
  if (any) m_ListDict.Add(name, set);
}

void TObjTypeLibrary::ReloadFlag(const char* category) {
  std::string name = category ? category : "";
  if (m_FlagDict.Find(name)) return;
  TFlagSet set;
  bool any = false;
  for (const std::string& line :
       arvel::GetPrivateProfileSection(SectionName(name).c_str(), kEntriesSize, kProfileFile)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    any = true;
    // The key is the value in decimal; 2147483648 wraps to bit 31 as the
    // flag text does.
    int32_t value = arvel::AtoL(std::string_view(line).substr(0, eq));
    set.Add(TMudFlag(value, line.substr(eq + 1)));  // the first of a value wins
  }
  if (any) m_FlagDict.Add(name, set);
}

int TObjTypeLibrary::Save() {
  if (!m_fDirty) return 0;
  int n = 1;
  for (const auto& [name, data] : m_TypeDict) {
    std::string key = arvel::StrFormat("type%d", n++);
    std::string value = data->nMercType == 0 ? name : arvel::StrFormat("%s:%d", name.c_str(), data->nMercType);
    arvel::WritePrivateProfileString(m_szMode, key.c_str(), value.c_str(), kProfileFile);
    std::string section = SectionName(name);
    for (int slot = 0; slot < TTypeData::NumSlots; ++slot) {
      std::string slotValue = data->Prompt(slot) + KindSuffix(data->Kind(slot));
      arvel::WritePrivateProfileString(section.c_str(), kSlotKeys[slot], slotValue.c_str(), kProfileFile);
    }
  }
  for (const auto& [name, set] : m_ListDict) {
    std::string section = SectionName(name);
    int place = 1;
    for (const TListItem& item : *set) {
      std::string key = arvel::StrFormat("%d", place++);
      std::string value = arvel::StrFormat("%s:%d", item.strRom.c_str(), item.nMerc);
      arvel::WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), kProfileFile);
    }
  }
  for (const auto& [name, set] : m_FlagDict) {
    std::string section = SectionName(name);
    for (const TMudFlag& flag : *set)
      arvel::WritePrivateProfileString(section.c_str(), Flags2Str(CurrentMode, flag.nFlag).c_str(),
                                       flag.strName.c_str(), kProfileFile);
  }
  arvel::WritePrivateProfileString(nullptr, nullptr, nullptr, kProfileFile);
  return 1;
}
