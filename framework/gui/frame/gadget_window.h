// A gadget window: a row (or column) of gadgets that it lays out, paints and
// passes the mouse to. The gadget under the pointer hears MouseEnter and
// MouseLeave; a gadget that captured the mouse hears every move until it lets
// go. With EnterHints the hint of the button under the pointer shows in the
// frame's message bar; with PressHints while a button is held down.
#pragma once

#include <QFont>
#include <memory>
#include <vector>

#include "framework/gui/drawing/font.h"
#include "framework/gui/frame/gadget.h"
#include "framework/gui/window.h"

// The font of gadget windows: "MS Sans Serif" at a size in points.
class TGadgetWindowFont : public TFont {
 public:
  explicit TGadgetWindowFont(int pointSize = 10, bool bold = false, bool italic = false);
};

class TGadgetWindow : public TWindow {
 public:
  enum TTileDirection { Horizontal, Vertical };
  enum THintMode { PressHints, NoHints, EnterHints };
  enum TPlacement { Before, After };

  // The window owns the font (a TGadgetWindowFont when none is given).
  TGadgetWindow(TWindow* parent = nullptr, TTileDirection direction = Horizontal, TFont* font = nullptr,
                TModule* module = nullptr);
  ~TGadgetWindow() override;

  // The window owns its gadgets. Without a sibling a gadget goes at the end
  // (After) or at the start (Before).
  void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
  // Takes a gadget out (the caller owns it again).
  TGadget* Remove(TGadget& gadget);
  const std::vector<TGadget*>& GetGadgets() const { return gadgets_; }
  TGadget* GadgetFromPoint(const TPoint& point) const;
  TGadget* GadgetWithId(int id) const;

  void SetHintMode(THintMode mode) { hintMode_ = mode; }
  THintMode GetHintMode() const { return hintMode_; }
  // The hint of a command in the frame's message bar (0 or less: none).
  virtual void SetHintCommand(int id);

  void GadgetSetCapture(TGadget& gadget);
  void GadgetReleaseCapture(TGadget& gadget);
  TGadget* GetCapture() const { return capture_; }

  TTileDirection GetDirection() const { return direction_; }
  const QFont& GetFont() const { return font_->GetQFont(); }
  // Places the gadgets; called when they change and when the window is sized.
  virtual void LayoutSession();
  // The size the window asks for: its gadgets, margins and spacing.
  virtual TSize GetDesiredSize();
  void InvalidateGadget(TGadget& gadget);

  // Idle time: every gadget asks whether its command is enabled.
  virtual bool IdleAction(long idleCount);

  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void EvMouseMove(unsigned modKeys, const TPoint& point) override;
  void EvLButtonDown(unsigned modKeys, const TPoint& point) override;
  void EvLButtonUp(unsigned modKeys, const TPoint& point) override;
  void EvLButtonDblClk(unsigned modKeys, const TPoint& point) override;
  void EvSize(unsigned sizeType, const TSize& size) override;

  // Room around and between the gadgets, in pixels.
  struct TMargins {
    int left = 2, top = 2, right = 2, bottom = 2;
  } Margins;
  int Spacing = 0;

 protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  // The face behind the gadgets.
  virtual void PaintBackground(TDC& dc, const TRect& rect);

 private:
  TTileDirection direction_;
  std::unique_ptr<TFont> font_;
  std::vector<TGadget*> gadgets_;
  TGadget* atMouse_ = nullptr;
  TGadget* capture_ = nullptr;
  THintMode hintMode_ = PressHints;
};
