// Reads a module's version resource: made on the module, it copies the
// file's version information and finds the first translation (language and
// code page); each query then looks its value up in that translation's
// string table. Without version information, or without a translation, every
// query answers not found. A value found points into the reader's copy and
// lives as long as the reader.
#pragma once

#include <memory>

#include "framework/gui/win_defs.h"

class ProjectRCVersion {
 public:
  explicit ProjectRCVersion(TModule* module);
  ~ProjectRCVersion();
  ProjectRCVersion(const ProjectRCVersion&) = delete;
  ProjectRCVersion& operator=(const ProjectRCVersion&) = delete;

  bool GetProductName(const char*& name) const;
  bool GetProductVersion(const char*& version) const;
  bool GetCopyright(const char*& copyright) const;
  bool GetDebug(const char*& debug) const;

  bool HasVersionData() const { return FVData != nullptr; }

 protected:
  // The value of `name` in the string table of the first translation.
  bool Query(const char* name, const char*& value) const;

  // The first translation entry inside FVData: language and code page,
  // swapped on reading so that as one 32-bit number the language is the
  // high half.
  void* TransBlock = nullptr;
  std::unique_ptr<char[]> FVData;
};
