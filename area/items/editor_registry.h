// The editor dialogs of the record kinds, as EditItem opens them. The area
// model knows no dialogs: the dialog layer registers one function per record
// kind at start-up, and EditItem calls it.
//
// The function receives the document, the index in the kind's list (-1 for
// a new record) and the record (the stored one, or the new one EditItem
// made, which EditItem owns and destroys afterwards; a new room is the
// exception, see TAreaDocument::EditItem). It builds the kind's dialog on the
// application's main window, which it finds itself, runs it modally and
// returns the dialog's result. Every dialog gets the document, the record
// and the index; besides:
//   Objects: the application's type library, TAreaDocument::AppLibrary();
//   Shops: the keeper free to be chosen (fLockKeeper 0);
//   MobResets: the room free to be chosen (fCanSetRoom 1).
// Reset lines (Resets) have no editor.
#pragma once

#include <functional>

#include "area/records/record_kind.h"

class TAreaDocument;
class TMercObj;

using TItemEditor = std::function<int(TAreaDocument& doc, int index, TMercObj* record)>;

// Makes `editor` the editor of kind `nWhich` and returns the one it replaces
// (empty when there was none). An empty editor unregisters.
TItemEditor RegisterEditor(int nWhich, TItemEditor editor);
// Removes the editor of kind `nWhich`.
void UnregisterEditor(int nWhich);
// The editor of kind `nWhich`, or null when none is registered.
const TItemEditor* FindEditor(int nWhich);

// Registers an editor for the scope and puts back the one it replaced.
class TEditorRegistration {
 public:
  TEditorRegistration(int nWhich, TItemEditor editor) : nWhich_(nWhich), previous_(RegisterEditor(nWhich, std::move(editor))) {}
  ~TEditorRegistration() { RegisterEditor(nWhich_, std::move(previous_)); }
  TEditorRegistration(const TEditorRegistration&) = delete;
  TEditorRegistration& operator=(const TEditorRegistration&) = delete;

 private:
  int nWhich_;
  TItemEditor previous_;
};
