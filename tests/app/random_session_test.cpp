// Random editing sessions on real areas, in each format: every step a
// builder's action in the views or the editors, every step checked (see
// tests/session/random_session.h). A failure names the seed and the step,
// and the command line of fuzz/random_sessions that replays it.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace arvel::test
