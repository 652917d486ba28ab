// Opening the editor of an item, and copying an item's area-file text to the
// clipboard.
#include <memory>
#include <string>
#include <type_traits>

#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/items/record_lists.h"
#include "framework/core/services.h"

using arvel::lists::RecordAt;
using arvel::lists::VisitList;

namespace {

// A new record of each kind for its editor; reset lines have none.
TMercObj* MakeNew(TAreaDocument& doc, const TRecordList<TMobile>&) { return doc.MakeNewMobile(); }
TMercObj* MakeNew(TAreaDocument& doc, const TRecordList<TObject>&) { return doc.MakeNewObject(); }
TMercObj* MakeNew(TAreaDocument& doc, const TRecordList<TRoom>&) { return doc.MakeNewRoom(); }
TMercObj* MakeNew(TAreaDocument& doc, const TRecordList<THelpData>&) { return doc.MakeNewHelp(); }
TMercObj* MakeNew(TAreaDocument& doc, const TRecordList<TShopData>&) { return doc.MakeNewShop(); }
TMercObj* MakeNew(TAreaDocument&, const TRecordList<TReset>&) { return nullptr; }
TMercObj* MakeNew(TAreaDocument& doc, const std::vector<TMobReset*>&) { return doc.MakeNewMobReset(); }

// Writes a record's area-file text as the writer gives it; false for a help,
// which copies nothing.
void Write(TAreaDocument& doc, TMobile* mobile, TByteOutStream& os) { doc.WriteMobile(mobile, os); }
void Write(TAreaDocument& doc, TObject* object, TByteOutStream& os) { doc.WriteObject(object, os); }
void Write(TAreaDocument& doc, TRoom* room, TByteOutStream& os) { doc.WriteRoom(room, os); }
void Write(TAreaDocument& doc, TShopData* shop, TByteOutStream& os) { doc.WriteShop(shop, os); }
void Write(TAreaDocument& doc, TReset* line, TByteOutStream& os) { doc.WriteReset(line, os, 0); }
void Write(TAreaDocument& doc, TMobReset* reset, TByteOutStream& os) { doc.WriteMobReset(reset, os); }

template <class Record>
bool WriteText(TAreaDocument& doc, Record* record, TByteOutStream& os) {
  if constexpr (std::is_same_v<Record, THelpData>) {
    return false;
  } else {
    Write(doc, record, os);
    return true;
  }
}

}  // namespace

void TAreaDocument::EditItem(int nWhich, int index) {
  if (nWhich < RecordKind::Mobiles || nWhich > RecordKind::MobResets) return;
  if (!EnsureOpen()) return;
  if (nWhich == RecordKind::Resets) {
    Services().MessageBox("Sorry, Reset editing is not ready.", "Arvel", MB_OK);
    return;
  }

  bool isNew = index < 0;
  // The record the editor gets; a new one (except a room) is destroyed with
  // `made` when the editor is done.
  std::unique_ptr<TMercObj> made;
  TMercObj* record = VisitList<TMercObj*>(*this, nWhich, [&](auto& list) -> TMercObj* {
    return isNew ? MakeNew(*this, list) : RecordAt(list, index);
  }).value_or(nullptr);
  if (!record) return;
  if (isNew) {
    index = -1;
    if (nWhich != RecordKind::Rooms) made.reset(record);
  }

  // A copy: the editor may register or unregister editors while it runs.
  TItemEditor editor;
  if (const TItemEditor* found = FindEditor(nWhich)) editor = *found;
  // The room editor stores a new room or discards it; one it left pending
  // would belong to nobody.
  auto dropPendingRoom = [&] {
    if (isNew && nWhich == RecordKind::Rooms && BeingAdded && BeingAdded->AreaDoc == this) DiscardNewRoom(BeingAdded);
  };
  try {
    if (editor) editor(*this, index, record);
  } catch (...) {
    dropPendingRoom();
    throw;
  }
  dropPendingRoom();
}

bool TAreaDocument::CopyItem(int nWhich, int index) {
  if (index < 0) return false;
  TStringOutStream os;
  // Helps copy nothing: the clipboard keeps what it has.
  bool written = VisitList<bool>(*this, nWhich, [&](auto& list) {
    auto* record = RecordAt(list, index);
    return record && WriteText(*this, record, os);
  }).value_or(false);
  if (!written) return false;
  std::string text = os.str().substr(0, kClipboardLength);
  bool placed = Services().SetClipboardText(text);
  // An equipment line writes nothing at the top level: the clipboard then
  // holds an empty text, which is no copy of the line.
  return placed && !text.empty();
}
