/*
 * Holds the process-wide services pointer. Services() falls back to a silent implementation that
 * shows nothing and answers each prompt as a refusal. SetServices swaps the pointer and hands back
 * the old one so the caller can restore it.
 */
#include "framework/core/services.h"

namespace {

class TSilentServices : public TDesktopServices {
 public:
  int MessageBox(const std::string&, const std::string&, unsigned flags) override {
    // Only the button bits decide: MB_YESNO|MB_ICONQUESTION gives IDNO, while MB_OKCANCEL and
    // MB_YESNOCANCEL give IDCANCEL.
    unsigned type = flags & MB_TYPEMASK;
    if (type == MB_YESNO) return IDNO;
    if (type == MB_OK) return IDOK;
    return IDCANCEL;
  }
  void MessageBeep(unsigned) override {}
  int InputLine(const std::string&, const std::string&, std::string&, size_t) override { return IDCANCEL; }
  int WinHelp(const std::string&, unsigned, uint32_t) override { return 0; }
  bool SetClipboardText(const std::string&) override { return false; }
  std::string GetClipboardText() override { return std::string(); }
  std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const TFileChoice&) override { return std::nullopt; }
};

TSilentServices& Silent() {
  // A function-local static, built on first use.
  static TSilentServices silent;
  return silent;
}

TDesktopServices* g_services = nullptr;

}  // namespace

TDesktopServices& Services() { return g_services ? *g_services : Silent(); }

TDesktopServices* SetServices(TDesktopServices* services) {
  TDesktopServices* previous = g_services;
  g_services = services;
  return previous;
}
