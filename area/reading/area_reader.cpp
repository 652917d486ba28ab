// Opening an area: a new one from its first vnum, or an area file read
// section by section, then the exits connected to their rooms.
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "area/area_document.h"
#include "area/records/room.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/core/txowl.h"

// Open clears this before reading and, once sections are read, warns when it is 1 while MOBprogram
// support is off.
int fFoundMOBprog = 0;

namespace {

constexpr const char* kNewAreaName = "{ 5 35} Arvel  Prototype for New Area";
constexpr int16_t kLowestVnum = 1;
constexpr int16_t kHighestVnum = 32767;

// The framework's report of an error that ended an operation.
void ReportUnhandled(const std::string& text) {
  Services().MessageBox(text, "Unhandled Exception", MB_OK | MB_ICONSTOP);
}

}  // namespace

TAreaApp::currMode TAreaDocument::AppMode() const {
  // Without a running app these helpers fall back to the default mode, MOBprogram support on, and
  // no library.
  return LoomworkApp ? LoomworkApp->CurrentMode : TAreaApp::DefaultMode;
}

int TAreaDocument::AppMOBprograms() const { return LoomworkApp ? LoomworkApp->fMOBprograms : 1; }

TLibrary* TAreaDocument::AppLibrary() const { return LoomworkApp ? LoomworkApp->m_Library.get() : nullptr; }

// With no path, the user is asked for a first vnum for a new area; the prompt repeats until a
// value in 1..32767 is entered or it is cancelled, which returns false.
bool TAreaDocument::Open(int, const char* path) {
  if (path) SetDocPath(path);
  LoomworkApp = TAreaApp::Running();

  if (!HasDocPath()) {
    name = kNewAreaName;
    std::string text = "9900";
    int32_t first = 0;
    for (;;) {
      if (Services().InputLine("ARVEL", "Enter beginning VNUM", text, 8) != IDOK) return false;
      first = arvel::AtoL(text);
      // A vnum outside 1..32767 would wrap or end a section when read back.
      if (first >= kLowestVnum && first <= kHighestVnum) break;
      Services().MessageBox("The beginning VNUM must be a number from 1 to 32767.", "ARVEL",
                            MB_OK | MB_ICONEXCLAMATION);
    }
    // The cast cannot wrap, since the loop only leaves with a value from 1 to 32767.
    nNextMobVNum = nNextObjVNum = nNextRoomVNum = static_cast<int16_t>(first);
    fIsOpen = 1;
    return true;
  }

  // An unknown size still goes on to open; only a known size above FileLimit is refused.
  std::optional<uint64_t> size = TByteInStream::RegularFileSize(GetDocPath());
  if (size && *size > FileLimit()) {
    Services().MessageBox(arvel::StrFormat("The file %s is too large to be an area file (%llu bytes).",
                                           GetDocPath().c_str(), static_cast<unsigned long long>(*size)),
                          "ARVEL", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  std::unique_ptr<TByteInStream> in = InStream(ofRead | ofBinary);
  if (!in) return false;
  // Open before reading: the loaders' look-ups test it.
  fIsOpen = 1;
  fFoundMOBprog = 0;
  ProgramBytesRead = 0;
  // -1 means no vnum seen yet; RaiseNextVnum relies on it.
  nNextMobVNum = nNextObjVNum = nNextRoomVNum = -1;
  try {
    ReadSections(*in);
    // Exits are linked only after every section is read, so get_room_index can find rooms defined
    // later in the file.
    SetLateDoorResets();
    fix_exits();
  } catch (const xmsg& error) {
    ReportUnhandled(error.why());
    return false;
  } catch (const std::exception& error) {
    ReportUnhandled(error.what());
    return false;
  }
  if (fFoundMOBprog == 1 && AppMOBprograms() == 0)
    Services().MessageBox(
        "Warning:  You have MOBprograms, but have selected no MOBprograms in your configuration.  Your "
        "MOBprograms will be stripped when you exit unless you go into 'File|File Format' and turn on "
        "MOBprogram support",
        "Arvel", MB_OK | MB_ICONINFORMATION);
  return true;
}

// Reads "#NAME" headers until a name starting with '$'. Names are matched case-insensitively. A
// missing '#' or an unknown name goes to SyntaxError, whose report uses szSection and
// szLastSuccess.
void TAreaDocument::ReadSections(TByteInStream& in) {
  for (;;) {
    if (fread_letter(in) != '#') SyntaxError(&in, "Looking for new section", "# not found");
    std::string word = fread_word(in, "Reading new section name");
    szSection = word.substr(0, kSectionLength);
    szLastSuccess = "<none>";
    if (!word.empty() && word[0] == '$') return;
    if (arvel::StrIEqual(word, "AREA"))
      load_area(in);
    else if (arvel::StrIEqual(word, "HELPS"))
      load_helps(in);
    else if (arvel::StrIEqual(word, "MOBILES"))
      load_mobiles(in, AppMode());
    else if (arvel::StrIEqual(word, "MOBPROGS"))
      load_mobprogs(in);
    else if (arvel::StrIEqual(word, "OBJECTS"))
      load_objects(in, AppMode());
    else if (arvel::StrIEqual(word, "RESETS"))
      load_resets(in);
    else if (arvel::StrIEqual(word, "ROOMS"))
      load_rooms(in, AppMode());
    else if (arvel::StrIEqual(word, "SHOPS"))
      load_shops(in);
    else if (arvel::StrIEqual(word, "SPECIALS"))
      load_specials(in);
    else
      SyntaxError(&in, "Looking for a section", "Arvel does not understand this section type");
  }
}

// The text is cut to kLastSuccessLength.
void TAreaDocument::SetLastSuccess(const std::string& text) { szLastSuccess = text.substr(0, kLastSuccessLength); }

// The counter only rises. When this counter was still -1, the other counters still at -1 take the
// same vnum. For example, with all three at -1, room 3001 sets all three to 3001; a later object
// 3050 moves only the object counter.
void TAreaDocument::RaiseNextVnum(int16_t& own, int16_t vnum) {
  if (!(own < vnum)) return;
  if (own == -1) {
    for (int16_t* other : {&nNextMobVNum, &nNextObjVNum, &nNextRoomVNum})
      if (other != &own && *other == -1) *other = vnum;
  }
  own = vnum;
}

// Each exit is linked to its room by vnum, and a vnum of 0 or less gives null. A room with no exit
// at all gets flag bit 0x4.
void TAreaDocument::fix_exits() {
  for (TRoom* room : TheRooms) {
    bool anyExit = false;
    for (int door = 0; door < TRoom::nDirections; ++door) {
      if (!room->is_exit[door]) continue;
      anyExit = true;
      TExit& exit = room->exit[door];
      exit.to_room = exit.vnum > 0 ? get_room_index(exit.vnum) : nullptr;
    }
    if (!anyExit) room->room_flags |= 0x4;
  }
}
