// The editor of one mobile prototype. It edits a copy and stores it through
// the document's MobileSave on OK and on every browse step; from it the
// mobile is made a shopkeeper, its reset rooms are listed and its
// MOBprograms are shown.
#pragma once

#include <memory>
#include <string>

#include "area/mobile.h"
#include "framework/core/transfer_data.h"
#include "framework/gui/dialog.h"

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

class TMobDialog : public TDialog {
 public:
  enum : int {
    kResId = 23002,
    kNameList = 101,
    kShortDescr = 102,
    kLongDescr = 103,
    kLookDescr = 104,
    kLevel = 105,
    kMale = 106,
    kFemale = 107,
    kNeuter = 108,
    kSentinel = 109,
    kScavenger = 110,
    kAggresive = 111,
    kStayArea = 112,
    kWimpy = 113,
    kMount = 114,
    kImmuneKick = 115,
    kImmuneBlind = 116,
    kInvisible = 117,
    kDetectInvis = 118,
    kDetectHidden = 119,
    kFaerieFire = 120,
    kInfravision = 121,
    kProtEvil = 122,
    kSneak = 123,
    kHide = 124,
    kFlying = 125,
    kPassDoor = 126,
    kDamroll = 127,
    kHitroll = 128,
    kShadowPlane = 129,
    kSpellLevel = 130,
    kAlign = 134,
    kShop = 135,
    kPrev = 138,
    kNext = 140,
    kSanctuary = 141,
    kShadowSight = 147,
    kResets = 148,
    kMProg = 149,
    kSpecFun = 238,
    kHitpoints = 814,
    kSpellLevelText = 815,
    kComplex = 819,
    kAC = 820,
    kVNum = 1636,
    kSexIcon = 2012,
    kSpecIcon = 2013,
    kHelp = 998,
  };
  // Icons: by sex index (neuter, male, female), and of the special functions.
  enum : TResId { kMaleIcon = 2000, kFemaleIcon = 2001, kNeuterIcon = 2002, kNoSpecialIcon = 3013 };
  enum { kNumSpecials = 19, kNumCustomSpecs = 64, kCustomSpecData = 37, kLowestLevel = 75, kHighestLevel = 32700 };
  static const SpecialNameAndIcon Specials[kNumSpecials];

  // `index` is the mobile's index in the document's mobiles, -1 for a new one.
  TMobDialog(TWindow* parent, const TMobile* mobile, int index, TResId resource = kResId, TModule* module = nullptr);
  ~TMobDialog() override;

  void SetupWindow() override;
  void CmOk() override;
  void CmPrev();
  void CmNext();
  void CmSexChanged();
  void CmSpecChanged();
  void CmComplex();
  void CmLevelChanged();
  void CmMakeKeeper();
  void CmViewResets();
  void CmMobProg();
  void CmHelp();

  // A dice text such as "3d8+20" as number, size and bonus. Without a
  // lower-case 'd' the whole text is the bonus; an empty text gives zeros.
  static void DiceToStats(const std::string& text, int32_t& number, int32_t& size, int32_t& bonus);

 protected:
  void LoadTransfer();
  void SaveTransferToWork();
  void SaveTransfer();
  void LoadActAff();
  void SaveActAff();
  void Browse(int step);

  const TMobile* TheActualMobile;
  int nIndex;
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

// Opens kind 0 (mobiles) of EditItem in TMobDialog.
void RegisterMobileEditor();
