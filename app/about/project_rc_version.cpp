/*
 * Reads strings from the program's version information through the Windows-style calls of
 * version_info. The constructor copies the module file's whole block into FVData and points
 * TransBlock at the first translation entry inside that copy, rotating the entry in place. Query
 * builds "\StringFileInfo\<eight hex digits>\name" from that entry and looks it up in the same
 * copy. The four getters are fixed names passed to Query.
 */
#include "app/about/project_rc_version.h"

#include <cstdint>
#include <cstring>

#include "app/about/version_info.h"
#include "framework/core/text.h"

ProjectRCVersion::ProjectRCVersion(TModule* module) {
  char fileName[256];
  GetModuleFileName(module, fileName, sizeof fileName);
  uint32_t handle = 0;
  uint32_t size = GetFileVersionInfoSize(fileName, &handle);
  // With no version information, both members stay null, so every query answers false.
  if (size == 0) return;
  FVData = std::make_unique<char[]>(size);
  unsigned length = 0;
  // A block that cannot be copied, or whose translation holds less than one 4-byte entry, is
  // dropped. HasVersionData then answers false.
  if (!GetFileVersionInfo(fileName, handle, size, FVData.get()) ||
      !VerQueryValue(FVData.get(), "\\VarFileInfo\\Translation", &TransBlock, &length) || length < 4) {
    FVData.reset();
    TransBlock = nullptr;
    return;
  }
  uint32_t entry;
  std::memcpy(&entry, TransBlock, sizeof entry);
  // On a little-endian machine, the entry language 0x0409, code page 0x04E4 reads as 0x04E40409;
  // rotating by 16 gives 0x040904E4.
  entry = (entry << 16) | (entry >> 16);
  std::memcpy(TransBlock, &entry, sizeof entry);
}

ProjectRCVersion::~ProjectRCVersion() = default;

bool ProjectRCVersion::Query(const char* name, const char*& value) const {
  if (!FVData || !TransBlock) return false;
  uint32_t translation;
  std::memcpy(&translation, TransBlock, sizeof translation);
  // %08lx writes lowercase "040904e4" while the table's block is "040904E4". It still matches
  // because VerQueryValue ignores letter case.
  std::string path = arvel::StrFormat("\\StringFileInfo\\%08lx\\%s", static_cast<unsigned long>(translation), name);
  void* found = nullptr;
  unsigned length = 0;
  if (!VerQueryValue(FVData.get(), path.c_str(), &found, &length)) return false;
  value = static_cast<const char*>(found);
  return true;
}

bool ProjectRCVersion::GetProductName(const char*& name) const { return Query("ProductName", name); }

bool ProjectRCVersion::GetProductVersion(const char*& version) const { return Query("ProductVersion", version); }

bool ProjectRCVersion::GetCopyright(const char*& copyright) const { return Query("LegalCopyright", copyright); }

bool ProjectRCVersion::GetDebug(const char*& debug) const { return Query("SpecialBuild", debug); }
