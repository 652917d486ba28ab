#include "app/map_view/map_view.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "area/area_document.h"
#include "area/items/change_notice.h"
#include "area/records/room.h"
#include "framework/core/services.h"
#include "framework/core/txowl.h"
#include "framework/gui/commands.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/drawing/dc.h"
#include "framework/gui/drawing/memory_dc.h"
#include "framework/gui/win_defs.h"
#include "framework/gui/window_widget.h"

namespace {

constexpr int kLineLength = 512;
constexpr int CM_EDITITEM = 2006;
constexpr int kListLeft = 300;  // xRight[2] + 10
constexpr int kListCreated = 500;
constexpr int kListLeastWidth = 160;
constexpr int kCentre = 1;
// The room's text keeps this far from the cell's left and top edges, and
// its lines are 10 pixels narrower than the cell.
constexpr int kTextMargin = 5;

// The font Windows titles desktop icons with.
TFont IconTitleFont() { return TFont("MS Sans Serif", -11); }

TRect Cell(int column, int row) {
  return TRect(TMapView::xLeft[column], TMapView::yTop[row], TMapView::xRight[column], TMapView::yBottom[row]);
}

void Line(TDC& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

}  // namespace

const int TMapView::xLeft[3] = {10, 110, 210};
const int TMapView::xRight[3] = {90, 190, 290};
const int TMapView::yTop[3] = {20, 100, 180};
const int TMapView::yBottom[3] = {80, 160, 240};
const int TMapView::Xs[6] = {1, 2, 1, 0, 2, 0};
const int TMapView::Ys[6] = {0, 1, 2, 1, 0, 2};
const int TMapView::xFrom[6] = {150, 190, 150, 110, 190, 110};
const int TMapView::yFrom[6] = {100, 130, 160, 130, 99, 159};
const int TMapView::xTo[6] = {150, 210, 150, 89, 210, 89};
const int TMapView::yTo[6] = {79, 130, 180, 130, 79, 180};
const TRect TMapView::MapArea(10, 20, 290, 260);

TMapView::TMapView(TAreaDocument& doc, TWindow* parent)
    : TWindowView(doc, parent), AreaDoc(&doc), iconFont(IconTitleFont()) {
  RoomList = new TListBox(this, kRoomList, kListLeft, 0, kListCreated, kListCreated);
  RoomList->Attr.Style = (RoomList->Attr.Style & ~LBS_SORT) | LBS_NOINTEGRALHEIGHT;
  CurrentRoom = AreaDoc->GetRoomFromIndex(0);
  RoomFlags = TBitmap(nullptr, kRoomFlagsBitmap);
  SectTypes = TBitmap(nullptr, kSectorTypesBitmap);

  OnCommand(CM_EDITITEM, &TMapView::CmEditItem);
  OnCommand(CM_EDITADD, &TMapView::CmEditAdd);
  OnCommand(CM_EDITCOPY, &TMapView::CmEditCopy);
  OnNotify(kRoomList, LBN_SELCHANGE, &TMapView::CmListChanged);
  OnNotify(kRoomList, LBN_DBLCLK, &TMapView::CmListSelected);
}

TMapView::~TMapView() = default;

bool TMapView::Create() {
  try {
    TWindowView::Create();
  } catch (const TXOwl&) {
    AreaDoc->PostError(IDS_NOMEMORYFORVIEW, MB_OK);
    return true;
  }
  if (AreaDoc->HasDocPath()) LoadData();
  return true;
}

bool TMapView::CanClose() { return TWindowView::CanClose(); }

void TMapView::SetupWindow() {
  TWindowView::SetupWindow();
  // The grid with its icon row, and a room list of some width beside it.
  if (auto* widget = dynamic_cast<arvel::TWindowWidget*>(GetHandle()))
    widget->SetMinimumHint(QSize(kListLeft + kListLeastWidth, MapArea.bottom + MapArea.top));
  // Line i shows room i: a stale line is fetched again by its index.
  RoomList->SetLineSource([this](int index, std::string& text) {
    char buffer[kLineLength];
    if (!AreaDoc->GetItem(RecordKind::Rooms, index, buffer, kLineLength)) return false;
    text = buffer;
    return true;
  });
  LoadData();
  TRect client = GetClientRect();
  RoomList->MoveWindow(kListLeft, 0, std::max(0, client.Width() - kListLeft), client.Height());
}

void TMapView::LoadData() {
  RoomList->ClearList();
  // One batch: the list takes every room at once.
  std::vector<std::string> lines;
  char buffer[kLineLength];
  for (int i = 0; AreaDoc->GetItem(RecordKind::Rooms, i, buffer, kLineLength); ++i) lines.emplace_back(buffer);
  RoomList->AddStrings(std::move(lines));
  RoomList->SetSelIndex(0);
}

void TMapView::EvSize(unsigned sizeType, const TSize& size) {
  TWindowView::EvSize(sizeType, size);
  if (!RoomList->IsWindow()) return;
  RoomList->MoveWindow(kListLeft, 0, std::max(0, size.cx - kListLeft), size.cy, true);
}

void TMapView::OutputRoom(TDC& dc, const TRoom& room, int column, int row) {
  TRect cell = Cell(column, row);
  dc.Rectangle(cell);

  char buffer[kLineLength];
  room.GetName(buffer, kLineLength);
  std::string text = buffer;

  // The icons, in one row just below the cell: the sector, then each set
  // room-flag bit from bit 0 up. A number without an icon in its strip still
  // takes its slot.
  TMemoryDC icons(dc);
  int x = cell.left;
  int y = cell.bottom;
  if (room.sector_type >= 0 && room.sector_type < SectTypes.Width() / kIconSize) {
    icons.SelectObject(SectTypes);
    dc.BitBlt(x, y, kIconSize, kIconSize, icons, room.sector_type * kIconSize, 0, SRCCOPY);
  }
  x += kIconStep;
  icons.SelectObject(RoomFlags);
  for (uint32_t flags = static_cast<uint32_t>(room.room_flags), bit = 0; flags != 0; flags >>= 1, ++bit) {
    if (!(flags & 1u)) continue;
    if (static_cast<int>(bit) < RoomFlags.Width() / kIconSize)
      dc.BitBlt(x, y, kIconSize, kIconSize, icons, static_cast<int>(bit) * kIconSize, 0, SRCCOPY);
    x += kIconStep;
  }

  // The text, word-wrapped into lines no wider than the cell less 10 pixels.
  // A word too wide for a line stands on a line of its own; lines below the
  // cell's bottom are clipped away.
  const int widest = cell.Width() - 2 * kTextMargin;
  int lineY = cell.top + kTextMargin;
  auto draw = [&](size_t from, size_t to) {
    std::string line = text.substr(from, to - from);
    dc.ExtTextOut(cell.left + kTextMargin, lineY, ETO_CLIPPED, &cell, line);
    lineY += dc.GetTextExtent(line).cy;
  };
  size_t lineStart = 0;
  size_t lastBreak = std::string::npos;
  size_t i = 0;
  for (;;) {
    bool atEnd = i >= text.size();
    if (!atEnd && text[i] != ' ') {
      ++i;
      continue;
    }
    if (dc.GetTextExtent(text.substr(lineStart, i - lineStart)).cx <= widest) {
      if (atEnd) {
        draw(lineStart, i);
        break;
      }
      lastBreak = i++;
      continue;
    }
    if (lastBreak != std::string::npos) {
      // The line ends at the latest break; the piece after it is measured
      // again from the next line's start.
      draw(lineStart, lastBreak);
      lineStart = lastBreak + 1;
      lastBreak = std::string::npos;
      continue;
    }
    draw(lineStart, i);
    if (atEnd) break;
    lineStart = ++i;
  }
}

void TMapView::Paint(TDC& dc, bool erase, TRect& rect) {
  TWindowView::Paint(dc, erase, rect);
  TRoom* room = CurrentRoom;
  if (!room) return;
  dc.SelectStockObject(LTGRAY_BRUSH);
  dc.SelectObject(iconFont);
  dc.SetBkMode(TRANSPARENT);

  OutputRoom(dc, *room, kCentre, kCentre);
  for (int d = 0; d < TRoom::nDirections; ++d) {
    if (!room->is_exit[d]) continue;
    const TExit& exit = room->exit[d];
    int mx = (xTo[d] + xFrom[d]) / 2;
    int my = (yTo[d] + yFrom[d]) / 2;
    int dy = std::abs(yTo[d] - my);
    int dx = std::abs(xTo[d] - mx);
    TRoom* target = exit.to_room;
    if (!target) {
      // Leads out of this area: half the way.
      Line(dc, xFrom[d], yFrom[d], mx, my);
    } else if (target == room) {
      // Leads back into the room itself: a loop out of its side.
      TPoint loop[4] = {TPoint(xFrom[d], yFrom[d]), TPoint(mx - dy, my - dx), TPoint(mx + dy, my + dx),
                        TPoint(xFrom[d], yFrom[d])};
      dc.PolyBezier(loop, 4);
    } else {
      OutputRoom(dc, *target, Xs[d], Ys[d]);
      Line(dc, xFrom[d], yFrom[d], xTo[d], yTo[d]);
      if (exit.exit_info != 0) Line(dc, mx - dy, my - dx, mx + dy, my + dx);  // a door
      int r = TAreaDocument::rev_dir[d];
      if (!(target->is_exit[r] && target->exit[r].to_room == room)) {
        // One way: an arrowhead where the line reaches the other room.
        Line(dc, xTo[d], yTo[d], (mx - dy + xTo[d]) / 2, (my - dx + yTo[d]) / 2);
        Line(dc, xTo[d], yTo[d], (mx + dy + xTo[d]) / 2, (my + dx + yTo[d]) / 2);
      }
    }
  }
}

void TMapView::MakeCurrent(TRoom* room) {
  CurrentRoom = room;
  InvalidateRect(MapArea, true);
}

void TMapView::EvLButtonDown(unsigned modKeys, const TPoint& point) {
  TWindowView::EvLButtonDown(modKeys, point);
  TRoom* room = CurrentRoom;
  if (!room) return;
  for (int d = 0; d < TRoom::nDirections; ++d) {
    if (!Cell(Xs[d], Ys[d]).Contains(point)) continue;
    TRoom* target = room->is_exit[d] ? room->exit[d].to_room : nullptr;
    if (!target) return;
    MakeCurrent(target);
    int index = AreaDoc->GetIndexFromRoom(target);
    if (index >= 0) RoomList->SetSelIndex(index);
    return;
  }
  if (!Cell(kCentre, kCentre).Contains(point)) return;
  int index = AreaDoc->GetIndexFromRoom(room);
  if (index == -1) {
    Beep();
    return;
  }
  AreaDoc->EditItem(RecordKind::Rooms, index);
}

void TMapView::CmEditItem() {
  int index = AreaDoc->GetIndexFromRoom(CurrentRoom);
  if (index == -1) {
    Beep();
    return;
  }
  AreaDoc->EditItem(RecordKind::Rooms, index);
}

void TMapView::CmListSelected() { CmEditItem(); }

void TMapView::CmEditAdd() { AreaDoc->EditItem(RecordKind::Rooms, -1); }

void TMapView::CmEditCopy() {
  int index = AreaDoc->GetIndexFromRoom(CurrentRoom);
  if (index == -1) {
    Beep();
    return;
  }
  // A clipboard that refuses the text keeps what it had; nothing else to do.
  (void)AreaDoc->CopyItem(RecordKind::Rooms, index);
}

void TMapView::CmListChanged() {
  TRoom* room = AreaDoc->GetRoomFromIndex(RoomList->GetSelIndex());
  if (!room) {
    Beep();
    return;
  }
  MakeCurrent(room);
}

bool TMapView::Notify(int event, const TNotice* item) {
  const auto* notice = dynamic_cast<const ChangeNotice*>(item);
  switch (event) {
    case vnAreaAppend:
      if (notice) VnAppend(*notice);
      return true;
    case vnAreaDelete:
      if (notice) VnDelete(*notice);
      return true;
    case vnAreaModify:
      if (notice) VnModify(*notice);
      return true;
    case vnRevert:
      VnRevert();
      return true;
    default:
      return TWindowView::Notify(event, item);
  }
}

// A room notice brings the room list to what a reload gives, line 0
// selected, by changing the one line it names: it costs the same for any
// number of rooms.

void TMapView::VnAppend(const ChangeNotice& notice) {
  if (notice.nWhich != RecordKind::Rooms) return;
  char buffer[kLineLength];
  if (AreaDoc->GetItem(RecordKind::Rooms, notice.nIndex, buffer, kLineLength))
    RoomList->InsertString(buffer, notice.nIndex);
  RoomList->SelectLine(0);
  Invalidate();
}

void TMapView::VnModify(const ChangeNotice& notice) {
  if (notice.nWhich != RecordKind::Rooms) return;
  char buffer[kLineLength];
  if (AreaDoc->GetItem(RecordKind::Rooms, notice.nIndex, buffer, kLineLength))
    RoomList->ReplaceString(buffer, notice.nIndex);
  RoomList->SelectLine(0);
  Invalidate();
}

void TMapView::VnDelete(const ChangeNotice& notice) {
  if (notice.nWhich != RecordKind::Rooms) return;
  RoomList->DeleteString(notice.nIndex);
  RoomList->SelectLine(0);
  if (notice.pObj && notice.pObj == static_cast<const TMercObj*>(static_cast<TRoom*>(CurrentRoom)))
    CurrentRoom = AreaDoc->GetRoomFromIndex(0);
  Invalidate();
}

void TMapView::VnRevert() {
  // Renumbering changes the rooms' lines, not their number: each line is
  // fetched again when it next shows or is read, as a reload would have it.
  int count = RoomList->GetCount();
  char buffer[kLineLength];
  if (RoomList->IsWindow() && !AreaDoc->GetItem(RecordKind::Rooms, count, buffer, kLineLength) &&
      (count == 0 || AreaDoc->GetItem(RecordKind::Rooms, count - 1, buffer, kLineLength))) {
    RoomList->MarkLinesStale();
    if (count > 0) RoomList->SetSelIndex(0);
  } else {
    LoadData();
  }
  Invalidate();
}
