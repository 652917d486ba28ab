// The area of the editor dialog tests: the item-test area opened in a chosen
// format mode, a view that checks every change notice, scripted dialogs and
// scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "area/editor_registry.h"
#include "tests/area/item_test_support.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/layout_check.h"

namespace arvel::test {

// A dialog's editor of record kind `nWhich`, registered by its registration
// function (RegisterRoomEditor, ...) for the guard's scope; the editor it
// replaced comes back after.
class DialogEditor {
 public:
  DialogEditor(int nWhich, void (*registration)()) : guard_(nWhich, {}) { registration(); }

 private:
  TEditorRegistration guard_;
};

class DialogArea : public ::testing::Test {
 protected:
  explicit DialogArea(TAreaApp::currMode mode = TAreaApp::QXMode) : area(mode) {}
  void SetUp() override {
    bool opened = false;
    doc = area.Open(kItemArea, &opened);
    ASSERT_TRUE(opened);
    view = std::make_unique<CheckingView>(*doc);
  }
  void TearDown() override {
    view.reset();
    doc.reset();
  }

  TMobile* Mobile(int16_t vnum) { return Scan(doc->TheMobiles, vnum); }
  TObject* Object(int16_t vnum) { return Scan(doc->TheObjects, vnum); }
  TRoom* Room(int16_t vnum) { return Scan(doc->TheRooms, vnum); }
  // A record's list line, as the lists show it.
  static std::string Line(const TMercObj& record) {
    char buffer[1024];
    record.GetName(buffer, sizeof buffer);
    return buffer;
  }
  TScriptedServices& boxes() { return area.services; }
  // The beeps so far.
  size_t Beeps() const { return area.services.CallsOf(TScriptedServices::Kind::Beep).size(); }
  // The help requests so far, by topic.
  std::vector<uint32_t> HelpTopics() const {
    std::vector<uint32_t> topics;
    for (const auto& call : area.services.CallsOf(TScriptedServices::Kind::Help)) topics.push_back(call.data);
    return topics;
  }

  ReaderFixture area;
  ScriptedDialogs dialogs;
  std::unique_ptr<TAreaDocument> doc;
  std::unique_ptr<CheckingView> view;
};

}  // namespace arvel::test
