// The type definition dialog of the object editor: for one object type name,
// the prompt and kind of each of its five value slots and its numeric item
// type. Every change goes into the library copy the caller gave (which the
// caller takes over or drops).
#pragma once

#include <string>

#include "dialogs/object/cust_object_dialog_ids.h"
#include "framework/gui/dialog.h"

class TButton;
class TEdit;
class TLibrary;
class TRadioButton;
class TStatic;

#pragma pack(push, 1)
struct TCustObjectDialogXfer {
  char EditPrompt[5][32];
  int Flag[5];
  int List[5];
  int Word[5];
  char MercType[4];
};
#pragma pack(pop)

class TCustObjectDialog : public TDialog {
 public:
  static constexpr int kNumSlots = TCustObjectDialogIds::kNumSlots;
  using enum TCustObjectDialogIds::Id;

  TCustObjectDialog(TWindow* parent, std::string& type, TLibrary& library, TResId resource = kResId,
                    TModule* module = nullptr);

  void SetupWindow() override;
  void CmOk() override;
  void CmHelp();
  void CmAddFlag();
  void CmRemFlag();

  // The user changed row i's prompt or clicked one of its kind buttons.
  void ChangedPrompt(int i) { UpdateDictionary(i); }
  void ChangedType(int i) { UpdateDictionary(i); }
  void CmChangedPrompt1() { ChangedPrompt(0); }
  void CmChangedPrompt2() { ChangedPrompt(1); }
  void CmChangedPrompt3() { ChangedPrompt(2); }
  void CmChangedPrompt4() { ChangedPrompt(3); }
  void CmChangedPrompt5() { ChangedPrompt(4); }
  void CmClickedFlag1() { ChangedType(0); }
  void CmClickedFlag2() { ChangedType(1); }
  void CmClickedFlag3() { ChangedType(2); }
  void CmClickedFlag4() { ChangedType(3); }
  void CmClickedFlag5() { ChangedType(4); }
  void CmClickedList1() { ChangedType(0); }
  void CmClickedList2() { ChangedType(1); }
  void CmClickedList3() { ChangedType(2); }
  void CmClickedList4() { ChangedType(3); }
  void CmClickedList5() { ChangedType(4); }
  void CmClickedWord1() { ChangedType(0); }
  void CmClickedWord2() { ChangedType(1); }
  void CmClickedWord3() { ChangedType(2); }
  void CmClickedWord4() { ChangedType(3); }
  void CmClickedWord5() { ChangedType(4); }

 protected:
  // Row i's prompt and kind into the preview and the library copy.
  void UpdateDictionary(int i);

  std::string m_strType;
  TEdit* m_EditPrompt[kNumSlots];
  TStatic* m_StaticPrompt[kNumSlots];
  TRadioButton* m_Flag[kNumSlots];
  TRadioButton* m_List[kNumSlots];
  TRadioButton* m_Word[kNumSlots];
  TButton* m_AddFlag[kNumSlots];
  TStatic* m_ObjName;
  TStatic* m_ObjIcon;
  TEdit* m_MercType;
  TLibrary* m_Library;
};
