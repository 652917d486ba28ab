// The version information of the program's file, reached the Windows way:
// the file's name from its module, the size of its version information, a
// copy of that information as one block, and values looked up in the block
// by path ("\VarFileInfo\Translation", "\StringFileInfo\040904e4\ProductName").
// The information is a table compiled into the program (its version
// resource); no other file has any.
//
// In the block, the translation value is an array of entries of two 16-bit
// halves, the language first, then the code page; string values end with a
// zero byte. Path parts compare without regard to letter case. A value found
// is returned as a pointer into the caller's block, so the caller may change
// it in place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/about/version_resource.h"
#include "framework/gui/win_defs.h"

// The path of the module's file, cut to size-1 characters; its length.
uint32_t GetModuleFileName(TModule* module, char* fileName, uint32_t size);
// The size of the file's version information; 0 when it has none.
uint32_t GetFileVersionInfoSize(const char* fileName, uint32_t* handle);
// Copies the file's version information into `data` (at most `length` bytes).
bool GetFileVersionInfo(const char* fileName, uint32_t handle, uint32_t length, void* data);
// Finds the value at `subBlock` in a block of version information: its
// address inside the block and its length (characters with the terminating
// zero for a text, bytes otherwise).
bool VerQueryValue(const void* block, const char* subBlock, void** buffer, unsigned* length);

namespace arvel {

// What the program's file holds as its version resource from now on; an
// empty optional: no version information at all.
void ReplaceProgramVersionResource(std::optional<TVersionResource> resource);
// Back to the compiled table.
void RestoreProgramVersionResource();

}  // namespace arvel
