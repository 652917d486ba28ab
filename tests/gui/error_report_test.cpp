// Errors raised in handlers are reported at the dispatch point and never
// cross Qt's event loop.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <stdexcept>

#include "framework/core/txowl.h"
#include "framework/gui/error_report.h"
#include "tests/gui/test_dialog.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

namespace {

// Fixture for the error reports: it installs a quit handler that only counts calls, so a Cancel
// answer can be checked without ending the test process, and boxes scripts the answers to message
// boxes.
class ErrorReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetQuitHandler hands back the handler it replaces, and TearDown puts that one back so later
    // tests see the usual quit behaviour.
    previousQuit = arvel::SetQuitHandler([this] { ++quits; });
  }
  void TearDown() override { arvel::SetQuitHandler(previousQuit); }
  arvel::test::ScriptedServices boxes;
  int quits = 0;
  std::function<void()> previousQuit;
};

}  // namespace

TEST_F(ErrorReportTest, TheReportShowsTheTextAndAsksWhetherToResume) {
  // Each case pairs a thrown value with the text its report must show; a thrown value that is no
  // exception object, such as an int, gets the fixed text "Unknown exception".
  struct Case {
    std::function<void()> raise;
    std::string text;
  } cases[] = {
      {[] { throw TXOwl("Section: #ROOMS\r\nLast Success: 3001"); }, "Section: #ROOMS\r\nLast Success: 3001"},
      {[] { throw xmsg("plain framework error"); }, "plain framework error"},
      {[] { throw std::runtime_error("out of range"); }, "out of range"},
      {[] { throw 42; }, "Unknown exception"},
  };
  for (const Case& c : cases) {
    // The box text is the error text, a blank line and the resume question, with the application
    // name as caption; IDOK is the answer that resumes.
    boxes.AnswerBox(IDOK, c.text + "\n\nOK to resume?", "ARVEL");
    // GuardedCall returns false when the call threw and true when it ran to its end, as the empty
    // lambda below shows.
    EXPECT_FALSE(arvel::GuardedCall(c.raise));
  }
  // Resuming after any of the four errors never calls the quit handler.
  EXPECT_EQ(quits, 0);
  // Every report asks with OK and Cancel and shows the stop icon.
  for (const auto& call : boxes.Calls()) EXPECT_EQ(call.flags, MB_OKCANCEL | MB_ICONSTOP);
  EXPECT_TRUE(arvel::GuardedCall([] {}));
}

TEST_F(ErrorReportTest, CancelQuitsTheApplication) {
  // Only the answer is scripted here, so any text or caption matches.
  boxes.AnswerBox(IDCANCEL);
  arvel::GuardedCall([] { throw TXOwl("Bad Deref *"); });
  // Cancel on the report calls the quit handler exactly once.
  EXPECT_EQ(quits, 1);
}

TEST_F(ErrorReportTest, TheCaptionIsTheApplicationName) {
  // The caption follows SetApplicationName; the name is set back afterwards because the other
  // tests expect "ARVEL".
  arvel::SetApplicationName("Other");
  boxes.AnswerBox(IDOK, "", "Other");
  arvel::GuardedCall([] { throw TXOwl("x"); });
  arvel::SetApplicationName("ARVEL");
}

TEST_F(ErrorReportTest, ATimerHandlerErrorIsReportedAndTheTimerGoesOn) {
  struct Ticker : TWindow {
    using TWindow::TWindow;
    int ticks = 0;
    void EvTimer(unsigned id) override {
      ++ticks;
      // The timer id is 1000, so the first tick's report reads "tick 1000", which is the text
      // scripted below.
      if (ticks == 1) throw TXOwl("tick " + std::to_string(id));
      // On the third tick the handler kills its own timer, so at most three ticks can arrive.
      if (ticks == 3) KillTimer(id);  // from its own handler
    }
  } ticker(nullptr);
  boxes.AnswerBox(IDOK, "tick 1000\n\nOK to resume?");
  ticker.SetTimer(1000, 1);
  QEventLoop loop;
  // Runs the Qt event loop in slices of about 2 ms, each ended by a single-shot quit, until three
  // ticks have come or 500 slices have passed.
  for (int i = 0; i < 500 && ticker.ticks < 3; ++i) {
    QTimer::singleShot(2, &loop, &QEventLoop::quit);
    loop.exec();
  }
  EXPECT_EQ(ticker.ticks, 3);
  // Five more slices of 5 ms with no new tick show that the kill held.
  for (int i = 0; i < 5; ++i) {
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  EXPECT_EQ(ticker.ticks, 3);  // killed
  // KillTimer on an id that is already gone returns false.
  EXPECT_FALSE(ticker.KillTimer(1000));
}

TEST_F(ErrorReportTest, AScriptErrorInTheModalRunIsReportedAndTheDialogEnds) {
  testdlg::RegisterTemplate();
  arvel::test::ScriptedDialogs dialogs;
  // The scripted user throws a standard exception while the modal dialog is running.
  dialogs.Expect([](TDialogUser&) { throw std::logic_error("script broke"); });
  boxes.AnswerBox(IDOK, "script broke\n\nOK to resume?");
  testdlg::TTestDialog dialog(nullptr);
  // The error is reported, the modal run ends with IDCANCEL and the dialog's window is destroyed.
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  EXPECT_FALSE(dialog.IsWindow());
}

TEST_F(ErrorReportTest, ACommandNobodyHandlesDoesNothing) {
  TWindow window(nullptr);
  // Dispatching an id that no handler knows neither throws nor opens a report, and EvCommand
  // returns false for it.
  window.Dispatch(4242);
  EXPECT_FALSE(window.EvCommand(4242, BN_CLICKED));
  EXPECT_TRUE(boxes.Calls().empty());
}
