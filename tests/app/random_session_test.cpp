// Random editing sessions on real areas, in each format: every step a
// builder's action in the views or the editors, every step checked (see
// tests/session/random_session.h). A failure names the seed and the step,
// and the command line of fuzz/random_sessions that replays it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/session/random_session.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

namespace arvel::test {
namespace {

struct SessionCase {
  uint32_t seed;
  std::vector<std::string> areas;
};

// Small and middle-sized areas with every kind of record between them
// (shops, containers, doors, programs), two sessions a format; each session
// is a test of its own, so that sessions run side by side.
const SessionCase kSessions[] = {
    {1701, {"daycare.are", "haon.are", "air.are"}},
    {2903, {"redferne.are", "mobfact.are", "limbo.are"}},
};
constexpr int kStepsPerSession = 800;

class RandomEditingSession : public ::testing::TestWithParam<SessionCase> {
 protected:
  void RunSession(TAreaApp::currMode mode) {
    const SessionCase& c = GetParam();
    session::SessionOptions options;
    options.seed = c.seed;
    options.steps = kStepsPerSession;
    options.mode = mode;
    for (const std::string& area : c.areas) options.areas.push_back(CorpusDir() + "/merc-2.1/" + area);
    session::SessionResult result = session::RunRandomSession(options);
    ASSERT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.steps, kStepsPerSession);
    // The session reached the editors and the files, not only the lists.
    EXPECT_GT(result.counts["saves read back"], 0) << "seed " << c.seed;
    EXPECT_GT(result.counts["dialog 23000"], 0) << "seed " << c.seed;
  }
};

std::string SessionName(const ::testing::TestParamInfo<SessionCase>& info) {
  return "Seed" + std::to_string(info.param.seed);
}

using MercAreas = RandomEditingSession;
using GloamreachAreas = RandomEditingSession;

TEST_P(MercAreas, StaySoundThroughEveryStep) { RunSession(TAreaApp::MercMode); }

TEST_P(GloamreachAreas, StaySoundThroughEveryStep) { RunSession(TAreaApp::QXMode); }

INSTANTIATE_TEST_SUITE_P(RandomEditingSession, MercAreas, ::testing::ValuesIn(kSessions), SessionName);
INSTANTIATE_TEST_SUITE_P(RandomEditingSession, GloamreachAreas, ::testing::ValuesIn(kSessions), SessionName);

// --- Every area the tests have -------------------------------------------------

namespace fs = std::filesystem;

// Areas with mobiles of the complex structure: only the Gloamreach reader
// reads them.
bool GloamreachOnly(const std::string& path) {
  std::string name = fs::path(path).filename().string();
  return name == "every_feature_qx.are" || name == "every_feature_qx.saved" || name == "programs.are";
}

bool InCorpus(const std::string& path) { return path.rfind(CorpusDir() + "/", 0) == 0; }

std::string Fixture(const std::string& name) { return std::string(ARVEL_SOURCE_DIR) + "/tests/area/fixtures/" + name; }

// A seed of the area's own, which adding another area does not change.
uint32_t SeedOf(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

struct FixtureCase {
  std::string area;
  TAreaApp::currMode mode;
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.area << " in " << session::ModeName(c.mode); }

// Each area in each format that reads it.
std::vector<FixtureCase> FixtureCases() {
  std::vector<FixtureCase> cases;
  for (const std::string& area : session::FixtureAreas())
    for (TAreaApp::currMode mode : {TAreaApp::MercMode, TAreaApp::QXMode})
      if (mode == TAreaApp::QXMode || !GloamreachOnly(area)) cases.push_back({area, mode});
  return cases;
}

// The corpus's areas are worked on at length by the sessions above and by
// fuzz/random_sessions: here each is opened, looked at in every view and
// edited a little. The areas written for the tests (MOBprogram files,
// unknown reset lines, the Gloamreach records) get longer sessions.
constexpr int kCorpusSteps = 3;
constexpr int kWrittenSteps = 60;

class EveryFixtureArea : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(EveryFixtureArea, StaysSoundInASessionOnItsCopy) {
  const FixtureCase& c = GetParam();
  session::AreaFile area = session::ExamineArea(c.area);
  ASSERT_EQ(area.problem, "");
  EXPECT_TRUE(area.ReadIn(TAreaApp::QXMode)) << area.refused[TAreaApp::QXMode];
  EXPECT_EQ(area.ReadIn(TAreaApp::MercMode), !GloamreachOnly(c.area)) << area.refused[TAreaApp::MercMode];

  session::SessionOptions options;
  options.seed = SeedOf(fs::path(c.area).filename().string() + session::ModeName(c.mode));
  options.steps = InCorpus(c.area) ? kCorpusSteps : kWrittenSteps;
  options.mode = c.mode;
  options.areas = {c.area};
  session::SessionResult result = session::RunRandomSession(options);
  ASSERT_TRUE(result.ok) << result.failure;
  EXPECT_EQ(result.steps, options.steps);
  EXPECT_GT(result.counts["areas opened"], 0);
}

std::string FixtureCaseName(const ::testing::TestParamInfo<FixtureCase>& info) {
  std::string name = fs::path(info.param.area).filename().string() + "_" + session::ModeName(info.param.mode);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(FixtureSessions, EveryFixtureArea, ::testing::ValuesIn(FixtureCases()), FixtureCaseName);

// A session in the format that does not read an area opens it as a user
// does: the reader refuses it, the user switches the format and opens it
// again.
TEST(SessionAreas, AnAreaTheFormatDoesNotReadOpensAfterASwitchOfFormat) {
  session::SessionOptions options;
  options.steps = 1;
  options.mode = TAreaApp::MercMode;
  options.areas = {Fixture("every_feature_qx.are")};
  session::SessionResult result = session::RunRandomSession(options);
  ASSERT_TRUE(result.ok) << result.failure;
  EXPECT_EQ(result.counts["areas reopened in their own format"], 1);
}

// The first of the sessions on `area` with seeds 1 to `seeds` that counted
// `what`; every session before it passed.
session::SessionResult FirstSessionCounting(const std::string& what, const std::string& area,
                                            TAreaApp::currMode mode, int steps, uint32_t seeds) {
  session::SessionResult result;
  for (uint32_t seed = 1; seed <= seeds; ++seed) {
    session::SessionOptions options;
    options.seed = seed;
    options.steps = steps;
    options.mode = mode;
    options.areas = {area};
    result = session::RunRandomSession(options);
    if (!result.ok || result.counts[what] > 0) return result;
  }
  ADD_FAILURE() << "no session of seeds 1 to " << seeds << " counted " << what;
  return result;
}

// The user's No to going on past an unknown reset line ends that open only:
// the session goes on.
TEST(SessionAreas, ANoToAnUnknownResetLineEndsOnlyThatOpen) {
  session::SessionResult result =
      FirstSessionCounting("opens ended by No", Fixture("every_feature_merc.are"), TAreaApp::QXMode, 3, 40);
  ASSERT_TRUE(result.ok) << result.failure;
  EXPECT_EQ(result.steps, 3);
}

// A save of an area whose unknown reset line the user kept reads back, with
// its questions answered as the user's open answered them.
TEST(SessionAreas, ASaveThatKeptAnUnknownResetLineReadsBack) {
  session::SessionResult result =
      FirstSessionCounting("saves read back", Fixture("every_feature_merc.are"), TAreaApp::MercMode, 40, 20);
  ASSERT_TRUE(result.ok) << result.failure;
}

// Areas of one file name from two folders are two areas: the first one
// given is the first one opened, as it is.
TEST(SessionAreas, TwoAreasOfOneNameEachHaveTheirOwnCopy) {
  TempDir dir;
  fs::create_directories(dir.File("one"));
  fs::create_directories(dir.File("two"));
  fs::copy_file(CorpusDir() + "/merc-2.1/limbo.are", dir.File("one/zone.are"));
  fs::copy_file(CorpusDir() + "/merc-2.1/air.are", dir.File("two/zone.are"));
  std::ostringstream trace;
  session::SessionOptions options;
  options.steps = 1;
  options.mode = TAreaApp::MercMode;
  options.areas = {dir.File("one/zone.are"), dir.File("two/zone.are")};
  options.traceFrom = 0;
  options.trace = &trace;
  session::SessionResult result = session::RunRandomSession(options);
  ASSERT_TRUE(result.ok) << result.failure;
  EXPECT_NE(trace.str().find("Limbo\" is open"), std::string::npos) << trace.str();
}

// An area the session cannot work on ends it before it starts, saying why.
TEST(SessionAreas, AnAreaNoSessionCanWorkOnIsNamedInTheFailure) {
  TempDir dir;
  WriteFile(dir.File("programs.are"), ReadFile(std::string(ARVEL_SOURCE_DIR) + "/fuzz/seeds/programs.are"));
  const struct {
    std::string area;
    std::string said;
  } kCases[] = {
      {dir.File("none.are"), "no area file " + dir.File("none.are")},
      {dir.path(), "no area file " + dir.path()},
      {CorpusDir() + "/merc-2.1/license.txt", "license.txt is read in no format"},
      // Its MOBprogram files stayed behind.
      {dir.File("programs.are"), "Couldn't open MOBprogram for Mobile #100"},
  };
  for (const auto& c : kCases) {
    session::SessionOptions options;
    options.areas = {c.area};
    session::SessionResult result = session::RunRandomSession(options);
    EXPECT_FALSE(result.ok) << c.area;
    EXPECT_EQ(result.steps, 0) << c.area;
    EXPECT_NE(result.failure.find(c.said), std::string::npos) << result.failure;
  }
}

}  // namespace
}  // namespace arvel::test
