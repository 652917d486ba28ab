// The modal runner of tests. Each dialog that opens takes the next script in
// order (nested dialogs too); the script receives the live dialog and acts on
// it through TDialogUser as a user would. With no script queued, the runner's
// AnyDialog script (when set) takes the dialog instead: a user who handles
// whatever opens. A dialog that no script takes, or that its script leaves
// open, is reported through OnUnexpected and ended with IDCANCEL. Message
// boxes come from the scripted desktop services.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/gui/modal_runner.h"
#include "framework/gui/win_defs.h"

class QWidget;
class TDialog;
class TScriptedDialogs;

// What a user can do to a live dialog. Every action goes through the same Qt
// paths as the user's own (focus changes, key presses, mouse clicks), so it
// sends exactly the notifications the user's would. An action the user could
// not take (a control that is missing, disabled or hidden, a dialog that has
// ended) is reported as unexpected and does nothing.
class TDialogUser {
 public:
  TDialogUser(TDialog& dialog, TScriptedDialogs& runner);

  TDialog& Dialog() const { return dialog_; }
  bool IsOpen() const;

  // Selects the whole text of an edit (or editable combo) and types `text`
  // over it, key by key; an empty text deletes it. Line breaks go into
  // multi-line edits as new lines.
  bool Type(int id, const std::string& bytes);
  // Types characters as they come from the keyboard, also ones the code page lacks.
  bool TypeUnicode(int id, const QString& text);
  // Types at the caret, without selecting first.
  bool TypeMore(int id, const std::string& bytes);
  // A mouse click on a button, check box or radio button.
  bool Click(int id);
  // Clicks line `index` of a list box, or chooses it in a combo box.
  bool Select(int id, int index);
  bool SelectString(int id, const std::string& bytes);
  bool DoubleClick(int id, int index);
  // Clicks into a control, moving the focus there.
  bool Focus(int id);
  bool PressEnter();
  bool PressEscape();
  bool PressKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Turns the mouse wheel over a control by `notches` (negative: towards the
  // user, scrolling down).
  bool Wheel(int id, int notches);
  bool CloseBox();

  // What the user sees.
  std::string Text(int id) const;
  bool IsChecked(int id) const;
  bool IsEnabled(int id) const;
  bool IsVisible(int id) const;
  int SelIndex(int id) const;
  std::vector<std::string> Lines(int id) const;
  // The id of the control that has the focus, or IDC_STATIC.
  int FocusId() const;

 private:
  QWidget* Usable(int id, const char* action) const;
  bool TypeInto(QWidget* target, const QString& text, bool replace);
  void Fail(const std::string& what) const;

  TDialog& dialog_;
  TScriptedDialogs& runner_;
};

class TScriptedDialogs : public TModalRunner {
 public:
  using Script = std::function<void(TDialogUser&)>;

  // Installs itself; the destructor restores the previous runner.
  TScriptedDialogs();
  ~TScriptedDialogs() override;
  TScriptedDialogs(const TScriptedDialogs&) = delete;
  TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

  // The next dialog to open: resource `resId` (0: any), run by `script`.
  TScriptedDialogs& Expect(TResId resId, Script script);
  TScriptedDialogs& Expect(Script script) { return Expect(0, std::move(script)); }

  size_t Pending() const { return scripts_.size(); }
  // Runs every dialog that opens while no script is queued (an empty
  // function: such a dialog is unexpected).
  Script AnyDialog;
  // The resource numbers of the dialogs run so far, in order.
  const std::vector<TResId>& Opened() const { return opened_; }

  std::function<void(const std::string&)> OnUnexpected;
  std::vector<std::string> unexpected;
  void Unexpected(const std::string& what);

  int Run(TDialog& dialog) override;

 private:
  struct Expected {
    TResId resId;
    Script script;
  };
  std::deque<Expected> scripts_;
  std::vector<TResId> opened_;
  TModalRunner* previous_;
};
