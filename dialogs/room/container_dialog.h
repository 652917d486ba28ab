// What the area's resets put into one container object: its 'P' lines. Every
// add and delete goes into the document at once; "Done" only closes.
#pragma once

#include "dialogs/room/container_dialog_ids.h"
#include "framework/core/transfer_data.h"
#include "framework/gui/dialog.h"

class TAreaDocument;
class TListBox;
class TObject;
class TStatic;

struct TContainerDialogXfer {
  char Name[255];
  TListBoxData Contents;
};

class TContainerDialog : public TDialog {
 public:
  using enum TContainerDialogIds::Id;

  TContainerDialog(TWindow* parent, TAreaDocument* doc, const TObject* container, TResId resource = kResId,
                   TModule* module = nullptr);

  void CmDone();
  void CmHelp();
  void CmAddItem();
  void CmDelItem();

  const TObject* TheContainer;
  TAreaDocument* AreaDoc;
  TStatic* Name;
  TListBox* Contents;
};

extern TContainerDialogXfer TContainerDialogData;
