/*
 * Edits a copy of one object record and writes it back to the area document only when SaveTransfer
 * succeeds. The constructor binds each control to a member of one shared transfer buffer.
 * LoadTransfer fills that buffer from the work copy, SaveTransfer reads it back after range
 * checks, and ShowRecord repeats the load when browsing to another record. Fixed tables map type
 * radios to item-type numbers and wear and extra boxes to flag bits. The handlers keep dependent
 * controls in step: the type decides the value rows and spell lists, Take gates the wear boxes,
 * and the ticked wear boxes pick the wear picture.
 */
#include "dialogs/object/obj_dialog.h"

#include <bit>
#include <cstring>

#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/library/library.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "dialogs/flag_boxes.h"
#include "dialogs/number_field.h"
#include "dialogs/pickers/apply_dialog.h"
#include "dialogs/room/extra_dialog.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/controls/button.h"
#include "framework/gui/controls/check_box.h"
#include "framework/gui/controls/combo_box.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/controls/radio_button.h"
#include "framework/gui/controls/static.h"
#include "framework/gui/icon.h"

namespace {

// One buffer serves every object dialog; the constructor and ShowRecord refill it from the work
// copy before any transfer.
TObjDialogXfer TObjDialogData;

// Indexed by apply location, 0 to 30; GetAffectName keeps lookups inside that range.
const char* const kAffectNames[31] = {
    "None",          "Strength",
    "Dexterity",     "Intelligence",
    "Wisdom",        "Constitution",
    "Sex (*)",       "Class (*)",
    "Level (*)",     "Age",
    "Height (*)",    "Weight (*)",
    "Mana",          "Hit points",
    "Moves",         "Gold (*)",
    "Experience (*)", "Armor Class",
    "Hit roll",      "Damage Roll",
    "Save vs Paralysis (*)", "Save vs Rod (*)",
    "Save vs Petrification (*)", "Save vs Breath",
    "Save vs Spell", "Unknown34",
    "Unknown35",     "Unknown36",
    "Unknown37",     "Unknown38",
    "Unknown39",
};

}  // namespace

using D = TObjDialog;
using X = TObjDialogXfer;
using arvel::dialogs::TFlagBox;
using arvel::dialogs::TFlagBoxes;

// LoadTransfer checks the radio whose number equals item_type, while CheckedType and SaveTransfer
// take the first checked entry in this order. An item type that no entry lists, such as 6, leaves
// every radio here unchecked.
const D::TypeRadio D::kTypeRadios[kNumTypeRadios] = {
    {&D::Light, &X::Light, 1},         {&D::Scroll, &X::Scroll, 2},       {&D::Wand, &X::Wand, 3},
    {&D::Staff, &X::Staff, 4},         {&D::Weapon, &X::Weapon, 5},       {&D::Treasure, &X::Treasure, 8},
    {&D::Armor, &X::Armor, 9},         {&D::Potion, &X::Potion, 10},      {&D::Furniture, &X::Furniture, 12},
    {&D::Trash, &X::Trash, 13},        {&D::Container, &X::Container, 15}, {&D::DrinkCon, &X::DrinkCon, 17},
    {&D::Key, &X::Key, 18},            {&D::Food, &X::Food, 19},          {&D::Gold, &X::Gold, 20},
    {&D::Boat, &X::Boat, 22},          {&D::NPCCorpse, &X::NPCCorpse, 23}, {&D::Fountain, &X::Fountain, 25},
    {&D::Pill, &X::Pill, 26},          {&D::Portal, &X::Portal, 27},
};

namespace {

// The wear-location and extra-flag boxes.
const TFlagBox<X> kWearBoxes[] = {
    {D::kTake, &X::Take, 0x1},          {D::kFinger, &X::Finger, 0x2},   {D::kNeck, &X::Neck, 0x4},
    {D::kBody, &X::Body, 0x8},          {D::kHead, &X::Head, 0x10},      {D::kLegs, &X::Legs, 0x20},
    {D::kFeet, &X::Feet, 0x40},         {D::kHands, &X::Hands, 0x80},    {D::kArms, &X::Arms, 0x100},
    {D::kShield, &X::Shield, 0x200},    {D::kAboutBody, &X::AboutBody, 0x400}, {D::kWaist, &X::Waist, 0x800},
    {D::kWrist, &X::Wrist, 0x1000},     {D::kWield, &X::Wield, 0x2000},  {D::kHold, &X::Hold, 0x4000},
    {D::kFace, &X::Face, 0x8000},
};

// Each box is paired with its transfer member and the extra-flag bit it stands for; a bit that no
// box lists, such as 0x4, has no control here.
const TFlagBox<X> kExtraBoxes[] = {
    {D::kGlow, &X::Glow, 0x1},
    {D::kHum, &X::Hum, 0x2},
    {D::kVanish, &X::Vanish, 0x10},
    {D::kInvis, &X::Invis, 0x20},
    {D::kMagic, &X::Magic, 0x40},
    {D::kNoDrop, &X::NoDrop, 0x80},
    {D::kAntiGood, &X::AntiGood, 0x200},
    {D::kAntiEvil, &X::AntiEvil, 0x400},
    {D::kAntiNeutral, &X::AntiNeutral, 0x800},
    {D::kNoRemove, &X::NoRemove, 0x1000},
    {D::kLoyal, &X::Loyal, 0x4000},
    {D::kShadowplane, &X::Shadowplane, 0x8000},
    {D::kNoQItem, &X::NoQItem, 0x20000},
    {D::kAutoclaim, &X::Autoclaim, 0x200000},
};
// kWear and kExtra drive loading (bits to members), reading the live boxes (Ticked) and saving
// (members to bits, given the old flags).
const TFlagBoxes<X> kWear(kWearBoxes);
const TFlagBoxes<X> kExtra(kExtraBoxes);

}  // namespace

// Indexed by item type 0 to 27. CmTypeChanged picks the picture with nCurrentType, which stays in
// that range because every radio number and kOtherType is at most 27.
const TResId D::nIconIDs[kNumTypeIcons] = {614, 700, 701, 703, 704, 705, 1006, 1006, 710, 706,
                                           707, 1006, 708, 709, 1006, 711, 1006, 723, 722, 715,
                                           716, 1006, 721, 724, 1006, 719, 720, 1006};
// Indexed by the wear case k that CmWieldChanged works out, 0 to 17.
const TResId D::nLookupArmorIcon[kNumWearIcons] = {613, 614, 612, 600, 601, 602, 603, 604, 605,
                                                   606, 616, 608, 609, 610, 618, 615, 611, 619};

const char* TObjDialog::GetAffectName(int location) {
  if (location < 0 || location > 30) return "Error";
  return kAffectNames[location];
}

// The base editor handles Prev, Next and Help by its own ids, so this dialog's ids must equal them
// for those buttons to reach its handlers.
static_assert(TObjDialog::kPrev == TRecordEditor::kPrevButton && TObjDialog::kNext == TRecordEditor::kNextButton &&
              TObjDialog::kHelp == TRecordEditor::kHelpButton);

// The record is copied into WorkObj, and every edit goes to that copy; TheActualObject keeps
// pointing at the document's record.
TObjDialog::TObjDialog(TWindow* parent, TAreaDocument& doc, const TObject* object, int index, TLibrary* library,
                       TResId resource, TModule* module)
    : TRecordEditor(parent, doc, RecordKind::Objects, index, resource, kResId, module),
      TheActualObject(object),
      WorkObj(*object),
      m_Library(library) {
  X& x = TObjDialogData;

  // Controls are made in the member order of TObjDialogXfer (Light before Scroll, VNum before
  // Wield, and so on); the statics, buttons and spell lists made in between have no member.
  NameList = new TEdit(this, kNameList, sizeof x.NameList);
  ShortDescr = new TEdit(this, kShortDescr, sizeof x.ShortDescr);
  LongDescr = new TEdit(this, kLongDescr, sizeof x.LongDescr);
  Light = new TRadioButton(this, kLight);
  Scroll = new TRadioButton(this, kScroll);
  Wand = new TRadioButton(this, kWand);
  Staff = new TRadioButton(this, kStaff);
  Weapon = new TRadioButton(this, kWeapon);
  Armor = new TRadioButton(this, kArmor);
  Potion = new TRadioButton(this, kPotion);
  Furniture = new TRadioButton(this, kFurniture);
  Trash = new TRadioButton(this, kTrash);
  Container = new TRadioButton(this, kContainer);
  DrinkCon = new TRadioButton(this, kDrinkCon);
  Key = new TRadioButton(this, kKey);
  Food = new TRadioButton(this, kFood);
  Gold = new TRadioButton(this, kGold);
  Boat = new TRadioButton(this, kBoat);
  NPCCorpse = new TRadioButton(this, kNPCCorpse);
  Fountain = new TRadioButton(this, kFountain);
  Pill = new TRadioButton(this, kPill);
  Portal = new TRadioButton(this, kPortal);
  ObjType = new TStatic(this, kObjType);
  Take = new TCheckBox(this, kTake);
  Finger = new TCheckBox(this, kFinger);
  Neck = new TCheckBox(this, kNeck);
  Body = new TCheckBox(this, kBody);
  Head = new TCheckBox(this, kHead);
  Legs = new TCheckBox(this, kLegs);
  Feet = new TCheckBox(this, kFeet);
  Hands = new TCheckBox(this, kHands);
  Arms = new TCheckBox(this, kArms);
  Shield = new TCheckBox(this, kShield);
  AboutBody = new TCheckBox(this, kAboutBody);
  Waist = new TCheckBox(this, kWaist);
  Wrist = new TCheckBox(this, kWrist);
  Hold = new TCheckBox(this, kHold);
  Face = new TCheckBox(this, kFace);
  Glow = new TCheckBox(this, kGlow);
  Hum = new TCheckBox(this, kHum);
  Vanish = new TCheckBox(this, kVanish);
  Magic = new TCheckBox(this, kMagic);
  NoDrop = new TCheckBox(this, kNoDrop);
  Loyal = new TCheckBox(this, kLoyal);
  Shadowplane = new TCheckBox(this, kShadowplane);
  NoQItem = new TCheckBox(this, kNoQItem);
  Autoclaim = new TCheckBox(this, kAutoclaim);
  AntiGood = new TCheckBox(this, kAntiGood);
  AntiEvil = new TCheckBox(this, kAntiEvil);
  AntiNeutral = new TCheckBox(this, kAntiNeutral);
  NoRemove = new TCheckBox(this, kNoRemove);
  Invis = new TCheckBox(this, kInvis);
  VNum = new TStatic(this, kVNum, sizeof x.VNum);
  Wield = new TCheckBox(this, kWield);
  Weight = new TEdit(this, kWeight, sizeof x.Weight);
  GoldValue = new TEdit(this, kGoldValue, sizeof x.GoldValue);
  Treasure = new TRadioButton(this, kTreasure);
  // The five prompt statics and value combos are arrays, so slot i is kPrompt0 + i and kValue0 +
  // i.
  for (int i = 0; i < kNumValues; ++i) Prompt[i] = new TStatic(this, kPrompt0 + i, 32);
  for (int i = 0; i < kNumValues; ++i) Value[i] = new TComboBox(this, kValue0 + i, 32);
  AppliesList = new TListBox(this, kAppliesList);
  ApplyAmount = new TEdit(this, kApplyAmount, sizeof x.ApplyAmount);
  ExtraList = new TListBox(this, kExtraList);
  WieldType = new TStatic(this, kWieldType);
  Limit = new TStatic(this, kLimit, sizeof x.Limit);
  Custom1 = new TRadioButton(this, kCustom1);
  Custom2 = new TRadioButton(this, kCustom2);
  Custom3 = new TRadioButton(this, kCustom3);
  Other = new TRadioButton(this, kOther);
  OtherText = new TEdit(this, kOtherText, sizeof x.OtherText);
  for (int i = 0; i < kNumValues; ++i) m_AddFlag[i] = new TButton(this, kAddFlag0 + i);
  OffAffects = new TComboBox(this, kOffAffects);
  DefAffects = new TComboBox(this, kDefAffects);

  SetTransferBuffer(&TObjDialogData);
  // VNum and Limit are statics that still take their text from the buffer; the two spell lists
  // have no buffer member and are left out of transfer.
  VNum->EnableTransfer();
  Limit->EnableTransfer();
  OffAffects->DisableTransfer();
  DefAffects->DisableTransfer();
  // The buffer is filled now, before the window exists, so it already holds this record when the
  // window is set up.
  LoadTransfer();

  // The pictures for every type and every wear case are loaded once and owned by the dialog.
  for (int t = 0; t < kNumTypeIcons; ++t) hObjTypeIcon[t] = std::make_unique<TIcon>(nIconIDs[t]);
  for (int k = 0; k < kNumWearIcons; ++k) hWearIcon[k] = std::make_unique<TIcon>(nLookupArmorIcon[k]);

  // Every type radio and Other share CmTypeChanged, which works out the type from whichever radio
  // is checked.
  for (const TypeRadio& r : kTypeRadios) OnCommand((this->*r.radio)->GetId(), &D::CmTypeChanged);
  OnCommand(kOther, &D::CmTypeChanged);
  OnNotify(kOtherText, EN_KILLFOCUS, &D::CmOtherTextKillFocus);
  OnCommand(kTake, &D::CmTakeChanged);
  // Every wear box except Take (bit 0x1) refreshes the wear picture; Take goes to CmTakeChanged,
  // which does that too after enabling the other boxes.
  for (const TFlagBox<X>& b : kWear)
    if (b.bit != 0x1) OnCommand(b.id, &D::CmWieldChanged);
  OnNotify(kAppliesList, LBN_SELCHANGE, &D::CmApplySelected);
  OnCommand(kAddApply, &D::CmAddApply);
  OnCommand(kDelApply, &D::CmDelApply);
  OnCommand(kAddExtra, &D::CmAddExtra);
  OnCommand(kDelExtra, &D::CmDelExtra);
  OnCommand(kEditExtra, &D::CmEditExtra);
  // A double click on an extra description edits it, like the Edit button.
  OnNotify(kExtraList, LBN_DBLCLK, &D::CmEditExtra);
  OnCommand(kAddFlag0 + 0, &D::CmAddFlag1);
  OnCommand(kAddFlag0 + 1, &D::CmAddFlag2);
  OnCommand(kAddFlag0 + 2, &D::CmAddFlag3);
  OnCommand(kAddFlag0 + 3, &D::CmAddFlag4);
  OnCommand(kAddFlag0 + 4, &D::CmAddFlag5);
  // Both spell lists share one handler.
  OnNotify(kOffAffects, CBN_SELCHANGE, &D::CmSpellAffectsChange);
  OnNotify(kDefAffects, CBN_SELCHANGE, &D::CmSpellAffectsChange);
  OnCommand(kCust, &D::CmCustomize);
}

TObjDialog::~TObjDialog() = default;

TAreaApp::currMode TObjDialog::Mode() const {
  return AreaDoc->GetMode();
}

// Fills the transfer buffer from WorkObj only; the controls see it at the next transfer.
void TObjDialog::LoadTransfer() {
  X& x = TObjDialogData;
  arvel::ToField(x.NameList, WorkObj.name);
  arvel::ToField(x.ShortDescr, WorkObj.short_descr);
  arvel::ToField(x.LongDescr, WorkObj.description);

  // Each radio member becomes 1 exactly when its number equals item_type, e.g. item_type 9 checks
  // Armor only.
  for (const TypeRadio& r : kTypeRadios) x.*r.field = WorkObj.item_type == r.type;
  x.Custom1 = x.Custom2 = x.Custom3 = 0;
  // Other is checked for item type 0 and for numbers past 27.
  x.Other = WorkObj.item_type == 0 || WorkObj.item_type > 27;
  arvel::ToField(x.OtherText, WorkObj.strType);

  kWear.Load(WorkObj.wear_flags, x);
  kExtra.Load(WorkObj.extra_flags, x);

  // Numbers go in as decimal text, bounded by each field's size.
  arvel::FormatBounded(x.VNum, sizeof x.VNum, "%d", WorkObj.vnum);
  arvel::FormatBounded(x.Limit, sizeof x.Limit, "%d", WorkObj.count);
  arvel::FormatBounded(x.Weight, sizeof x.Weight, "%d", WorkObj.weight);
  arvel::FormatBounded(x.GoldValue, sizeof x.GoldValue, "%d", WorkObj.cost);

  // The value combos are filled by the value rows themselves.
  for (TComboBoxData& value : x.Value) value.Clear();
  // Applies are listed in affected order, with the first one selected.
  x.AppliesList.Clear();
  for (size_t i = 0; i < WorkObj.affected.size(); ++i)
    x.AppliesList.AddString(GetAffectName(WorkObj.affected[i]->location), i == 0);
  x.ApplyAmount[0] = '\0';
  x.ExtraList.Clear();
  for (const TExtraDescr* descr : WorkObj.extra_descr) x.ExtraList.AddString(descr->keyword.c_str(), false);

  // m_strType is the type name the edit is compared against when it loses focus.
  m_strType = WorkObj.strType;
}

// Brings the value rows, wear picture and apply amount in line with the transferred record.
void TObjDialog::SetupWindow() {
  TDialog::SetupWindow();
  // The fifth value is shown and kept, never edited.
  Prompt[4]->SetText({});
  Prompt[4]->EnableWindow(false);
  Value[4]->EnableWindow(false);
  m_AddFlag[4]->EnableWindow(false);
  CmTakeChanged();
  CmTypeChanged();
  // nCurrApply is reset before CmApplySelected so that its first step stores no amount into an
  // apply.
  nCurrApply = -1;
  CmApplySelected();
}

// Reads the live radios, not the buffer; returns -1 when Other or no type radio is checked.
int TObjDialog::CheckedType() const {
  for (const TypeRadio& r : kTypeRadios)
    if ((this->*r.radio)->GetCheck() == BF_CHECKED) return r.type;
  return -1;
}

// A checked type radio gives the type, takes its name from the library and locks the name edit.
// With no such radio, the type shown is kOtherType and the name is typed. Prompts, values and the
// picture then follow the new type.
void TObjDialog::CmTypeChanged() {
  int type = CheckedType();
  if (type >= 0) {
    nCurrentType = static_cast<int16_t>(type);
    OtherText->SetText(m_Library ? m_Library->GetStringFromType(nCurrentType) : std::string());
    OtherText->EnableWindow(false);
    // Defensive spells are offered for weapons (5) and armour (9), offensive spells for weapons
    // only.
    DefAffects->EnableWindow(type == 5 || type == 9);
    OffAffects->EnableWindow(type == 5);
  } else {
    nCurrentType = kOtherType;
    OtherText->EnableWindow(true);
  }
  SetPrompts();
  LoadValues();
  ObjType->SetIcon(hObjTypeIcon[nCurrentType].get());
}

// Reruns CmTypeChanged only when the typed name differs from m_strType; the name is read into 32
// chars, so at most 31 take part in the comparison.
void TObjDialog::CmOtherTextKillFocus() {
  char text[32];
  OtherText->GetText(text, sizeof text);
  if (m_strType != text) CmTypeChanged();
}

// Without Take, every other wear box is disabled; Face is enabled only when Take is ticked and the
// document is in QX mode.
void TObjDialog::CmTakeChanged() {
  bool take = Take->GetCheck() == BF_CHECKED;
  for (const TFlagBox<X>& b : kWear) {
    if (b.id == kTake) continue;
    ChildWithId(b.id)->EnableWindow(b.id == kFace ? take && Mode() == TAreaApp::QXMode : take);
  }
  CmWieldChanged();
}

// Picks wear picture k from the ticked boxes. No box gives 0, worn boxes without Take give 1, and
// Take alone gives 2. Take plus exactly one other box gives 2 plus that bit's position, e.g. Take
// and Neck (0x4) give 2 + 2 = 4; Take with several others gives 1. NoRemove is enabled only when
// Take and at least one other box are ticked.
void TObjDialog::CmWieldChanged() {
  uint32_t mask = kWear.Ticked(*this);
  int k;
  if (mask == 0) {
    k = 0;
  } else if (!(mask & 0x1)) {
    k = 1;
    NoRemove->EnableWindow(false);
  } else if (mask == 0x1) {
    k = 2;
    NoRemove->EnableWindow(false);
  } else {
    NoRemove->EnableWindow(true);
    uint32_t others = mask & ~0x1u;
    k = std::popcount(others) == 1 ? 2 + std::countr_zero(others) : 1;
  }
  WieldType->SetIcon(hWearIcon[k].get());
}

// Nothing is pending when no apply is shown, so that case succeeds. Otherwise the amount must pass
// AtoLExact and fit kShortBound before it is narrowed into the int16 modifier.
bool TObjDialog::TakeApplyAmount() {
  if (nCurrApply < 0 || nCurrApply >= static_cast<int>(WorkObj.affected.size())) return true;
  std::string amount = ApplyAmount->GetText();
  int64_t modifier = arvel::AtoLExact(amount);
  if (!arvel::NumberFits(*this, *ApplyAmount, amount, modifier, kShortBound)) return false;
  WorkObj.affected[static_cast<size_t>(nCurrApply)]->modifier = static_cast<int16_t>(modifier);
  return true;
}

// Stores the amount of the apply shown first, then shows the newly selected apply.
void TObjDialog::CmApplySelected() {
  int count = static_cast<int>(WorkObj.affected.size());
  if (!TakeApplyAmount()) {
    // The amount stays with its apply until it fits.
    AppliesList->SetSelIndex(nCurrApply);
    return;
  }
  int selected = AppliesList->GetSelIndex();
  // No selection, or an index past the applies, clears the amount and leaves no apply shown.
  if (selected < 0 || selected >= count) {
    ApplyAmount->Clear();
    nCurrApply = -1;
    return;
  }
  nCurrApply = selected;
  nApplyAmount = WorkObj.affected[static_cast<size_t>(selected)]->modifier;
  ApplyAmount->SetText(arvel::StrFormat("%d", nApplyAmount));
}

// The pending amount is stored first; a cancelled picker or a location of 0 or below adds nothing.
// The new apply starts at modifier 0 and is appended to both affected and the list.
void TObjDialog::CmAddApply() {
  if (!TakeApplyAmount()) return;
  CmApplySelected();
  int location = -1;
  TApplyDialog picker(this, &location);
  if (picker.Execute() != IDOK || location <= 0) return;
  auto apply = std::make_unique<TAffect>();
  apply->location = arvel::Narrow16(location);
  apply->modifier = 0;
  WorkObj.affected.Append(std::move(apply));
  AppliesList->AddString(GetAffectName(location));
}

// A selection outside the applies beeps and changes nothing. Otherwise the same index is removed
// from the list and from affected, and the first apply is then selected and shown.
void TObjDialog::CmDelApply() {
  int selected = AppliesList->GetSelIndex();
  if (selected < 0 || selected >= static_cast<int>(WorkObj.affected.size())) {
    Services().MessageBeep(MB_ICONHAND);
    return;
  }
  AppliesList->DeleteString(selected);
  WorkObj.affected.DeleteAt(static_cast<size_t>(selected));
  // The amount in "By:" belonged to the apply that went.
  nCurrApply = -1;
  AppliesList->SetSelIndex(0);
  CmApplySelected();
}

// The editor works on a local record; only on OK is a copy appended to the object and its keyword
// added to the list.
void TObjDialog::CmAddExtra() {
  TExtraDescr descr;
  TExtraDialog editor(this, &descr, AreaDoc);
  if (editor.Execute() != IDOK) return;
  WorkObj.extra_descr.Append(std::make_unique<TExtraDescr>(descr));
  ExtraList->AddString(descr.keyword);
}

// No selection does nothing, without the beep that CmEditExtra gives.
void TObjDialog::CmDelExtra() {
  int selected = ExtraList->GetSelIndex();
  if (selected < 0 || selected >= static_cast<int>(WorkObj.extra_descr.size())) return;
  ExtraList->DeleteString(selected);
  WorkObj.extra_descr.DeleteAt(static_cast<size_t>(selected));
}

// Edits the object's own description in place; on OK the list line at the same index is replaced
// so that it shows the new keyword.
void TObjDialog::CmEditExtra() {
  int selected = ExtraList->GetSelIndex();
  if (selected < 0 || selected >= static_cast<int>(WorkObj.extra_descr.size())) {
    Beep();
    return;
  }
  TExtraDescr* descr = WorkObj.extra_descr[static_cast<size_t>(selected)];
  TExtraDialog editor(this, descr, AreaDoc);
  if (editor.Execute() != IDOK) return;
  ExtraList->DeleteString(selected);
  ExtraList->InsertString(descr->keyword, selected);
}

int64_t TObjDialog::TypeOfName(const std::string& name) const {
  // A type of the library gives its number; the name the object came with
  // keeps the object's number, so a type that no radio stands for survives
  // the dialog; any other text gives the number it begins with.
  if (m_Library)
    if (const TTypeData* type = m_Library->GetTypeEntry(name)) return type->nMercType;
  if (name == WorkObj.strType) return WorkObj.item_type;
  return arvel::AtoLExact(name);
}

// Checks run in the order weight, gold value, apply amount, type number, stopping at the first
// refusal. A fitting apply amount is stored into its apply, and the type number is checked only
// when no type radio is checked.
bool TObjDialog::NumbersFit() {
  const X& x = TObjDialogData;
  if (!arvel::LeadingNumberFits(*this, *Weight, arvel::FieldText(x.Weight), kLongBound) ||
      !arvel::LeadingNumberFits(*this, *GoldValue, arvel::FieldText(x.GoldValue), kLongBound))
    return false;
  if (!TakeApplyAmount()) return false;
  return CheckedType() >= 0 || arvel::NumberFits(*this, *OtherText, m_strType, TypeOfName(m_strType), kShortBound);
}

bool TObjDialog::SaveTransfer() {
  // The type name as typed decides, also when OK came without the edit
  // losing the focus (Enter): the rows follow it before the values are read.
  CmOtherTextKillFocus();
  const X& x = TObjDialogData;
  // NumbersFit and SaveValues both run before the texts, type, flags, weight and cost are written,
  // so a refusal returns before any of those change.
  if (!NumbersFit() || !SaveValues()) return false;
  WorkObj.name = arvel::FieldText(x.NameList);
  WorkObj.short_descr = arvel::FieldText(x.ShortDescr);
  WorkObj.description = arvel::FieldText(x.LongDescr);

  int type = -1;
  for (const TypeRadio& r : kTypeRadios)
    if (x.*r.field) {
      type = r.type;
      break;
    }
  // A checked radio gives its number; otherwise the number comes from the typed name, which
  // NumbersFit has already checked against kShortBound.
  WorkObj.item_type = static_cast<int16_t>(type >= 0 ? type : TypeOfName(m_strType));
  WorkObj.strType = m_strType;

  // Save is given the current flags along with the box members.
  WorkObj.wear_flags = kWear.Save(x, WorkObj.wear_flags);
  WorkObj.extra_flags = kExtra.Save(x, WorkObj.extra_flags);

  // AtoL reads the numbers that LeadingNumberFits has already passed.
  WorkObj.weight = arvel::AtoL(x.Weight);
  WorkObj.cost = arvel::AtoL(x.GoldValue);
  // The work copy goes to the document at this record's index; TheActualObject is not touched
  // here.
  AreaDoc->ObjectSave(WorkObj, nIndex);
  return true;
}

// Browsing to another record replaces the work copy, reloads the buffer and pushes it to the live
// controls, then runs the same follow-up steps as SetupWindow.
void TObjDialog::ShowRecord(const TMercObj& record) {
  const auto& object = static_cast<const TObject&>(record);
  TheActualObject = &object;
  WorkObj = object;
  LoadTransfer();
  TransferData(tdSetData);
  CmTakeChanged();
  CmTypeChanged();
  nCurrApply = -1;
  CmApplySelected();
}

// The editor opens only for a TObject record when the document has a library; otherwise IDCANCEL
// comes back without a dialog.
void RegisterObjectEditor() {
  RegisterEditor(RecordKind::Objects, [](TAreaDocument& doc, int index, TMercObj* record) -> int {
    auto* object = dynamic_cast<TObject*>(record);
    TLibrary* library = doc.AppLibrary();
    if (!object || !library) return IDCANCEL;
    TObjDialog dialog(TEditorApp::EditorParent(), doc, object, index, library);
    return dialog.Execute();
  });
}
