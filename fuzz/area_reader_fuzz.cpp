// Feeds arbitrary bytes to the area reader as an area file, once in each
// format mode, with every question answered Yes. A malformed file must end
// in the load report or a clean open: never a crash, a hang or a sanitizer
// report. MOBprogram files come from the input too; the current directory
// and the configuration folder are an empty temporary folder, so nothing
// real is read besides the input, and nothing is written.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/library.h"
#include "framework/core/services.h"

namespace {

class TYesServices : public TDesktopServices {
 public:
  int MessageBox(const std::string&, const std::string&, unsigned flags) override {
    return (flags & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
  }
  void MessageBeep(unsigned) override {}
  int InputLine(const std::string&, const std::string&, std::string&, size_t) override { return IDCANCEL; }
  int WinHelp(const std::string&, unsigned, uint32_t) override { return 0; }
  bool SetClipboardText(const std::string&) override { return false; }
  std::string GetClipboardText() override { return {}; }
  std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const TFileChoice&) override { return std::nullopt; }
};

// A document whose file is the fuzzer's input. Every MOBprogram file it
// names holds the input's bytes after its first NUL byte (the whole input
// when it has none), so program files are read as hard as area files.
class TFuzzDocument : public TAreaDocument {
 public:
  explicit TFuzzDocument(std::string bytes) : bytes_(std::move(bytes)) { SetDocPath("fuzz.are"); }
  std::unique_ptr<TByteInStream> InStream(int, const char*) override {
    return std::make_unique<TByteInStream>(bytes_);
  }

 protected:
  std::unique_ptr<TByteInStream> OpenProgramFile(const std::string& file) override {
    if (file.empty()) return nullptr;  // as a name that matches no file
    size_t nul = bytes_.find('\0');
    return std::make_unique<TByteInStream>(nul == std::string::npos ? bytes_ : bytes_.substr(nul + 1));
  }

 private:
  std::string bytes_;
};

char gFolder[] = "/tmp/arvel-fuzz-XXXXXX";
TAreaApp* gApp = nullptr;
std::unique_ptr<TLibrary> gOtherLibrary;  // the library of the mode not in use

void RemoveFolder() { ::rmdir(gFolder); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!::mkdtemp(gFolder) || ::chdir(gFolder) != 0) {
    std::perror("arvel fuzz: temporary folder");
    std::abort();
  }
  std::atexit(RemoveFolder);
  ::setenv("ARVEL_CONFIG_DIR", gFolder, 1);
  static TYesServices services;
  SetServices(&services);
  gApp = new TAreaApp(TAreaApp::MercMode);
  gOtherLibrary = CreateLibrary(TAreaApp::QXMode);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int run = 0; run < 2; ++run) {
    // Merc 2.x with MOBprograms on, then Gloamreach with them off.
    gApp->CurrentMode = run == 0 ? TAreaApp::MercMode : TAreaApp::QXMode;
    gApp->fMOBprograms = run == 0 ? 1 : 0;
    TFuzzDocument doc(bytes);
    doc.Open(ofReadWrite, nullptr);
    std::swap(gApp->m_Library, gOtherLibrary);
  }
  return 0;
}
