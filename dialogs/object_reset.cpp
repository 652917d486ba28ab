/*
 * Runs the object picker, builds object reset lines and joins the two in PlaceObject, which stores
 * the line in the document and lists the object in a list box. PickObject returns nothing for a
 * cancelled picker or for OK with no line chosen (vnum -1). PlaceObject also refuses a vnum the
 * area has no object for, so then nothing is stored or listed.
 */
#include "dialogs/object_reset.h"

#include "area/area_document.h"
#include "area/records/object.h"
#include "dialogs/pickers/object_list_dialog.h"
#include "dialogs/record_line.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/controls/list_box.h"

namespace arvel::dialogs {

std::optional<TPickedObject> PickObject(TWindow* parent, TAreaDocument* doc) {
  int32_t vnum = -1;
  TObjectListDialog picker(parent, doc, &vnum, TObjectListDialog::kResId);
  if (picker.Execute() != IDOK || vnum == -1) return std::nullopt;
  int16_t v = Narrow16(vnum);
  return TPickedObject{v, doc->get_obj_index(v)};
}

TReset ObjectReset(TAreaDocument* doc, char command, int16_t vnum, int16_t limit, int16_t place) {
  TReset line(doc);
  line.command = command;
  line.arg1 = vnum;
  line.arg2 = limit;
  line.arg3 = place;
  return line;
}

TReset* PlaceObject(TWindow* parent, TAreaDocument* doc, char command, int16_t place, const std::string& placeName,
                    TListBox& list) {
  std::optional<TPickedObject> picked = PickObject(parent, doc);
  if (!picked || !picked->object) return nullptr;  // the picker lists the area's objects only
  TReset line = ObjectReset(doc, command, picked->vnum, kPickedObjectLimit, place);
  line.comment = OneLine(picked->object->short_descr + " to " + placeName);
  TReset* stored = doc->SaveReset(line, -1);
  int at = list.AddString(RecordLine(*picked->object));
  // The list line gets its vnum and the selection only when AddString returned a valid index. The
  // stored reset is returned either way.
  if (at >= 0) {
    list.SetItemData(at, VnumItemData(picked->vnum));
    list.SetSelIndex(at);
  }
  return stored;
}

}  // namespace arvel::dialogs
