/*
 * Implements the control panel, a TDialog that is also a TView, so closing asks both. Its one edit
 * field goes through a transfer buffer that all panels share at file scope. The constructor fills
 * that buffer from the document and CmOk reads it back. The other buttons work on the whole area
 * through the document's mobile, object and room accessors.
 */
#include "app/control_panel/pandel_dialog.h"

#include <algorithm>
#include <cstdint>

#include "area/area_document.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/core/txowl.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/input_dialog.h"
#include "framework/gui/window_view.h"

namespace {

TPandelDialogXfer TPandelDialogData;

// The first vnum the renumber prompt offers, and the room its edit has.
constexpr const char* kOfferedStart = "9900";
constexpr int kStartLength = 8;

}  // namespace

TPandelDialog::TPandelDialog(TAreaDocument& doc, TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module), TView(doc), AreaDoc(&doc) {
  // The edit's text limit is the buffer's size, 255.
  Name = new TEdit(this, kName, sizeof TPandelDialogData.Name);
  SetTransferBuffer(&TPandelDialogData);
  if (!AreaDoc->IsOpen()) AreaDoc->Open(ofReadWrite);
  ShownName = AreaDoc->name;
  // The field gets what fits, while ShownName keeps the whole name.
  arvel::ToField(TPandelDialogData.Name, ShownName);

  OnCommand(kHelp, &TPandelDialog::CmHelp);
  OnCommand(kRenumber, &TPandelDialog::CmRenumber);
  OnCommand(kToClipboard, &TPandelDialog::CmToClipboard);
  OnCommand(kWeaker, &TPandelDialog::CmWeaker);
  OnCommand(kStronger, &TPandelDialog::CmStronger);
}

TPandelDialog::~TPandelDialog() = default;

bool TPandelDialog::Create() {
  try {
    TDialog::Create();
  } catch (const TXOwl&) {
    AreaDoc->PostError(IDS_NOMEMORYFORVIEW, MB_OK);
  }
  return true;
}

void TPandelDialog::SetupWindow() { TDialog::SetupWindow(); }

bool TPandelDialog::CanClose() { return TDialog::CanClose() && TView::CanClose(); }

bool TPandelDialog::Notify(int event, const TNotice* item) {
  // Only vnIsWindow is answered; every other event answers false.
  if (event != vnIsWindow) return false;
  auto* notice = dynamic_cast<const TWindowNotice*>(item);
  if (!notice) return false;
  // The walk goes up the parent chain, so the panel and any window nested inside it count.
  for (const TWindow* w = notice->window; w; w = w->GetParent())
    if (w == this) return true;
  return false;
}

void TPandelDialog::CmOk() {
  TransferData(tdGetData);
  AreaDoc->name = arvel::FieldText(TPandelDialogData.Name);
  AreaDoc->SetDirty(true);
  TDialog::CmOk();
}

void TPandelDialog::CmCancel() {
  // The view may ask the save question here, and a refusal keeps the panel open.
  if (!TView::CanClose()) return;
  TDialog::CmCancel();
}

void TPandelDialog::CmHelp() { TEditorApp::HelpContext(kResId); }

void TPandelDialog::CmRenumber() {
  // Eight characters hold at most seven digits and the terminating zero. The prompt starts with
  // "9900".
  char buffer[kStartLength];
  arvel::CopyBounded(buffer, sizeof buffer, kOfferedStart);
  TInputDialog prompt(this, "ARVEL", "Enter new beginning VNUM", buffer, sizeof buffer);
  if (prompt.Execute() != IDOK) return;
  int32_t start = arvel::AtoL(buffer);
  // A start of 0, below 0 or above 32700 is refused before the document sees it.
  if (start <= 0 || start > kHighestStart) {
    MessageBox("That is not a valid VNUM.", "ARVEL", MB_OK | MB_ICONSTOP);
    return;
  }
  // The document refuses, with its own message, a start whose range of new
  // vnums would pass 32767; its revert notice reloads every view.
  (void)AreaDoc->Renumber(static_cast<int16_t>(start));
}

void TPandelDialog::ChangeLevels(int direction) {
  for (int i = 0; TMobile* mobile = AreaDoc->GetMobileFromIndex(i); ++i) {
    // The level changes on a copy, which MobileSave stores back at the same index.
    TMobile changed(*mobile);
    int32_t level = mobile->level;
    // The step is a tenth of the level, rounded up. Level 25 gives a step of 3, so Stronger makes
    // it 28 and Weaker makes it 22; level 0 gets a step of 0 and stays.
    int32_t step = (level + 9) / 10;
    // A level stays within what the level field holds.
    int32_t moved = std::clamp<int32_t>(level + direction * step, INT16_MIN, INT16_MAX);
    changed.level = static_cast<int16_t>(moved);
    AreaDoc->MobileSave(changed, i);
  }
}

void TPandelDialog::CmWeaker() { ChangeLevels(-1); }

void TPandelDialog::CmStronger() { ChangeLevels(+1); }

void TPandelDialog::CmToClipboard() {
  // The text grows as it needs: an area of any size goes on the clipboard
  // whole.
  std::string text;
  // Mobiles come first, then objects, then rooms, each in index order.
  for (int i = 0; const TMobile* mobile = AreaDoc->GetMobileFromIndex(i); ++i) mobile->MobileToText(text);
  for (int i = 0; const TObject* object = AreaDoc->GetObjectFromIndex(i); ++i) object->ObjToText(text);
  for (int i = 0; const TRoom* room = AreaDoc->GetRoomFromIndex(i); ++i) room->RoomToText(text);
  Services().SetClipboardText(text);
}
