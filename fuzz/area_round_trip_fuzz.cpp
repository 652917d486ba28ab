// Saving what was read, fuzzed: the input is opened as an area file and
// saved; the save must open again and save to the same bytes.
//
// The input's last byte sets the run: bit 0 the format mode (Gloamreach when
// set), bit 1 MOBprograms off, bits 2 to 7 the answers to the Yes/No
// questions in turn (Yes when set); a question asked again, in the first
// open or the second, gets its first answer. The bytes before it are the
// area file; MOBprogram files hold what follows its first NUL byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "framework/core/byte_stream.h"
#include "fuzz/fuzz_support.h"

namespace {

arvel::fuzz::TFuzzServices gServices;
TAreaApp* gApp = nullptr;
std::unique_ptr<TLibrary> gOtherLibrary;  // the library of the mode not in use

std::string Saved(TAreaDocument& doc) {
  TStringOutStream os;
  doc.WriteArea(os);
  return os.str();
}

// Shows where two saves part, with the load report of a failed open.
[[noreturn]] void Fail(const char* what, const std::string& first, const std::string& second) {
  size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  size_t from = at > 200 ? at - 200 : 0;
  std::fprintf(stderr, "arvel round trip: %s at byte %zu\n--- first save from byte %zu:\n%s\n--- second:\n%s\n--- last box:\n%s\n",
               what, at, from, first.substr(from, 400).c_str(), second.substr(from, 400).c_str(),
               gServices.lastBox.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gApp = arvel::fuzz::Start(gServices, gOtherLibrary);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned control = data[size - 1];
  std::string area(reinterpret_cast<const char*>(data), size - 1);
  std::string programs = arvel::fuzz::ProgramBytes(area);
  arvel::fuzz::UseMode(*gApp, gOtherLibrary, control & 1 ? TAreaApp::QXMode : TAreaApp::MercMode);
  gApp->fMOBprograms = control & 2 ? 0 : 1;
  std::map<std::string, bool> answers;
  unsigned asked = 0;
  gServices.answer = [&](const std::string& text) {
    auto [it, fresh] = answers.try_emplace(text, false);
    if (fresh) it->second = (control >> (2 + asked++ % 6)) & 1;
    return it->second;
  };

  arvel::fuzz::TFuzzDocument first(area, programs);
  if (!first.Open(ofReadWrite, nullptr)) return 0;
  std::string saved = Saved(first);
  arvel::fuzz::TFuzzDocument second(saved, programs);
  if (!second.Open(ofReadWrite, nullptr)) Fail("the save does not open", saved, "");
  std::string again = Saved(second);
  if (again != saved) Fail("the second save differs", saved, again);
  return 0;
}
