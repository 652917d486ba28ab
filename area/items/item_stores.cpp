// Storing edited records into the area, and the new records the editors
// start from.
#include <memory>

#include "area/area_document.h"
#include "area/items/list_changes.h"
#include "area/items/record_lists.h"
#include "area/reading/read_back.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "framework/core/services.h"
#include "framework/core/text.h"

using arvel::lists::AppendResetLine;
using arvel::lists::RecordAt;
using arvel::lists::Send;
using arvel::lists::TakeOutResetLine;

TRoom* TAreaDocument::BeingAdded = nullptr;

namespace {

// The replace step of every store: assigns when the record changed (or
// always, for the stores whose equality leaves out data they carry) and
// marks the document changed only when it did. Tells whether the vnum moved.
template <class Record>
bool Replace(TAreaDocument& doc, Record& stored, const Record& given, bool assignAlways) {
  bool changed = !(given == stored);
  if (changed) doc.SetDirty();
  if (!changed && !assignAlways) return false;
  int16_t before = stored.vnum;
  stored = given;
  return stored.vnum != before;
}

// The plain append and replace of the records without a vnum.
template <class Record>
Record* Store(TAreaDocument& doc, std::vector<Record*>& list, int nWhich, const Record& given, int index) {
  if (index < 0) {
    doc.SetDirty();
    int at = static_cast<int>(list.size());
    list.push_back(new Record(given));
    Send(doc, vnAreaAppend, nWhich, at);
    return list.back();
  }
  Record* stored = RecordAt(list, index);
  if (!stored) return nullptr;
  if (!(given == *stored)) {
    doc.SetDirty();
    *stored = given;
  }
  Send(doc, vnAreaModify, nWhich, index);
  return stored;
}

void NoFreeVnum(const char* kind) {
  Services().MessageBox(
      arvel::StrFormat("Every vnum from 1 to 32767 is in use: no new %s can be made in this area.", kind), "ARVEL",
      MB_OK | MB_ICONEXCLAMATION);
}

// The stores keep texts as a save reads them back (area/reading/read_back.h).
template <class Record>
Record AsReadBack(const Record& given) {
  Record record(given);
  arvel::AsReadBack(record);
  return record;
}

}  // namespace

void TAreaDocument::MobileSave(const TMobile& given, int index) {
  const TMobile mobile = AsReadBack(given);
  if (index < 0) {
    SetDirty();
    int at = static_cast<int>(TheMobiles.size());
    TheMobiles.push_back(new TMobile(mobile));
    Send(*this, vnAreaAppend, RecordKind::Mobiles, at);
    nDefaultAction = mobile.act;
    nDefaultAffectedBy = mobile.affected_by;
    return;
  }
  TMobile* stored = RecordAt(TheMobiles, index);
  if (!stored) return;
  // Mobiles compare without their programs, so they are always assigned.
  if (Replace(*this, *stored, mobile, true)) VnumsChanged();
  Send(*this, vnAreaModify, RecordKind::Mobiles, index);
}

void TAreaDocument::ObjectSave(const TObject& given, int index) {
  const TObject object = AsReadBack(given);
  if (index < 0) {
    SetDirty();
    int at = static_cast<int>(TheObjects.size());
    TheObjects.push_back(new TObject(object));
    Send(*this, vnAreaAppend, RecordKind::Objects, at);
    return;
  }
  TObject* stored = RecordAt(TheObjects, index);
  if (!stored) return;
  if (Replace(*this, *stored, object, false)) VnumsChanged();
  Send(*this, vnAreaModify, RecordKind::Objects, index);
}

TRoom* TAreaDocument::RoomSave(const TRoom& given, int index) {
  const TRoom room = AsReadBack(given);
  if (index < 0) {
    nDefaultSectorFlags = room.room_flags;
    nDefaultSectorType = room.sector_type;
    SetDirty();
    int at = static_cast<int>(TheRooms.size());
    // The pending new room is adopted as it is; without one (or with one
    // of another area) a copy is stored.
    TRoom* stored = nullptr;
    if (BeingAdded && BeingAdded->AreaDoc == this) {
      stored = BeingAdded;
      BeingAdded = nullptr;
      *stored = room;
    } else {
      stored = new TRoom(room);
    }
    TheRooms.push_back(stored);
    Send(*this, vnAreaAppend, RecordKind::Rooms, at);
    return stored;
  }
  TRoom* stored = RecordAt(TheRooms, index);
  if (!stored) return nullptr;
  // The room's reset links are not compared, so it is always assigned.
  if (Replace(*this, *stored, room, true)) VnumsChanged();
  Send(*this, vnAreaModify, RecordKind::Rooms, index);
  return stored;
}

void TAreaDocument::HelpSave(const THelpData& help, int index) { Store(*this, TheHelps, RecordKind::Helps, AsReadBack(help), index); }

void TAreaDocument::ShopSave(const TShopData& shop, int index) { Store(*this, TheShops, RecordKind::Shops, shop, index); }

TReset* TAreaDocument::SaveReset(const TReset& reset, int index) {
  if (index < 0) {
    SetDirty();
    auto* line = new TReset(reset);
    AppendResetLine(*this, line);
    return line;
  }
  TReset* stored = RecordAt(TheResets, index);
  if (!stored) return nullptr;
  if (!(reset == *stored)) {
    SetDirty();
    *stored = reset;
  }
  Send(*this, vnAreaModify, RecordKind::Resets, index);
  return stored;
}

void TAreaDocument::RecountMobResets(int16_t mobVnum, int16_t count) {
  for (size_t i = 0; i < TheMobResets.size(); ++i) {
    TMobReset* reset = TheMobResets[i];
    if (reset->arg1 != mobVnum || reset->arg2 == count) continue;
    SetDirty();
    reset->arg2 = count;
    Send(*this, vnAreaModify, RecordKind::MobResets, static_cast<int>(i));
    int line = GetIndexFromReset(reset);
    if (line >= 0) Send(*this, vnAreaModify, RecordKind::Resets, line);
  }
}

void TAreaDocument::SaveMobReset(const TMobReset& reset, int index) {
  if (index < 0) {
    SetDirty();
    // The empty comment line that opens the new group in the file.
    SaveReset(TReset(this), -1);
    // The copy's fresh equipment lines go into TheResets below, which owns
    // them from then on.
    auto* stored = new TMobReset(reset);
    int at = static_cast<int>(TheMobResets.size());
    TheMobResets.push_back(stored);
    if (TRoom* room = get_room_index(stored->arg3)) room->MobResets.push_back(stored);
    Send(*this, vnAreaAppend, RecordKind::MobResets, at);
    AppendResetLine(*this, stored);
    for (TReset* line : stored->Wields) AppendResetLine(*this, line);
    for (TReset* line : stored->Inventory) AppendResetLine(*this, line);
    return;
  }
  TMobReset* stored = RecordAt(TheMobResets, index);
  if (!stored) return;
  if (!(reset == *stored)) {
    SetDirty();
    // The lines it drops leave TheResets (alive still: notices and dialogs
    // may hold them).
    TSmallList<TReset*> old = stored->Wields;
    old.insert(old.end(), stored->Inventory.begin(), stored->Inventory.end());
    for (TReset* line : old) TakeOutResetLine(*this, line);
    int16_t oldRoom = stored->arg3;
    // Fresh copies of the given lines, which TheResets adopts below.
    *stored = reset;
    if (stored->arg3 != oldRoom) {
      if (TRoom* room = get_room_index(oldRoom)) erase(room->MobResets, stored);
      if (TRoom* room = get_room_index(stored->arg3)) room->MobResets.push_back(stored);
    }
    for (TReset* line : stored->Wields) AppendResetLine(*this, line);
    for (TReset* line : stored->Inventory) AppendResetLine(*this, line);
  }
  Send(*this, vnAreaModify, RecordKind::MobResets, index);
}

TMobile* TAreaDocument::MakeNewMobile() {
  if (!EnsureOpen()) return nullptr;
  int16_t vnum = NextMobVnum();
  if (vnum < 1) {
    NoFreeVnum("mobile");
    return nullptr;
  }
  auto* mobile = new TMobile(this);
  mobile->player_name = "mob";
  mobile->short_descr = "the mob";
  mobile->long_descr = "the mob stands here, completely clueless.";
  mobile->description = "the mob looks back at you!\r\n";
  mobile->vnum = vnum;
  mobile->level = 1;
  mobile->sex = 1;
  mobile->act = nDefaultAction;
  mobile->affected_by = nDefaultAffectedBy;
  mobile->alignment = 0;
  return mobile;
}

TObject* TAreaDocument::MakeNewObject() {
  if (!EnsureOpen()) return nullptr;
  int16_t vnum = NextObjVnum();
  if (vnum < 1) {
    NoFreeVnum("object");
    return nullptr;
  }
  auto* object = new TObject(this);
  object->name = "sword";
  object->short_descr = "a sword";
  object->description = "A sword rests here.";
  object->vnum = vnum;
  object->item_type = 5;
  object->extra_flags = 0;
  object->wear_flags = 0x2001;
  object->weight = 5;
  object->cost = 1;
  return object;
}

TRoom* TAreaDocument::MakeNewRoom() {
  if (!EnsureOpen()) return nullptr;
  int16_t vnum = NextRoomVnum();
  if (vnum < 1) {
    NoFreeVnum("room");
    return nullptr;
  }
  auto* room = new TRoom(this);
  room->name = "A room";
  room->vnum = vnum;
  room->description = arvel::StrFormat("You are standing in room #%d.\r\n", vnum);
  room->room_flags = nDefaultSectorFlags;
  room->sector_type = nDefaultSectorType;
  // A room pending before belongs to whoever asked for it.
  BeingAdded = room;
  return room;
}

THelpData* TAreaDocument::MakeNewHelp() { return new THelpData(this); }

TShopData* TAreaDocument::MakeNewShop() { return new TShopData(this); }

TMobReset* TAreaDocument::MakeNewMobReset() {
  auto* reset = new TMobReset(this);
  reset->arg2 = 1;
  return reset;
}

void TAreaDocument::DiscardNewRoom(TRoom* room) {
  if (!room) return;
  if (BeingAdded == room) BeingAdded = nullptr;
  delete room;
}
