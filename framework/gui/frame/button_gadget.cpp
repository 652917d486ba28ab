/*
 * Draws a tool-bar button and turns mouse presses into commands posted to the nearest frame above
 * its gadget window. LButtonDown captures the mouse and marks the button pressed, MouseMove keeps
 * the pressed look only while the pointer is inside, and LButtonUp releases capture and, for a
 * non-repeating button released inside, changes its state and posts its command. A repeating
 * button posts on press and then from a timer until release. TButtonGadgetEnabler carries the
 * frame's enable and check answers back into the gadget during CommandEnable.
 */
#include "framework/gui/frame/button_gadget.h"

#include <QTimer>
#include <algorithm>
#include <iterator>

#include "framework/gui/drawing/dc.h"
#include "framework/gui/error_report.h"
#include "framework/gui/frame/frame_window.h"
#include "framework/gui/frame/gadget_window.h"

namespace {

// A tool-bar button is its glyph plus 7 by 6 pixels (23 by 22 for 16 by 16).
constexpr int kExtraWidth = 7;
constexpr int kExtraHeight = 6;
constexpr int kRepeatDelay = 400;
constexpr int kRepeatRate = 100;

// Alpha is ignored in the colour test, so a glyph drawn on the button-face colour gets a
// transparent ground.
bool IsBackground(QRgb pixel) {
  return qAlpha(pixel) == 0 || (pixel & 0xFFFFFF) == (GetSysColor(COLOR_BTNFACE).ToQt().rgb() & 0xFFFFFF);
}

// The glyph on a transparent ground; greyed and embossed when disabled.
QImage GlyphImage(const QImage& glyph, bool enabled) {
  QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsBackground(image.pixel(x, y))) image.setPixel(x, y, qRgba(0, 0, 0, 0));
  if (enabled) return image;
  QImage grey(image.size(), QImage::Format_ARGB32);
  grey.fill(qRgba(0, 0, 0, 0));
  QRgb shadow = GetSysColor(COLOR_BTNSHADOW).ToQt().rgb(), light = GetSysColor(COLOR_BTNHIGHLIGHT).ToQt().rgb();
  // Each opaque pixel becomes shadow, with highlight one pixel right and down where nothing is
  // yet; later shadow writes cover earlier highlight, so highlight shows only where the shifted
  // glyph falls outside it.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 0) continue;
      // The bounds test keeps the offset pixel inside the image, so nothing is drawn past the last
      // row or column.
      if (x + 1 < grey.width() && y + 1 < grey.height() && qAlpha(grey.pixel(x + 1, y + 1)) == 0)
        grey.setPixel(x + 1, y + 1, light);
      grey.setPixel(x, y, shadow);
    }
  return grey;
}

TFrameWindow* FrameOf(TGadgetWindow* window) {
  // The search starts at the gadget window's parent; a null window or no frame ancestor gives
  // null.
  for (TWindow* w = window ? window->GetParent() : nullptr; w; w = w->GetParent())
    if (auto* frame = dynamic_cast<TFrameWindow*>(w)) return frame;
  return nullptr;
}

}  // namespace

TButtonGadget::TButtonGadget(TResId glyphResId, int id, TType type, bool enabled, TState state, bool repeat)
    : TGadget(id, Raised), glyphId_(glyphResId), glyph_(glyphResId), type_(type), state_(state), repeat_(repeat) {
  // Enabled belongs to the base, so it is set after construction; with the defaults a button
  // starts disabled.
  Enabled = enabled;
}

TButtonGadget::~TButtonGadget() = default;

void TButtonGadget::SetButtonState(TState state) {
  // Setting the same state again causes no repaint.
  if (state_ == state) return;
  state_ = state;
  Invalidate();
}

void TButtonGadget::SetEnabled(bool enabled) {
  // Disabling during a press drops it, stops repeating and lets go of the mouse, so neither a
  // later release nor the timer posts the command.
  if (!enabled && pressed_) {
    pressed_ = false;
    if (repeatTimer_) repeatTimer_->stop();
    if (Window) Window->GadgetReleaseCapture(*this);
  }
  TGadget::SetEnabled(enabled);
}

TSize TButtonGadget::GetDesiredSize() {
  // A button without a glyph sizes as a 16 by 16 one, giving 23 by 22.
  TSize glyph = glyph_.IsNull() ? TSize(16, 16) : glyph_.Size();
  return TSize(glyph.cx + kExtraWidth, glyph.cy + kExtraHeight);
}

void TButtonGadget::Paint(TDC& dc) {
  const TRect& b = Bounds;
  if (b.IsEmpty()) return;
  bool sunken = pressed_ || state_ == Down;
  dc.FillRect(b, TBrush(GetSysColor(COLOR_BTNFACE)));
  dc.FrameRect(b, TBrush(GetSysColor(COLOR_WINDOWFRAME)));
  TRect inner = b.InflatedBy(-1, -1);
  TBrush light(GetSysColor(COLOR_BTNHIGHLIGHT)), dark(GetSysColor(COLOR_BTNSHADOW));
  // Sunken shows only a shadow line along the top and left; raised shows highlight top and left,
  // each one pixel short, and shadow bottom and right.
  if (sunken) {
    dc.FillRect(TRect(inner.left, inner.top, inner.right, inner.top + 1), dark);
    dc.FillRect(TRect(inner.left, inner.top, inner.left + 1, inner.bottom), dark);
  } else {
    dc.FillRect(TRect(inner.left, inner.top, inner.right - 1, inner.top + 1), light);
    dc.FillRect(TRect(inner.left, inner.top, inner.left + 1, inner.bottom - 1), light);
    dc.FillRect(TRect(inner.left, inner.bottom - 1, inner.right, inner.bottom), dark);
    dc.FillRect(TRect(inner.right - 1, inner.top, inner.right, inner.bottom), dark);
  }
  if (glyph_.IsNull()) return;
  TSize g = glyph_.Size();
  // The glyph is centred and shifted one pixel when sunken: bounds 23 wide and a glyph 16 wide
  // give left + 3, or left + 4 pressed.
  int x = b.left + (b.Width() - g.cx) / 2 + (sunken ? 1 : 0);
  int y = b.top + (b.Height() - g.cy) / 2 + (sunken ? 1 : 0);
  // An indeterminate button draws its glyph greyed, as a disabled one does.
  dc.DrawImage(x, y, GlyphImage(glyph_.GetImage(), Enabled && state_ != Indeterminate));
}

void TButtonGadget::MouseEnter(unsigned, const TPoint&) {
  if (Window && Window->GetHintMode() == TGadgetWindow::EnterHints) Window->SetHintCommand(Id);
}

void TButtonGadget::MouseLeave(unsigned, const TPoint&) {
  if (Window && Window->GetHintMode() == TGadgetWindow::EnterHints) Window->SetHintCommand(-1);
}

void TButtonGadget::MouseMove(unsigned, const TPoint& p) {
  // Only the button holding the capture follows the pointer, and it repaints only when the pointer
  // crosses its edge.
  if (!Window || Window->GetCapture() != this) return;
  bool inside = Bounds.Contains(p);
  if (inside != pressed_) {
    pressed_ = inside;
    Invalidate();
  }
}

void TButtonGadget::LButtonDown(unsigned, const TPoint&) {
  if (!Enabled || !Window) return;
  pressed_ = true;
  Window->GadgetSetCapture(*this);
  Invalidate();
  if (Window->GetHintMode() == TGadgetWindow::PressHints) Window->SetHintCommand(Id);
  if (repeat_) {
    // A repeating button's command goes out as it is pressed: so does the
    // change of an exclusive or non-exclusive button's state.
    if (type_ != Command) ChangeState();
    PostCommand();
    // The timer is made once and reused by later presses.
    if (!repeatTimer_) {
      repeatTimer_ = std::make_unique<QTimer>();
      QObject::connect(repeatTimer_.get(), &QTimer::timeout, [this] {
        // The timeout arrives straight from the Qt event loop, so it is guarded; the first comes
        // after 400 ms, after which the interval becomes 100 ms, and the next press restarts at
        // 400.
        arvel::GuardedCall([&] {
          repeatTimer_->setInterval(kRepeatRate);
          // Dragged outside, the button stops posting without stopping the timer, and resumes when
          // the pointer comes back.
          if (pressed_ && Enabled) PostCommand();
        });
      });
    }
    repeatTimer_->start(kRepeatDelay);
  }
}

void TButtonGadget::LButtonUp(unsigned, const TPoint& p) {
  if (!Window) return;
  // A release counts only when the press is still live and the pointer is inside the button.
  bool wasPressed = pressed_ && Bounds.Contains(p);
  pressed_ = false;
  if (repeatTimer_) repeatTimer_->stop();
  Window->GadgetReleaseCapture(*this);
  Invalidate();
  if (Window->GetHintMode() == TGadgetWindow::PressHints) Window->SetHintCommand(-1);
  // A repeating button already acted on the press.
  if (wasPressed && Enabled && !repeat_) Activate(p);
}

void TButtonGadget::Activate(const TPoint&) {
  ChangeState();
  PostCommand();
}

void TButtonGadget::ChangeState() {
  if (type_ == Exclusive) {
    // The exclusive buttons next to this one give way.
    const std::vector<TGadget*>& gadgets = Window->GetGadgets();
    auto self = std::find(gadgets.begin(), gadgets.end(), this);
    // The walk stops at the first gadget that is not an exclusive button, so only the unbroken run
    // around this one is released.
    auto release = [&](auto begin, auto end) {
      for (auto it = begin; it != end; ++it) {
        auto* button = dynamic_cast<TButtonGadget*>(*it);
        if (!button || button->type_ != Exclusive) break;
        button->SetButtonState(Up);
      }
    };
    release(std::next(self), gadgets.end());
    // The reverse iterator made from self starts at the gadget just before this one.
    release(std::make_reverse_iterator(self), gadgets.rend());
    SetButtonState(Down);
  } else if (type_ == NonExclusive) {
    // Any state other than Down, Indeterminate included, toggles to Down; a Command button's state
    // never changes here.
    SetButtonState(state_ == Down ? Up : Down);
  }
}

void TButtonGadget::PostCommand() {
  // Without a frame ancestor the command is dropped.
  if (TFrameWindow* frame = FrameOf(Window)) frame->PostCommand(Id);
}

void TButtonGadget::CommandEnable() {
  TFrameWindow* frame = FrameOf(Window);
  if (!frame) return;
  // The enabler lives only for this call; the frame's routing calls Enable or SetCheck on it,
  // which update the gadget.
  TButtonGadgetEnabler ce(*this, Window);
  frame->RouteCommandEnable(ce);
}

void TButtonGadgetEnabler::Enable(bool enable) {
  TCommandEnabler::Enable(enable);
  gadget_.SetEnabled(enable);
}

void TButtonGadgetEnabler::SetCheck(int state) {
  TCommandEnabler::SetCheck(state);
  // Check states map to Down, Indeterminate or Up, and only for buttons that can stay down.
  if (gadget_.GetButtonType() == TButtonGadget::Command) return;
  gadget_.SetButtonState(state == Checked ? TButtonGadget::Down
                         : state == Indeterminate ? TButtonGadget::Indeterminate
                                                  : TButtonGadget::Up);
}
