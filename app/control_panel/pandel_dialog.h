// The control panel: a view of an area document in the form of a dialog
// shown inside its MDI child. It edits the area's name and offers the
// whole-area actions: renumber the vnums, make every mobile about 10% weaker
// or stronger, and put the whole area's text on the clipboard.
#pragma once

#include <string>

#include "app/control_panel/pandel_dialog_ids.h"
#include "framework/core/view.h"
#include "framework/gui/dialog.h"

class TAreaDocument;
class TEdit;

#pragma pack(push, 1)
struct TPandelDialogXfer {
  char Name[255];
};
#pragma pack(pop)

class TPandelDialog : public TDialog, public TView {
 public:
  using enum TPandelDialogIds::Id;
  // The highest beginning vnum the renumber prompt accepts.
  static constexpr int kHighestStart = 32700;

  // Opens the document when it is not open yet (a new area asks for its
  // first vnum) and shows the area's name as it is now.
  TPandelDialog(TAreaDocument& doc, TWindow* parent = nullptr, TResId resId = kResId, TModule* module = nullptr);
  TPandelDialog(TAreaDocument& doc, TResId resId) : TPandelDialog(doc, nullptr, resId) {}
  ~TPandelDialog() override;

  static const char* StaticName() { return "Control Panel"; }
  const char* GetViewName() const override { return StaticName(); }
  TWindow* GetWindow() { return this; }
  bool SetDocTitle(const std::string& docname, int index) override { return TDialog::SetDocTitle(docname, index); }
  bool CanClose() override;
  // Creates the dialog window; one that cannot be made is reported through
  // the document ("Insufficient memory for view.").
  bool Create() override;
  void SetupWindow() override;
  // vnIsWindow: the panel's window and the windows inside it.
  bool Notify(int event, const TNotice* item) override;

  // The name into the document, which counts as changed, then the panel
  // closes.
  void CmOk() override;
  // Cancel and Esc store nothing; as the document's last view the panel
  // takes the area with it, so a changed area is asked its save question
  // first, and Cancel there keeps both.
  void CmCancel() override;
  void CmHelp();
  void CmRenumber();
  void CmToClipboard();
  void CmWeaker();
  void CmStronger();

 protected:
  // Every mobile's level moves by about a tenth, up or down.
  void ChangeLevels(int direction);

  TAreaDocument* AreaDoc;
  TEdit* Name;

 private:
  // The name the panel showed, whole: a name longer than the field is kept
  // when the field comes back untouched.
  std::string ShownName;
};
