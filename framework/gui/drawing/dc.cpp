/*
 * Implements the device-independent half of the drawing context. It keeps the current pen, brush,
 * font, colours, mapping, clip and position in state_, plus a stack of saved copies, while derived
 * devices do the actual drawing through the pure virtual FillRect, ExtTextOut, GetDeviceCaps and
 * the rest. Font, mapping, clip and restore changes call StateChanged so a device can follow them.
 * Coordinates convert through Map with the effective extents from GetViewportExt. Text measuring
 * and tab expansion use the QFontMetrics of the selected font, which every path stores in pixel
 * size.
 */
#include "framework/gui/drawing/dc.h"

#include <QFontInfo>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "framework/gui/cp1252.h"
#include "framework/gui/drawing/font.h"

namespace arvel {

// The three fixed-font indexes share one Courier face. ANSI_VAR_FONT asks for a 13-pixel cell and
// DEFAULT_GUI_FONT for an 11-pixel em, since MakeFont reads a negative height as an em size. Every
// other index gets the bold 16-pixel System font.
QFont StockFont(int index) {
  switch (index) {
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return TFont::AnsiFixed().GetQFont();
    case ANSI_VAR_FONT: return MakeFont("MS Sans Serif", 13);
    case DEFAULT_GUI_FONT: return MakeFont("MS Sans Serif", -11);
    default: return MakeFont("System", 16, 0, FW_BOLD);
  }
}

}  // namespace arvel

namespace {

// Fonts travel in pixel sizes: a point size counts at 96 pixels per inch.
QFont InPixels(QFont font) {
  // Only a point-sized font is converted, at least 1 pixel: 12 pt gives lround(12 * 96 / 72) = 16
  // px.
  if (font.pixelSize() <= 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0))));
  return font;
}

// Rounds (value - fromOrg) * toExt / fromExt, then adds toOrg. In MM_LOENGLISH at 96 dpi with zero
// origins, logical y 100 maps to MulDiv(100, -96, 100) = -96.
int Map(int value, int fromOrg, int toOrg, int toExt, int fromExt) {
  return arvel::MulDiv(value - fromOrg, toExt, fromExt) + toOrg;
}

}  // namespace

TDC::TDC() {
  state_.pen = TPen::Stock(BLACK_PEN);
  state_.brush = TBrush::Stock(WHITE_BRUSH);
  // Goes through InPixels so the metrics code always sees a pixel size.
  state_.font = InPixels(arvel::StockFont(SYSTEM_FONT));
}

TDC::~TDC() = default;

// Pen and brush selection only stores the object; unlike fonts, it does not call StateChanged.
void TDC::SelectObject(const TPen& pen) { state_.pen = pen; }
void TDC::SelectObject(const TBrush& brush) { state_.brush = brush; }
void TDC::SelectObject(const TFont& font) { SelectFont(font.GetQFont()); }
void TDC::SelectFont(const QFont& font) {
  state_.font = InPixels(font);
  StateChanged();
}

// Brush indexes are tried first, then pens, then fonts. Index 15 is refused inside the font range,
// so it returns false like any index outside the three ranges.
bool TDC::SelectStockObject(int index) {
  if (index >= WHITE_BRUSH && index <= NULL_BRUSH) {
    SelectObject(TBrush::Stock(index));
    return true;
  }
  if (index >= WHITE_PEN && index <= NULL_PEN) {
    SelectObject(TPen::Stock(index));
    return true;
  }
  if (index >= OEM_FIXED_FONT && index <= DEFAULT_GUI_FONT && index != 15) {
    SelectFont(arvel::StockFont(index));
    return true;
  }
  return false;
}

TColor TDC::SetTextColor(TColor color) { return std::exchange(state_.textColor, color); }
TColor TDC::SetBkColor(TColor color) { return std::exchange(state_.bkColor, color); }
// Any mode but TRANSPARENT is stored as OPAQUE; the previous mode is returned.
int TDC::SetBkMode(int mode) { return std::exchange(state_.bkMode, mode == TRANSPARENT ? TRANSPARENT : OPAQUE); }

// --- Mapping --------------------------------------------------------------------

int TDC::SetMapMode(int mode) {
  // An out-of-range mode returns 0 and leaves the state untouched.
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  int old = state_.mapMode;
  state_.mapMode = mode;
  // Extents are reset before StateChanged so the device sees the new scale.
  ApplyMetricMode();
  StateChanged();
  return old;
}

void TDC::ApplyMetricMode() {
  // The window extent is logical units per inch and the viewport extent is device pixels per inch,
  // negated for the upward y axis. MM_LOENGLISH at 96 dpi gives 100 by 100 against 96 by -96.
  int dpiX = std::max(1, GetDeviceCaps(LOGPIXELSX)), dpiY = std::max(1, GetDeviceCaps(LOGPIXELSY));
  auto set = [&](int perInchX, int perInchY, bool yUp) {
    state_.windowExt = TSize(perInchX, perInchY);
    state_.viewportExt = TSize(dpiX, yUp ? -dpiY : dpiY);
  };
  switch (state_.mapMode) {
    // set() writes the dpi into viewportExt, so MM_TEXT overwrites it with 1:1 afterwards.
    case MM_TEXT: set(1, 1, false); state_.viewportExt = TSize(1, 1); break;
    case MM_LOMETRIC: set(254, 254, true); break;
    case MM_HIMETRIC: set(2540, 2540, true); break;
    case MM_LOENGLISH: set(100, 100, true); break;
    case MM_HIENGLISH: set(1000, 1000, true); break;
    case MM_TWIPS: set(1440, 1440, true); break;
    case MM_ISOTROPIC:
      // Starts from MM_LOMETRIC's extents, as Windows does.
      if (state_.windowExt == TSize(1, 1) && state_.viewportExt == TSize(1, 1)) set(254, 254, true);
      // Coming from any metric mode, MM_ISOTROPIC keeps those extents. MM_ANISOTROPIC falls to
      // default and keeps whatever extents are set.
      break;
    default: break;
  }
}

bool TDC::SetWindowExt(const TSize& extent, TSize* old) {
  // The old extent is reported even when the mode ignores the new one.
  if (old) *old = GetWindowExt();
  // Fixed modes report success but keep their extents; a zero component is refused with false.
  if (state_.mapMode != MM_ISOTROPIC && state_.mapMode != MM_ANISOTROPIC) return true;
  if (extent.cx == 0 || extent.cy == 0) return false;
  state_.windowExt = extent;
  StateChanged();
  return true;
}

bool TDC::SetViewportExt(const TSize& extent, TSize* old) {
  if (old) *old = GetViewportExt();
  if (state_.mapMode != MM_ISOTROPIC && state_.mapMode != MM_ANISOTROPIC) return true;
  if (extent.cx == 0 || extent.cy == 0) return false;
  state_.viewportExt = extent;
  StateChanged();
  return true;
}

TSize TDC::GetWindowExt() const { return state_.windowExt; }

// Only the returned copy is adjusted; the stored viewport extent stays as set.
TSize TDC::GetViewportExt() const {
  TSize v = state_.viewportExt;
  if (state_.mapMode != MM_ISOTROPIC) return v;
  // Equal units across and down: the larger scale gives way.
  const TSize& w = state_.windowExt;
  double sx = std::abs(static_cast<double>(v.cx) / w.cx), sy = std::abs(static_cast<double>(v.cy) / w.cy);
  // Window 1000 by 1000 with viewport 500 by -300 gives sx 0.5 and sy 0.3, so cx shrinks to
  // lround(0.3 * 1000) = 300, giving 300 by -300.
  if (sx > sy)
    v.cx = (v.cx < 0 ? -1 : 1) * static_cast<int>(std::lround(sy * std::abs(w.cx)));
  else if (sy > sx)
    v.cy = (v.cy < 0 ? -1 : 1) * static_cast<int>(std::lround(sx * std::abs(w.cy)));
  return v;
}

bool TDC::LPtoDP(TPoint* points, int count) const {
  // Uses the effective viewport extent, so isotropic correction applies to every mapped point.
  TSize w = GetWindowExt(), v = GetViewportExt();
  for (int i = 0; i < count; ++i) {
    points[i].x = Map(points[i].x, state_.windowOrg.x, state_.viewportOrg.x, v.cx, w.cx);
    points[i].y = Map(points[i].y, state_.windowOrg.y, state_.viewportOrg.y, v.cy, w.cy);
  }
  return true;
}

bool TDC::DPtoLP(TPoint* points, int count) const {
  TSize w = GetWindowExt(), v = GetViewportExt();
  for (int i = 0; i < count; ++i) {
    points[i].x = Map(points[i].x, state_.viewportOrg.x, state_.windowOrg.x, w.cx, v.cx);
    points[i].y = Map(points[i].y, state_.viewportOrg.y, state_.windowOrg.y, w.cy, v.cy);
  }
  return true;
}

bool TDC::LPtoDP(TRect& rect) const {
  TPoint p[2] = {rect.TopLeft(), rect.BottomRight()};
  LPtoDP(p, 2);
  // Corners are mapped but not reordered. In a y-up mode (0, 0, 100, 100) becomes (0, 0, 96, -96)
  // at 96 dpi.
  rect = TRect(p[0].x, p[0].y, p[1].x, p[1].y);
  return true;
}

bool TDC::DPtoLP(TRect& rect) const {
  TPoint p[2] = {rect.TopLeft(), rect.BottomRight()};
  DPtoLP(p, 2);
  rect = TRect(p[0].x, p[0].y, p[1].x, p[1].y);
  return true;
}

double TDC::ScaleX() const {
  TSize w = GetWindowExt(), v = GetViewportExt();
  // A length scale, so the sign of a flipped axis is dropped.
  return std::abs(static_cast<double>(v.cx) / w.cx);
}

double TDC::ScaleY() const {
  TSize w = GetWindowExt(), v = GetViewportExt();
  return std::abs(static_cast<double>(v.cy) / w.cy);
}

// --- Clipping and saved states ----------------------------------------------------

void TDC::IntersectClipRect(const TRect& rect) {
  TRect device = rect;
  LPtoDP(device);
  // Reordered because a y-up mapping leaves top below bottom.
  device = TRect(std::min(device.left, device.right), std::min(device.top, device.bottom),
                 std::max(device.left, device.right), std::max(device.top, device.bottom));
  // Successive calls only narrow the clip by intersection; it widens again only through RestoreDC.
  state_.clip = state_.clipped ? (state_.clip & device) : device;
  state_.clipped = true;
  StateChanged();
}

TRect TDC::GetClipBox() const {
  // Unclipped, the whole device surface from GetDeviceCaps is mapped back to logical units.
  TRect box = state_.clipped ? state_.clip : TRect(0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES));
  DPtoLP(box);
  return box;
}

int TDC::SaveDC() {
  saved_.push_back(state_);
  // The id is the 1-based stack depth after the push.
  return static_cast<int>(saved_.size());
}

bool TDC::RestoreDC(int saved) {
  if (saved_.empty()) return false;
  // Any negative value takes the last saved state; n takes the nth one pushed.
  size_t index = saved < 0 ? saved_.size() - 1 : static_cast<size_t>(saved - 1);
  // Zero, or an id beyond the stack, fails without changing anything.
  if (saved == 0 || index >= saved_.size()) return false;
  state_ = saved_[index];
  // The restored entry and every later one are dropped: after three saves, RestoreDC(2) leaves
  // only the first.
  saved_.resize(index);
  StateChanged();
  return true;
}

// --- Drawing ----------------------------------------------------------------------

bool TDC::MoveTo(int x, int y) {
  // Only moves the current position; nothing is drawn.
  state_.position = TPoint(x, y);
  return true;
}

bool TDC::FrameRect(const TRect& r, const TBrush& brush) {
  // An empty rectangle draws nothing and returns false.
  if (r.IsEmpty()) return false;
  // Four one-unit strips, top, bottom, left and right, overlapping at the corners.
  FillRect(TRect(r.left, r.top, r.right, r.top + 1), brush);
  FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), brush);
  FillRect(TRect(r.left, r.top, r.left + 1, r.bottom), brush);
  FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), brush);
  return true;
}

bool TDC::PatBlt(const TRect& rect, uint32_t rop) {
  if (rop == BLACKNESS) return FillRect(rect, TBrush(TColor::Black));
  if (rop == WHITENESS) return FillRect(rect, TBrush(TColor::White));
  // Every rop other than BLACKNESS and WHITENESS paints as PATCOPY with the selected brush.
  return FillRect(rect, state_.brush);
}

std::string TDC::Cut(const std::string& text, int count) {
  // A negative count or one reaching the end keeps the whole text; ("Hello", 3) gives "Hel".
  if (count < 0 || static_cast<size_t>(count) >= text.size()) return text;
  return text.substr(0, static_cast<size_t>(count));
}

bool TDC::TextOut(int x, int y, const std::string& text, int count) {
  return ExtTextOut(x, y, 0, nullptr, Cut(text, count));
}

int TDC::NextTabStop(int x, int numPositions, const int* positions, int tabOrigin) const {
  int rel = x - tabOrigin;
  int step = 0;
  if (numPositions <= 0 || !positions)
    step = 8 * std::max(1, Metrics().averageCharWidth());
  else if (numPositions == 1)
    step = std::max(1, std::abs(positions[0]));
  // Always moves strictly past x. With origin 10, step 20 and x 35, rel is 25 and the result is 10
  // + 40 = 50; x 50 goes on to 70.
  if (step > 0) return tabOrigin + (rel / step + 1) * step;
  for (int i = 0; i < numPositions; ++i)
    if (std::abs(positions[i]) > rel) return tabOrigin + std::abs(positions[i]);
  // Past the last stop: on at the default spacing.
  int spacing = 8 * std::max(1, Metrics().averageCharWidth());
  return tabOrigin + (rel / spacing + 1) * spacing;
}

TSize TDC::TabbedTextOut(const TPoint& p, const std::string& text, int count, int numPositions, const int* positions,
                         int tabOrigin) {
  std::string s = Cut(text, count);
  int x = p.x;
  size_t start = 0;
  while (true) {
    size_t tab = s.find('\t', start);
    std::string piece = s.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    // Empty pieces between adjacent tabs draw nothing but still advance to the next stop.
    if (!piece.empty()) ExtTextOut(x, p.y, 0, nullptr, piece);
    x += GetTextExtent(piece).cx;
    if (tab == std::string::npos) break;
    x = NextTabStop(x, numPositions, positions, tabOrigin);
    start = tab + 1;
  }
  // A trailing tab counts, so the extent runs to that stop; the height is the font's line height.
  return TSize(x - p.x, Metrics().height());
}

TSize TDC::GetTextExtent(const std::string& text, int count) const {
  QFontMetrics m = Metrics();
  // The bytes are converted from Windows-1252 before measuring. An empty text still reports the
  // full line height.
  return TSize(m.horizontalAdvance(arvel::ToQt(Cut(text, count))), m.height());
}

TSize TDC::GetTabbedTextExtent(const std::string& text, int count, int numPositions, const int* positions) const {
  std::string s = Cut(text, count);
  int x = 0;
  size_t start = 0;
  while (true) {
    size_t tab = s.find('\t', start);
    x += GetTextExtent(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start)).cx;
    if (tab == std::string::npos) break;
    // Measures from 0 with tab origin 0, so it matches TabbedTextOut when that call's tabOrigin
    // equals its x.
    x = NextTabStop(x, numPositions, positions, 0);
    start = tab + 1;
  }
  return TSize(x, Metrics().height());
}

bool TDC::GetTextMetrics(TEXTMETRIC& tm) const {
  QFontMetrics m = Metrics();
  tm.tmAscent = m.ascent();
  tm.tmDescent = m.descent();
  tm.tmHeight = m.height();
  // Cell height minus em size, floored at 0: a 19-pixel line for a 16-pixel font gives 3.
  tm.tmInternalLeading = std::max(0, m.height() - state_.font.pixelSize());
  tm.tmExternalLeading = std::max(0, m.leading());
  tm.tmAveCharWidth = m.averageCharWidth();
  tm.tmMaxCharWidth = m.maxWidth();
  return true;
}
