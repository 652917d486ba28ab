// What every record editor shares: the document it edits and the record's
// index in that document's list of its kind (-1: a new record), OK (the
// controls are read and the record stored; a value the editor refuses keeps
// it open), browsing with << and >> (the record shown is stored first, then
// its neighbour in the list is shown; a beep at either end, and nothing is
// stored there) and Help on the editor's own topic. Each editor keeps its
// record and work copy under its own names and says how they are stored and
// shown.
#pragma once

#include "framework/gui/dialog.h"

class TAreaDocument;
class TMercObj;

class TRecordEditor : public TDialog {
 public:
  // The buttons every editor's template gives these ids: "&<<", "&>>" (the
  // editors that browse) and Help.
  static constexpr int kPrevButton = 138;
  static constexpr int kNextButton = 140;
  static constexpr int kHelpButton = 998;

  // OK: the controls into the transfer buffer, then SaveTransfer; the dialog
  // closes only when that stored the record.
  void CmOk() override;
  // Browse buttons of the editors that have them.
  void CmPrev() { Browse(-1); }
  void CmNext() { Browse(+1); }
  void CmHelp();

  // The index of the record shown in its list; -1 for a new record.
  int GetIndex() const { return nIndex; }

 protected:
  // `nWhich` is the record kind, which browsing walks; `helpTopic` the
  // editor's help topic (its dialog resource number).
  TRecordEditor(TWindow* parent, TAreaDocument& doc, int nWhich, int index, TResId resource, TResId helpTopic,
                TModule* module);

  // Takes the transfer buffer into the work copy and stores it through the
  // document. False: a value was refused (the editor said why) and nothing
  // was stored.
  virtual bool SaveTransfer() = 0;
  // Shows the record browsing reached, now at nIndex: the work copy becomes
  // a copy of it, the transfer buffer and the controls follow.
  virtual void ShowRecord(const TMercObj& record);

  TAreaDocument* const AreaDoc;
  int nIndex;

 private:
  void Browse(int step);

  int nWhich_;
  TResId helpTopic_;
};
