// Helpers for the tests: scripted desktop services that fail the test on an
// unexpected prompt, temporary folders and configuration folders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/core/byte_stream.h"
#include "framework/core/scripted_services.h"

namespace arvel::test {

// Scripted services installed for the scope; an unexpected prompt fails the
// running test, and prompts left unasked fail it at the end of the scope.
class ScriptedServices : public TScriptedServices {
 public:
  ScriptedServices();
  ~ScriptedServices() override;
  // Don't fail on prompts left unasked (a test that stops early on purpose).
  bool allowPending = false;
};

// A fresh empty folder, removed with everything in it at the end of the scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Points ARVEL_CONFIG_DIR at a fresh empty folder for the scope.
class ScopedConfigDir {
 public:
  ScopedConfigDir();
  ~ScopedConfigDir();
  const std::string& path() const { return dir_.path(); }
  std::string File(const std::string& name) const { return dir_.File(name); }

 private:
  TempDir dir_;
  std::string previous_;
  bool hadPrevious_ = false;
};

// Makes a folder the current directory for the scope.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::string& dir);
  ~ScopedCurrentDir();

 private:
  std::string previous_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// The bytes a stream has left, read to its end.
std::string ReadAll(TByteInStream& in);
bool FileExists(const std::string& path);
// The corpus folder of real area files.
std::string CorpusDir();

}  // namespace arvel::test
