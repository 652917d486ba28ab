// One file dropped on the main window: a copy of its path.
#pragma once

#include <string>

class TFileDrop {
 public:
  explicit TFileDrop(const char* fileName) : FileName(fileName ? fileName : "") {}
  const char* WhoAmI() const { return FileName.c_str(); }

  std::string FileName;
};
