// The room editor tests: the test area with the room and mobile-reset editors
// registered, the control ids of the room, exit, container and mobile-reset
// dialogs, and helpers to open them.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <string>
#include <vector>

#include "area/items/editor_registry.h"
#include "area/records/mob_reset.h"
#include "area/records/object.h"
#include "area/records/record_kind.h"
#include "area/records/reset.h"
#include "area/records/room.h"
#include "dialogs/mob_reset/mob_reset_dialog.h"
#include "dialogs/room/container_dialog.h"
#include "dialogs/room/exit_dialog.h"
#include "dialogs/room/room_dialog.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/icon.h"
#include "tests/dialogs/dialog_test_area.h"

namespace arvel::test {

// The room dialog's controls.
namespace room {
enum : int {
  kName = 101, kDescription = 102, kDark = 103, kNoMob = 104, kIndoors = 105, kPrivate = 106, kSafe = 107,
  kSacred = 108, kSilenced = 109, kNoRecall = 110, kSolitary = 111, kInside = 112, kCityStreets = 113,
  kField = 114, kForest = 115, kHills = 116, kMountain = 117, kWaterSwim = 118, kWaterBoat = 119, kUnused = 120, kAir = 121, kDesert = 122, kNorth = 123, kEast = 124, kSouth = 125, kWest = 126, kUp = 127,
  kDown = 128, kIsDoor = 129, kPickProof = 130, kBashProof = 131, kPassProof = 132, kWalk = 133, kCreate = 134,
  kGoMake = 135, kSet = 136, kDel = 137, kPrev = 138, kExtras = 139, kNext = 140, kNoTeleport = 141,
  kMobList = 143, kObjList = 144, kAddMob = 145, kDelMob = 146, kAddObj = 147, kDelObj = 148, kCon = 149,
  kEqu = 150, kRandom = 151, kNoShadow = 152, kQuiet = 153, kNoCallClaim = 154, kNoSpell = 155, kNoHome = 156,
  kAddExtra = 157, kDelExtra = 158, kEditExtra = 159, kNoTransport = 160, kNoMist = 161, kSector = 800,
  kToText = 801, kKeyPrompt = 802, kKeyText = 803, kWordPrompt = 804, kWordText = 805, kDescrPrompt = 806,
  kDescrText = 807, kToPrompt = 808, kDoorStatus = 813, kVNum = 1636, kHelp = 998,
};
}  // namespace room

// The exit dialog's controls.
namespace exitdlg {
enum : int {
  kToRoom = 101, kOpen = 102, kKeyword = 103, kDescr = 104, kClosed = 105, kLocked = 106, kDontSet = 107,
  kKey = 115, kHelp = 998,
};
}  // namespace exitdlg

// The mobile reset dialog's controls.
namespace mobreset {
enum : int {
  kMobile = 101, kLocation = 102, kCount = 103, kFirstWield = 104, kRandom = 123, kRoomCount = 124,
  kRoomCountPrompt = 125, kInventory = 130, kAddInv = 131, kDelInv = 132, kPrev = 138, kNext = 140,
  kFaceLabel = 782, kComment = 783, kHelp = 998,
};
inline int Slot(int i) { return kFirstWield + i; }
}  // namespace mobreset

// The container dialog's controls.
namespace container {
enum : int { kName = 101, kContents = 102, kAddItem = 103, kDelete = 104, kHelp = 998 };
}  // namespace container

enum : TResId { kRoomDlg = 23000, kExitDlg = 23007, kExtraDlg = 23001, kMobResetDlg = 23004, kPicker = 23010,
                kContainerDlg = 2 };

class RoomEditor : public DialogArea {
 protected:
  explicit RoomEditor(TAreaApp::currMode mode = TAreaApp::QXMode) : DialogArea(mode) {}
  int RoomIndex(int16_t vnum) { return doc->GetIndexFromRoom(Room(vnum)); }
  // Opens the room editor on the room of that vnum (-1: a new room).
  void EditRoom(int16_t vnum, TScriptedDialogs::Script script) {
    dialogs.Expect(kRoomDlg, std::move(script));
    doc->EditItem(RecordKind::Rooms, vnum < 0 ? -1 : RoomIndex(vnum));
  }
  static TRoomDialog& RoomDlg(TDialogUser& user) { return static_cast<TRoomDialog&>(user.Dialog()); }

  // The message boxes shown so far, as their texts.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : area.services.CallsOf(TScriptedServices::Kind::MessageBox)) texts.push_back(call.text);
    return texts;
  }
  // Answers the next box, expecting its text and the caption "ARVEL".
  void Answer(int answer, const std::string& text) { boxes().AnswerBox(answer, text, "ARVEL"); }

  // The reset lines with that command.
  std::vector<const TReset*> ResetsOf(char command) const {
    std::vector<const TReset*> lines;
    for (const TReset* line : doc->TheResets)
      if (line->command == command) lines.push_back(line);
    return lines;
  }
  // Appends a reset line to the area as the reader would have.
  TReset* AddReset(char command, int16_t arg1, int16_t arg2, int16_t arg3, const std::string& comment = {}) {
    auto* line = new TReset(doc.get());
    line->command = command;
    line->arg1 = arg1;
    line->arg2 = arg2;
    line->arg3 = arg3;
    line->comment = comment;
    doc->TheResets.push_back(line);
    view = std::make_unique<CheckingView>(*doc);  // the lists changed behind the views
    return line;
  }

  DialogEditor roomEditor{RecordKind::Rooms, RegisterRoomEditor};
  DialogEditor mobResetEditor{RecordKind::MobResets, RegisterMobResetEditor};
};

// Whether a static shows the icon of that resource number.
inline bool ShowsIcon(TDialogUser& user, int id, TResId icon) {
  auto* label = dynamic_cast<QLabel*>(user.Dialog().GetDlgItem(id));
  if (!label) return false;
  QPixmap shown = label->pixmap();
  QPixmap expected = TIcon(icon).Pixmap();
  if (shown.isNull() || expected.isNull()) return shown.isNull() && expected.isNull();
  return shown.toImage() == expected.toImage();
}

}  // namespace arvel::test
