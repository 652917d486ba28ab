// Long runs of the random editing sessions: seed after seed, each session on
// copies of real areas, stopping at the first failure with the command line
// that replays it.
//
//   random_sessions [--seed N] [--seeds K] [--steps N] [--mode merc|gloamreach|both]
//                   [--trace-from N] [area.are ...]
//
// Without area files each session takes three areas of the corpus, chosen
// by its seed. The exit status is 1 when a session failed.
#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/shell/app_resources.h"
#include "dialogs/dialog_resources.h"
#include "tests/session/random_session.h"
#include "tests/support/test_support.h"

namespace {

std::vector<std::string> CorpusAreas() {
  std::vector<std::string> areas;
  for (const auto& entry : std::filesystem::directory_iterator(arvel::test::CorpusDir() + "/merc-2.1"))
    if (entry.path().extension() == ".are") areas.push_back(entry.path().string());
  std::sort(areas.begin(), areas.end());
  return areas;
}

int Usage() {
  std::cerr << "usage: random_sessions [--seed N] [--seeds K] [--steps N] [--mode merc|gloamreach|both]\n"
               "                       [--trace-from N] [area.are ...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  uint32_t seed = 1;
  int seeds = 1;
  int steps = 1000;
  int traceFrom = -1;
  std::string mode = "both";
  std::vector<std::string> areas;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (arg == "--seed")
      seed = static_cast<uint32_t>(std::stoul(value()));
    else if (arg == "--seeds")
      seeds = std::stoi(value());
    else if (arg == "--steps")
      steps = std::stoi(value());
    else if (arg == "--mode")
      mode = value();
    else if (arg == "--trace-from")
      traceFrom = std::stoi(value());
    else if (arg.rfind("--", 0) == 0)
      return Usage();
    else
      areas.push_back(arg);
  }
  if (mode != "merc" && mode != "gloamreach" && mode != "both") return Usage();

  QApplication app(argc, argv);
  arvel::resources::RegisterAppResources();
  arvel::resources::RegisterDialogResources();
  std::vector<std::string> corpus = CorpusAreas();
  std::map<std::string, long> totals;
  long allSteps = 0;
  for (int n = 0; n < seeds; ++n) {
    for (TAreaApp::currMode m : {TAreaApp::MercMode, TAreaApp::QXMode}) {
      if (mode != "both" && mode != arvel::session::ModeName(m)) continue;
      arvel::session::SessionOptions options;
      options.seed = seed + static_cast<uint32_t>(n);
      options.steps = steps;
      options.mode = m;
      options.areas = areas;
      if (options.areas.empty()) {
        std::mt19937 pick(options.seed);
        for (int k = 0; k < 3; ++k)
          options.areas.push_back(corpus[std::uniform_int_distribution<size_t>(0, corpus.size() - 1)(pick)]);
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
  std::cout << allSteps << " steps in all\n";
  for (const auto& [what, count] : totals) std::cout << "  " << what << ": " << count << "\n";
  return 0;
}
