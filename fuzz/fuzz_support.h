// What the fuzz targets share: boxes answered without a screen, an empty
// temporary folder as the configuration folder, and a document whose file
// and MOBprogram files are held in memory, so that the input reads and
// writes no file. The current folder stays the one the fuzzer started in:
// its corpus folders, inputs and artifacts are named relative to it.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/library/library.h"
#include "framework/core/services.h"

namespace arvel::fuzz {

// Answers each Yes/No question by `answer` (Yes when it gives true), every
// other box with OK; keeps the text of the last box.
class TFuzzServices : public TDesktopServices {
 public:
  std::function<bool(const std::string& text)> answer = [](const std::string&) { return true; };
  std::string lastBox;

  int MessageBox(const std::string& text, const std::string&, unsigned flags) override {
    lastBox = text;
    if ((flags & MB_TYPEMASK) != MB_YESNO) return IDOK;
    return answer(text) ? IDYES : IDNO;
  }
  void MessageBeep(unsigned) override {}
  int InputLine(const std::string&, const std::string&, std::string&, size_t) override { return IDCANCEL; }
  int WinHelp(const std::string&, unsigned, uint32_t) override { return 0; }
  bool SetClipboardText(const std::string&) override { return false; }
  std::string GetClipboardText() override { return {}; }
  std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const TFileChoice&) override { return std::nullopt; }
};

// A document whose file is `area`; every MOBprogram file it names holds
// `programs`.
class TFuzzDocument : public TAreaDocument {
 public:
  TFuzzDocument(std::string area, std::string programs) : area_(std::move(area)), programs_(std::move(programs)) {
    SetDocPath("fuzz.are");
  }
  std::unique_ptr<TByteInStream> InStream(int, const char*) override { return std::make_unique<TByteInStream>(area_); }

 protected:
  std::unique_ptr<TByteInStream> OpenProgramFile(const std::string& file) override {
    if (file.empty()) return nullptr;  // as a name that matches no file
    return std::make_unique<TByteInStream>(programs_);
  }

 private:
  std::string area_;
  std::string programs_;
};

// The bytes after the input's first NUL byte (the whole input when it has
// none): MOBprogram files are read as hard as area files.
inline std::string ProgramBytes(const std::string& input) {
  size_t nul = input.find('\0');
  return nul == std::string::npos ? input : input.substr(nul + 1);
}

// Sets up the process: the configuration folder, the services, and an
// application in the Merc 2.x mode; `other` gets the library of the other
// mode.
inline TAreaApp* Start(TFuzzServices& services, std::unique_ptr<TLibrary>& other) {
  static char folder[] = "/tmp/arvel-fuzz-XXXXXX";
  if (!::mkdtemp(folder)) {
    std::perror("arvel fuzz: temporary folder");
    std::abort();
  }
  std::atexit([] { ::rmdir(folder); });
  ::setenv("ARVEL_CONFIG_DIR", folder, 1);
  SetServices(&services);
  auto* app = new TAreaApp(TAreaApp::MercMode);
  other = CreateLibrary(TAreaApp::QXMode);
  return app;
}

// Switches the application to `mode` with that mode's library.
inline void UseMode(TAreaApp& app, std::unique_ptr<TLibrary>& other, TAreaApp::currMode mode) {
  if (app.CurrentMode == mode) return;
  app.CurrentMode = mode;
  std::swap(app.m_Library, other);
}

}  // namespace arvel::fuzz
