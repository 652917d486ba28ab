// A list view: one record kind of an area document, one line per record in
// the document's order (line i shows record i of the kind). It turns Edit
// Item, Add, Delete, Copy, Cut, Find and Find next, the Enter and Ins keys and
// a double click into calls of the document's item interface by (kind,
// index), and keeps its lines current from the document's change notices.
// The view is the list box itself; its MDI child sizes it.
#pragma once

#include <cstdint>
#include <string>

#include "app/shell/app_commands.h"
#include "area/records/record_kind.h"
#include "framework/core/view.h"
#include "framework/gui/controls/list_box.h"

class TAreaDocument;
class TCommandEnabler;
struct ChangeNotice;

class TAreaListView : public TView, public TListBox {
 public:
  // What the view answers to the dialog-code query.
  enum : unsigned { DLGC_WANTARROWS = 0x0001, DLGC_WANTCHARS = 0x0080 };
  // A line's text is fetched into, and read back from, a buffer of this size.
  static constexpr int kLineBuffer = 512;

  TAreaListView(TAreaDocument& doc, TWindow* parent, int which);
  ~TAreaListView() override;

  const char* GetViewName() const override = 0;
  TWindow* GetWindow() { return this; }
  bool SetDocTitle(const std::string& docname, int index) override { return TListBox::SetDocTitle(docname, index); }
  bool CanClose() override;
  // Creates the list box and loads its lines; a window that cannot be made
  // is reported through the document and leaves the view without lines.
  bool Create() override;
  bool Notify(int event, const TNotice* item) override;

  // Fills the list from the document and selects line 0.
  bool LoadData();

  void CmEditItem();
  void CmEditAdd();
  void CmEditDelete();
  void CmEditCopy();
  void CmEditCut();
  void CmEditFind();
  void CmEditFindNext();
  void CmSelChange() {}
  void CmEditCopyEnable(TCommandEnabler& ce);
  void CmEditDeleteEnabler(TCommandEnabler& ce);
  unsigned EvGetDlgCode() const { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

  bool VnIsWindow(const TWindow* window) const { return window == this; }
  virtual bool VnAppend(const ChangeNotice& notice);
  virtual bool VnModify(const ChangeNotice& notice);
  virtual bool VnDelete(const ChangeNotice& notice);
  bool VnRevert();

  int GetWhich() const { return nWhich; }
  const char* GetFindText() const { return szFindText; }

 protected:
  // For lists whose lines name records of other kinds: a delete notice of
  // any kind refreshes every line as a reload would, the selection and the
  // top line staying where they are. A line is fetched again when it next
  // shows or is read, so the notice costs the same for any number of lines.
  bool RefreshOnAnyDelete(const ChangeNotice& notice);
  // For the same lines: an append or a modify of another kind (a renamed
  // room, a new mobile) refreshes every line the same way; one of the
  // view's own kind is handled as usual.
  bool RefreshOnOtherAppend(const ChangeNotice& notice);
  bool RefreshOnOtherModify(const ChangeNotice& notice);

  TAreaDocument* AreaDoc;
  int nWhich;
  char szFindText[256];

 private:
  // EditItem on the record at `index` (-1: a new one), the view marked as
  // the one the editor was opened from while it runs.
  void Edit(int index);

  // How many editors opened from this view are running.
  int editing_ = 0;
  // The user action under which a line last took the selection.
  uint64_t selectedUnder_ = 0;
};
