// A gadget: one item of a gadget window (a tool bar button, a separator, a
// text box of a status bar). It has an id (its command), a border and a place
// in its window, paints itself and hears the mouse through its window.
#pragma once

#include "framework/gui/geometry.h"

class TDC;
class TGadgetWindow;

class TGadget {
 public:
  enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

  explicit TGadget(int id = 0, TBorderStyle borderStyle = None);
  virtual ~TGadget() = default;
  TGadget(const TGadget&) = delete;
  TGadget& operator=(const TGadget&) = delete;

  int GetId() const { return Id; }
  // The place in the window's client area.
  const TRect& GetBounds() const { return Bounds; }
  virtual void SetBounds(const TRect& bounds) { Bounds = bounds; }
  // The size it asks for, borders included.
  virtual TSize GetDesiredSize();
  // The part inside the border.
  TRect GetInnerRect() const;
  virtual void SetEnabled(bool enabled);
  bool GetEnabled() const { return Enabled; }
  bool IsVisible() const { return Visible; }
  bool PtIn(const TPoint& p) const { return Visible && Bounds.Contains(p); }
  // Takes what is left of the window's length.
  bool WideAsPossible = false;

  virtual void Paint(TDC& dc);
  // Mouse traffic, in the window's coordinates.
  virtual void MouseEnter(unsigned modKeys, const TPoint& p) {}
  virtual void MouseMove(unsigned modKeys, const TPoint& p) {}
  virtual void MouseLeave(unsigned modKeys, const TPoint& p) {}
  virtual void LButtonDown(unsigned modKeys, const TPoint& p) {}
  virtual void LButtonUp(unsigned modKeys, const TPoint& p) {}
  // Idle time: a command gadget asks whether its command is enabled.
  virtual void CommandEnable() {}
  void Invalidate();

 protected:
  friend class TGadgetWindow;
  void PaintBorder(TDC& dc);
  int BorderWidth() const { return BorderStyle == None ? 0 : 1; }

  TGadgetWindow* Window = nullptr;
  TRect Bounds;
  int Id;
  TBorderStyle BorderStyle;
  bool Enabled = true;
  bool Visible = true;
};
