// The editor of one extra description of a room or an object: its keywords
// and its text. It writes into the given extra description on OK and stores
// nothing in the document; the calling editor acts on IDOK.
#pragma once

#include "dialogs/room/extra_dialog_ids.h"
#include "framework/gui/dialog.h"

class TAreaDocument;
class TButton;
class TEdit;
class TExtraDescr;

#pragma pack(push, 1)
struct TExtraDialogXfer {
  char Keyword[255];
  char Description[4096];
};
#pragma pack(pop)

class TExtraDialog : public TDialog {
 public:
  using enum TExtraDialogIds::Id;

  // `doc` serves only to reach the fixed font.
  TExtraDialog(TWindow* parent, TExtraDescr* descr, TAreaDocument* doc, TResId resource = kResId,
               TModule* module = nullptr);

  void SetupWindow() override;
  void CmOk() override;
  void CmHelp();
  // OK can be pressed only while the keywords hold a character.
  void CmKeywordChanged();

 protected:
  TEdit* Keyword;
  TEdit* Description;
  TButton* Ok;
  TExtraDescr* TheDescr;
  TAreaDocument* AreaDoc;
};
