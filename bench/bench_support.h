// What the benchmarks share: a millisecond clock, and services that answer
// every question Yes (deleting a room into which mobiles are reset asks)
// and show nothing.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "framework/core/services.h"

namespace arvel::bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

class TYesServices : public TDesktopServices {
 public:
  int MessageBox(const std::string&, const std::string&, unsigned) override { return IDYES; }
  void MessageBeep(unsigned) override {}
  int InputLine(const std::string&, const std::string&, std::string&, size_t) override { return IDCANCEL; }
  int WinHelp(const std::string&, unsigned, uint32_t) override { return 0; }
  bool SetClipboardText(const std::string&) override { return true; }
  std::string GetClipboardText() override { return {}; }
  std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const TFileChoice&) override { return std::nullopt; }
};

}  // namespace arvel::bench
