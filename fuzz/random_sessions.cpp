// Long runs of the random editing sessions: seed after seed, each session on
// copies of real areas, stopping at the first failure with the command line
// that replays it.
//
//   random_sessions [--seed N] [--seeds K] [--steps N] [--mode merc|gloamreach|both]
//                   [--trace-from N] [area.are ...]
//
// Without area files each session takes three of the areas the tests have
// (the corpus, the area fixtures, the fuzzers' seeds), chosen by its seed.
// A session switches the format to open an area its format does not read.
// The exit status is 1 when a session failed, 2 for a command line or an
// area no session can work on.
#include <QApplication>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/shell/app_resources.h"
#include "dialogs/dialog_resources.h"
#include "tests/session/random_session.h"
#include "tests/support/test_support.h"

namespace {

constexpr const char* kUsage =
    "usage: random_sessions [--seed N] [--seeds K] [--steps N] [--mode merc|gloamreach|both]\n"
    "                       [--trace-from N] [area.are ...]\n";

int Usage(const std::string& problem) {
  std::cerr << "random_sessions: " << problem << "\n" << kUsage;
  return 2;
}

int Refuse(const std::string& problem) {
  std::cerr << "random_sessions: " << problem << "\n";
  return 2;
}

// The whole text as a decimal number from `low` to `high`.
std::optional<int64_t> Number(const std::string& text, int64_t low, int64_t high) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  using arvel::session::AreaFile;
  constexpr int64_t kMaxInt = std::numeric_limits<int>::max();
  uint32_t seed = 1;
  int seeds = 1;
  int steps = 1000;
  int traceFrom = -1;
  std::string mode = "both";
  std::vector<std::string> given;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      bool known = arg == "--seed" || arg == "--seeds" || arg == "--steps" || arg == "--mode" || arg == "--trace-from";
      if (!known) return Usage("unknown option " + arg);
      if (i + 1 >= argc) return Usage(arg + " needs a value");
      std::string value = argv[++i];
      std::optional<int64_t> number;
      if (arg == "--seed") {
        if (!(number = Number(value, 0, std::numeric_limits<uint32_t>::max())))
          return Usage("--seed takes a number from 0 to 4294967295, not \"" + value + "\"");
        seed = static_cast<uint32_t>(*number);
      } else if (arg == "--seeds") {
        if (!(number = Number(value, 1, kMaxInt))) return Usage("--seeds takes a count from 1, not \"" + value + "\"");
        seeds = static_cast<int>(*number);
      } else if (arg == "--steps") {
        if (!(number = Number(value, 1, kMaxInt))) return Usage("--steps takes a count from 1, not \"" + value + "\"");
        steps = static_cast<int>(*number);
      } else if (arg == "--trace-from") {
        if (!(number = Number(value, 0, kMaxInt)))
          return Usage("--trace-from takes a step from 0, not \"" + value + "\"");
        traceFrom = static_cast<int>(*number);
      } else {
        if (value != "merc" && value != "gloamreach" && value != "both")
          return Usage("--mode takes merc, gloamreach or both, not \"" + value + "\"");
        mode = value;
      }
    } else {
      given.push_back(arg);
    }
  }
  std::vector<TAreaApp::currMode> modes;
  for (TAreaApp::currMode m : {TAreaApp::MercMode, TAreaApp::QXMode})
    if (mode == "both" || mode == arvel::session::ModeName(m)) modes.push_back(m);

  // Every area is looked at before anything starts: one that no session
  // can work on ends the run with the reason, and leaves nothing behind.
  for (const std::string& path : given) {
    AreaFile area = arvel::session::ExamineArea(path);
    if (!area.problem.empty()) return Refuse(area.problem);
  }
  std::vector<std::string> pool = arvel::session::FixtureAreas();

  QApplication app(argc, argv);
  arvel::resources::RegisterAppResources();
  arvel::resources::RegisterDialogResources();
  std::map<std::string, long> totals;
  long allSteps = 0;
  try {
    for (int n = 0; n < seeds; ++n) {
      for (TAreaApp::currMode m : modes) {
        arvel::session::SessionOptions options;
        options.seed = seed + static_cast<uint32_t>(n);
        options.steps = steps;
        options.mode = m;
        // As given: the replay command line names them so.
        options.areas = given;
        if (options.areas.empty()) {
          std::mt19937 pick(options.seed);
          for (int k = 0; k < 3; ++k)
            options.areas.push_back(pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(pick)]);
        }
        options.traceFrom = traceFrom;
        options.trace = &std::cout;
        arvel::session::SessionResult result = arvel::session::RunRandomSession(options);
        allSteps += result.steps;
        for (const auto& [what, count] : result.counts) totals[what] += count;
        std::cout << "seed " << options.seed << " " << arvel::session::ModeName(m) << ": " << result.steps
                  << " steps" << (result.ok ? "" : ", FAILED") << std::endl;
        if (!result.ok) {
          std::cout << result.failure << std::endl;
          return 1;
        }
      }
    }
  } catch (const std::exception& error) {
    std::cout << "a session ended with an exception: " << error.what() << std::endl;
    return 1;
  }
  std::cout << allSteps << " steps in all\n";
  for (const auto& [what, count] : totals) std::cout << "  " << what << ": " << count << "\n";
  return 0;
}
