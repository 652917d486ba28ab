#include "framework/gui/frame/gadget_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>

#include "framework/gui/drawing/dc.h"
#include "framework/gui/error_report.h"
#include "framework/gui/frame/decorated_frame.h"
#include "framework/gui/window_widget.h"

namespace {

// The widget asks for the window's size and tells it when the pointer leaves.
class TGadgetWindowWidget : public arvel::TWindowWidget {
 public:
  TGadgetWindowWidget(QWidget* parent, TGadgetWindow* window) : TWindowWidget(parent, window), bar_(window) {}

  QSize sizeHint() const override {
    if (!Window()) return QWidget::sizeHint();
    return bar_->GetDesiredSize().ToQt();
  }
  QSize minimumSizeHint() const override {
    if (!Window()) return QWidget::minimumSizeHint();
    TSize size = bar_->GetDesiredSize();
    return bar_->GetDirection() == TGadgetWindow::Horizontal ? QSize(0, size.cy) : QSize(size.cx, 0);
  }

 protected:
  void leaveEvent(QEvent* e) override {
    QWidget::leaveEvent(e);
    if (!Window()) return;
    // The pointer is outside now: the window hears it as a move out there.
    TPoint p(mapFromGlobal(QCursor::pos()));
    if (rect().contains(p.ToQt())) p = TPoint(-1, -1);
    unsigned keys = arvel::MouseKeys(QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
    TGadgetWindow* bar = bar_;
    arvel::GuardedCall([&] { bar->EvMouseMove(keys, p); });
  }

 private:
  TGadgetWindow* bar_;
};

}  // namespace

TGadgetWindowFont::TGadgetWindowFont(int pointSize, bool bold, bool italic)
    : TFont("MS Sans Serif", -arvel::MulDiv(pointSize, 96, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0,
            italic ? 1 : 0) {}

TGadgetWindow::TGadgetWindow(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TWindow(parent, {}, module), direction_(direction), font_(font ? font : new TGadgetWindowFont) {}

TGadgetWindow::~TGadgetWindow() {
  for (TGadget* gadget : gadgets_) delete gadget;
}

QWidget* TGadgetWindow::CreateWidget(QWidget* parentWidget) {
  auto* widget = new TGadgetWindowWidget(parentWidget, this);
  widget->setFont(GetFont());
  widget->setSizePolicy(direction_ == Horizontal ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                        direction_ == Horizontal ? QSizePolicy::Fixed : QSizePolicy::Preferred);
  return widget;
}

void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
  auto at = sibling ? std::find(gadgets_.begin(), gadgets_.end(), sibling) : gadgets_.end();
  if (at == gadgets_.end())
    at = placement == After ? gadgets_.end() : gadgets_.begin();
  else if (placement == After)
    ++at;
  gadgets_.insert(at, &gadget);
  gadget.Window = this;
  LayoutSession();
}

TGadget* TGadgetWindow::Remove(TGadget& gadget) {
  auto it = std::find(gadgets_.begin(), gadgets_.end(), &gadget);
  if (it == gadgets_.end()) return nullptr;
  gadgets_.erase(it);
  if (atMouse_ == &gadget) atMouse_ = nullptr;
  if (capture_ == &gadget) capture_ = nullptr;
  gadget.Window = nullptr;
  LayoutSession();
  return &gadget;
}

TGadget* TGadgetWindow::GadgetFromPoint(const TPoint& point) const {
  for (TGadget* gadget : gadgets_)
    if (gadget->PtIn(point)) return gadget;
  return nullptr;
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
  for (TGadget* gadget : gadgets_)
    if (gadget->GetId() == id) return gadget;
  return nullptr;
}

void TGadgetWindow::SetHintCommand(int id) {
  for (TWindow* w = GetParent(); w; w = w->GetParent())
    if (auto* frame = dynamic_cast<TDecoratedFrame*>(w)) {
      frame->SetHintCommand(id);
      return;
    }
}

void TGadgetWindow::GadgetSetCapture(TGadget& gadget) { capture_ = &gadget; }

void TGadgetWindow::GadgetReleaseCapture(TGadget& gadget) {
  if (capture_ == &gadget) capture_ = nullptr;
}

TSize TGadgetWindow::GetDesiredSize() {
  int along = 0, across = 0, visible = 0;
  for (TGadget* gadget : gadgets_) {
    if (!gadget->IsVisible()) continue;
    TSize size = gadget->GetDesiredSize();
    along += direction_ == Horizontal ? size.cx : size.cy;
    across = std::max(across, direction_ == Horizontal ? size.cy : size.cx);
    ++visible;
  }
  if (visible > 1) along += Spacing * (visible - 1);
  if (direction_ == Horizontal)
    return TSize(Margins.left + along + Margins.right, Margins.top + across + Margins.bottom);
  return TSize(Margins.left + across + Margins.right, Margins.top + along + Margins.bottom);
}

void TGadgetWindow::LayoutSession() {
  TRect client = GetClientRect();
  TSize desired = GetDesiredSize();
  bool horizontal = direction_ == Horizontal;
  int room = horizontal ? client.Width() - desired.cx : client.Height() - desired.cy;
  int across = horizontal ? desired.cy - Margins.top - Margins.bottom : desired.cx - Margins.left - Margins.right;
  int pos = horizontal ? Margins.left : Margins.top;
  for (TGadget* gadget : gadgets_) {
    if (!gadget->IsVisible()) {
      gadget->SetBounds(TRect());
      continue;
    }
    TSize size = gadget->GetDesiredSize();
    int length = horizontal ? size.cx : size.cy;
    if (gadget->WideAsPossible && room > 0) length += room;
    if (horizontal) {
      int top = Margins.top + (across - size.cy) / 2;
      gadget->SetBounds(TRect(pos, top, pos + length, top + size.cy));
    } else {
      int left = Margins.left + (across - size.cx) / 2;
      gadget->SetBounds(TRect(left, pos, left + size.cx, pos + length));
    }
    pos += length + Spacing;
  }
  if (QWidget* w = GetHandle()) {
    w->updateGeometry();
    w->update();
  }
}

void TGadgetWindow::InvalidateGadget(TGadget& gadget) {
  if (QWidget* w = GetHandle()) w->update(gadget.GetBounds().ToQt());
}

bool TGadgetWindow::IdleAction(long) {
  std::vector<TGadget*> gadgets = gadgets_;
  for (TGadget* gadget : gadgets) gadget->CommandEnable();
  return false;
}

void TGadgetWindow::PaintBackground(TDC& dc, const TRect& rect) { dc.FillRect(rect, TBrush(GetSysColor(COLOR_BTNFACE))); }

void TGadgetWindow::Paint(TDC& dc, bool, TRect&) {
  PaintBackground(dc, GetClientRect());
  for (TGadget* gadget : gadgets_)
    if (gadget->IsVisible()) {
      dc.SaveDC();
      gadget->Paint(dc);
      dc.RestoreDC();
    }
}

void TGadgetWindow::EvMouseMove(unsigned modKeys, const TPoint& point) {
  if (capture_) {
    capture_->MouseMove(modKeys, point);
    return;
  }
  TGadget* gadget = GadgetFromPoint(point);
  if (gadget == atMouse_) {
    if (gadget) gadget->MouseMove(modKeys, point);
    return;
  }
  if (TGadget* old = atMouse_) {
    atMouse_ = nullptr;
    old->MouseLeave(modKeys, point);
  }
  atMouse_ = gadget;
  if (gadget) gadget->MouseEnter(modKeys, point);
}

void TGadgetWindow::EvLButtonDown(unsigned modKeys, const TPoint& point) {
  TGadget* gadget = GadgetFromPoint(point);
  if (gadget && gadget->GetEnabled()) gadget->LButtonDown(modKeys, point);
}

void TGadgetWindow::EvLButtonUp(unsigned modKeys, const TPoint& point) {
  if (capture_) capture_->LButtonUp(modKeys, point);
}

void TGadgetWindow::EvLButtonDblClk(unsigned modKeys, const TPoint& point) { EvLButtonDown(modKeys, point); }

void TGadgetWindow::EvSize(unsigned, const TSize&) { LayoutSession(); }
