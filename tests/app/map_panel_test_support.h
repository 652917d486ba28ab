// Helpers of the map view and control panel tests: the item-test area opened
// from a file, scripted boxes and dialogs, a fake room editor that records
// what EditItem asked of it, and the drawing calls of a recording context in
// a comparable form.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/records/mobile.h"
#include "area/records/room.h"
#include "framework/gui/testing/recording_dc.h"
#include "tests/area/item_test_support.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/qt_events.h"

namespace arvel::test {

// What a fake editor was asked to edit: kind, index and the record's vnum.
struct EditRequest {
  int nWhich;
  int index;
  int vnum;
  friend bool operator==(const EditRequest&, const EditRequest&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const EditRequest& r) {
  return os << "{" << r.nWhich << ", " << r.index << ", #" << r.vnum << "}";
}

class AreaViewTest : public ::testing::Test {
 protected:
  explicit AreaViewTest(TAreaApp::currMode mode = TAreaApp::QXMode) : area(mode) {}
  void SetUp() override { OpenArea(kItemArea); }
  void TearDown() override { doc.reset(); }

  void OpenArea(const std::string& text) {
    bool opened = false;
    doc = area.Open(text, &opened);
    ASSERT_TRUE(opened);
  }

  // Registers a room editor that records each request and runs `action`.
  void FakeRoomEditor(std::function<void(TAreaDocument&, int, TRoom*)> action = {}) {
    roomEditor = std::make_unique<TEditorRegistration>(
        RecordKind::Rooms, [this, action](TAreaDocument& d, int index, TMercObj* record) {
          auto* room = dynamic_cast<TRoom*>(record);
          edits.push_back({RecordKind::Rooms, index, room ? room->vnum : 0});
          if (action) action(d, index, room);
          return IDOK;
        });
  }

  TRoom* Room(int16_t vnum) { return Scan(doc->TheRooms, vnum); }
  TMobile* Mobile(int16_t vnum) { return Scan(doc->TheMobiles, vnum); }
  TScriptedServices& boxes() { return area.services; }
  size_t Beeps() const { return area.services.CallsOf(TScriptedServices::Kind::Beep).size(); }

  ReaderFixture area;
  ScriptedDialogs dialogs;
  std::unique_ptr<TAreaDocument> doc;
  std::unique_ptr<TEditorRegistration> roomEditor;
  std::vector<EditRequest> edits;
};

// A line as a recording context saw it: from, to.
using Segment = std::tuple<int, int, int, int>;

inline std::vector<Segment> Segments(const TRecordingDC& dc) {
  std::vector<Segment> lines;
  for (const TDrawCall& call : dc.CallsOf("LineTo"))
    lines.emplace_back(call.points[0].x, call.points[0].y, call.points[1].x, call.points[1].y);
  return lines;
}

inline std::vector<TRect> Rectangles(const TRecordingDC& dc) {
  std::vector<TRect> rects;
  for (const TDrawCall& call : dc.CallsOf("Rectangle")) rects.push_back(call.rect);
  return rects;
}


}  // namespace arvel::test

inline std::ostream& operator<<(std::ostream& os, const TRect& r) {
  return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
