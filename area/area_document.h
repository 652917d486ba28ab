// The document of one area file: owns every record of the area in seven
// lists and keeps the defaults and next-vnum counters of new records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/items/vnum_index.h"
#include "area/records/number_bound.h"
#include "area/records/owned_list.h"
#include "area/records/record_kind.h"
#include "framework/core/byte_stream.h"
#include "framework/core/file_document.h"
#include "framework/core/transfer_data.h"

class TMercObj;
class TMobile;
class TObject;
class TRoom;
class THelpData;
class TShopData;
class TReset;
class TMobReset;
class TMobProgData;
class TLibrary;

// Set to 0 when a file starts to be read, to 1 by the MOBprogram readers when
// the file holds any MOBprogram.
extern int fFoundMOBprog;

class TAreaDocument : public TFileDocument {
 public:
  explicit TAreaDocument(TDocument* parent = nullptr);
  // Frees every record: the lists, then the records taken out of them.
  ~TAreaDocument() override;

  // --- Contents ----------------------------------------------------------
  // The TRecordLists own their records; TheMobResets only refers: each of its
  // entries is also an 'M' line of TheResets. Each list is a record kind
  // (area/records/record_kind.h).

  std::string name;       // from the #AREA section
  std::string shortname;  // kept empty
  int fIsOpen = 0;        // 1 once the area was opened; never reset
  // The running application, whose settings (format mode, MOBprograms
  // switch, type library) are read at each use. Set by Open (and Commit);
  // null until then, or when no application runs.
  TAreaApp* LoomworkApp = nullptr;
  // For the load-error report: the section being read (at most
  // kSectionLength characters) and the last record read completely (at most
  // kLastSuccessLength).
  std::string szSection;
  std::string szLastSuccess;
  TLibrary* m_Library = nullptr;  // never read: the application's serves

  int16_t nNextMobVNum = -1;
  int32_t nDefaultAction = 64;     // act flags of new mobiles
  int32_t nDefaultAffectedBy = 0;  // affected_by flags of new mobiles
  TRecordList<TMobile> TheMobiles;

  int16_t nNextObjVNum = -1;
  TRecordList<TObject> TheObjects;

  int16_t nNextRoomVNum = -1;
  int32_t nDefaultSectorType = 1;   // sector_type of new rooms
  int32_t nDefaultSectorFlags = 0;  // room_flags of new rooms
  TRecordList<TRoom> TheRooms;

  TRecordList<THelpData> TheHelps;
  TRecordList<TShopData> TheShops;
  TRecordList<TReset> TheResets;         // every reset line, file order
  std::vector<TMobReset*> TheMobResets;  // not owned: also in TheResets

  // The reverse of each direction (north 0, east 1, south 2, west 3, up 4,
  // down 5).
  static const int16_t rev_dir[6];

  // --- Opening (reading/area_reader.cpp) -----------------------------------
  // With a path, the document takes it first. Without a document path this
  // starts a new area: asks for the beginning vnum ("Enter beginning VNUM")
  // until one from 1 to 32767 is given, false on Cancel. With a path it reads
  // the file: every section, then fix_exits. A load error is shown in a box
  // captioned "Unhandled Exception" and gives false. Sets LoomworkApp to the
  // running application first. The mode is not used.
  bool Open(int mode, const char* path = nullptr) override;
  bool IsOpen() override { return fIsOpen != 0; }

  // The settings read through LoomworkApp; without an application, those an
  // application starts with (Gloamreach, MOBprograms on, no library).
  TAreaApp::currMode AppMode() const;
  int AppMOBprograms() const;
  TLibrary* AppLibrary() const;

  static constexpr size_t kSectionLength = 63;
  static constexpr size_t kLastSuccessLength = 255;
  // Longest word fread_word returns; a longer one is a load error.
  static constexpr size_t kWordLength = 159;
  // Files larger than these are refused before they are read.
  static constexpr uint64_t kAreaFileLimit = uint64_t{1} << 30;     // 1 GiB
  static constexpr uint64_t kProgramFileLimit = uint64_t{16} << 20;  // 16 MiB
  // The MOBprogram files an open reads, together, a file counted each time
  // the area names it: a load error beyond. Their programs are written inside
  // the area, so this keeps its save well within kAreaFileLimit.
  static constexpr uint64_t kProgramBytesLimit = uint64_t{64} << 20;  // 64 MiB

  // --- Section loaders (reading/load_*.cpp) --------------------------------
  // Each reads its section up to its end marker; any error raises the load
  // report (TXOwl) through SyntaxError.
  void load_area(TByteInStream& in);
  void load_helps(TByteInStream& in);
  void load_mobiles(TByteInStream& in, TAreaApp::currMode mode);
  void LoadMobile(TMobile* mobile, int16_t vnum, TByteInStream& in);
  void mprog_read_programs(TByteInStream& in, TMobile* mobile);
  // Reads the program file `file` into `program` and further programs;
  // every program but the last is appended to the mobile, the last comes
  // back for the caller to append.
  std::unique_ptr<TMobProgData> mprog_file_read(const std::string& file, std::unique_ptr<TMobProgData> program,
                                                TMobile* mobile);
  void load_mobprogs(TByteInStream& in);
  void load_objects(TByteInStream& in, TAreaApp::currMode mode);
  void LoadObject(TObject* object, int16_t vnum, TByteInStream& in);
  void load_rooms(TByteInStream& in, TAreaApp::currMode mode);
  void load_resets(TByteInStream& in);
  void load_shops(TByteInStream& in);
  void load_specials(TByteInStream& in);
  // Connects every exit in use to its room of this area; a room without
  // any exit gets the room flag 0x4.
  void fix_exits();

  // --- Tokenizer (reading/area_tokenizer.cpp) ------------------------------
  // The next non-blank byte; at the end of the file the byte 0xFF.
  static char fread_letter(TByteInStream& in);
  // A signed decimal number; "|" adds the next one. Wraps in 32 bits.
  int32_t fread_number(TByteInStream& in, const char* op);
  // The same for a field of `bound`: a number outside it is a load error
  // naming it ("Number 40000 is outside -32768 to 32767"). A flag set's
  // bound gives the number's bits.
  int32_t fread_within(TByteInStream& in, const char* op, const TNumberBound& bound);
  // A 16-bit field: fread_within with kShortBound.
  int16_t fread_number16(TByteInStream& in, const char* op);
  // A record's own vnum: 0 (the end of its section) or 1..32767; any other
  // number is a load error naming it.
  int16_t fread_vnum(TByteInStream& in, const char* op);
  // The bytes up to the next "~" (leading blanks skipped), whole.
  std::string fread_string(TByteInStream& in, const char* op);
  // The rest of the line, without its line end; the following line ends
  // are consumed too. Stops at the end of the file.
  static std::string fread_to_eol(TByteInStream& in);
  // A blank-delimited or quoted word of at most kWordLength bytes.
  std::string fread_word(TByteInStream& in, const char* op);
  // A flag value in letters and/or digits; "|" adds, "-" negates. Wraps in
  // 32 bits.
  int32_t fread_flag(TByteInStream& in, const char* op);
  // An object's value, a 32-bit word: fread_flag, and a value outside
  // kFlagsBound is a load error naming it.
  int32_t fread_value(TByteInStream& in, const char* op);
  static int32_t flag_convert(char letter);
  // Raises the load report for the position of `in` (line 0 without a
  // stream, or on a broken one). Never returns.
  [[noreturn]] void SyntaxError(TByteInStream* in, const std::string& op, const std::string& bug);
  // The five-line report text, as SyntaxError raises it.
  std::string LoadReport(const std::string& op, int line, const std::string& bug) const;

  // --- Flag texts (reading/area_tokenizer.cpp) -----------------------------
  // The OR of the "|"-separated decimal numbers of the text.
  static int32_t Str2Flag(const char* text);
  // The set bits of `value` as decimal values joined by "|" ("0" for none)
  // into a buffer of at least kFlagTextSize (199) bytes.
  static void Flags2Str(TAreaApp::currMode mode, char* buffer, int32_t value);

  // --- Writing (writing/area_writer.cpp; saving: writing/area_commit.cpp) ---
  // Saves the area when it changed (or `force`): the whole file goes to a
  // temporary file beside it; only when that is complete does the old file
  // become the backup (BackupPath, replacing an older one) and the new one
  // take its place. True on success or when nothing had to be written. On
  // any failure: "Document write error.", false, the document stays changed
  // and the file and its old backup stay as they were.
  [[nodiscard]] bool Commit(bool force = false) override;
  // The framework's close; says so when the document is still changed.
  bool Close() override;
  // The document manager's save question for this document.
  bool CanClose() override;
  // The backup of a file: its path up to the last "." of the file's own
  // name (never of a folder's), then ".bak"; without one, ".bak" appended.
  static std::string BackupPath(const std::string& path);

  // The whole file as Commit writes it: the header, the sections in their
  // fixed order, the end marker.
  void WriteArea(TByteOutStream& os);
  // The sections, each left out when its list is empty (the header never
  // is). They write to any byte stream; lines end with CR LF. Long
  // descriptions are trimmed and re-wrapped in the records themselves
  // (without marking the document changed). Fields written on one line
  // (comments, words, the short description a special line shows) have
  // each CR and LF written as a space. MOBprograms go inside their
  // mobile when the application's switch is on; WriteMobProgs writes
  // nothing.
  void WriteAreaData(TByteOutStream& os);
  void WriteHelps(TByteOutStream& os);
  void WriteMobs(TByteOutStream& os);
  void WriteMobProgs(TByteOutStream& os);
  void WriteObjects(TByteOutStream& os);
  void WriteRooms(TByteOutStream& os);
  void WriteResets(TByteOutStream& os);
  void WriteShops(TByteOutStream& os);
  void WriteSpecials(TByteOutStream& os);
  // One record each, also used for the clipboard. Object values are turned
  // back into numbers by the type library in use now.
  void WriteHelp(THelpData* help, TByteOutStream& os);
  void WriteMobile(TMobile* mobile, TByteOutStream& os);
  void WriteObject(TObject* object, TByteOutStream& os);
  void WriteRoom(TRoom* room, TByteOutStream& os);
  void WriteShop(TShopData* shop, TByteOutStream& os);
  // The 'M' line, then its 'E' lines, then its 'G', 'C' and 'F' lines.
  void WriteMobReset(TMobReset* reset, TByteOutStream& os);
  // One reset line; `nested` is 1 under an 'M' line. At the top level an
  // equipment line is skipped (its 'M' line writes it) unless it belongs to
  // no mobile reset.
  void WriteReset(TReset* reset, TByteOutStream& os, int nested);
  // Bits 0 to 30 as decimal values joined by "|", lowest first; "0" when
  // none of them is set. Bit 31 is never written.
  static void WriteFlags(TByteOutStream& os, int32_t flags);
  // The lock code 0..8 of an exit's door bits (door 0x1, pick-proof 0x20,
  // bash-proof 0x10, pass-proof 0x40).
  static int exitinfo2locktype(int exit_info);
  // Drops controls and blanks from the end of the text.
  static void trim(std::string& text);
  // Re-wraps a trimmed text into lines of at most 79 characters (80 for a
  // last line), each ending with CR LF; existing line ends are kept. The
  // result starts with neither a blank nor an empty line (the reader would
  // drop them).
  static void break_up(std::string& text);

  // --- Look-ups by vnum (items/area_document_vnums.cpp) --------------------
  // The first record of this area's list with that vnum, or null; the
  // document is opened first when it is not open yet (null when that fails).
  TMobile* get_mob_index(int16_t vnum);
  TObject* get_obj_index(int16_t vnum);
  TRoom* get_room_index(int16_t vnum);
  // Appending at the end of TheMobiles, TheObjects or TheRooms needs no
  // call; whoever changes the vnum of a record already in one of them (a
  // store assigning into it, renumbering) calls this afterwards.
  void VnumsChanged();

  // --- Removed records (area_document.cpp) ---------------------------------
  // Takes the record at `index` out of list `nWhich` and returns it; null
  // when the kind or the index is outside. Change notices, links and open
  // dialogs may still point to it, so a record leaving an owning list (every
  // kind but MobResets) stays alive until the document is destroyed.
  // MobResets only refers: its record leaves that list alone. A removed
  // record is never put back into a list.
  TMercObj* TakeOutOfList(int nWhich, int index);
  size_t RemovedCount() const { return RemovedRecords.size(); }

  // ========================================================================
  // Item interface: what views and editor dialogs use. An item is the pair
  // (record kind nWhich, area/records/record_kind.h; index in that list, from 0).
  // Every change of a list marks the document changed and sends one
  // ChangeNotice (area/items/change_notice.h) per list change, after it.
  // ========================================================================

  // --- Access and look-ups (items/item_access.cpp) -------------------------
  // Writes the record's list line into `buffer` (GetName with `length`) and
  // returns the record; null, with the buffer untouched, for an index outside
  // the list. A number that is no record kind raises TXOwl
  // "GetVNumIndex(): Bad nWhich".
  const TMercObj* GetItem(int nWhich, int index, char* buffer, int length);
  // The record at `index`, or null when the index is outside the list.
  TMobile* GetMobileFromIndex(int index) const;
  TObject* GetObjectFromIndex(int index) const;
  TRoom* GetRoomFromIndex(int index) const;
  const TMobReset* GetMobResetFromIndex(int index) const;
  // The same look-up, for a caller that changes the mobile reset.
  TMobReset* GetMobReset(int index) const;
  // Where that very record stands in TheRooms, TheMobResets, TheResets; -1
  // when it is not there.
  int GetIndexFromRoom(const TRoom* room) const;
  int GetIndexFromMobReset(const TMobReset* reset) const;
  int GetIndexFromReset(const TReset* reset) const;
  // The index of the first shop kept by mobile `vnum`, else -1 (also when
  // the document cannot be opened).
  int GetShopIndexFromMobileVNum(int16_t vnum);
  // The next vnum of that kind that no record of this area has, searched
  // from the kind's counter (from 1 when the counter is below 1) up to
  // 32767, then on from 1; the counter keeps it, so two calls without a
  // store in between give the same vnum. 0 when every vnum from 1 to 32767
  // is taken, or when the document cannot be opened.
  int16_t NextMobVnum();
  int16_t NextObjVnum();
  int16_t NextRoomVnum();
  // The application's format mode.
  TAreaApp::currMode GetMode() const { return AppMode(); }

  // --- List fillers (items/item_access.cpp) --------------------------------
  // Each adds one entry per matching record, in list order, with the
  // record's list line; none clears the data first. Item data is the vnum
  // (VnumItemData), selected where it equals `select`.
  void MobilesToCombo(TComboBoxData& data, int16_t select);
  void RoomsToCombo(TComboBoxData& data, int16_t select);
  // Objects whose wear_flags share a bit with `wearMask`.
  void ObjectsToComboWear(TComboBoxData& data, int32_t wearMask, int16_t select);
  // Objects whose item_type is `itemType`.
  void ObjectsToComboType(TComboBoxData& data, int16_t itemType, int16_t select);
  // Every object; nothing selected.
  void ObjectsToList(TListBoxData& data);
  // One line per mobile reset of mobile `mobVnum`: its room's line (or
  // "#<room vnum>" for a room of another area), the mobile reset's address
  // as item data; the first line is selected.
  void RoomsToList(TListBoxData& data, int16_t mobVnum);

  // --- Stores (items/item_stores.cpp) --------------------------------------
  // Index -1 (any negative) appends a copy and sends vnAreaAppend; an index
  // in the list assigns into the stored record (which keeps its address)
  // when the record changed and sends vnAreaModify, changed or not. The
  // document is marked changed by an append and by a replace that changed
  // something. An index past the end of the list stores nothing.
  // Appending a mobile remembers its act and affected_by for new mobiles.
  void MobileSave(const TMobile& mobile, int index);
  void ObjectSave(const TObject& object, int index);
  // Appending stores the room into the pending new room (BeingAdded), which
  // then stands in TheRooms, and remembers its flags and sector for new
  // rooms; without a pending room, a new copy is appended. Returns the
  // stored room (null when nothing was stored).
  TRoom* RoomSave(const TRoom& room, int index);
  void HelpSave(const THelpData& help, int index);
  void ShopSave(const TShopData& shop, int index);
  // Returns the stored line (null when nothing was stored).
  TReset* SaveReset(const TReset& reset, int index);
  // A new mobile reset comes with an empty comment line before it, goes
  // into TheMobResets and its room's MobResets, then its 'M' line and its
  // equipment lines (fresh copies of the given ones, which TheResets then
  // owns) into TheResets. Replacing one that changed takes its old equipment
  // lines out of TheResets, gives it copies of the new ones (appended to
  // TheResets) and moves it to its new room's MobResets; vnAreaModify of
  // kind MobResets comes last. The given record's own lines stay its owner's.
  void SaveMobReset(const TMobReset& reset, int index);
  // Gives every mobile reset of mobile `mobVnum` the count `count`; each one
  // that changes marks the document changed and sends vnAreaModify for its
  // line in TheMobResets (kind 6) and in TheResets (kind 5).
  void RecountMobResets(int16_t mobVnum, int16_t count);

  // --- New records (items/item_stores.cpp) ---------------------------------
  // The caller owns the record until a store copies it, or destroys it.
  // Mobiles, objects and rooms get the next free vnum of their kind; when
  // none is left they say so and make nothing (null). Null also when the
  // document cannot be opened.
  TMobile* MakeNewMobile();
  TObject* MakeNewObject();
  // The room becomes the pending new room, BeingAdded: RoomSave with index
  // -1 adopts that very object. A room that is abandoned instead is
  // destroyed with DiscardNewRoom.
  TRoom* MakeNewRoom();
  THelpData* MakeNewHelp();
  TShopData* MakeNewShop();
  TMobReset* MakeNewMobReset();
  // Destroys a new room that was never stored; when it is the pending one,
  // nothing is pending any more.
  static void DiscardNewRoom(TRoom* room);
  // The room MakeNewRoom made last and no store has adopted yet (one for
  // the whole application), or null.
  static TRoom* BeingAdded;

  // --- Deleting, editing, copying (items/item_delete.cpp, items/item_edit_copy.cpp) ---
  // Takes one item out of its list (it stays alive, see TakeOutOfList) and
  // sends vnAreaDelete {nWhich, index, record} last; false, with nothing
  // changed, for a kind or index outside the lists.
  //   Rooms: asks first when mobile resets place mobiles into the room
  //      ("No" changes nothing and gives false); clears every exit leading
  //      to it.
  //   Resets: every reference to the line goes (rooms' ObjResets and
  //      RandomDoor, exits' door resets, mobile resets' equipment lists); an
  //      'M' line takes its equipment lines along, each with a delete notice
  //      of kind Resets, and leaves its room's MobResets and TheMobResets (a
  //      delete notice of kind MobResets).
  //   MobResets: its equipment lines, then its 'M' line, leave TheResets,
  //      each with a delete notice of kind Resets; it leaves its room's
  //      MobResets.
  [[nodiscard]] bool DeleteItem(int nWhich, int index);
  // Opens the registered editor of the kind (area/items/editor_registry.h) on the
  // record at `index`, or on a new record for a negative index, modally;
  // reset lines say "Sorry, Reset editing is not ready." The new record is
  // destroyed afterwards, except a new room, which the room editor stores
  // or discards itself (one it left pending is discarded here). Opens the
  // document first; nothing happens when that fails.
  void EditItem(int nWhich, int index);
  // Puts the item's area-file text (at most kClipboardLength bytes) on the
  // clipboard. True only when a text of the record is now on it: false for
  // an index outside the list, a help (the clipboard keeps what it had), an
  // equipment line (an empty text, as the writer skips it at the top level)
  // or a clipboard that refused the text.
  [[nodiscard]] bool CopyItem(int nWhich, int index);
  static constexpr size_t kClipboardLength = 32766;

  // --- Renumbering (items/renumber.cpp) ------------------------------------
  // Gives the rooms, mobiles and objects consecutive vnums from `start`, each
  // kind counted separately in list order, and rewrites what names them
  // inside the area: exits to rooms of this area and their keys, reset
  // arguments, shop keepers. Sets the next-vnum counters past each kind,
  // marks the document changed and sends vnRevert with no item. A start
  // below 1, or one whose range would pass 32767, is refused with a message
  // and changes nothing (false).
  [[nodiscard]] bool Renumber(int16_t start);

 protected:
  // The MOBprogram file an area file names, opened for reading: resolved
  // against the current directory as Windows would, a regular file only;
  // null when there is none. One over kProgramFileLimit is a load error.
  virtual std::unique_ptr<TByteInStream> OpenProgramFile(const std::string& file);

 private:
  // The section loop of Open: sections up to the one whose word begins
  // with "$".
  void ReadSections(TByteInStream& in);
  // fread_number, with the number's true value in `exact` (held at
  // +-kNumberBound beyond that). A number whose value reaches the bound is
  // read digit by digit, which sets `start` to the position of its text.
  int32_t ReadNumber(TByteInStream& in, const char* op, int64_t& exact, long& start);
  // fread_flag, with the value's true value in `exact` (held at
  // +-kNumberBound) and `start` the position of its text.
  int32_t ReadFlag(TByteInStream& in, const char* op, int64_t& exact, long& start);
  static constexpr int64_t kNumberBound = 1000000000000000000;
  // How a load error shows a number read by ReadNumber that does not fit.
  static std::string NumberShown(const TByteInStream& in, int64_t exact, long start);
  // Notes the last record read completely, for the load report.
  void SetLastSuccess(const std::string& text);
  // A record of vnum `vnum` was read: raises its kind's counter `own`, and
  // on the first such record also the other counters still at -1.
  void RaiseNextVnum(int16_t& own, int16_t vnum);
  // A door reset ('D' line) of a room of this area: checks its door and
  // position (a load error reported on `in`, line 0 without), asks to make
  // the exit a door when it is none, and links the line to the exit.
  void SetDoorReset(TRoom& room, TReset& line, TByteInStream* in);
  // Door resets read before their room are set once the whole file is read.
  void SetLateDoorResets();
  std::vector<TReset*> LateDoorResets;  // not owned: lines of TheResets
  // Bytes of the MOBprogram files read by this open (see kProgramBytesLimit).
  uint64_t ProgramBytesRead = 0;
  // An #AREA section was read, whatever its name: rooms and resets may
  // follow. (The area's name may be empty: the control panel allows it, and
  // the save of such an area must open again.)
  bool AreaSectionRead = false;
  // The lines of a room's "T" block, after its letter.
  void ReadTextFlags(TByteInStream& in, TRoom& room);
  // Appends a program to the mobile's list, which then owns it.
  void AddMobProg(TMobile* mobile, std::unique_ptr<TMobProgData> program);

  // Opens the document for an operation that needs its contents; false when
  // the open failed or was cancelled.
  bool EnsureOpen();

  std::vector<std::unique_ptr<TMercObj>> RemovedRecords;
  TVnumIndex<TMobile> MobileVnums;
  TVnumIndex<TObject> ObjectVnums;
  TVnumIndex<TRoom> RoomVnums;
};
