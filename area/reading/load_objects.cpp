// The #OBJECTS section.
#include <memory>
#include <string>

#include "area/area_document.h"
#include "area/library/library.h"
#include "area/records/affect.h"
#include "area/records/extra_descr.h"
#include "area/records/object.h"
#include "framework/core/services.h"
#include "framework/core/text.h"

// Works like load_mobiles: "#vnum" starts a record, "#0" ends the section, and a duplicate vnum is
// an error.
void TAreaDocument::load_objects(TByteInStream& in, TAreaApp::currMode) {
  for (;;) {
    if (fread_letter(in) != '#') SyntaxError(&in, "Looking for a new object", "Found something other than #");
    int16_t vnum = fread_vnum(in, "Reading object VNUM");
    if (vnum == 0) return;
    if (get_obj_index(vnum))
      SyntaxError(&in, "Reading objects", arvel::StrFormat("Two objects trying to use vnum #%d", vnum));
    auto object = std::make_unique<TObject>(this);
    LoadObject(object.get(), vnum, in);
    RaiseNextVnum(nNextObjVNum, vnum);
    TheObjects.push_back(object.get());
    TObject* stored = object.release();
    SetLastSuccess(stored->short_descr);
  }
}

void TAreaDocument::LoadObject(TObject* object, int16_t vnum, TByteInStream& in) {
  object->vnum = vnum;
  object->name = fread_string(in, "Reading object name");
  object->short_descr = fread_string(in, "Reading object short description");
  object->description = fread_string(in, "Reading object description");
  // The short description is stored starting lowercase and the description starting uppercase,
  // each only when non-empty.
  if (!object->short_descr.empty()) object->short_descr[0] = arvel::AsciiLower(object->short_descr[0]);
  if (!object->description.empty()) object->description[0] = arvel::AsciiUpper(object->description[0]);
  // The action description is read so that it is skipped; it is never stored.
  fread_string(in, "Ignoring object action description");

  // Value texts are made with the library current now; the writer turns
  // them back with the library current when it writes.
  TLibrary* library = AppLibrary();
  object->item_type = fread_number16(in, "Reading object item type");
  // With no library, strType stays empty, and each value below is then stored as a decimal number.
  object->strType = library ? library->GetStringFromType(object->item_type) : std::string();
  object->extra_flags = fread_within(in, "Reading object extra flags", kFlagsBound);
  object->wear_flags = fread_within(in, "Reading object wear position bits", kFlagsBound);
  // Each of the four values becomes a list name when the library maps the number under this type's
  // prompt for that slot. Otherwise it becomes its decimal text, so an unmatched 3 is stored as
  // "3".
  for (int slot = 0; slot < 4; ++slot) {
    int32_t value = fread_value(in, "Reading object value");
    char listName[kListNameSize] = {};
    if (library && library->ListNumber2Str(library->GetPromptText(object->strType, slot), value, listName,
                                           sizeof listName))
      object->value[slot] = listName;
    else
      object->value[slot] = std::to_string(value);
  }
  object->weight = fread_within(in, "Reading object weight", kLongBound);
  object->cost = fread_within(in, "Ignoring object cost", kLongBound);
  fread_number(in, "Ignoring object rent");

  // Only for item type 1 with bit 0x20 set is the user asked; a yes clears just that bit.
  if (object->item_type == 1 && (object->extra_flags & 0x20)) {
    int answer = Services().MessageBox(
        arvel::StrFormat("Object #%d: light source is invisible.  Make visible?", vnum), "ARVEL",
        MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) object->extra_flags &= ~0x20;
  }

  // Any number of "A" (location, modifier) and "E" (keyword, description) records may follow, in
  // any order. The first other letter ends the object.
  for (;;) {
    char letter = fread_letter(in);
    if (letter == 'A') {
      auto apply = std::make_unique<TAffect>();
      apply->location = fread_number16(in, "Reading object apply location");
      apply->modifier = fread_number16(in, "Reading object apply amount");
      object->affected.push_back(apply.release());
    } else if (letter == 'E') {
      auto extra = std::make_unique<TExtraDescr>();
      extra->keyword = fread_string(in, "Reading object extra description keyword");
      extra->description = fread_string(in, "Reading object extra description");
      object->extra_descr.push_back(extra.release());
    } else {
      // Normally the "#" of the next object.
      in.putback();
      return;
    }
  }
}
