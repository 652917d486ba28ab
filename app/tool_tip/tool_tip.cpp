/*
 * Shows a delayed tip window near the pointer for tool-bar buttons and hides it on clicks, key
 * presses and empty hints. The status bar splits each hint and passes the tip part to SetCaption
 * only while the tool bar is passing on a mouse move, which it marks in bEnableHints. SetCaption
 * measures the text and arms a timer, and EvTimer then places the tip under the pointer and shows
 * it. A keyboard hook reaches the tip through file-level globals and hides it on any key.
 */
#include "app/tool_tip/tool_tip.h"

#include <QWidget>
#include <cstring>

#include "app/shell/tip_control_bar.h"
#include "app/shell/tip_status_bar.h"
#include "app/tool_tip/tool_tip_font.h"
#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/drawing/brush.h"
#include "framework/gui/drawing/client_dc.h"
#include "framework/gui/drawing/color.h"
#include "framework/gui/drawing/dc.h"
#include "framework/gui/drawing/memory_dc.h"
#include "framework/gui/drawing/pen.h"
#include "framework/gui/system_input.h"
#include "framework/gui/window_styles.h"

namespace {

constexpr unsigned kShowTimer = 1000;
constexpr unsigned kShowDelay = 600;
// A tip asked for in the tick in which the last one went: the pointer moved
// straight from one button to the next.
constexpr unsigned kNextTipDelay = 150;

// These globals hold one tip at a time: the constructor overwrites them, and a destructor clears
// them only if they still point at its own tip.
TToolTip* ptTooltip = nullptr;  // the tip the keyboard hook hides
HHOOK hookKbd = nullptr;
// Set only while the tool bar passes a mouse move on: a hint reaches the
// tip only then.
int bEnableHints = 0;
// The tick at which a tip was last hidden; 0 once a new one is armed.
uint32_t dwTickCount = 0;
char buf[128];  // the hint being split

}  // namespace

// --- TToolTipFont -----------------------------------------------------------------

TToolTipFont::TToolTipFont() : TFont("MS Sans Serif", -9, 0, 0, 0, FW_NORMAL) {}

// --- TToolTip ---------------------------------------------------------------------

TToolTip::TToolTip(Tip::Style tipStyle, TFont* tipFont) : TWindow(nullptr, {}), style(tipStyle), font(tipFont) {
  if (!font) font = std::make_unique<TToolTipFont>();
  Attr.Style = WS_POPUP;
  hook_ = SetWindowsHookEx(WH_KEYBOARD, &TToolTip::KbdProc, nullptr, GetCurrentThreadId());
  hookKbd = hook_;
  ptTooltip = this;
  Create();
}

TToolTip::~TToolTip() {
  KillTipTimer();
  UnhookWindowsHookEx(hook_);
  if (ptTooltip == this) {
    hookKbd = nullptr;
    ptTooltip = nullptr;
  }
}

QWidget* TToolTip::CreateWidget(QWidget* parentWidget) {
  QWidget* widget = TWindow::CreateWidget(parentWidget);
  // The tip erases nothing before it paints: with arced corners or a shadow
  // what lies under it shows through.
  if (style & (Tip::RoundedBorder | Tip::Shadow))
    widget->setAttribute(Qt::WA_TranslucentBackground);
  else
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
  widget->hide();
  return widget;
}

void TToolTip::ResetForTesting() { dwTickCount = 0; }

void TToolTip::SetCaption(const char* text) {
  SetWindowText(text ? text : "");
  if (!text || !*text) {
    KillTipTimer();
    ShowWindow(SW_HIDE);
    // Recording the tick lets a tip asked for within the same tick use the short delay.
    dwTickCount = GetTickCount();
    return;
  }
  uint32_t now = GetTickCount();
  {
    TClientDC dc(*this);
    dc.SelectObject(*font);
    TSize extent = dc.GetTextExtent(text);
    // The size is the text extent plus a 5 by 4 pixel margin, which PositionTip uses later.
    sizeText = TSize(extent.cx + 5, extent.cy + 4);
  }
  ShowWindow(SW_HIDE);
  // For example, when the pointer leaves one button and reaches the next within one tick, the hide
  // and the new caption share a tick count. The tip then appears after 150 ms instead of 600.
  timerDelay = now == dwTickCount ? kNextTipDelay : kShowDelay;
  uiTimer = SetTimer(kShowTimer, timerDelay) ? kShowTimer : 0;
  dwTickCount = 0;
}

void TToolTip::EvTimer(unsigned) {
  if (!uiTimer) return;
  KillTipTimer();
  ShowNow();
}

void TToolTip::KillTipTimer() {
  if (!uiTimer) return;
  KillTimer(kShowTimer);
  uiTimer = 0;
}

void TToolTip::ShowNow() {
  PositionTip();
  ShowWindow(SW_SHOWNA);
  UpdateWindow();
}

void TToolTip::PositionTip() {
  int screenW = GetSystemMetrics(SM_CXSCREEN);
  int screenH = GetSystemMetrics(SM_CYSCREEN);
  TPoint pointer;
  GetCursorPos(pointer);
  // For example, a 60 by 20 tip with the pointer at (10, 700) on a 720-high screen starts at (8,
  // 722) to (68, 742). Its bottom is past the screen, so it moves up 42 to (8, 680) to (68, 700),
  // above the pointer.
  TRect box(TPoint(pointer.x - 2, pointer.y + 22), sizeText);
  if (style & Tip::RoundedBorder) box = box.InflatedBy(1, 1);
  if (box.left < 0)
    box = box.OffsetBy(2 - box.left, 0);
  else if (box.right > screenW)
    box = box.OffsetBy(screenW - 2 - box.right, 0);
  if (box.bottom > screenH) box = box.OffsetBy(0, -42);
  if (style & Tip::Shadow) {
    box.right += 4;
    box.bottom += 4;
  }
  MoveWindow(box.left, box.top, box.Width(), box.Height());
}

void TToolTip::Paint(TDC& dc, bool, TRect&) {
  std::string text = GetWindowText().substr(0, 49);
  TRect client = GetClientRect();
  TRect box = client;
  if (style & Tip::Shadow) {
    // A dotted grey copy of the tip's shape, 2 pixels right and down, ANDed
    // onto what lies under the tip.
    static const unsigned char checker[16] = {0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0,
                                              0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0};
    TRect shape(0, 0, client.Width() - 2, client.Height() - 2);
    TMemoryDC mask(dc);
    mask.SelectObject(TBitmap(client.Width(), client.Height(), 1, 1, nullptr));
    mask.PatBlt(shape, WHITENESS);
    mask.SelectStockObject(NULL_PEN);
    mask.SelectObject(TBrush(TBitmap(8, 8, 1, 1, checker)));
    mask.SetTextColor(TColor::Black);
    mask.SetBkColor(TColor::White);
    if (style & Tip::RoundedBorder)
      mask.RoundRect(shape, TPoint(shape.Height() / 2, shape.Height() / 2));
    else
      mask.Rectangle(shape);
    dc.SetTextColor(TColor(128, 128, 128));
    dc.SetBkColor(TColor::White);
    // Copying the monochrome mask onto the color screen maps its black bits to the grey text color
    // and its white bits to white. SRCAND therefore darkens only the shape's pixels and leaves
    // everything else as it was.
    dc.BitBlt(2, 2, shape.Width(), shape.Height(), mask, 0, 0, SRCAND);
    box = TRect(client.left, client.top, client.right - 4, client.bottom - 4);
  }
  dc.SelectObject(TPen(GetSysColor(COLOR_WINDOWFRAME), 1, PS_SOLID));
  dc.SelectObject(TBrush(TColor(255, 255, 128)));
  if (style & Tip::RoundedBorder)
    dc.RoundRect(box, TPoint(box.Height() / 2, box.Height() / 2));
  else
    dc.Rectangle(box);
  dc.SetBkMode(TRANSPARENT);
  dc.SelectObject(*font);
  dc.SetTextColor(TColor::Black);
  dc.DrawText(text, -1, box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

intptr_t TToolTip::KbdProc(int code, uintptr_t key, intptr_t data) {
  // Any key event hides the tip, and every code, negative or not, is passed on to the next hook.
  if (code >= 0 && ptTooltip) ptTooltip->SetCaption(nullptr);
  return CallNextHookEx(hookKbd, code, key, data);
}

// --- TTipControlBar ---------------------------------------------------------------

TTipControlBar::TTipControlBar(TToolTip& tip, TWindow* parent, TTileDirection direction, TFont* font,
                               TModule* module)
    : TControlBar(parent, direction, font, module), tooltip(tip) {
  SetHintMode(EnterHints);
}

void TTipControlBar::EvMouseMove(unsigned modKeys, const TPoint& point) {
  // Without a capture, a pointer over no button hides the tip; during a capture the tip is left
  // alone.
  if (!GetCapture() && !GadgetFromPoint(point)) tooltip.SetCaption(nullptr);
  bEnableHints = 1;
  // The guard resets the flag on every way out of the base call, so hints raised by anything other
  // than this move never reach the tip.
  struct Reset {
    ~Reset() { bEnableHints = 0; }
  } reset;
  TControlBar::EvMouseMove(modKeys, point);
}

void TTipControlBar::EvLButtonDown(unsigned modKeys, const TPoint& point) {
  tooltip.SetCaption(nullptr);
  TControlBar::EvLButtonDown(modKeys, point);
}

// --- TTipStatusBar ----------------------------------------------------------------

TTipStatusBar::TTipStatusBar(TToolTip& tip, TWindow* parent, TGadget::TBorderStyle borderStyle,
                             unsigned modeIndicators, TFont* font, TModule* module)
    : TStatusBar(parent, borderStyle, modeIndicators, font, module), tooltip(tip) {}

void TTipStatusBar::SetHintText(const char* text) {
  if (!text) {
    tooltip.SetCaption(nullptr);
    TStatusBar::SetHintText(nullptr);
    return;
  }
  std::strncpy(buf, text, sizeof buf - 1);
  buf[sizeof buf - 1] = '\0';
  const char* tipText = "";
  if (char* newline = std::strchr(buf, '\n')) {
    *newline = '\0';
    tipText = newline + 1;
  }
  // Menu hints arrive with bEnableHints zero, so they change the status bar but never the tip. A
  // tool-bar hint without a newline passes an empty text, which hides the tip.
  if (bEnableHints) tooltip.SetCaption(tipText);
  TStatusBar::SetHintText(buf);
}
