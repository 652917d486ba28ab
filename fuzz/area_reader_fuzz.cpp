// Feeds arbitrary bytes to the area reader as an area file, once in each
// format mode, with every question answered Yes. A malformed file must end
// in the load report or a clean open: never a crash, a hang or a sanitizer
// report. MOBprogram files hold the input's bytes after its first NUL byte.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"

namespace {

arvel::fuzz::TFuzzServices gServices;
TAreaApp* gApp = nullptr;
std::unique_ptr<TLibrary> gOtherLibrary;  // the library of the mode not in use

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gApp = arvel::fuzz::Start(gServices, gOtherLibrary);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string programs = arvel::fuzz::ProgramBytes(bytes);
  for (TAreaApp::currMode mode : {TAreaApp::MercMode, TAreaApp::QXMode}) {
    // Merc 2.x with MOBprograms on, then Gloamreach with them off.
    arvel::fuzz::UseMode(*gApp, gOtherLibrary, mode);
    gApp->fMOBprograms = mode == TAreaApp::MercMode ? 1 : 0;
    arvel::fuzz::TFuzzDocument doc(bytes, programs);
    doc.Open(ofReadWrite, nullptr);
  }
  return 0;
}
