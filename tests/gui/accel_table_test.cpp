// Accelerator tables: which key presses become which commands.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "framework/gui/accel_table.h"
#include "framework/gui/commands.h"

namespace {

// Table builds a template numbered 100 with six entries of flags, key and command. Five carry
// FVIRTKEY and are matched as keys with their Shift and Control state. The last has no flags and
// is matched as a character; the cases below reach it with Control+S.
TAccelTemplate Table() {
  return TAccelTemplate{100,
                        {{FVIRTKEY | FSHIFT, VK_DELETE, CM_EDITCUT},
                         {FVIRTKEY | FCONTROL, VK_INSERT, CM_EDITCOPY},
                         {FVIRTKEY, VK_F3, CM_EDITFINDNEXT},
                         {FVIRTKEY | FNOINVERT, VK_RETURN, 2006},
                         {FVIRTKEY | FNOINVERT, VK_INSERT, CM_EDITADD},
                         {0, 19, CM_FILESAVE}}};
}

// Match builds a fresh table and one key-press event on each call, so it needs no registered
// template. The text defaults to empty, and most cases leave it that way.
int Match(int key, Qt::KeyboardModifiers mods, const QString& text = QString()) {
  QKeyEvent e(QEvent::KeyPress, key, mods, text);
  return arvel::MatchAccelerator(Table(), e);
}

}  // namespace

// Each case names the key, the modifiers held and the command expected. A zero command means the
// table has no match, so the key goes on to the control.
TEST(AccelTableTest, KeysWithTheirShiftCtrlAndAltStateBecomeCommands) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int command;
  } cases[] = {
      {Qt::Key_Delete, Qt::ShiftModifier, CM_EDITCUT},
      {Qt::Key_Delete, Qt::NoModifier, 0},  // Del alone goes to the focused control
      {Qt::Key_Insert, Qt::ControlModifier, CM_EDITCOPY},
      {Qt::Key_Insert, Qt::NoModifier, CM_EDITADD},
      {Qt::Key_Insert, Qt::ShiftModifier, 0},
      {Qt::Key_F3, Qt::NoModifier, CM_EDITFINDNEXT},
      {Qt::Key_F3, Qt::ControlModifier, 0},
      {Qt::Key_Return, Qt::NoModifier, 2006},
      {Qt::Key_S, Qt::ControlModifier, CM_FILESAVE},  // the character 19
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, CM_FILESAVE},
      {Qt::Key_S, Qt::NoModifier, 0},
      {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, 0},
  };
  for (const Case& c : cases) {
    // Only S presses without Control get the text "s". The Control+S cases carry no text, yet they
    // still expect CM_FILESAVE, so the character entry has to match them from the key and Control
    // alone. Control with Alt matches nothing.
    int command = Match(c.key, c.mods, c.key == Qt::Key_S && !(c.mods & Qt::ControlModifier) ? "s" : QString());
    EXPECT_EQ(command, c.command) << std::hex << c.key << " mods " << c.mods.toInt();
  }
}

// No entry names the keypad key, yet the keypad Enter is expected to give 2006, the command of the
// VK_RETURN entry.
TEST(AccelTableTest, TheKeypadEnterIsEnterToo) {
  EXPECT_EQ(Match(Qt::Key_Enter, Qt::KeypadModifier), 2006);
}

// The lookup goes by the template's number, so only 100 is found after registering. 101 gives
// nullptr rather than a default table.
TEST(AccelTableTest, TablesAreFoundByResourceNumber) {
  arvel::RegisterAccelTemplate(Table());
  ASSERT_NE(arvel::FindAccelTemplate(100), nullptr);
  EXPECT_EQ(arvel::FindAccelTemplate(100)->entries.size(), 6u);
  EXPECT_EQ(arvel::FindAccelTemplate(101), nullptr);
}
