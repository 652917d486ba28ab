// What the area document tells its views after each change of one of its
// lists: the list (record kind), the index concerned and, for a delete, the
// record that left the list.
//
// One notice is sent per list change, after the change, with the document
// already consistent: after vnAreaAppend the new record stands at nIndex;
// after vnAreaModify the record at nIndex holds its new values; after
// vnAreaDelete the record has left the list (the records behind it moved up
// by one) while pObj still points to it and stays readable for the life of
// the document. A receiver reads the notice during the call and keeps
// neither the notice nor its address.
//
// Renumbering sends the framework's vnRevert instead, with no notice
// (a null item): every view reloads all its lines.
#pragma once

#include "area/records/record_kind.h"
#include "framework/core/view.h"

class TMercObj;

enum : int {
  vnAreaAppend = vnCustomBase,      // 100: a record was appended to list nWhich
  vnAreaDelete = vnCustomBase + 1,  // 101: a record left list nWhich
  vnAreaModify = vnCustomBase + 2,  // 102: a store for an existing index finished
};

struct ChangeNotice : TNotice {
  ChangeNotice(int which, int index, const TMercObj* obj = nullptr) : nWhich(which), nIndex(index), pObj(obj) {}

  int nWhich;            // the record kind (RecordKind) of the list that changed
  int nIndex;            // the index concerned in that list
  const TMercObj* pObj;  // the removed record (vnAreaDelete), else null
};
