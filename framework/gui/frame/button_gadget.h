// A button gadget: a glyph (the bitmap resource of its number) on a raised
// button. A click posts its command to the frame, through the queue, as a
// menu choice does; a repeating button posts it again while held down. An
// exclusive button stays down and releases the other exclusive buttons
// beside it. At idle time it asks the frame whether its command is enabled.
#pragma once

#include <memory>

#include "framework/gui/command_enabler.h"
#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/frame/gadget.h"

class QTimer;

class TButtonGadget : public TGadget {
 public:
  enum TType { Command, Exclusive, NonExclusive };
  enum TState { Up, Down, Indeterminate };

  TButtonGadget(TResId glyphResId, int id, TType type = Command, bool enabled = false, TState state = Up,
                bool repeat = false);
  ~TButtonGadget() override;

  TType GetButtonType() const { return type_; }
  TState GetButtonState() const { return state_; }
  void SetButtonState(TState state);
  TResId GetGlyphId() const { return glyphId_; }
  const TBitmap& GetGlyph() const { return glyph_; }
  bool IsRepeating() const { return repeat_; }

  TSize GetDesiredSize() override;
  void Paint(TDC& dc) override;
  void MouseEnter(unsigned modKeys, const TPoint& p) override;
  void MouseMove(unsigned modKeys, const TPoint& p) override;
  void MouseLeave(unsigned modKeys, const TPoint& p) override;
  void LButtonDown(unsigned modKeys, const TPoint& p) override;
  void LButtonUp(unsigned modKeys, const TPoint& p) override;
  void CommandEnable() override;
  void SetEnabled(bool enabled) override;

 protected:
  // The button was clicked: its state changes and its command goes out.
  virtual void Activate(const TPoint& p);

 private:
  void PostCommand();
  // An exclusive button goes down and releases its neighbours; a
  // non-exclusive one toggles.
  void ChangeState();

  TResId glyphId_;
  TBitmap glyph_;
  TType type_;
  TState state_;
  bool repeat_;
  bool pressed_ = false;
  std::unique_ptr<QTimer> repeatTimer_;
};

// The enabler of a button gadget: enables it and, for a button that stays
// down, checks it.
class TButtonGadgetEnabler : public TCommandEnabler {
 public:
  TButtonGadgetEnabler(TButtonGadget& gadget, TWindow* receiver)
      : TCommandEnabler(gadget.GetId(), receiver), gadget_(gadget) {}
  void Enable(bool enable = true) override;
  void SetCheck(int state) override;

 private:
  TButtonGadget& gadget_;
};
