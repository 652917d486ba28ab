// Points, sizes and rectangles in the framework's terms. A rectangle covers
// left..right-1 by top..bottom-1: its right and bottom edges lie outside it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

// A width and height; nothing keeps them non-negative.
struct TSize {
  int cx = 0, cy = 0;
  constexpr TSize() = default;
  constexpr TSize(int x, int y) : cx(x), cy(y) {}
  explicit TSize(const QSize& s) : cx(s.width()), cy(s.height()) {}
  QSize ToQt() const { return QSize(cx, cy); }
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TPoint {
  int x = 0, y = 0;
  constexpr TPoint() = default;
  constexpr TPoint(int px, int py) : x(px), y(py) {}
  explicit TPoint(const QPoint& p) : x(p.x()), y(p.y()) {}
  QPoint ToQt() const { return QPoint(x, y); }
  constexpr TPoint OffsetBy(int dx, int dy) const { return TPoint(x + dx, y + dy); }
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
  // A point plus a size is the far corner: (10,20) + (5,5) is (15,25), which lies just outside
  // TRect((10,20),(5,5)).
  friend constexpr TPoint operator+(const TPoint& p, const TSize& s) { return TPoint(p.x + s.cx, p.y + s.cy); }
};

struct TRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  constexpr TRect() = default;
  constexpr TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  constexpr TRect(const TPoint& topLeft, const TSize& size)
      : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}
  // Built from left plus width, not QRect::right(), which is one less than the edge:
  // QRect(0,0,10,10) gives right 10.
  explicit TRect(const QRect& r) : left(r.left()), top(r.top()), right(r.left() + r.width()), bottom(r.top() + r.height()) {}
  // The inverse of the constructor above, so a round trip keeps all four edges.
  QRect ToQt() const { return QRect(left, top, right - left, bottom - top); }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr TSize Size() const { return TSize(Width(), Height()); }
  constexpr TPoint TopLeft() const { return TPoint(left, top); }
  constexpr TPoint BottomRight() const { return TPoint(right, bottom); }
  // Empty when either side has no extent, inverted rectangles included.
  constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
  // Null only when all four fields are zero: TRect(5,5,5,5) is empty but not null.
  constexpr bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // Whether the point lies inside: left <= x < right and top <= y < bottom.
  constexpr bool Contains(const TPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  // A rectangle that shares this one's edges still counts as inside.
  constexpr bool Contains(const TRect& r) const {
    return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
  }
  constexpr TRect OffsetBy(int dx, int dy) const { return TRect(left + dx, top + dy, right + dx, bottom + dy); }
  // Grows by dx on the left and right and dy at the top and bottom (negative: shrinks).
  constexpr TRect InflatedBy(int dx, int dy) const { return TRect(left - dx, top - dy, right + dx, bottom + dy); }
  // The intersection. With no overlap it gives the null rectangle rather than an inverted one:
  // (0,0,10,10) & (20,20,30,30) is (0,0,0,0).
  constexpr TRect operator&(const TRect& o) const {
    TRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom));
    return r.IsEmpty() ? TRect() : r;
  }
  // The bounding union. An empty side is ignored, so the result never stretches to take in an
  // empty rectangle's corners.
  constexpr TRect operator|(const TRect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return TRect(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom));
  }
  // Compares all four fields, so two different empty rectangles are unequal.
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
