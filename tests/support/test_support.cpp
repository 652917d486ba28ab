/*
 * Small helpers shared by the tests: scripted service answers that fail the test on unexpected or
 * unused scripts, a temporary folder removed with its contents, and scoped overrides of the
 * configuration folder variable and the current folder, plus plain file reading and writing.
 */
#include "tests/support/test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace arvel::test {

ScriptedServices::ScriptedServices() {
  OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
}

ScriptedServices::~ScriptedServices() {
  if (!allowPending && Pending() != 0) ADD_FAILURE() << Pending() << " scripted answer(s) were never asked for";
}

// Uses /tmp when TMPDIR is unset or empty; mkdtemp replaces the X's in a writable copy of the
// pattern, and a failure throws.
TempDir::TempDir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/arvel-test-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = name.data();
}

// Errors while removing are ignored, so destruction never throws.
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// Remembers whether the variable was set at all, so the destructor can unset it rather than leave
// it set to some value.
ScopedConfigDir::ScopedConfigDir() {
  if (const char* old = std::getenv("ARVEL_CONFIG_DIR")) {
    previous_ = old;
    hadPrevious_ = true;
  }
  ::setenv("ARVEL_CONFIG_DIR", dir_.path().c_str(), 1);
}

ScopedConfigDir::~ScopedConfigDir() {
  if (hadPrevious_)
    ::setenv("ARVEL_CONFIG_DIR", previous_.c_str(), 1);
  else
    ::unsetenv("ARVEL_CONFIG_DIR");
}

// Throws when the folder cannot be entered, leaving the current folder unchanged.
ScopedCurrentDir::ScopedCurrentDir(const std::string& dir) {
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(dir);
}

ScopedCurrentDir::~ScopedCurrentDir() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// lstat, so a dangling symbolic link still counts as existing.
bool FileExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::string CorpusDir() { return ARVEL_CORPUS_DIR; }

std::string ReadAll(TByteInStream& in) {
  std::string bytes;
  // The stop predicate never returns true, so everything up to the stream's end is read.
  in.AppendUntil(bytes, [](int) { return false; });
  return bytes;
}

}  // namespace arvel::test
