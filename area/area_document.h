// The document of one area file: owns every record of the area in seven
// lists and keeps the defaults and next-vnum counters of new records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "area/vnum_index.h"
#include "framework/core/file_document.h"

class TMercObj;
class TMobile;
class TObject;
class TRoom;
class THelpData;
class TShopData;
class TReset;
class TMobReset;

class TAreaDocument : public TFileDocument {
 public:
  explicit TAreaDocument(TDocument* parent = nullptr);
  // Frees every record: the lists, then the records taken out of them.
  ~TAreaDocument() override;

  // --- Contents ----------------------------------------------------------
  // The lists own their records, except TheMobResets: each of its entries is
  // also an 'M' line of TheResets. List kinds, by number: 0 TheMobiles,
  // 1 TheObjects, 2 TheRooms, 3 TheHelps, 4 TheShops, 5 TheResets,
  // 6 TheMobResets.

  std::string name;       // from the #AREA section
  std::string shortname;  // kept empty
  int fIsOpen = 0;        // 1 once the area was opened; never reset

  int16_t nNextMobVNum = -1;
  int32_t nDefaultAction = 64;     // act flags of new mobiles
  int32_t nDefaultAffectedBy = 0;  // affected_by flags of new mobiles
  std::vector<TMobile*> TheMobiles;

  int16_t nNextObjVNum = -1;
  std::vector<TObject*> TheObjects;

  int16_t nNextRoomVNum = -1;
  int32_t nDefaultSectorType = 1;   // sector_type of new rooms
  int32_t nDefaultSectorFlags = 0;  // room_flags of new rooms
  std::vector<TRoom*> TheRooms;

  std::vector<THelpData*> TheHelps;
  std::vector<TShopData*> TheShops;
  std::vector<TReset*> TheResets;        // every reset line, file order
  std::vector<TMobReset*> TheMobResets;  // not owned: also in TheResets

  // The reverse of each direction (north 0, east 1, south 2, west 3, up 4,
  // down 5).
  static const int16_t rev_dir[6];

  // --- Look-ups by vnum (area_document_vnums.cpp) -------------------------
  // The first record of this area's list with that vnum, or null; the
  // document is opened first when it is not open yet (null when that fails).
  TMobile* get_mob_index(int16_t vnum);
  TObject* get_obj_index(int16_t vnum);
  TRoom* get_room_index(int16_t vnum);
  // Appending at the end of TheMobiles, TheObjects or TheRooms needs no
  // call; whoever changes the vnum of a record already in one of them (a
  // store assigning into it, renumbering) calls this afterwards.
  void VnumsChanged();

  // --- Removed records ----------------------------------------------------
  // Takes the record at `index` out of list `nWhich` and returns it; null
  // when the kind or the index is outside. Change notices, links and open
  // dialogs may still point to it, so a record leaving an owning list
  // (kinds 0 to 5) stays alive until the document is destroyed. Kind 6 only
  // refers: its record leaves that list alone. A removed record is never put
  // back into a list.
  TMercObj* TakeOutOfList(int nWhich, int index);
  size_t RemovedCount() const { return RemovedRecords.size(); }

 private:
  // Opens the document for an operation that needs its contents; false when
  // the open failed or was cancelled.
  bool EnsureOpen();

  std::vector<std::unique_ptr<TMercObj>> RemovedRecords;
  TVnumIndex<TMobile> MobileVnums;
  TVnumIndex<TObject> ObjectVnums;
  TVnumIndex<TRoom> RoomVnums;
};
