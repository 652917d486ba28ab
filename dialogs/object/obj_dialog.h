// The object editor: one object's texts, item type, wear locations, extra
// flags, weight, cost, value slots, applies and extra descriptions, with
// browsing to the neighbouring objects of the area. The value slots follow
// the object type library: their prompts and kinds come from the object's
// type name, list slots offer the list's names, flag slots have a flag
// picker, and weapons and armour pick their spells from two fixed lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "area/area_app.h"
#include "area/records/object.h"
#include "dialogs/object/obj_dialog_ids.h"
#include "dialogs/record_editor.h"
#include "framework/core/transfer_data.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TIcon;
class TLibrary;
class TListBox;
class TRadioButton;
class TStatic;

struct TObjDialogXfer {
  char NameList[255];
  char ShortDescr[255];
  char LongDescr[2048];
  int Light, Scroll, Wand, Staff, Weapon, Armor, Potion, Furniture, Trash, Container, DrinkCon, Key, Food, Gold, Boat,
      NPCCorpse, Fountain, Pill, Portal;
  int Take, Finger, Neck, Body, Head, Legs, Feet, Hands, Arms, Shield, AboutBody, Waist, Wrist, Hold, Face;
  int Glow, Hum, Vanish, Magic, NoDrop, Loyal, Shadowplane, NoQItem, Autoclaim, AntiGood, AntiEvil, AntiNeutral,
      NoRemove, Invis;
  char VNum[255];
  int Wield;
  char Weight[255];
  char GoldValue[20];
  int Treasure;
  TComboBoxData Value[5];
  TListBoxData AppliesList;
  char ApplyAmount[255];
  TListBoxData ExtraList;
  char Limit[255];
  int Custom1, Custom2, Custom3, Other;
  char OtherText[255];
};

// One line of a spell list: its name and the number it stands for in a value.
struct item_spaff {
  char name[32];
  int32_t value;
};
inline constexpr int kNumDefSpellAffs = 14;
inline constexpr int kNumOffSpellAffs = 15;
// Defensive spell affects (weapons and armour) and offensive spells (weapons).
extern const item_spaff DefSpellAffs[kNumDefSpellAffs];
extern const item_spaff OffSpellAffs[kNumOffSpellAffs];

class TObjDialog : public TRecordEditor {
 public:
  using enum TObjDialogIds::Id;
  static constexpr int kNumValues = TObjDialogIds::kNumValues;
  static constexpr int kNumTypeIcons = 28;
  static constexpr int kNumWearIcons = 18;
  // The item type the dialog shows while no type radio with a number is checked.
  static constexpr int16_t kOtherType = 27;

  TObjDialog(TWindow* parent, TAreaDocument& doc, const TObject* object, int index, TLibrary* library,
             TResId resource = kResId, TModule* module = nullptr);
  ~TObjDialog() override;

  void SetupWindow() override;

  // The apply name the Applies list shows for a location; "Error" outside 0..30.
  static const char* GetAffectName(int location);
  // The icon resources of the item-type and wear-location pictures.
  static const TResId nIconIDs[kNumTypeIcons];
  static const TResId nLookupArmorIcon[kNumWearIcons];

  // Handlers.
  void CmTypeChanged();
  void CmOtherTextKillFocus();
  void CmTakeChanged();
  void CmWieldChanged();
  void CmApplySelected();
  void CmAddApply();
  void CmDelApply();
  void CmAddExtra();
  void CmDelExtra();
  void CmEditExtra();
  void CmSpellAffectsChange();
  void CmAddFlag1() { AddFlag(0); }
  void CmAddFlag2() { AddFlag(1); }
  void CmAddFlag3() { AddFlag(2); }
  void CmAddFlag4() { AddFlag(3); }
  void CmAddFlag5() { AddFlag(4); }
  void CmCustomize();

  // Value slots.
  void SetPrompts();
  void LoadValues();
  void GetSpellAffects();
  // Copies the value texts into the work copy; 0 when the user refuses to
  // store a value.
  int SaveValues();
  void AddFlag(int slot);

  // What the dialog holds now (for its callers and tests).
  const TObject& GetWorkObj() const { return WorkObj; }
  int16_t GetCurrentType() const { return nCurrentType; }
  const std::string& GetTypeName() const { return m_strType; }

 protected:
  void LoadTransfer();
  // Stores the work copy; false (nothing stored) when a value was refused.
  bool SaveTransfer() override;
  void ShowRecord(const TMercObj& record) override;
  // The typed weight, gold value, amount of the apply shown and type number
  // fit their fields (else the first that does not is refused); the amount
  // goes into its apply.
  bool NumbersFit();
  // The amount in "By:" into the apply it shows; false, with nothing
  // changed, when the amount is refused.
  bool TakeApplyAmount();
  // The number of the first checked radio of the type table, or -1.
  int CheckedType() const;

  const TObject* TheActualObject;
  TObject WorkObj;
  int16_t nCurrentType = kOtherType;
  int nCurrApply = -1;
  int nApplyAmount = 0;
  std::unique_ptr<TIcon> hObjTypeIcon[kNumTypeIcons];
  std::unique_ptr<TIcon> hWearIcon[kNumWearIcons];
  TLibrary* m_Library;
  std::string m_strType;

  TEdit* NameList;
  TEdit* ShortDescr;
  TEdit* LongDescr;
  TRadioButton *Light, *Scroll, *Wand, *Staff, *Weapon, *Armor, *Potion, *Furniture, *Trash, *Container, *DrinkCon,
      *Key, *Food, *Gold, *Boat, *NPCCorpse, *Fountain, *Pill, *Portal;
  TStatic* ObjType;
  TCheckBox *Take, *Finger, *Neck, *Body, *Head, *Legs, *Feet, *Hands, *Arms, *Shield, *AboutBody, *Waist, *Wrist,
      *Hold, *Face;
  TCheckBox *Glow, *Hum, *Vanish, *Magic, *NoDrop, *Loyal, *Shadowplane, *NoQItem, *Autoclaim, *AntiGood,
      *AntiEvil, *AntiNeutral, *NoRemove, *Invis;
  TStatic* VNum;
  TCheckBox* Wield;
  TEdit* Weight;
  TEdit* GoldValue;
  TRadioButton* Treasure;
  TStatic* Prompt[kNumValues];
  TComboBox* Value[kNumValues];
  TListBox* AppliesList;
  TEdit* ApplyAmount;
  TListBox* ExtraList;
  TStatic* WieldType;
  TStatic* Limit;
  TRadioButton *Custom1, *Custom2, *Custom3, *Other;
  TEdit* OtherText;
  TButton* m_AddFlag[kNumValues];
  TComboBox* OffAffects;
  TComboBox* DefAffects;

 private:
  // A type radio with its transfer member and the item type it stands for.
  struct TypeRadio {
    TRadioButton* TObjDialog::*radio;
    int TObjDialogXfer::*field;
    int16_t type;
  };
  static constexpr int kNumTypeRadios = 20;
  static const TypeRadio kTypeRadios[kNumTypeRadios];

  // The format mode of the object's document.
  TAreaApp::currMode Mode() const;
  // The item type of a type name when no type radio with a number is checked
  // (not yet known to fit the field).
  int64_t TypeOfName(const std::string& name) const;
};

// Makes the object editor the editor of record kind Objects.
void RegisterObjectEditor();
