/*
 * Answers Windows-style version-information calls from a table inside the program. The file name
 * comes from /proc/self/exe, and only that name has version information. Each size or copy call
 * serializes the current resource afresh into one block, which VerQueryValue then walks entry by
 * entry. A function-local state lets the arvel functions swap in another resource, or none, until
 * it is restored. Callers ask the size, then copy into a buffer of that size, then query their
 * copy.
 */
#include "app/about/version_info.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "framework/core/text.h"

namespace {

// The resource the program's file holds now.
struct TCurrent {
  // False means the compiled table is current. True means `resource` decides, and an empty
  // optional means no version information.
  bool replaced = false;
  std::optional<TVersionResource> resource;
};

TCurrent& Current() {
  static TCurrent current;
  return current;
}

const TVersionResource* Resource() {
  TCurrent& current = Current();
  if (!current.replaced) return &ProgramVersionResource();
  return current.resource ? &*current.resource : nullptr;
}

std::string ProgramFileName() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  // The fallback name is used by GetModuleFileName and by the lookups alike, so the two still
  // agree.
  return error ? std::string("arvel") : path.string();
}

// The block: its whole size, then one entry per value: the path's length,
// the value's length, the path with a zero byte, the value; each part starts
// on a four-byte boundary of the block.
constexpr size_t kAlign = 4;

// Rounds up to a multiple of 4: 9 becomes 12, and 12 stays 12.
size_t Padded(size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

void PutUint32(std::vector<char>& out, uint32_t v) {
  size_t at = out.size();
  out.resize(at + sizeof v);
  std::memcpy(out.data() + at, &v, sizeof v);
}

uint32_t GetUint32(const char* at) {
  uint32_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

void PutEntry(std::vector<char>& out, const std::string& path, const std::vector<char>& value) {
  PutUint32(out, static_cast<uint32_t>(path.size()));
  PutUint32(out, static_cast<uint32_t>(value.size()));
  out.insert(out.end(), path.begin(), path.end());
  out.push_back('\0');
  // Example: the first entry's header sits at offset 4. Its 24-character path
  // "\VarFileInfo\Translation" starts at 12 and ends with its zero at 36. Padding brings the value
  // to 40, and a 4-byte value ends at 44.
  out.resize(Padded(out.size()), '\0');
  out.insert(out.end(), value.begin(), value.end());
  out.resize(Padded(out.size()), '\0');
}

std::vector<char> Serialize(const TVersionResource& resource) {
  std::vector<char> block;
  // This placeholder is overwritten with the block's total size at the end.
  PutUint32(block, 0);
  if (!resource.translations.empty()) {
    std::vector<char> value;
    for (const auto& [language, codePage] : resource.translations) {
      // Each translation becomes four bytes, language then code page, in host byte order.
      char bytes[4];
      std::memcpy(bytes, &language, 2);
      std::memcpy(bytes + 2, &codePage, 2);
      value.insert(value.end(), bytes, bytes + 4);
    }
    PutEntry(block, "\\VarFileInfo\\Translation", value);
  }
  for (const TVersionResource::TStringTable& table : resource.strings)
    for (const auto& [name, text] : table.values) {
      std::vector<char> value(text.begin(), text.end());
      // The zero is stored and counted, so a text's length includes its terminator.
      value.push_back('\0');
      PutEntry(block, "\\StringFileInfo\\" + table.block + "\\" + name, value);
    }
  uint32_t size = static_cast<uint32_t>(block.size());
  std::memcpy(block.data(), &size, sizeof size);
  return block;
}

}  // namespace

uint32_t GetModuleFileName(TModule*, char* fileName, uint32_t size) {
  if (!fileName || size == 0) return 0;
  return static_cast<uint32_t>(arvel::CopyBounded(fileName, size, ProgramFileName()));
}

uint32_t GetFileVersionInfoSize(const char* fileName, uint32_t* handle) {
  if (handle) *handle = 0;
  const TVersionResource* resource = Resource();
  if (!fileName || !resource || ProgramFileName() != fileName) return 0;
  // The size comes from a full serialization, so it equals what GetFileVersionInfo copies while
  // the resource stays unchanged.
  return static_cast<uint32_t>(Serialize(*resource).size());
}

bool GetFileVersionInfo(const char* fileName, uint32_t, uint32_t length, void* data) {
  const TVersionResource* resource = Resource();
  if (!fileName || !data || !resource || ProgramFileName() != fileName) return false;
  std::vector<char> block = Serialize(*resource);
  // A buffer that is too small gets nothing copied.
  if (length < block.size()) return false;
  std::memcpy(data, block.data(), block.size());
  return true;
}

bool VerQueryValue(const void* block, const char* subBlock, void** buffer, unsigned* length) {
  if (!block || !subBlock) return false;
  const char* base = static_cast<const char*>(block);
  const size_t size = GetUint32(base);
  size_t at = 4;
  // The size in the block's first four bytes bounds the walk. The walk stops when fewer than 8
  // bytes remain for an entry header.
  while (at + 8 <= size) {
    size_t pathLength = GetUint32(base + at);
    size_t valueLength = GetUint32(base + at + 4);
    size_t pathAt = at + 8;
    // The value starts after the path and its zero, on a 4-byte boundary, as PutEntry wrote it.
    size_t valueAt = Padded(pathAt + pathLength + 1);
    // An entry that runs past the block ends the search as not found.
    if (valueAt + valueLength > size) return false;
    if (arvel::StrIEqual(std::string_view(base + pathAt, pathLength), subBlock)) {
      // The pointer aims into the caller's block with const removed. ProjectRCVersion uses this to
      // rewrite the translation in place.
      if (buffer) *buffer = const_cast<char*>(base + valueAt);
      if (length) *length = static_cast<unsigned>(valueLength);
      return true;
    }
    at = Padded(valueAt + valueLength);
  }
  return false;
}

namespace arvel {

void ReplaceProgramVersionResource(std::optional<TVersionResource> resource) {
  Current().replaced = true;
  Current().resource = std::move(resource);
}

void RestoreProgramVersionResource() {
  Current().replaced = false;
  Current().resource.reset();
}

}  // namespace arvel
