// The area of the editor dialog tests: the item-test area (or another area
// text) opened in a chosen format mode, a view that checks every change
// notice, scripted dialogs and scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <memory>
#include <string>

#include "area/items/editor_registry.h"
#include "area/records/mob_prog_data.h"
#include "area/records/mobile.h"
#include "framework/core/services.h"
#include "framework/gui/dialog.h"
#include "framework/gui/testing/scripted_dialogs.h"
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

// Gives the mobile two programs: a greeting of two commands read from a
// file, and a speech of one command.
inline void AddGuardPrograms(TAreaDocument* doc, TMobile& mobile) {
  auto add = [&](const std::string& type, const std::string& arglist, const std::string& comlist,
                 const std::string& file) {
    auto* p = new TMobProgData(doc);
    p->type = type;
    p->arglist = arglist;
    p->comlist = comlist;
    p->MobFile = file;
    mobile.mobprogs.push_back(p);
  };
  add("greet_prog", "100", "say Halt!\r\nemote blocks the way.\r\n", "guard.prg");
  add("speech_prog", "hello", "say Move along.\r\n", "");
}

// A stored text longer than an edit's limit, as a writer makes it: `lines`
// numbered lines of 78 characters, each with its CR LF.
inline std::string LongText(int lines) {
  std::string text;
  for (int n = 1; n <= lines; ++n) {
    std::string line = "Line " + std::to_string(n) + " of a long text that a builder wrote";
    while (line.size() < 78) line += line.size() % 7 == 0 ? ' ' : static_cast<char>('a' + line.size() % 26);
    text += line + "\r\n";
  }
  return text;
}

// Deletes the character at `position` of an edit's text (within its first
// line) with the keyboard.
inline void DeleteCharacter(TDialogUser& user, int id, int position = 0) {
  user.Focus(id);
  bool multiLine = dynamic_cast<QPlainTextEdit*>(user.Dialog().GetDlgItem(id)) != nullptr;
  user.PressKey(Qt::Key_Home, multiLine ? Qt::ControlModifier : Qt::NoModifier);
  for (int i = 0; i < position; ++i) user.PressKey(Qt::Key_Right);
  user.PressKey(Qt::Key_Delete);
}

// The item-test area as the editor tests open it: in the Gloamreach mode
// unless said, with scripted dialogs and the boxes, beeps and help requests
// the editors made.
class DialogArea : public ItemArea {
 protected:
  explicit DialogArea(TAreaApp::currMode mode = TAreaApp::QXMode, const char* text = kItemArea)
      : ItemArea(mode, text) {}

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

  ScriptedDialogs dialogs;
};

// The ways out of a dialog that store nothing.
struct WayOut {
  const char* name;
  void (*leave)(TDialogUser&);
};
inline const WayOut kWaysOutWithoutStoring[] = {
    {"Cancel", [](TDialogUser& user) { user.Click(IDCANCEL); }},
    {"Esc", [](TDialogUser& user) { user.PressEscape(); }},
    {"close box", [](TDialogUser& user) { user.CloseBox(); }},
};

}  // namespace arvel::test
