// The tool tip: when it shows (a fake clock decides "the same tick"), where
// (below the pointer, kept on the screen), what it paints, what hides it,
// and how the tool bar and the status bar feed it.
#include <gtest/gtest.h>

#include <QCursor>
#include <QScreen>
#include <QWidget>
#include <string>

#include "app/shell/app_commands.h"
#include "app/shell/tip_control_bar.h"
#include "app/shell/tip_status_bar.h"
#include "app/tool_tip/tool_tip.h"
#include "app/tool_tip/tool_tip_font.h"
#include "framework/gui/commands.h"
#include "framework/gui/drawing/client_dc.h"
#include "framework/gui/string_table.h"
#include "framework/gui/system_input.h"
#include "framework/gui/testing/recording_dc.h"
#include "tests/app/shell_test_support.h"

namespace arvel::test {
namespace {

// The tick count the tip reads, set by the test. Each clock starts far from
// the last one's ticks, so no test sees a tip hidden "in the same tick" by
// another.
class FakeClock {
 public:
  // Installs a tick source that reads this object's `now`, keeping the source it replaces; the
  // static start grows by 1,000,000 per clock, so the first clock begins at 1,000,000 and the
  // second at 2,000,000.
  FakeClock() : previous_(SetTickSource([this] { return now; })) {
    static uint32_t start = 0;
    start += 1000000;
    now = start;
  }
  // Puts the replaced source back, so nothing reads `now` through the lambda once this clock is
  // gone.
  ~FakeClock() { SetTickSource(previous_); }
  uint32_t now = 0;

 private:
  std::function<uint32_t()> previous_;
};

// Measures the text with the tip's own font and adds 5 to the width and 4 to the height, the
// padding the tip is expected to use: an extent of 50 by 13 gives 55 by 17.
TSize TextSize(TToolTip& tip, const std::string& text) {
  TClientDC dc(tip);
  dc.SelectObject(tip.GetFont());
  TSize extent = dc.GetTextExtent(text);
  return TSize(extent.cx + 5, extent.cy + 4);
}

// The pop-up's geometry as its widget reports it, used to check where the tip was placed.
TRect Placed(TToolTip& tip) { return TRect(tip.GetHandle()->geometry()); }

class ToolTipTest : public ::testing::Test {
 protected:
  // Declared before the tip, so the fake tick source is in place when the tip is built and is
  // restored only after the tip is destroyed.
  FakeClock clock;
  TToolTip tip{Tip::SquareBorder, new TToolTipFont};
  int screenW = GetSystemMetrics(SM_CXSCREEN);
  int screenH = GetSystemMetrics(SM_CYSCREEN);
};

TEST_F(ToolTipTest, TheFontIsMsSansSerifNinePixelsHigh) {
  const TFont& font = tip.GetFont();
  EXPECT_EQ(font.GetFaceName(), "MS Sans Serif");
  EXPECT_EQ(font.GetHeight(), -9);
  EXPECT_EQ(font.GetAveWidth(), 0);
  EXPECT_EQ(font.GetWeight(), FW_NORMAL);
  EXPECT_STREQ(TToolTip::GetClassName(), "Wren:Tooltip");
  // A hidden pop-up from the start.
  ASSERT_TRUE(tip.IsWindow());
  EXPECT_TRUE(tip.GetHandle()->isWindow());
  EXPECT_FALSE(tip.IsWindowVisible());
}

// The delay is 600 ms unless the last tip was hidden in the current tick, in which case it is 150
// ms.
TEST_F(ToolTipTest, ATipShowsAfter600MsOrAfter150MsWhenTheLastWentInTheSameTick) {
  tip.SetCaption("New Zone");
  EXPECT_EQ(tip.GetTimerDelay(), 600u);
  EXPECT_FALSE(tip.IsWindowVisible());
  EXPECT_EQ(tip.GetWindowText(), "New Zone");
  EXPECT_EQ(tip.GetTextSize(), TextSize(tip, "New Zone"));
  // The timer event shows the armed tip and clears the delay.
  tip.EvTimer(1000);
  EXPECT_TRUE(tip.IsWindowVisible());
  EXPECT_EQ(tip.GetTimerDelay(), 0u);

  // Hidden, then the next button's tip within the same tick.
  clock.now = 2000;
  tip.SetCaption(nullptr);
  EXPECT_FALSE(tip.IsWindowVisible());
  tip.SetCaption("Open File");
  EXPECT_EQ(tip.GetTimerDelay(), 150u);
  // Armed again: the hiding tick was used up.
  tip.SetCaption("Save File");
  EXPECT_EQ(tip.GetTimerDelay(), 600u);

  // Hidden one tick before.
  tip.SetCaption("");
  // Sixteen ticks after the hide, so it no longer counts as the same tick and the full delay comes
  // back.
  clock.now += 16;
  tip.SetCaption("Cut");
  EXPECT_EQ(tip.GetTimerDelay(), 600u);
  EXPECT_EQ(tip.GetTextSize(), TextSize(tip, "Cut"));
}

// Hiding clears the delay, and a timer event that arrives afterwards leaves the tip hidden.
TEST_F(ToolTipTest, HidingStopsAnArmedTipAndAStrayTimerShowsNothing) {
  tip.SetCaption("New Zone");
  tip.SetCaption("");
  EXPECT_EQ(tip.GetTimerDelay(), 0u);
  tip.EvTimer(1000);
  EXPECT_FALSE(tip.IsWindowVisible());
}

// Worked example: a pointer at (100,100) puts the top-left at (98,122), that is x-2 and y+22; at x
// 0 the left is held at 2, and at the right the box ends at screenW-2; near the bottom the top
// moves up by 42, so a pointer at screenH-10 gives screenH-30.
TEST_F(ToolTipTest, TheTipShowsBelowThePointerAndStaysOnTheScreen) {
  ASSERT_GT(screenW, 200);
  ASSERT_GT(screenH, 200);
  struct Case {
    const char* what;
    QPoint pointer;
    int expectLeft;  // -1: at the right edge
    int expectTop;
  };
  const Case cases[] = {
      {"in the middle", QPoint(100, 100), 98, 122},
      {"at the left edge", QPoint(0, 100), 2, 122},
      {"at the right edge", QPoint(screenW - 3, 100), -1, 122},
      {"at the bottom", QPoint(100, screenH - 10), 98, screenH - 10 + 22 - 42},
      {"in the bottom right corner", QPoint(screenW - 1, screenH - 1), -1, screenH - 1 + 22 - 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The real cursor is moved because the tip reads its position when it shows.
    QCursor::setPos(c.pointer);
    ASSERT_EQ(QCursor::pos(), c.pointer);
    tip.SetCaption("Continue Search");
    tip.EvTimer(1000);
    TRect placed = Placed(tip);
    EXPECT_EQ(placed.Size(), tip.GetTextSize());
    // A negative expectLeft selects the right-edge check on the box's right side instead of its
    // left.
    if (c.expectLeft < 0)
      EXPECT_EQ(placed.right, screenW - 2);
    else
      EXPECT_EQ(placed.left, c.expectLeft);
    EXPECT_EQ(placed.top, c.expectTop);
    // Hidden after each case, so every case starts from a hidden tip.
    tip.SetCaption(nullptr);
  }
}

// Compared with the square tip, the box starts one pixel further left and one higher (97,121);
// rounded corners add 2 to each side's length, and the shadow adds 6.
TEST_F(ToolTipTest, RoundedCornersAndAShadowMakeTheBoxLarger) {
  TToolTip rounded(Tip::RoundedBorder, new TToolTipFont);
  TToolTip shadowed(static_cast<Tip::Style>(Tip::RoundedBorder | Tip::Shadow), new TToolTipFont);
  QCursor::setPos(100, 100);
  for (TToolTip* t : {&rounded, &shadowed}) {
    t->SetCaption("Print");
    t->EvTimer(1000);
  }
  TSize text = rounded.GetTextSize();
  EXPECT_EQ(Placed(rounded), TRect(97, 121, 97 + text.cx + 2, 121 + text.cy + 2));
  EXPECT_EQ(Placed(shadowed), TRect(97, 121, 97 + text.cx + 6, 121 + text.cy + 6));
}

// A square tip without a shadow fills one rectangle over the whole client area and draws the text
// in the same rectangle, with no BitBlt call.
TEST_F(ToolTipTest, TheTipPaintsAYellowBoxWithItsTextCentred) {
  QCursor::setPos(100, 100);
  tip.SetCaption("New Zone");
  tip.EvTimer(1000);
  TRecordingDC dc;
  TRect client = tip.GetClientRect();
  tip.Paint(dc, true, client);
  std::vector<TDrawCall> boxes = dc.CallsOf("Rectangle");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rect, client);
  EXPECT_EQ(boxes[0].brush.GetColor(), TColor(255, 255, 128));
  EXPECT_EQ(boxes[0].pen.GetColor(), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(boxes[0].pen.GetWidth(), 1);
  std::vector<TDrawCall> texts = dc.CallsOf("DrawText");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "New Zone");
  EXPECT_EQ(texts[0].rect, client);
  EXPECT_EQ(texts[0].flags, unsigned(DT_SINGLELINE | DT_CENTER | DT_VCENTER));
  EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
  EXPECT_EQ(texts[0].textColor, TColor::Black);
  EXPECT_EQ(texts[0].font, tip.GetFont().GetQFont());
  EXPECT_TRUE(dc.CallsOf("BitBlt").empty());

  // Only the first 49 characters are drawn.
  tip.SetCaption(std::string(60, 'x'));
  dc.Clear();
  tip.Paint(dc, true, client);
  EXPECT_EQ(dc.CallsOf("DrawText")[0].text, std::string(49, 'x'));
}

// The shadow is the first call: a grey SRCAND BitBlt from (2,2) to the client's corner. The
// rounded box is 4 pixels smaller each way, its corner ellipse is half the box height, and the
// text is centred in the box rather than in the client area.
TEST_F(ToolTipTest, ARoundedTipWithAShadowDrawsTheDotsFirstAndAShorterBox) {
  TToolTip shadowed(static_cast<Tip::Style>(Tip::RoundedBorder | Tip::Shadow), new TToolTipFont);
  QCursor::setPos(100, 100);
  shadowed.SetCaption("Print");
  shadowed.EvTimer(1000);
  TRecordingDC dc;
  TRect client = shadowed.GetClientRect();
  shadowed.Paint(dc, true, client);
  ASSERT_GE(dc.Calls().size(), 3u);
  EXPECT_EQ(dc.Calls()[0].op, "BitBlt");
  EXPECT_EQ(dc.Calls()[0].rect, TRect(2, 2, client.right, client.bottom));
  EXPECT_EQ(dc.Calls()[0].flags, unsigned(SRCAND));
  EXPECT_EQ(dc.Calls()[0].textColor, TColor(128, 128, 128));
  std::vector<TDrawCall> boxes = dc.CallsOf("RoundRect");
  ASSERT_EQ(boxes.size(), 1u);
  TRect box(0, 0, client.right - 4, client.bottom - 4);
  EXPECT_EQ(boxes[0].rect, box);
  EXPECT_EQ(boxes[0].points[0], TPoint(box.Height() / 2, box.Height() / 2));
  EXPECT_EQ(dc.CallsOf("DrawText")[0].rect, box);
}

// A key press hides a tip that is showing and records its tick as the hiding tick; pressing Shift
// clears a tip that is only armed.
TEST_F(ToolTipTest, AnyKeyHidesAShownOrArmedTip) {
  QWidget window;
  window.show();
  tip.SetCaption("Copy");
  tip.EvTimer(1000);
  ASSERT_TRUE(tip.IsWindowVisible());
  clock.now = 5000;
  Key(&window, Qt::Key_A, Qt::NoModifier, "a");
  EXPECT_FALSE(tip.IsWindowVisible());
  // The key's tick counts as the moment the tip went.
  tip.SetCaption("Cut");
  EXPECT_EQ(tip.GetTimerDelay(), 150u);
  KeyPress(&window, Qt::Key_Shift);
  EXPECT_EQ(tip.GetTimerDelay(), 0u);
  // Released so the modifier state does not carry into later input.
  KeyRelease(&window, Qt::Key_Shift);
}

// --- The bars that feed the tip -------------------------------------------------------

class TipBarsTest : public ShellTest {
 protected:
  // Keeps the last decoration that is a TTipControlBar. The pointer is then moved off the buttons,
  // and the clock is moved on 1000 ticks so that any earlier hide is not in the current tick.
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    for (auto& [window, where] : Frame().GetDecorations())
      if (auto* b = dynamic_cast<TTipControlBar*>(window)) bar = b;
    status = dynamic_cast<TTipStatusBar*>(Frame().GetMessageBar());
    ASSERT_TRUE(bar && status);
    // The pointer starts off the buttons, and whatever hid the tip before
    // is long past.
    MouseMove(bar->GetHandle(), OffTheButtons());
    clock.now += 1000;
  }
  // The button's centre in the bar's own coordinates, which MouseMove takes.
  QPoint Center(int id) { return bar->GadgetWithId(id)->GetBounds().ToQt().center(); }
  // A point 20 pixels right of the last gadget, 5 down, on no button.
  QPoint OffTheButtons() { return QPoint(bar->GetGadgets().back()->GetBounds().right + 20, 5); }
  TToolTip& Tip() { return app->tooltip; }

  FakeClock clock;
  TTipControlBar* bar = nullptr;
  TTipStatusBar* status = nullptr;
};

// A button's hint gives the status bar the text before the newline and gives the tip the text
// after it.
TEST_F(TipBarsTest, RestingOnAButtonShowsTheStatusHintAndThenTheTip) {
  QPoint at = Center(CM_FILENEW);
  QCursor::setPos(bar->GetHandle()->mapToGlobal(at));
  MouseMove(bar->GetHandle(), at);
  EXPECT_EQ(status->GetMessageText(), "Creates a new zone");
  EXPECT_EQ(Tip().GetWindowText(), "New Zone");
  EXPECT_EQ(Tip().GetTimerDelay(), 600u);
  EXPECT_FALSE(Tip().IsWindowVisible());
  Tip().EvTimer(1000);
  EXPECT_TRUE(Tip().IsWindowVisible());
  QPoint pointer = QCursor::pos();
  // Placement follows the same rule as in ToolTipTest: x-2 and y+22 from the pointer.
  EXPECT_EQ(Placed(Tip()).TopLeft(), TPoint(pointer.x() - 2, pointer.y() + 22));

  // Straight on to the next button, in the same tick.
  MouseMove(bar->GetHandle(), Center(CM_FILEOPEN));
  // Leaving one button for another hides the tip in the same tick, so the next one is armed at 150
  // ms.
  EXPECT_EQ(status->GetMessageText(), "Opens an existing zone");
  EXPECT_EQ(Tip().GetWindowText(), "Open File");
  EXPECT_EQ(Tip().GetTimerDelay(), 150u);
  EXPECT_FALSE(Tip().IsWindowVisible());

  // Off the buttons: the tip goes and the status bar clears.
  MouseMove(bar->GetHandle(), OffTheButtons());
  EXPECT_EQ(Tip().GetTimerDelay(), 0u);
  EXPECT_FALSE(Tip().IsWindowVisible());
  EXPECT_EQ(status->GetMessageText(), "");
}

TEST_F(TipBarsTest, AClickOnTheToolBarHidesTheTip) {
  MouseMove(bar->GetHandle(), Center(CM_HELPCONTENTS));
  Tip().EvTimer(1000);
  ASSERT_TRUE(Tip().IsWindowVisible());
  // The click hides the visible tip; Pump then processes the events the click left in the queue.
  Click(bar->GetHandle(), Center(CM_HELPCONTENTS));
  EXPECT_FALSE(Tip().IsWindowVisible());
  Pump();
}

TEST_F(TipBarsTest, AMenuItemsHintNeverShowsATip) {
  // A menu hint reaches the status bar only, and when the menu hides the status bar is cleared.
  QMenu* file = static_cast<QMenu*>(Frame().GetMenu().GetSubMenu(0).GetHandle());
  emit file->hovered(Item(CM_FILEOPEN));
  EXPECT_EQ(status->GetMessageText(), "Opens an existing zone");
  EXPECT_EQ(Tip().GetTimerDelay(), 0u);
  EXPECT_EQ(Tip().GetWindowText(), "");
  emit file->aboutToHide();
  EXPECT_EQ(status->GetMessageText(), "");
}

TEST_F(TipBarsTest, AHintWithoutANewlineShowsNoTipAndAllOfItInTheStatusBar) {
  // Saves the registered hint so it can be restored straight after the move, before any check
  // runs.
  const std::string previous = LoadResourceString(CM_EDITFIND);
  RegisterString(CM_EDITFIND, "Finds the specified text");
  // Cut arms a tip first, so the zero delay that follows shows that a hint without a newline
  // disarms it.
  MouseMove(bar->GetHandle(), Center(CM_EDITCUT));
  EXPECT_EQ(Tip().GetTimerDelay(), 600u);
  MouseMove(bar->GetHandle(), Center(CM_EDITFIND));
  RegisterString(CM_EDITFIND, previous);
  EXPECT_EQ(status->GetMessageText(), "Finds the specified text");
  EXPECT_EQ(Tip().GetTimerDelay(), 0u);
  EXPECT_FALSE(Tip().IsWindowVisible());
}

// The status bar shows the first 127 of the 130 characters before the newline, and no tip is
// armed; a null hint clears the status bar.
TEST_F(TipBarsTest, AHintLongerThan127CharactersIsCut) {
  std::string hint = std::string(130, 'h') + "\nTip";
  status->SetHintText(hint.c_str());
  EXPECT_EQ(status->GetMessageText(), std::string(127, 'h'));
  EXPECT_EQ(Tip().GetTimerDelay(), 0u);
  status->SetHintText(nullptr);
  EXPECT_EQ(status->GetMessageText(), "");
}

}  // namespace
}  // namespace arvel::test
