#include "app/list_views/area_list_view.h"

#include <QWidget>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "area/area_document.h"
#include "area/items/change_notice.h"
#include "framework/core/services.h"
#include "framework/core/txowl.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/error_report.h"
#include "framework/gui/input_dialog.h"
#include "framework/gui/window_view.h"

TAreaListView::TAreaListView(TAreaDocument& doc, TWindow* parent, int which)
    : TView(doc), TListBox(parent, TView::NextViewId(), 0, 0, 0, 0), AreaDoc(&doc), nWhich(which) {
  szFindText[0] = '\0';
  // Lines stay in the document's order.
  Attr.Style &= ~LBS_SORT;
  Attr.Style |= WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS;

  OnCommand(CM_EDITITEM, &TAreaListView::CmEditItem);
  OnCommandEnable(CM_EDITITEM, &TAreaListView::CmEditCopyEnable);
  OnCommand(CM_EDITADD, &TAreaListView::CmEditAdd);
  OnCommand(CM_EDITDELETE, &TAreaListView::CmEditDelete);
  OnCommandEnable(CM_EDITDELETE, &TAreaListView::CmEditDeleteEnabler);
  OnCommand(CM_EDITCOPY, &TAreaListView::CmEditCopy);
  OnCommandEnable(CM_EDITCOPY, &TAreaListView::CmEditCopyEnable);
  OnCommand(CM_EDITCUT, &TAreaListView::CmEditCut);
  OnCommandEnable(CM_EDITCUT, &TAreaListView::CmEditCopyEnable);
  OnCommand(CM_EDITFIND, &TAreaListView::CmEditFind);
  OnCommand(CM_EDITFINDNEXT, &TAreaListView::CmEditFindNext);
  OnNotifyAtChild(LBN_DBLCLK, &TAreaListView::CmEditItem);
  OnNotifyAtChild(LBN_SELCHANGE, &TAreaListView::CmSelChange);
}

TAreaListView::~TAreaListView() = default;

bool TAreaListView::CanClose() { return TListBox::CanClose() && TView::CanClose(); }

bool TAreaListView::Create() {
  try {
    TListBox::Create();
  } catch (const TXOwl&) {
    AreaDoc->PostError(IDS_NOMEMORYFORVIEW, MB_OK);
    return true;
  }
  // Line i shows record i: a stale line is fetched again by its index.
  SetLineSource([this](int index, std::string& text) {
    char buffer[kLineBuffer];
    if (!AreaDoc->GetItem(nWhich, index, buffer, kLineBuffer)) return false;
    text = buffer;
    return true;
  });
  LoadData();
  return true;
}

bool TAreaListView::Notify(int event, const TNotice* item) {
  auto* notice = dynamic_cast<const ChangeNotice*>(item);
  switch (event) {
    case vnIsWindow: {
      auto* asked = dynamic_cast<const TWindowNotice*>(item);
      return asked && VnIsWindow(asked->window);
    }
    case vnAreaAppend: return notice ? VnAppend(*notice) : true;
    case vnAreaDelete: return notice ? VnDelete(*notice) : true;
    case vnAreaModify: return notice ? VnModify(*notice) : true;
    case vnRevert: return VnRevert();
    default: return false;
  }
}

bool TAreaListView::LoadData() {
  QWidget* list = GetHandle();
  if (!list) return true;
  // One line per record, in one batch; each line's text is fetched from the
  // document (by the line source) when the line first shows or is read, so
  // a long list makes only the texts in sight.
  int count = 0;
  while (AreaDoc->GetItem(nWhich, count, nullptr, 0)) ++count;
  list->setUpdatesEnabled(false);
  ClearList();
  AddSourceLines(count);
  SetSelIndex(0);
  list->setUpdatesEnabled(true);
  return true;
}

// --- Commands ---------------------------------------------------------------------

void TAreaListView::CmEditItem() { Edit(GetSelIndex()); }

void TAreaListView::CmEditAdd() { Edit(-1); }

void TAreaListView::Edit(int index) {
  struct Editing {
    int& depth;
    explicit Editing(int& d) : depth(d) { ++depth; }
    ~Editing() { --depth; }
  } editing(editing_);
  AreaDoc->EditItem(nWhich, index);
}

void TAreaListView::CmEditDelete() {
  int index = GetSelIndex();
  if (index < 0) return;
  // A room the user keeps (No to the question) is all a refusal can be here.
  (void)AreaDoc->DeleteItem(nWhich, index);
}

void TAreaListView::CmEditCopy() {
  int index = GetSelIndex();
  if (index < 0) return;
  // A help copies nothing: the clipboard keeps what it had.
  (void)AreaDoc->CopyItem(nWhich, index);
}

void TAreaListView::CmEditCut() {
  int index = GetSelIndex();
  if (index < 0) return;
  // A record whose text did not reach the clipboard stays: cutting it would lose it.
  if (AreaDoc->CopyItem(nWhich, index)) (void)AreaDoc->DeleteItem(nWhich, index);
}

void TAreaListView::CmEditFind() {
  TInputDialog prompt(this, "ARVEL", "Search string:", szFindText, sizeof szFindText);
  if (prompt.Execute() != IDOK) return;
  SetSelIndex(-1);
  CmEditFindNext();
}

void TAreaListView::CmEditFindNext() {
  int selected = GetSelIndex();
  int start = selected < 0 ? 0 : selected + 1;
  int count = GetCount();
  if (start >= count) {
    Beep();
    return;
  }
  char line[kLineBuffer];
  for (int i = start; i < count; ++i) {
    GetString(line, i, kLineBuffer);
    if (std::strstr(line, szFindText)) {
      SetSelIndex(i);
      return;
    }
  }
  // The search went through the last line: it stays selected.
  SetSelIndex(count - 1);
  MessageBox("Not found", "ARVEL", MB_OK | MB_ICONINFORMATION);
}

void TAreaListView::CmEditCopyEnable(TCommandEnabler& ce) { ce.Enable(GetSelIndex() >= 0); }

void TAreaListView::CmEditDeleteEnabler(TCommandEnabler& ce) { ce.Enable(GetSelIndex() >= 0); }

// --- Change notices -----------------------------------------------------------------

// Every notice finds its line by the notice's index and touches that line
// only, so it costs the same in a list of any length.

bool TAreaListView::VnAppend(const ChangeNotice& notice) {
  if (notice.nWhich != nWhich) return true;
  char buffer[kLineBuffer];
  if (!AreaDoc->GetItem(nWhich, notice.nIndex, buffer, kLineBuffer)) return true;
  InsertString(buffer, notice.nIndex);
  SelectLine(notice.nIndex);
  selectedUnder_ = arvel::ActionSerial();
  return true;
}

bool TAreaListView::VnModify(const ChangeNotice& notice) {
  if (notice.nWhich != nWhich) return true;
  char buffer[kLineBuffer];
  if (!AreaDoc->GetItem(nWhich, notice.nIndex, buffer, kLineBuffer)) return true;
  ReplaceString(buffer, notice.nIndex);
  // An editor this view opened leaves the selection on the line it was
  // opened from, whatever else its OK stores (neighbouring rooms' reverse
  // exits, the other resets of a mobile).
  if (editing_ > 0) return true;
  // A change made elsewhere (the map, another list's editor) selects its
  // line; only the first line one action adds or changes takes the
  // selection, so the edited room keeps it over the neighbours stored after it.
  uint64_t action = arvel::ActionSerial();
  if (arvel::DispatchDepth() > 0 && action == selectedUnder_) return true;
  SelectLine(notice.nIndex);
  selectedUnder_ = action;
  return true;
}

bool TAreaListView::VnDelete(const ChangeNotice& notice) {
  if (notice.nWhich != nWhich) return true;
  int selected = GetSelIndex();
  if (DeleteString(notice.nIndex) < 0 || selected < 0) return true;
  // The selection moves on as a Down-arrow key moves it: the deleted line's
  // place goes to the line that took it (or the line before it, when it was
  // the last); a selection elsewhere moves one line down.
  int count = GetCount();
  int target = selected == notice.nIndex ? notice.nIndex : (selected > notice.nIndex ? selected - 1 : selected) + 1;
  SelectLine(std::min(target, count - 1));
  return true;
}

bool TAreaListView::VnRevert() {
  // Renumbering changes the lines' texts, not their number: each line is
  // fetched again when it next shows or is read, as a reload would have it,
  // line 0 selected at the top. A list of another length is reloaded.
  int count = GetCount();
  char buffer[kLineBuffer];
  bool sameCount = !AreaDoc->GetItem(nWhich, count, buffer, kLineBuffer) &&
                   (count == 0 || AreaDoc->GetItem(nWhich, count - 1, buffer, kLineBuffer));
  if (!sameCount || !GetHandle()) return LoadData();
  MarkLinesStale();
  SetSelIndex(count > 0 ? 0 : -1);
  return true;
}

bool TAreaListView::RefreshOnAnyDelete(const ChangeNotice& notice) {
  if (notice.nWhich == nWhich) {
    int selected = GetSelIndex();
    DeleteString(notice.nIndex);
    // The selection stays at its place, on the line now there.
    if (selected >= 0) SelectLine(std::min(selected, GetCount() - 1));
  }
  // Lines name records of other kinds: each is fetched again when it next
  // shows or is read, as a reload would have it, without reading them all now.
  MarkLinesStale();
  return true;
}

bool TAreaListView::RefreshOnOtherAppend(const ChangeNotice& notice) {
  if (notice.nWhich == nWhich) return TAreaListView::VnAppend(notice);
  MarkLinesStale();
  return true;
}

bool TAreaListView::RefreshOnOtherModify(const ChangeNotice& notice) {
  if (notice.nWhich == nWhich) return TAreaListView::VnModify(notice);
  MarkLinesStale();
  return true;
}
