/*
 * Shows one container object and the objects the area's 'P' resets put into it, and adds or
 * deletes those resets directly in the document. The constructor fills the global transfer buffer
 * from the document's reset list, matching arg3 against the container's vnum. Each listed line
 * gets its object's vnum as item data. Add Item and Delete change the document and the list box
 * together, and Done only calls the base OK.
 */
#include "dialogs/room/container_dialog.h"

#include "area/area_document.h"
#include "area/records/object.h"
#include "area/records/reset.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "dialogs/list_box_lines.h"
#include "dialogs/object_reset.h"
#include "dialogs/record_line.h"
#include "framework/core/text.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/controls/static.h"

using arvel::dialogs::LineOrVnum;

TContainerDialogXfer TContainerDialogData;

TContainerDialog::TContainerDialog(TWindow* parent, TAreaDocument* doc, const TObject* container, TResId resource,
                                   TModule* module)
    : TDialog(parent, resource, module), TheContainer(container), AreaDoc(doc) {
  TContainerDialogXfer& x = TContainerDialogData;
  Name = new TStatic(this, kName, sizeof x.Name);
  Contents = new TListBox(this, kContents);
  SetTransferBuffer(&TContainerDialogData);

  OnCommand(IDOK, &TContainerDialog::CmDone);
  OnCommand(kHelp, &TContainerDialog::CmHelp);
  OnCommand(kAddItem, &TContainerDialog::CmAddItem);
  OnCommand(kDelItem, &TContainerDialog::CmDelItem);

  Name->EnableTransfer();
  // Only shown: the line the field holds.
  arvel::ToField(x.Name, arvel::FieldCut(arvel::dialogs::RecordLine(*container), sizeof x.Name));
  x.Contents.Clear();
  bool first = true;
  // Only the first matching line is passed as selected, so the list opens with it chosen.
  for (const TReset* line : AreaDoc->TheResets) {
    if (line->command != 'P' || line->arg3 != container->vnum) continue;
    // A reset whose object the area lacks is still listed, as "#<vnum>", rather than skipped.
    x.Contents.AddStringItem(LineOrVnum(AreaDoc->get_obj_index(line->arg1), line->arg1), VnumItemData(line->arg1),
                             first);
    first = false;
  }
}

void TContainerDialog::CmDone() { TDialog::CmOk(); }

void TContainerDialog::CmHelp() { TEditorApp::HelpContext(kResId); }

void TContainerDialog::CmAddItem() {
  // The new 'P' reset is stored and listed at once. Its comment names the place as "container
  // <name>".
  arvel::dialogs::PlaceObject(this, AreaDoc, 'P', TheContainer->vnum, "container " + TheContainer->name, *Contents);
}

void TContainerDialog::CmDelItem() {
  int sel = Contents->GetSelIndex();
  if (sel < 0) return;
  int16_t v = ItemDataVnum(Contents->GetItemData(sel));
  // When several 'P' lines put the same object into this container, the first in reset order is
  // deleted, whichever list line was chosen.
  const TReset* found = nullptr;
  for (const TReset* line : AreaDoc->TheResets) {
    if (line->command == 'P' && line->arg1 == v && line->arg3 == TheContainer->vnum) {
      found = line;
      break;
    }
  }
  // A line of an object the area lacks is named by its vnum, as listed.
  std::string text = LineOrVnum(AreaDoc->get_obj_index(v), v);
  if (MessageBox(arvel::StrFormat("Delete %s?  Are you sure?", text.c_str()), "ARVEL", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  // A line no longer in the area has nothing left to delete.
  if (found) (void)AreaDoc->DeleteItem(RecordKind::Resets, AreaDoc->GetIndexFromReset(found));
  // The list line is removed even when no reset was found, so the list matches the document.
  arvel::dialogs::DeleteListLine(*Contents, sel);
}
