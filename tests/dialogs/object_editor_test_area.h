// The area of the object editor tests: objects of the kinds whose value rows
// differ (a weapon with spells, armour, a container with flags, a drink
// container with a liquid, a scroll with spells, an object of a type no radio
// stands for), opened in a chosen format mode with the object editor
// registered, a view that checks every change notice, scripted dialogs and
// scripted message boxes. The type library is read from a fresh arvel.ini,
// so it starts unchanged.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/library/library.h"
#include "area/library/obj_type_library.h"
#include "area/records/object.h"
#include "area/records/record_kind.h"
#include "dialogs/object/obj_dialog.h"
#include "framework/gui/icon.h"
#include "tests/area/item_test_support.h"
#include "tests/dialogs/dialog_test_area.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

namespace arvel::test {

// Objects, by index: 0 #100 a weapon (value0 12004, applies Hit roll 2,
// Damage Roll 3 and location 31, an extra description), 1 #101 armour
// (value3 8), 2 #102 a container (flags 5), 3 #103 a drink container (ale),
// 4 #104 an object of item type 6, 5 #105 a scroll (spell fireball and two
// numbers the spell list lacks), 6 #106 an object of item type 0 named
// "bow" by no library (so its type name is empty).
inline const char* const kObjectArea =
    "#AREA\t{ 1 50} Object Test~\n"
    "\n"
    "#OBJECTS\n"
    "#100\nsword blade~\na fine sword~\nA fine sword lies here.~\n~\n5 0 8193\n12004 1 4 3\n5 10 0\n"
    "A\n18 2\nA\n19 3\nA\n31 1\nE\nblade~\nIt is sharp.\n~\n"
    "#101\nshield~\na shield~\nA shield lies here.~\n~\n9 0 513\n0 0 0 8\n8 20 0\n"
    "#102\nchest~\na chest~\nA chest stands here.~\n~\n15 0 1\n50 5 -1 0\n20 5 0\n"
    "#103\nbarrel~\na barrel~\nA barrel of ale.~\n~\n17 0 16385\n100 50 3 1\n50 2 0\n"
    "#104\nrock~\na rock~\nA strange rock.~\n~\n6 0 1\n1 2 3 4\n1 0 0\n"
    "#105\nscroll~\na scroll~\nA scroll lies here.~\n~\n2 64 1\n10 26 -1 999\n1 100 0\n"
    "#106\nthing~\na thing~\nA thing.~\n~\n0 0 0\n0 0 0 0\n1 1 0\n"
    "#0\n"
    "\n"
    "#$\n";

enum : int { kWeapon = 0, kArmour = 1, kChest = 2, kBarrel = 3, kRock = 4, kScroll = 5, kThing = 6 };

// A library of the mode, saved to and read back from arvel.ini, so that it
// is unchanged.
inline void UseUnchangedLibrary(TAreaApp& app, TAreaApp::currMode mode) {
  app.m_Library->Save();
  app.m_Library = CreateLibrary(mode);
}

class ObjectArea : public ::testing::Test {
 protected:
  explicit ObjectArea(TAreaApp::currMode mode = TAreaApp::QXMode) : mode_(mode), area(mode) {}

  void SetUp() override {
    UseUnchangedLibrary(area.app, mode_);
    ASSERT_FALSE(library().IsDirty());
    bool opened = false;
    doc = area.Open(kObjectArea, &opened);
    ASSERT_TRUE(opened);
    view = std::make_unique<CheckingView>(*doc);
  }
  void TearDown() override {
    view.reset();
    doc.reset();
  }

  TObjTypeLibrary& library() { return dynamic_cast<TObjTypeLibrary&>(*area.app.m_Library); }
  TObject& Object(int index) { return *doc->TheObjects.at(static_cast<size_t>(index)); }
  TScriptedServices& boxes() { return area.services; }

  // Edits object `index` (-1: a new one) through the document, the user
  // acting as `script` says.
  void Edit(int index, TScriptedDialogs::Script script) {
    dialogs.Expect(TObjDialog::kResId, std::move(script));
    doc->EditItem(RecordKind::Objects, index);
  }
  static TObjDialog& Editor(TDialogUser& user) { return dynamic_cast<TObjDialog&>(user.Dialog()); }

  // The beeps so far, by type.
  std::vector<unsigned> Beeps() const {
    std::vector<unsigned> beeps;
    for (const auto& call : area.services.CallsOf(TScriptedServices::Kind::Beep)) beeps.push_back(call.flags);
    return beeps;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : area.services.CallsOf(TScriptedServices::Kind::MessageBox)) texts.push_back(call.text);
    return texts;
  }

  // Whether a picture control shows the icon of a resource number.
  static bool Shows(TDialogUser& user, int id, TResId icon) {
    auto* label = dynamic_cast<QLabel*>(user.Dialog().GetDlgItem(id));
    if (!label) return false;
    return label->pixmap().toImage() == TIcon(icon).Pixmap().toImage();
  }

  TAreaApp::currMode mode_;
  DialogEditor editor{RecordKind::Objects, RegisterObjectEditor};
  ScopedConfigDir config;
  ReaderFixture area;
  ScriptedDialogs dialogs;
  std::unique_ptr<TAreaDocument> doc;
  std::unique_ptr<CheckingView> view;
};

class MercObjectArea : public ObjectArea {
 protected:
  MercObjectArea() : ObjectArea(TAreaApp::MercMode) {}
};

}  // namespace arvel::test
