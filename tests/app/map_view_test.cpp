// The map view: the drawing of the current room and its neighbours, the
// icon rows and word-wrapped texts, walking and editing by clicking, the
// room list, the commands, every change notice, the window's creation,
// sizing and closing.
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPaintEvent>

#include "app/map_view/map_view.h"
#include "area/items/change_notice.h"
#include "framework/core/doc_manager.h"
#include "framework/core/txowl.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/drawing/painter_dc.h"
#include "framework/gui/window_view.h"
#include "tests/app/map_panel_test_support.h"

namespace arvel::test {
namespace {

constexpr int kEditItem = 2006;
constexpr TRect kCentre(110, 100, 190, 160);
constexpr TRect kWholeMap(10, 20, 290, 260);

// A map view whose current room tests may set, and which notes the
// rectangles it is asked to paint.
class TestMap : public TMapView {
 public:
  using TMapView::TMapView;
  using TMapView::CurrentRoom;
  void Paint(TDC& dc, bool erase, TRect& rect) override {
    painted.push_back(rect);
    TMapView::Paint(dc, erase, rect);
  }
  std::vector<TRect> painted;
};

class MapViewTest : public AreaViewTest {
 protected:
  void TearDown() override {
    map.reset();
    AreaViewTest::TearDown();
  }

  // The view, its window made and shown at 640 by 300.
  TestMap& Show() {
    map = std::make_unique<TestMap>(*doc);
    map->Attr.W = 640;
    map->Attr.H = 300;
    EXPECT_TRUE(map->Create());
    map->GetHandle()->show();
    Pump();
    map->painted.clear();
    return *map;
  }
  // The view without a window, for drawing and clicks alone.
  TestMap& Make() {
    map = std::make_unique<TestMap>(*doc);
    return *map;
  }
  std::unique_ptr<TRecordingDC> Draw() {
    auto dc = std::make_unique<TRecordingDC>();
    TRect all(0, 0, 640, 300);
    map->Paint(*dc, true, all);
    return dc;
  }
  int CurrentVnum() const { return map->GetCurrentRoom() ? map->GetCurrentRoom()->vnum : 0; }
  std::vector<std::string> ListLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < map->GetRoomList()->GetCount(); ++i) lines.push_back(map->GetRoomList()->GetString(i));
    return lines;
  }
  QListWidget* ListWidget() const { return dynamic_cast<QListWidget*>(map->GetRoomList()->GetHandle()); }
  // The union of the rectangles painted since the last look.
  TRect Painted() {
    TRect all;
    for (const TRect& r : map->painted) all = all | r;
    map->painted.clear();
    return all;
  }

  std::unique_ptr<TestMap> map;
};

// A centre room with an exit in every direction: north and south lead back,
// up leads back, east is one-way, west and down lead to rooms whose own
// exit back goes elsewhere. North, west and down are doors.
const char* const kCompass =
    "#AREA\t{ 1 50} Compass~\n"
    "\n"
    "#ROOMS\n"
    "#100\nCentre~\nThe middle.\n~\n30 0 1\n"
    "D0\n~\n~\n1 -1 101\n"
    "D1\n~\n~\n0 -1 102\n"
    "D2\n~\n~\n0 -1 103\n"
    "D3\n~\n~\n1 -1 104\n"
    "D4\n~\n~\n0 -1 105\n"
    "D5\n~\n~\n1 -1 106\n"
    "S\n"
    "#101\nNorth~\nNorth.\n~\n30 0 1\nD2\n~\n~\n0 -1 100\nS\n"
    "#102\nEast~\nEast.\n~\n30 0 1\nS\n"
    "#103\nSouth~\nSouth.\n~\n30 0 1\nD0\n~\n~\n0 -1 100\nS\n"
    "#104\nWest~\nWest.\n~\n30 0 1\nD1\n~\n~\n0 -1 101\nS\n"
    "#105\nUp~\nUp.\n~\n30 0 1\nD5\n~\n~\n0 -1 100\nS\n"
    "#106\nDown~\nDown.\n~\n30 0 1\nD4\n~\n~\n0 -1 105\nS\n"
    "#0\n"
    "\n"
    "#$\n";

TEST_F(MapViewTest, EveryDirectionHasItsCellLineDoorTickAndOneWayArrowhead) {
  OpenArea(kCompass);
  Make();
  auto dc = Draw();
  EXPECT_EQ(Rectangles(*dc), (std::vector<TRect>{kCentre, TRect(110, 20, 190, 80), TRect(210, 100, 290, 160),
                                                TRect(110, 180, 190, 240), TRect(10, 100, 90, 160),
                                                TRect(210, 20, 290, 80), TRect(10, 180, 90, 240)}));
  EXPECT_EQ(Segments(*dc), (std::vector<Segment>{
                              // north, a door, leads back
                              {150, 100, 150, 79}, {140, 89, 160, 89},
                              // east, one-way
                              {190, 130, 210, 130}, {210, 130, 205, 125}, {210, 130, 205, 135},
                              // south, leads back
                              {150, 160, 150, 180},
                              // west, a door; the room beyond leads elsewhere
                              {110, 130, 89, 130}, {99, 120, 99, 140}, {89, 130, 94, 125}, {89, 130, 94, 135},
                              // up, leads back
                              {190, 99, 210, 79},
                              // down, a door; the room beyond leads elsewhere
                              {110, 159, 89, 180}, {88, 159, 110, 179}, {89, 180, 88, 169}, {89, 180, 99, 179},
                          }));
  EXPECT_TRUE(dc->CallsOf("PolyBezier").empty());
  // Cells are filled with the light grey brush and outlined with the black pen.
  for (const TDrawCall& call : dc->CallsOf("Rectangle")) {
    EXPECT_EQ(call.brush.GetColor(), TColor::LtGray);
    EXPECT_EQ(call.pen.GetColor(), TColor::Black);
  }
}

struct ExitCase {
  int16_t current;
  std::vector<TRect> cells;
  std::vector<Segment> lines;
  std::vector<TPoint> loop;
};

TEST_F(MapViewTest, ExitsOutOfTheAreaBackIntoTheRoomAndThroughDoors) {
  const ExitCase cases[] = {
      // North to a room whose south exit leads back: no arrowhead; a door's
      // tick. East to a room of another area: half a line and no cell.
      {3001, {kCentre, TRect(110, 20, 190, 80)}, {{150, 100, 150, 79}, {140, 89, 160, 89}, {190, 130, 200, 130}}, {}},
      // South back to the hall, which leads here; down into the yard itself.
      {3002, {kCentre, TRect(110, 180, 190, 240)}, {{150, 160, 150, 180}}, {{110, 159}, {88, 159}, {110, 179}, {110, 159}}},
      // Up through a door to the hall, which has no way down: an arrowhead.
      {3003,
       {kCentre, TRect(210, 20, 290, 80)},
       {{190, 99, 210, 79}, {190, 79, 210, 99}, {210, 79, 200, 79}, {210, 79, 210, 89}},
       {}},
  };
  Make();
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.current);
    map->CurrentRoom = Room(c.current);
    auto dc = Draw();
    EXPECT_EQ(Rectangles(*dc), c.cells);
    EXPECT_EQ(Segments(*dc), c.lines);
    std::vector<TDrawCall> curves = dc->CallsOf("PolyBezier");
    if (c.loop.empty()) {
      EXPECT_TRUE(curves.empty());
    } else {
      ASSERT_EQ(curves.size(), 1u);
      EXPECT_EQ(curves[0].points, c.loop);
    }
  }
}

TEST_F(MapViewTest, OnlyTheCurrentRoomsExitsAreDrawnAndAnUnusedExitIsNot) {
  Make();
  // The yard's own exits (south, down) are not drawn while the hall is current.
  auto dc = Draw();
  EXPECT_TRUE(dc->CallsOf("PolyBezier").empty());
  // An exit that is not in use draws nothing, whatever it holds.
  Room(3001)->is_exit[0] = 0;
  dc = Draw();
  EXPECT_EQ(Rectangles(*dc), std::vector<TRect>{kCentre});
  EXPECT_EQ(Segments(*dc), (std::vector<Segment>{{190, 130, 200, 130}}));
}

TEST_F(MapViewTest, TheTextIsTransparentInTheIconTitleFont) {
  Make();
  auto dc = Draw();
  std::vector<TDrawCall> texts = dc->CallsOf("ExtTextOut");
  ASSERT_FALSE(texts.empty());
  for (const TDrawCall& t : texts) {
    EXPECT_EQ(t.bkMode, TRANSPARENT);
    EXPECT_EQ(t.font.family().toStdString(), arvel::MapFaceName("MS Sans Serif"));
  }
}

struct IconCase {
  int32_t sector;
  uint32_t flags;
  // Each icon drawn: its x, the source x in its strip, the strip.
  std::vector<std::tuple<int, int, TResId>> icons;
};

TEST_F(MapViewTest, TheSectorIconThenOneIconPerSetFlagBitStandBelowTheCell) {
  const IconCase cases[] = {
      {3, 0, {{110, 48, 5001}}},
      {1, 0x5, {{110, 16, 5001}, {127, 0, 5000}, {144, 32, 5000}}},
      {10, 0xC000, {{110, 160, 5001}, {127, 224, 5000}, {144, 240, 5000}}},
      // A sector without an icon still takes its slot.
      {11, 0x1, {{127, 0, 5000}}},
      {-1, 0x8000, {{127, 240, 5000}}},
      {0x7FFFFFFF, 0x8000, {{127, 240, 5000}}},
      // Bits above 15 take slots without an icon; bit 31 is a bit like the others.
      {2, 0x80000001u, {{110, 32, 5001}, {127, 0, 5000}}},
      {0, 0x00030002u, {{110, 0, 5001}, {127, 16, 5000}}},
  };
  Make();
  TRoom* hall = Room(3001);
  hall->is_exit[0] = hall->is_exit[1] = 0;  // the hall alone on the map
  for (const IconCase& c : cases) {
    SCOPED_TRACE(c.flags);
    hall->sector_type = c.sector;
    hall->room_flags = static_cast<int32_t>(c.flags);
    auto dc = Draw();
    std::vector<std::tuple<int, int, TResId>> icons;
    for (const TDrawCall& call : dc->CallsOf("BitBlt")) {
      EXPECT_EQ(call.rect.top, 160);
      EXPECT_EQ(call.rect.Width(), 16);
      EXPECT_EQ(call.rect.Height(), 16);
      EXPECT_EQ(call.points[0].y, 0);
      EXPECT_EQ(call.flags, SRCCOPY);
      icons.emplace_back(call.rect.left, call.points[0].x, call.bitmap);
    }
    EXPECT_EQ(icons, c.icons);
  }
}

TEST_F(MapViewTest, TheIconStripsHoldSixteenFlagAndElevenSectorIconsEachDrawn) {
  Make();
  QImage flags = arvel::LoadBitmapResource(5000);
  QImage sectors = arvel::LoadBitmapResource(5001);
  ASSERT_EQ(flags.size(), QSize(256, 16));
  ASSERT_EQ(sectors.size(), QSize(176, 16));
  for (const QImage* strip : {&flags, &sectors}) {
    for (int icon = 0; icon < strip->width() / 16; ++icon) {
      SCOPED_TRACE(icon);
      QImage one = strip->copy(icon * 16, 0, 16, 16);
      int painted = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) painted += one.pixel(x, y) != qRgb(255, 255, 255);
      EXPECT_GT(painted, 10);
      // Each icon differs from every other one of its strip.
      for (int other = 0; other < icon; ++other) EXPECT_NE(one, strip->copy(other * 16, 0, 16, 16));
    }
  }
}

// The lines of text drawn into the centre cell.
std::vector<TDrawCall> CentreTexts(const TRecordingDC& dc) {
  std::vector<TDrawCall> lines;
  for (const TDrawCall& call : dc.CallsOf("ExtTextOut"))
    if (call.rect == kCentre) lines.push_back(call);
  return lines;
}

int Width(const TDrawCall& call, const std::string& text) {
  return QFontMetrics(call.font).horizontalAdvance(arvel::ToQt(text));
}

TEST_F(MapViewTest, TheRoomsLineIsWrappedIntoWholeWordLinesOfAtMostSeventyPixels) {
  const std::string names[] = {
      "The Grand Hall of the Ancient Kings of the Northern Reaches",
      "A Supercalifragilisticexpialidocious Chamber",
      "Short",
      "Antidisestablishmentarianism",
  };
  Make();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Room(3001)->name = name;
    auto dc = Draw();
    std::vector<TDrawCall> lines = CentreTexts(*dc);
    ASSERT_FALSE(lines.empty());
    std::string joined;
    int height = QFontMetrics(lines[0].font).height();
    for (size_t k = 0; k < lines.size(); ++k) {
      const TDrawCall& line = lines[k];
      SCOPED_TRACE(line.text);
      EXPECT_EQ(line.points[0], TPoint(115, 105 + static_cast<int>(k) * height));
      EXPECT_EQ(line.flags, unsigned(ETO_CLIPPED));
      EXPECT_FALSE(line.text.empty());
      // A line wider than 70 pixels is one word standing alone.
      if (Width(line, line.text) > 70) {
        EXPECT_EQ(line.text.find(' '), std::string::npos);
      }
      // The next line's first word would not have fitted on this one.
      if (k + 1 < lines.size()) {
        std::string next = lines[k + 1].text.substr(0, lines[k + 1].text.find(' '));
        EXPECT_GT(Width(line, line.text + " " + next), 70);
      }
      joined += (k ? " " : "") + line.text;
    }
    EXPECT_EQ(joined, "#3001: " + name);
  }
  // Five lines of the long name: the last ones lie below the cell's bottom
  // and are clipped to the cell.
  Room(3001)->name = names[0];
  EXPECT_GE(CentreTexts(*Draw()).size(), 5u);
}

TEST_F(MapViewTest, ClickingANeighboursCellWalksThereAndTheCentreEditsTheRoom) {
  struct Click {
    TPoint at;
    int16_t after;
  };
  FakeRoomEditor();
  Show();
  const Click walk[] = {
      {{50, 50}, 3001},    // the top left cell stays empty
      {{250, 210}, 3001},  // so does the bottom right one
      {{50, 130}, 3001},   // no exit west
      {{250, 130}, 3001},  // east leads out of the area
      {{190, 130}, 3001},  // the centre cell's right edge lies outside it
      {{150, 79}, 3002},   // north, at the cell's last row
      {{50, 210}, 3002},   // down into the yard itself
      {{150, 180}, 3001},  // south, back to the hall
  };
  for (const Click& c : walk) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    map->EvLButtonDown(0, c.at);
    EXPECT_EQ(CurrentVnum(), c.after);
    EXPECT_EQ(map->GetRoomList()->GetSelIndex(), doc->GetIndexFromRoom(map->GetCurrentRoom()));
  }
  EXPECT_TRUE(edits.empty());
  map->EvLButtonDown(0, {110, 100});
  map->EvLButtonDown(0, {189, 159});
  EXPECT_EQ(edits, (std::vector<EditRequest>{{RecordKind::Rooms, 0, 3001}, {RecordKind::Rooms, 0, 3001}}));
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(MapViewTest, AClickOnTheWindowWalksAndRedrawsTheMap) {
  Show();
  SendClick(map->GetHandle(), QPoint(150, 50));
  EXPECT_EQ(CurrentVnum(), 3002);
  EXPECT_EQ(map->GetRoomList()->GetSelIndex(), 1);
  Pump();
  EXPECT_EQ(Painted(), kWholeMap);
}

TEST_F(MapViewTest, ARoomThatLeftTheDocumentBeepsInsteadOfEditingOrCopying) {
  FakeRoomEditor();
  Show();
  doc->TakeOutOfList(RecordKind::Rooms, 0);  // the hall leaves, no notice
  map->EvLButtonDown(0, {150, 130});
  map->Dispatch(kEditItem);
  map->Dispatch(CM_EDITCOPY);
  EXPECT_EQ(Beeps(), 3u);
  EXPECT_TRUE(edits.empty());
  EXPECT_TRUE(boxes().CallsOf(TScriptedServices::Kind::SetClipboard).empty());
}

TEST_F(MapViewTest, TheRoomListShowsEveryRoomAndChoosesTheCurrentRoom) {
  FakeRoomEditor();
  Show();
  EXPECT_EQ(ListLines(), (std::vector<std::string>{"#3001: The Hall", "#3002: The Yard", "#3003: The Cellar"}));
  EXPECT_EQ(map->GetRoomList()->GetSelIndex(), 0);
  EXPECT_EQ(CurrentVnum(), 3001);
  QListWidget* list = ListWidget();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->geometry(), QRect(300, 0, 340, 300));
  // Lines keep the document's order: the list does not sort.
  doc->TheRooms[0]->vnum = 3999;
  doc->VnumsChanged();
  map->Notify(vnRevert, nullptr);
  EXPECT_EQ(ListLines()[0], "#3999: The Hall");
  doc->TheRooms[0]->vnum = 3001;
  doc->VnumsChanged();
  map->Notify(vnRevert, nullptr);
  Pump();
  map->painted.clear();

  SendClick(list->viewport(), list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(CurrentVnum(), 3003);
  Pump();
  EXPECT_EQ(Painted(), kWholeMap);
  EXPECT_TRUE(edits.empty());
  // A double click: its first click makes the room current, then it is edited.
  SendClick(list->viewport(), list->visualItemRect(list->item(1)).center(), true);
  EXPECT_EQ(CurrentVnum(), 3002);
  EXPECT_EQ(edits, (std::vector<EditRequest>{{RecordKind::Rooms, 1, 3002}}));
}

TEST_F(MapViewTest, AListChangeToNoRoomBeeps) {
  Show();
  map->GetRoomList()->SetSelIndex(-1);
  map->Dispatch(TMapView::kRoomList, LBN_SELCHANGE);
  EXPECT_EQ(Beeps(), 1u);
  EXPECT_EQ(CurrentVnum(), 3001);
}

TEST_F(MapViewTest, EditItemAddAndCopyAreAlwaysAvailable) {
  FakeRoomEditor([](TAreaDocument& d, int index, TRoom* room) {
    if (index < 0) d.RoomSave(*room, -1);
  });
  Show();
  for (int id : {kEditItem, int(CM_EDITADD), int(CM_EDITCOPY)}) {
    TCommandEnabler ce(id);
    EXPECT_TRUE(map->EvCommandEnable(ce)) << id;
    EXPECT_TRUE(ce.IsEnabled()) << id;
  }
  for (int id : {int(CM_EDITCUT), int(CM_EDITDELETE), int(CM_EDITFIND), int(CM_EDITFINDNEXT)}) {
    TCommandEnabler ce(id);
    map->EvCommandEnable(ce);
    EXPECT_FALSE(ce.IsEnabled()) << id;
  }

  map->EvLButtonDown(0, {150, 50});  // to the yard
  map->Dispatch(kEditItem);
  EXPECT_EQ(edits.back(), (EditRequest{RecordKind::Rooms, 1, 3002}));
  map->Dispatch(CM_EDITCOPY);
  EXPECT_EQ(boxes().clipboard.substr(0, 7), "#3002\r\n");
  // Add edits a new room; stored, it joins the list, which returns to line 0,
  // while the yard stays current.
  map->Dispatch(CM_EDITADD);
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits.back().index, -1);
  EXPECT_EQ(map->GetRoomList()->GetCount(), 4);
  EXPECT_EQ(ListLines()[3], "#" + std::to_string(edits.back().vnum) + ": A room");
  EXPECT_EQ(map->GetRoomList()->GetSelIndex(), 0);
  EXPECT_EQ(CurrentVnum(), 3002);
}

TEST_F(MapViewTest, ARoomChangeReloadsTheListAndRedrawsTheWholeWindow) {
  Show();
  map->GetRoomList()->SetSelIndex(2);
  // Another kind's notices change nothing.
  TMobile guard(*Mobile(3000));
  guard.level = 12;
  doc->MobileSave(guard, 0);
  EXPECT_EQ(map->GetRoomList()->GetSelIndex(), 2);
  Pump();
  EXPECT_TRUE(map->painted.empty());

  // The other lines stay as they are: the list is not built again.
  constexpr int kMark = Qt::UserRole + 40;
  for (int i = 0; i < ListWidget()->count(); ++i) ListWidget()->item(i)->setData(kMark, true);
  TRoom yard(*Room(3002));
  yard.name = "The Courtyard";
  doc->RoomSave(yard, 1);
  EXPECT_EQ(ListLines()[1], "#3002: The Courtyard");
  EXPECT_TRUE(ListWidget()->item(0)->data(kMark).toBool());
  EXPECT_TRUE(ListWidget()->item(2)->data(kMark).toBool());
  EXPECT_EQ(map->GetRoomList()->GetSelIndex(), 0);
  EXPECT_EQ(CurrentVnum(), 3001);
  Pump();
  EXPECT_EQ(Painted(), TRect(0, 0, 640, 300));
  // The new name shows in the north cell.
  bool shown = false;
  for (const TDrawCall& call : Draw()->CallsOf("ExtTextOut")) shown |= call.text.find("Courtyard") != std::string::npos;
  EXPECT_TRUE(shown);
}

TEST_F(MapViewTest, DeletingTheCurrentRoomMovesTheMapToTheFirstRoom) {
  FakeRoomEditor();
  Show();
  const std::string warning = "Warning:  Editor will not automatically delete mobiles reset to this room.  Continue?";
  map->EvLButtonDown(0, {150, 50});  // to the yard
  // Another room goes: the yard stays.
  boxes().AnswerBox(IDYES, warning);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Rooms, 2));
  EXPECT_EQ(CurrentVnum(), 3002);
  EXPECT_EQ(ListLines(), (std::vector<std::string>{"#3001: The Hall", "#3002: The Yard"}));
  Pump();
  EXPECT_EQ(Painted(), TRect(0, 0, 640, 300));
  // The yard goes: the hall, now first, is current.
  boxes().AnswerBox(IDYES, warning);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Rooms, 1));
  EXPECT_EQ(CurrentVnum(), 3001);
  // The last room goes: an empty map, clicks do nothing, Add still adds.
  boxes().AnswerBox(IDYES, warning);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Rooms, 0));
  EXPECT_EQ(map->GetCurrentRoom(), nullptr);
  EXPECT_TRUE(ListLines().empty());
  EXPECT_TRUE(Draw()->Calls().empty());
  map->EvLButtonDown(0, {150, 130});
  map->EvLButtonDown(0, {150, 50});
  EXPECT_TRUE(edits.empty());
  EXPECT_EQ(Beeps(), 0u);
  map->Dispatch(CM_EDITADD);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].nWhich, RecordKind::Rooms);
  EXPECT_EQ(edits[0].index, -1);
}

TEST_F(MapViewTest, RenumberingReloadsTheListWithTheNewVnums) {
  Show();
  map->GetRoomList()->SetSelIndex(2);
  ASSERT_TRUE(doc->Renumber(100));
  EXPECT_EQ(ListLines(), (std::vector<std::string>{"#100: The Hall", "#101: The Yard", "#102: The Cellar"}));
  EXPECT_EQ(map->GetRoomList()->GetSelIndex(), 0);
  EXPECT_EQ(CurrentVnum(), 100);
  Pump();
  EXPECT_EQ(Painted(), TRect(0, 0, 640, 300));
}

TEST_F(MapViewTest, AnAreaWithoutRoomsShowsAnEmptyMap) {
  OpenArea("#AREA\t{ 1 50} Empty~\n\n#$\n");
  FakeRoomEditor();
  Show();
  EXPECT_EQ(map->GetCurrentRoom(), nullptr);
  EXPECT_EQ(map->GetRoomList()->GetCount(), 0);
  EXPECT_TRUE(Draw()->Calls().empty());
  map->EvLButtonDown(0, {150, 130});
  map->Dispatch(kEditItem);
  map->Dispatch(CM_EDITCOPY);
  EXPECT_EQ(Beeps(), 2u);
  EXPECT_TRUE(edits.empty());
}

TEST_F(MapViewTest, TheListFollowsTheWindowsSize) {
  Show();
  map->GetHandle()->resize(700, 420);
  EXPECT_EQ(ListWidget()->geometry(), QRect(300, 0, 400, 420));
  map->GetHandle()->resize(250, 200);
  EXPECT_EQ(ListWidget()->geometry(), QRect(300, 0, 0, 200));
}

// A map view whose window fails while it is being made.
class FailingMap : public TMapView {
 public:
  using TMapView::TMapView;
  void SetupWindow() override {
    TMapView::SetupWindow();
    throw TXOwl("out of windows");
  }
};

TEST_F(MapViewTest, AWindowThatCannotBeMadeIsReportedThroughTheDocument) {
  boxes().AnswerBox(IDOK, "Insufficient memory for view.", "ARVEL");
  FailingMap failing(*doc);
  EXPECT_TRUE(failing.Create());
  auto calls = boxes().CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].flags, MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(MapViewTest, TheViewAnswersForItsWindowAndTheWindowsInsideIt) {
  Show();
  TWindowNotice own(map.get()), list(map->GetRoomList()), other(nullptr);
  TWindow stranger;
  TWindowNotice strange(&stranger);
  EXPECT_TRUE(doc->NotifyViews(vnIsWindow, &own));
  EXPECT_TRUE(doc->NotifyViews(vnIsWindow, &list));
  EXPECT_FALSE(doc->NotifyViews(vnIsWindow, &strange));
  EXPECT_FALSE(doc->NotifyViews(vnIsWindow, &other));
  EXPECT_STREQ(map->GetViewName(), "Map");
}

TEST_F(MapViewTest, TheLastViewOfAChangedAreaClosesOnlyWhenTheDocumentAgrees) {
  TDocManager manager(dmMDI);
  doc->SetDocManager(&manager);
  Show();
  EXPECT_TRUE(map->CanClose());  // unchanged
  doc->SetDirty(true);
  const std::string question = "The document has been changed.\n\nDo you want to save the changes?";
  boxes().AnswerBox(IDCANCEL, question);
  EXPECT_FALSE(map->CanClose());
  {
    // With another view, the map closes without asking.
    CheckingView other(*doc);
    EXPECT_TRUE(map->CanClose());
  }
  boxes().AnswerBox(IDNO, question);
  EXPECT_TRUE(map->CanClose());
  doc->SetDocManager(nullptr);
}

TEST_F(MapViewTest, ThePaintingScalesToAPageThroughTheMappingMode) {
  Make();
  QImage page(560, 520, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    TPainterDC dc(&page);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(TSize(280, 260));
    dc.SetViewportExt(TSize(560, 520));
    TRect all(0, 0, 280, 260);
    map->Paint(dc, false, all);
  }
  // The centre cell's filling, twice as large: its bottom right corner lies
  // at 2 x (189, 159); the cell's outline at 2 x (110, 100).
  EXPECT_EQ(page.pixel(2 * 186, 2 * 157), qRgb(192, 192, 192));
  EXPECT_EQ(page.pixel(2 * 110, 2 * 130), qRgb(0, 0, 0));
  EXPECT_EQ(page.pixel(2 * 100, 2 * 90), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace arvel::test
