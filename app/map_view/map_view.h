// The map view: a small map of the rooms around one current room. The
// current room stands in the centre cell of a three by three grid, the rooms
// its exits lead to in the cells of their directions (up in the top right,
// down in the bottom left), with lines for the exits, ticks for doors and
// arrowheads for exits that do not lead back. A list of every room beside the
// map chooses the current room; clicking a neighbour's cell walks there,
// clicking the centre cell edits the room. The same Paint draws the screen,
// the printed page and the preview.
#pragma once

#include "app/map_view/map_view_ids.h"
#include "area/records/merc_pointer.h"
#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/window_view.h"

class TAreaDocument;
class TDC;
class TListBox;
class TRoom;
struct ChangeNotice;

class TMapView : public TWindowView {
 public:
  using enum TMapViewIds::Bitmap;
  enum : int {
    kRoomList = 101,  // the list of every room
    kIconSize = 16,
    kIconStep = 17,  // from one icon's left edge to the next one's
  };

  // Cells: the left, right, top and bottom edge of each column and row.
  static const int xLeft[3];
  static const int xRight[3];
  static const int yTop[3];
  static const int yBottom[3];
  // Per direction (north, east, south, west, up, down): the neighbour's cell,
  // and where the exit's line leaves the centre cell and reaches the
  // neighbour's.
  static const int Xs[6];
  static const int Ys[6];
  static const int xFrom[6];
  static const int yFrom[6];
  static const int xTo[6];
  static const int yTo[6];
  // What is redrawn when the current room changes: the grid and the icon row
  // below its last row.
  static const TRect MapArea;

  explicit TMapView(TAreaDocument& doc, TWindow* parent = nullptr);
  ~TMapView() override;

  static const char* StaticName() { return "Map"; }
  const char* GetViewName() const override { return StaticName(); }

  // Creates the window; a window that cannot be made is reported through
  // the document ("Insufficient memory for view.").
  bool Create() override;
  bool CanClose() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void SetupWindow() override;
  bool Notify(int event, const TNotice* item) override;

  void EvLButtonDown(unsigned modKeys, const TPoint& point) override;
  void EvSize(unsigned sizeType, const TSize& size) override;

  void CmEditItem();
  void CmEditAdd();
  void CmEditCopy();
  void CmListChanged();
  void CmListSelected();

  // The room in the centre cell, or null.
  TRoom* GetCurrentRoom() const { return CurrentRoom; }
  TListBox* GetRoomList() const { return RoomList; }

 protected:
  // Refills the room list, one line per room, and selects line 0.
  void LoadData();
  // Draws one room in the cell of `column` and `row`: its outline, its icons
  // below the cell, and its list line word-wrapped into the cell.
  void OutputRoom(TDC& dc, const TRoom& room, int column, int row);
  // The centre cell's room is now another one.
  void MakeCurrent(TRoom* room);

  void VnAppend(const ChangeNotice& notice);
  void VnDelete(const ChangeNotice& notice);
  void VnModify(const ChangeNotice& notice);
  void VnRevert();

  TAreaDocument* AreaDoc;
  TMercPointer<TRoom> CurrentRoom;
  TFont iconFont;
  TListBox* RoomList;
  TBitmap RoomFlags;
  TBitmap SectTypes;
};
