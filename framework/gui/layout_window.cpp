/*
 * Lays out a layout window's children from their constraint metrics each time it is resized.
 * Layout first drops metrics of windows that are no longer children. It then hands the rest to a
 * solver that tracks what is known of each child's horizontal and vertical axes. The solver keeps
 * applying any constraint whose other edge is known, and each axis fills in its missing values
 * from the rest, until a pass adds nothing. Only then are children moved, so one unresolved child
 * leaves all of them in place and raises TXOwl.
 */
#include "framework/gui/layout_window.h"

#include <QFontMetrics>
#include <algorithm>
#include <optional>
#include <vector>

#include "framework/core/txowl.h"
#include "framework/gui/drawing/brush.h"
#include "framework/gui/drawing/dc.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/drawing/gdi_defs.h"

namespace {

// What is known of one axis of a child while the layout is solved.
struct TAxis {
  // Any two of edge, edge, centre and size fix the other two, except centre with size alone, which
  // still yields both edges through low.
  std::optional<int> low, high, center, size;  // left/top, right/bottom, centre, width/height
  bool Solved() const { return low && high; }
  void Complete() {
    // Two passes let a value set by a later rule feed an earlier one. With centre 50 and size 20,
    // low becomes 40 and high 60.
    for (int pass = 0; pass < 2; ++pass) {
      if (low && size && !high) high = *low + *size;
      if (high && size && !low) low = *high - *size;
      if (center && size && !low) low = *center - *size / 2;
      if (low && high && !size) size = *high - *low;
      if (low && center && !high) high = *low + 2 * (*center - *low);
      if (high && center && !low) low = *high - 2 * (*high - *center);
    }
    // Once both edges are known they win: size and centre are recomputed from them, overriding any
    // earlier size or centre. The centre rounds down, so 0..5 gives 2.
    if (low && high) {
      size = *high - *low;
      center = *low + *size / 2;
    }
  }
};

struct TSolving {
  TWindow* window;
  const TLayoutMetrics* metrics;
  TAxis x, y;
  // Marks each of the four constraints as applied, so each is used once.
  bool applied[4] = {false, false, false, false};  // X, Y, Width, Height
};

// lmCenter is left out because it belongs to whichever axis asks for it.
bool Horizontal(int edge) { return edge == lmLeft || edge == lmRight || edge == lmWidth; }

// Where a window is now: its widget's geometry, or its attributes before it has one.
TRect CurrentRect(TWindow* w) {
  // The attributes stand for a window with no widget yet. Once the widget exists, its geometry
  // wins.
  TRect r(w->Attr.X, w->Attr.Y, w->Attr.X + w->Attr.W, w->Attr.Y + w->Attr.H);
  if (QWidget* widget = w->GetHandle()) r = TRect(widget->geometry());
  return r;
}

std::optional<int> RectEdge(const TRect& r, int edge, bool horizontal) {
  switch (edge) {
    case lmLeft: return r.left;
    case lmTop: return r.top;
    case lmRight: return r.right;
    case lmBottom: return r.bottom;
    // Rounds down: left 0 and right 5 give a centre of 2.
    case lmCenter: return horizontal ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2;
    case lmWidth: return r.Width();
    case lmHeight: return r.Height();
  }
  return std::nullopt;
}

std::optional<int> AxisEdge(const TAxis& axis, int edge) {
  switch (edge) {
    case lmLeft: case lmTop: return axis.low;
    case lmRight: case lmBottom: return axis.high;
    case lmCenter: return axis.center;
    case lmWidth: case lmHeight: return axis.size;
  }
  return std::nullopt;
}

void ApplyEdge(TAxis& axis, int edge, int value) {
  switch (edge) {
    case lmLeft: case lmTop: axis.low = value; break;
    case lmRight: case lmBottom: axis.high = value; break;
    case lmCenter: axis.center = value; break;
    case lmWidth: case lmHeight: axis.size = value; break;
  }
  axis.Complete();
}

// Solves the constraints of the children that have metrics, in passes, each
// applying the constraints whose other edge is known by then.
class TLayoutSolver {
 public:
  // client is the layout window's client rectangle; parent edges are measured in it from 0.
  TLayoutSolver(const TLayoutWindow& window, const TRect& client) : window_(window), client_(client) {}

  void Add(TWindow* child, const TLayoutMetrics& metrics) { solving_.push_back({child, &metrics, {}, {}, {}}); }

  // Runs whole passes over all children until one applies nothing, so constraints may name
  // siblings in any order. Each pass either applies a constraint or ends the loop, so it always
  // stops; a cycle simply stays unsolved.
  void Solve() {
    bool progress = true;
    while (progress) {
      progress = false;
      for (TSolving& s : solving_)
        if (SolvePass(s)) progress = true;
    }
  }

  // Moves every child to its place; throws TXOwl when one is left unsolved.
  void Place() {
    // Every child is checked before any is moved.
    for (TSolving& s : solving_)
      if (!s.x.Solved() || !s.y.Solved()) throw TXOwl("The layout constraints of a window cannot be resolved");
    for (TSolving& s : solving_)
      s.window->MoveWindow(*s.x.low, *s.y.low, std::max(0, *s.x.size), std::max(0, *s.y.size), true);
  }

 private:
  // Applies what constraints of `s` can be now; true when one was.
  bool SolvePass(TSolving& s) {
    const TLayoutConstraint* constraints[4] = {&s.metrics->X, &s.metrics->Y, &s.metrics->Width, &s.metrics->Height};
    bool progress = false;
    for (int i = 0; i < 4; ++i) {
      if (s.applied[i]) continue;
      // Indices 0 and 2 are X and Width, matching the order of applied.
      bool horizontal = i == 0 || i == 2;
      std::optional<int> value = Evaluate(s, *constraints[i], horizontal);
      // The other edge is not known yet, so this constraint waits for a later pass.
      if (!value) continue;
      ApplyEdge(horizontal ? s.x : s.y, constraints[i]->MyEdge, *value);
      s.applied[i] = true;
      progress = true;
    }
    return progress;
  }

  TSolving* Find(TWindow* w) {
    for (TSolving& s : solving_)
      if (s.window == w) return &s;
    return nullptr;
  }

  // The value of another window's edge or size, when known.
  std::optional<int> EdgeOf(TWindow* other, int edge, bool horizontal) {
    // The parent is an axis from 0 to the client width or height, so its lmRight is the width and
    // its lmCenter half of it.
    if (other == lmParent) {
      if (edge == lmWidth) return client_.Width();
      if (edge == lmHeight) return client_.Height();
      TAxis axis;
      axis.low = 0;
      axis.high = horizontal ? client_.Width() : client_.Height();
      axis.Complete();
      return AxisEdge(axis, edge);
    }
    if (TSolving* s = Find(other)) {
      // A centre has no axis of its own, so it uses the axis of the constraint asking for it.
      bool h = edge == lmCenter ? horizontal : Horizontal(edge);
      const TAxis& axis = h ? s->x : s->y;
      // A sibling counts only once both its edges are known.
      if (!axis.Solved()) return std::nullopt;
      return AxisEdge(axis, edge);
    }
    // A child without metrics: where it is now.
    return RectEdge(CurrentRect(other), edge, horizontal);
  }

  int Units(const TLayoutConstraint& c, int value) const {
    return c.Units == lmLayoutUnits ? window_.LayoutUnitsToPixels(value) : value;
  }

  std::optional<int> Evaluate(TSolving& s, const TLayoutConstraint& c, bool horizontal) {
    switch (c.Relationship) {
      // Absolute and AsIs need no other window, so they apply in the first pass.
      case lmAbsolute: return Units(c, c.Value);
      case lmAsIs: return RectEdge(CurrentRect(s.window), c.MyEdge, horizontal);
      default: break;
    }
    std::optional<int> other = EdgeOf(c.RelWin, c.OtherEdge, horizontal);
    if (!other) return std::nullopt;
    switch (c.Relationship) {
      // Multiplied in long long so the product cannot overflow int: 50 percent of a width of 301
      // is 150.
      case lmPercentOf: return static_cast<int>(static_cast<long long>(*other) * c.Value / 100);
      case lmAbove: return *other - Units(c, c.Value);
      case lmBelow: return *other + Units(c, c.Value);
      // SameAs adds the value as an offset, just as Below does.
      case lmSameAs: return *other + Units(c, c.Value);
      default: return std::nullopt;
    }
  }

  const TLayoutWindow& window_;
  TRect client_;
  std::vector<TSolving> solving_;
};

}  // namespace

TLayoutWindow::TLayoutWindow(TWindow* parent, const std::string& title, TModule* module)
    : TWindow(parent, title, module), bkgnd_(GetSysColor(COLOR_WINDOW)) {}

// Replaces any metrics the child had before.
void TLayoutWindow::SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics) { metrics_[&child] = metrics; }

bool TLayoutWindow::RemoveChildLayoutMetrics(TWindow& child) {
  bool removed = metrics_.erase(&child) != 0;
  // Constraints that named the child fall back to leaving their edge as it is.
  for (auto& [window, m] : metrics_)
    for (TLayoutConstraint* c : {static_cast<TLayoutConstraint*>(&m.X), static_cast<TLayoutConstraint*>(&m.Y),
                                 static_cast<TLayoutConstraint*>(&m.Width), static_cast<TLayoutConstraint*>(&m.Height)})
      if (c->RelWin == &child) c->Relationship = lmAsIs;
  return removed;
}

int TLayoutWindow::LayoutUnitsToPixels(int value) const {
  // Layout units are an eighth of the system font's height.
  int fontHeight = std::max(1, QFontMetrics(arvel::StockFont(SYSTEM_FONT)).height());
  // With a 16-pixel font, 4 layout units are 4*16/8 = 8 pixels.
  return arvel::MulDiv(value, fontHeight, 8);
}

void TLayoutWindow::SetBkgndColor(TColor color) {
  bkgnd_ = color;
  Invalidate();
}

void TLayoutWindow::EvSize(unsigned sizeType, const TSize& size) {
  // Base handling first, then the children are laid out in the new client rectangle.
  TWindow::EvSize(sizeType, size);
  Layout();
}

// Fills the whole client area, whatever the paint rectangle.
void TLayoutWindow::Paint(TDC& dc, bool, TRect&) { dc.FillRect(GetClientRect(), TBrush(bkgnd_)); }

void TLayoutWindow::Layout() {
  const std::vector<TWindow*>& children = GetChildren();
  // Metrics of windows that are no longer children go.
  for (auto it = metrics_.begin(); it != metrics_.end();)
    if (std::find(children.begin(), children.end(), it->first) == children.end())
      it = metrics_.erase(it);
    else
      ++it;
  // With no metrics nothing is solved, and children without metrics are never moved.
  if (metrics_.empty()) return;

  TLayoutSolver solver(*this, GetClientRect());
  // The solver keeps pointers into metrics_, so metrics_ must stay unchanged until Place returns.
  for (auto& [window, m] : metrics_) solver.Add(window, m);
  solver.Solve();
  solver.Place();
}
