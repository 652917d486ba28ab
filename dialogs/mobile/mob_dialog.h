// The editor of one mobile prototype. It edits a copy and stores it through
// the document's MobileSave on OK and on every browse step; from it the
// mobile is made a shopkeeper, its reset rooms are listed and its
// MOBprograms are shown.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "area/records/mobile.h"
#include "dialogs/mobile/mob_dialog_ids.h"
#include "dialogs/record_editor.h"
#include "framework/core/transfer_data.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TIcon;
class TRadioButton;
class TStatic;

struct TMobDialogXfer {
  char NameList[255];
  char ShortDescr[255];
  char LongDescr[255];
  char LookDescr[4096];
  TComboBoxData SpecFun;
  char Level[255];
  int Male, Female, Neuter;
  char Align[255];
  // act
  int Sentinel, Scavenger, Aggresive, StayArea, Wimpy, Mount, ImmuneKick, ImmuneBlind;
  // affected_by
  int Invisible, DetectInvis, DetectHidden, FaerieFire, Infravision, ProtEvil, Sneak, Hide, Flying, PassDoor, Sanctuary;
  char VNum[255];
  int ShadowPlane, ShadowSight;
  int Complex;
  char Hitpoints[80];
  char SpellLevel[80];
  char Damroll[80];
  char Hitroll[80];
  char AC[80];
};

// One built-in special function: its name without "spec_", the format mode
// it belongs to (0: every mode) and its icon.
struct SpecialNameAndIcon {
  const char* name;
  int dialect;
  TResId icon;
};

class TMobDialog : public TRecordEditor {
 public:
  using enum TMobDialogIds::Id;
  using enum TMobDialogIds::Icon;
  enum { kNumSpecials = 19, kNumCustomSpecs = 64, kCustomSpecData = 37, kLowestLevel = 75, kHighestLevel = 32700 };
  static const SpecialNameAndIcon Specials[kNumSpecials];

  // `index` is the mobile's index in the document's mobiles, -1 for a new one.
  TMobDialog(TWindow* parent, TAreaDocument& doc, const TMobile* mobile, int index, TResId resource = kResId,
             TModule* module = nullptr);
  ~TMobDialog() override;

  void SetupWindow() override;
  void CmSexChanged();
  void CmSpecChanged();
  void CmComplex();
  void CmLevelChanged();
  void CmMakeKeeper();
  void CmViewResets();
  void CmMobProg();

  // A dice text such as "3d8+20" as number, size and bonus. Without a
  // lower-case 'd' the whole text is the bonus; an empty text gives zeros.
  static void DiceToStats(const std::string& text, int32_t& number, int32_t& size, int32_t& bonus);
  // The same three numbers as typed, before they go into 32 bits.
  static std::array<int64_t, 3> DiceNumbers(const std::string& text);

 protected:
  void LoadTransfer();
  void SaveTransferToWork();
  // The typed numbers fit their fields (else the first that does not is
  // refused and nothing may be stored).
  bool NumbersFit();
  bool SaveTransfer() override;
  void ShowRecord(const TMercObj& record) override;
  void LoadActAff();
  void SaveActAff();

  const TMobile* TheActualMobile;
  TMobile WorkMob;
  std::unique_ptr<TIcon> hMobSexIcon[3];
  std::string szCustomSpec[kNumCustomSpecs];  // empty: no custom name
  std::unique_ptr<TIcon> hMobSpecIcon[kNumSpecials];

  TEdit* NameList;
  TEdit* ShortDescr;
  TEdit* LongDescr;
  TEdit* LookDescr;
  TComboBox* SpecFun;
  TEdit* Level;
  TRadioButton* Male;
  TRadioButton* Female;
  TRadioButton* Neuter;
  TEdit* Align;
  TCheckBox* Sentinel;
  TCheckBox* Scavenger;
  TCheckBox* Aggresive;
  TCheckBox* StayArea;
  TCheckBox* Wimpy;
  TCheckBox* Mount;
  TCheckBox* ImmuneKick;
  TCheckBox* ImmuneBlind;
  TCheckBox* Invisible;
  TCheckBox* DetectInvis;
  TCheckBox* DetectHidden;
  TCheckBox* FaerieFire;
  TCheckBox* Infravision;
  TCheckBox* ProtEvil;
  TCheckBox* Sneak;
  TCheckBox* Hide;
  TCheckBox* Flying;
  TCheckBox* PassDoor;
  TCheckBox* Sanctuary;
  TStatic* VNum;
  TCheckBox* ShadowPlane;
  TCheckBox* ShadowSight;
  TStatic* SexIcon;
  TStatic* SpecIcon;
  TCheckBox* Complex;
  TEdit* Hitpoints;
  TStatic* SpellLevelText;
  TEdit* SpellLevel;
  TEdit* Damroll;
  TEdit* Hitroll;
  TEdit* AC;
};

// Opens kind Mobiles of EditItem in TMobDialog.
void RegisterMobileEditor();
