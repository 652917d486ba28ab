// Opening the editor of an item, and copying an item's area-file text to the
// clipboard.
#include <memory>
#include <string>

#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "framework/core/services.h"

namespace {

template <class Record>
Record* At(const std::vector<Record*>& list, int index) {
  if (static_cast<unsigned>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)];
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
  TMercObj* record = nullptr;
  std::unique_ptr<TMercObj> made;
  switch (nWhich) {
    case RecordKind::Mobiles: record = isNew ? MakeNewMobile() : At(TheMobiles, index); break;
    case RecordKind::Objects: record = isNew ? MakeNewObject() : At(TheObjects, index); break;
    case RecordKind::Rooms: record = isNew ? MakeNewRoom() : At(TheRooms, index); break;
    case RecordKind::Helps: record = isNew ? MakeNewHelp() : At(TheHelps, index); break;
    case RecordKind::Shops: record = isNew ? MakeNewShop() : At(TheShops, index); break;
    case RecordKind::MobResets: record = isNew ? MakeNewMobReset() : At(TheMobResets, index); break;
  }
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
    if (editor) editor(*this, nWhich, index, record);
  } catch (...) {
    dropPendingRoom();
    throw;
  }
  dropPendingRoom();
}

bool TAreaDocument::CopyItem(int nWhich, int index) {
  if (index < 0) return false;
  TStringOutStream os;
  switch (nWhich) {
    case RecordKind::Mobiles:
      if (TMobile* mobile = At(TheMobiles, index)) WriteMobile(mobile, os);
      else return false;
      break;
    case RecordKind::Objects:
      if (TObject* object = At(TheObjects, index)) WriteObject(object, os);
      else return false;
      break;
    case RecordKind::Rooms:
      if (TRoom* room = At(TheRooms, index)) WriteRoom(room, os);
      else return false;
      break;
    case RecordKind::Shops:
      if (TShopData* shop = At(TheShops, index)) WriteShop(shop, os);
      else return false;
      break;
    case RecordKind::Resets:
      if (TReset* line = At(TheResets, index)) WriteReset(line, os, 0);
      else return false;
      break;
    case RecordKind::MobResets:
      if (TMobReset* reset = At(TheMobResets, index)) WriteMobReset(reset, os);
      else return false;
      break;
    default:
      // Helps copy nothing: the clipboard keeps what it has.
      return false;
  }
  std::string text = os.str().substr(0, kClipboardLength);
  bool placed = Services().SetClipboardText(text);
  // An equipment line writes nothing at the top level: the clipboard then
  // holds an empty text, which is no copy of the line.
  return placed && !text.empty();
}
