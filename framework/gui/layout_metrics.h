// Layout constraints: where a child of a layout window goes, edge by edge,
// relative to its parent, to a sibling or to itself. Each child has four:
// X (its left, centre or right), Y (top, centre or bottom), Width (its
// width or a horizontal edge) and Height (its height or a vertical edge).
//
// Relationships: lmAbove / lmLeftOf (the other edge minus the value),
// lmBelow / lmRightOf (plus the value), lmSameAs (the other edge), lmPercentOf
// (the value percent of the other edge or size), lmAbsolute (the value),
// lmAsIs (where the child is now). Values are in layout units (an eighth of
// the system font's height) unless the constraint says pixels.
#pragma once

class TWindow;

enum TEdge { lmLeft, lmTop, lmRight, lmBottom, lmCenter };
enum TWidthHeight { lmWidth = lmCenter + 1, lmHeight };
enum TMeasurementUnits { lmPixels, lmLayoutUnits };
enum TRelationship {
  lmAsIs = 0,
  lmPercentOf = 1,
  lmAbove = 2,
  lmLeftOf = lmAbove,
  lmBelow = 3,
  lmRightOf = lmBelow,
  lmSameAs = 4,
  lmAbsolute = 5
};

// The parent window, as the other window of a constraint.
inline TWindow* const lmParent = nullptr;

struct TLayoutConstraint {
  TWindow* RelWin = lmParent;
  int MyEdge = lmLeft;  // a TEdge or TWidthHeight
  TRelationship Relationship = lmAsIs;
  int OtherEdge = lmLeft;
  TMeasurementUnits Units = lmLayoutUnits;
  int Value = 0;
};

struct TEdgeConstraint : TLayoutConstraint {
  void Set(int edge, TRelationship rel, TWindow* otherWin, int otherEdge, int value = 0) {
    MyEdge = edge;
    Relationship = rel;
    RelWin = otherWin;
    OtherEdge = otherEdge;
    Value = value;
  }
  void Below(TWindow* sibling, int margin = 0) { Set(lmTop, lmBelow, sibling, lmBottom, margin); }
  void SameAs(TWindow* otherWin, TEdge edge) { Set(edge, lmSameAs, otherWin, edge, 0); }
  void PercentOf(TWindow* otherWin, TEdge edge, int percent) { Set(edge, lmPercentOf, otherWin, edge, percent); }
  void Absolute(TEdge edge, int value) { Set(edge, lmAbsolute, lmParent, edge, value); }
  void AsIs(TEdge edge) { Set(edge, lmAsIs, lmParent, edge, 0); }
};

// Width or a horizontal edge.
struct TEdgeOrWidthConstraint : TEdgeConstraint {
  using TEdgeConstraint::Absolute;
  using TEdgeConstraint::AsIs;
  using TEdgeConstraint::PercentOf;
  using TEdgeConstraint::SameAs;
  void Absolute(int value) { Set(lmWidth, lmAbsolute, lmParent, lmWidth, value); }
  void PercentOf(TWindow* otherWin, int percent, TWidthHeight otherWidthHeight = lmWidth) {
    Set(lmWidth, lmPercentOf, otherWin, otherWidthHeight, percent);
  }
  void SameAs(TWindow* otherWin, TWidthHeight otherWidthHeight = lmWidth, int value = 0) {
    Set(lmWidth, lmSameAs, otherWin, otherWidthHeight, value);
  }
  void AsIs() { Set(lmWidth, lmAsIs, lmParent, lmWidth, 0); }
};

// Height or a vertical edge.
struct TEdgeOrHeightConstraint : TEdgeConstraint {
  using TEdgeConstraint::Absolute;
  using TEdgeConstraint::AsIs;
  using TEdgeConstraint::PercentOf;
  using TEdgeConstraint::SameAs;
  void Absolute(int value) { Set(lmHeight, lmAbsolute, lmParent, lmHeight, value); }
  void PercentOf(TWindow* otherWin, int percent, TWidthHeight otherWidthHeight = lmHeight) {
    Set(lmHeight, lmPercentOf, otherWin, otherWidthHeight, percent);
  }
  void SameAs(TWindow* otherWin, TWidthHeight otherWidthHeight = lmHeight, int value = 0) {
    Set(lmHeight, lmSameAs, otherWin, otherWidthHeight, value);
  }
  void AsIs() { Set(lmHeight, lmAsIs, lmParent, lmHeight, 0); }
};

struct TLayoutMetrics {
  TLayoutMetrics() {
    X.MyEdge = X.OtherEdge = lmLeft;
    Y.MyEdge = Y.OtherEdge = lmTop;
    Width.MyEdge = Width.OtherEdge = lmWidth;
    Height.MyEdge = Height.OtherEdge = lmHeight;
  }
  void SetMeasurementUnits(TMeasurementUnits units) { X.Units = Y.Units = Width.Units = Height.Units = units; }

  TEdgeConstraint X;
  TEdgeConstraint Y;
  TEdgeOrWidthConstraint Width;
  TEdgeOrHeightConstraint Height;
};
