// A repeating button sends its command as it is pressed; an exclusive or
// non-exclusive one that repeats changes its state then too.
#include <gtest/gtest.h>

#include "framework/gui/frame/button_gadget.h"
#include "framework/gui/frame/control_bar.h"
#include "framework/gui/win_msg.h"

namespace {

// Takes integer halves of the bounds' edges, so a gadget from x 0 to 23 is hit at x 11.
TPoint Centre(TGadget& g) {
  const TRect& b = g.GetBounds();
  return TPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// Centre reads gadget bounds, so the bar is created and laid out before any click. Each click is a
// button-down and then a button-up at a gadget's centre.
TEST(RepeatingButtonTest, ExclusiveRepeatingButtonsStayDownAndReleaseTheirNeighbours) {
  TControlBar bar;
  auto* one = new TButtonGadget(1, 24502, TButtonGadget::Exclusive, true, TButtonGadget::Down, true);
  auto* two = new TButtonGadget(2, 24503, TButtonGadget::Exclusive, true, TButtonGadget::Up, true);
  auto* toggle = new TButtonGadget(3, 24504, TButtonGadget::NonExclusive, true, TButtonGadget::Up, true);
  bar.Insert(*one);
  bar.Insert(*two);
  bar.Insert(*toggle);
  bar.Create();
  bar.LayoutSession();
  auto click = [&](TButtonGadget& b) {
    bar.EvLButtonDown(MK_LBUTTON, Centre(b));
    bar.EvLButtonUp(0, Centre(b));
  };
  click(*two);
  EXPECT_EQ(two->GetButtonState(), TButtonGadget::Down);
  EXPECT_EQ(one->GetButtonState(), TButtonGadget::Up);
  click(*two);  // down stays down
  EXPECT_EQ(two->GetButtonState(), TButtonGadget::Down);
  // Pressing the other exclusive button releases two, so at most one of the pair is down.
  click(*one);
  EXPECT_EQ(one->GetButtonState(), TButtonGadget::Down);
  EXPECT_EQ(two->GetButtonState(), TButtonGadget::Up);
  // The non-exclusive button toggles on each click and leaves the exclusive pair as it was.
  click(*toggle);
  EXPECT_EQ(toggle->GetButtonState(), TButtonGadget::Down);
  EXPECT_EQ(one->GetButtonState(), TButtonGadget::Down);
  click(*toggle);
  EXPECT_EQ(toggle->GetButtonState(), TButtonGadget::Up);
}

}  // namespace
