// The steps that change the document's lists and tell the views, shared by
// the stores and the delete.
#pragma once

#include "area/area_document.h"
#include "area/items/change_notice.h"
#include "area/records/reset.h"

namespace arvel::lists {

// Sends one change notice to every view of the document.
inline void Send(TAreaDocument& doc, int event, int nWhich, int index, const TMercObj* obj = nullptr) {
  ChangeNotice notice(nWhich, index, obj);
  doc.NotifyViews(event, &notice);
}

// Appends a line to TheResets, which then owns it, and tells the views.
inline void AppendResetLine(TAreaDocument& doc, TReset* line) {
  int index = static_cast<int>(doc.TheResets.size());
  doc.TheResets.push_back(line);
  Send(doc, vnAreaAppend, RecordKind::Resets, index);
}

// Takes `line` out of TheResets (it stays alive) and tells the views;
// nothing when the line is not there.
inline void TakeOutResetLine(TAreaDocument& doc, const TReset* line) {
  int index = doc.GetIndexFromReset(line);
  if (index < 0) return;
  const TMercObj* removed = doc.TakeOutOfList(RecordKind::Resets, index);
  Send(doc, vnAreaDelete, RecordKind::Resets, index, removed);
}

}  // namespace arvel::lists
