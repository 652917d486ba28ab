/*
 * Shows one record list of an area document, chosen by nWhich, as a list box with one text line
 * per item. Edit, add, delete, copy and cut commands go to the document with the selected index.
 * The lines themselves change only through LoadData or through the change notices that Notify
 * routes to ReplaceLine and VnDelete. A revert reloads every line.
 */
#include "app/area_list_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstring>
#include <string>
#include <vector>

#include "area/area_document.h"
#include "area/change_notice.h"
#include "framework/core/services.h"
#include "framework/core/txowl.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/input_dialog.h"
#include "framework/gui/window_view.h"

TAreaListView::TAreaListView(TAreaDocument& doc, TWindow* parent, int which)
    : TView(doc), TListBox(parent, TView::NextViewId(), 0, 0, 0, 0), AreaDoc(&doc), nWhich(which) {
  szFindText[0] = '\0';
  // Lines stay in the document's order.
  Attr.Style &= ~LBS_SORT;
  // Tab stops line up tab-separated fields, and the horizontal scroll bar reaches long lines.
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
  // A double click edits the selected record, as CM_EDITITEM does.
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
  LoadData();
  return true;
}

bool TAreaListView::Notify(int event, const TNotice* item) {
  // A notice that is not a ChangeNotice becomes null; append, delete and modify then answer true
  // with no change.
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
  // One batch: the list lays itself out once, after the last line.
  std::vector<std::string> lines;
  char buffer[kLineBuffer];
  // Items are read until GetItem fails, so the first index it cannot supply ends the list.
  for (int i = 0; AreaDoc->GetItem(nWhich, i, buffer, kLineBuffer); ++i) lines.emplace_back(buffer);
  list->setUpdatesEnabled(false);
  ClearList();
  AddStrings(lines);
  SetSelIndex(0);
  list->setUpdatesEnabled(true);
  return true;
}

// --- Commands ---------------------------------------------------------------------

void TAreaListView::CmEditItem() { AreaDoc->EditItem(nWhich, GetSelIndex()); }

// Index -1 asks the document for a new record rather than an existing one.
void TAreaListView::CmEditAdd() { AreaDoc->EditItem(nWhich, -1); }

void TAreaListView::CmEditDelete() {
  int index = GetSelIndex();
  if (index < 0) return;
  AreaDoc->DeleteItem(nWhich, index);
}

void TAreaListView::CmEditCopy() {
  int index = GetSelIndex();
  if (index < 0) return;
  AreaDoc->CopyItem(nWhich, index);
}

void TAreaListView::CmEditCut() {
  int index = GetSelIndex();
  if (index < 0) return;
  // A record whose text did not reach the clipboard stays: cutting it would lose it.
  if (AreaDoc->CopyItem(nWhich, index)) AreaDoc->DeleteItem(nWhich, index);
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
  // When the selection is already on the last line, or the list is empty, the search only beeps.
  if (start >= count) {
    Services().MessageBeep(MB_BEEP_SIMPLE);
    return;
  }
  char line[kLineBuffer];
  for (int i = start; i < count; ++i) {
    GetString(line, i, kLineBuffer);
    // The match is a case-sensitive substring search.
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

bool TAreaListView::ReplaceLine(const ChangeNotice& notice) {
  // Notices about another list are answered true and leave this list as it is.
  if (notice.nWhich != nWhich) return true;
  char buffer[kLineBuffer];
  if (!AreaDoc->GetItem(nWhich, notice.nIndex, buffer, kLineBuffer)) return true;
  // A modify notice replaces the existing line. An append notice carries an index equal to the
  // count, so nothing is deleted: with 5 lines, index 5 inserts at the end.
  if (notice.nIndex < GetCount()) DeleteString(notice.nIndex);
  InsertString(buffer, notice.nIndex);
  SetSelIndex(notice.nIndex);
  return true;
}

bool TAreaListView::VnAppend(const ChangeNotice& notice) { return ReplaceLine(notice); }

bool TAreaListView::VnModify(const ChangeNotice& notice) { return ReplaceLine(notice); }

bool TAreaListView::VnDelete(const ChangeNotice& notice) {
  if (notice.nWhich != nWhich) return true;
  int selected = GetSelIndex();
  DeleteString(notice.nIndex);
  // The list's own Down-arrow handling moves the selection on. When the
  // deleted line was the selected one, it starts from the line before, so
  // that the selection lands on a neighbour: the line that took its place,
  // or the line before it when it was the last.
  if (selected == notice.nIndex) {
    // When the first line is deleted, selection stays at 0, on the line that moved up; a Down
    // press would skip past it.
    if (notice.nIndex == 0) {
      SetSelIndex(0);
      return true;
    }
    SetSelIndex(notice.nIndex - 1);
  }
  if (QWidget* list = GetHandle()) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
  }
  return true;
}

bool TAreaListView::VnRevert() { return LoadData(); }

bool TAreaListView::ReloadKeepingPlace() {
  int selected = GetSelIndex();
  int top = GetTopIndex();
  LoadData();
  SetSelIndex(selected);
  SetTopIndex(top);
  return true;
}
