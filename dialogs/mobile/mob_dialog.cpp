/*
 * Edits one mobile prototype through a single file-level transfer buffer. The constructor creates
 * one control object per dialog id on that buffer, and LoadTransfer fills the buffer from WorkMob,
 * which is a copy of the mobile. SaveTransfer first checks the typed numbers with NumbersFit, then
 * copies the buffer back into WorkMob through SaveTransferToWork and passes it to the document's
 * MobileSave. ShowRecord reloads WorkMob, the buffer and the controls when browsing reaches a
 * neighbour. The act and affected_by bits go through tables of flag boxes, and the handlers keep
 * the icons, the complex box and the spell level in step with the controls.
 */
#include "dialogs/mobile/mob_dialog.h"

#include <algorithm>
#include <memory>

#include "area/app_settings.h"
#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/records/shop_data.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "dialogs/flag_boxes.h"
#include "dialogs/mobile/mob_prog_dia.h"
#include "dialogs/mobile/reset_room_dialog.h"
#include "dialogs/number_field.h"
#include "dialogs/shop/shop_dialog.h"
#include "framework/core/profile.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/controls/check_box.h"
#include "framework/gui/controls/combo_box.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/radio_button.h"
#include "framework/gui/controls/static.h"
#include "framework/gui/icon.h"

using arvel::settings::kCustomSpecial;
using arvel::settings::kSection;

namespace {

// Every instance shares this one buffer. LoadTransfer must fill it for the current mobile before
// the controls are set from it.
TMobDialogXfer TMobDialogData;

using X = TMobDialogXfer;
using D = TMobDialog;
using arvel::dialogs::TFlagBox;
using arvel::dialogs::TFlagBoxes;

// The act boxes, the act boxes that play a part only in the Gloamreach mode,
// and the affected_by boxes.
const TFlagBox<X> kActBoxes[] = {
    {D::kSentinel, &X::Sentinel, 0x2}, {D::kScavenger, &X::Scavenger, 0x4}, {D::kAggresive, &X::Aggresive, 0x20},
    {D::kStayArea, &X::StayArea, 0x40}, {D::kWimpy, &X::Wimpy, 0x80},
};
// These boxes are loaded and saved only in QX mode, and SetupWindow hides them in Merc mode.
const TFlagBox<X> kQxActBoxes[] = {
    {D::kMount, &X::Mount, 0x800},
    {D::kImmuneKick, &X::ImmuneKick, 0x1000},
    {D::kImmuneBlind, &X::ImmuneBlind, 0x2000},
};
const TFlagBox<X> kAffectedBoxes[] = {
    {D::kInvisible, &X::Invisible, 0x2},       {D::kDetectInvis, &X::DetectInvis, 0x8},
    {D::kDetectHidden, &X::DetectHidden, 0x20}, {D::kShadowPlane, &X::ShadowPlane, 0x40},
    {D::kSanctuary, &X::Sanctuary, 0x80},       {D::kFaerieFire, &X::FaerieFire, 0x100},
    {D::kInfravision, &X::Infravision, 0x200},  {D::kProtEvil, &X::ProtEvil, 0x2000},
    {D::kSneak, &X::Sneak, 0x8000},             {D::kHide, &X::Hide, 0x10000},
    {D::kFlying, &X::Flying, 0x80000},          {D::kPassDoor, &X::PassDoor, 0x100000},
    {D::kShadowSight, &X::ShadowSight, 0x400000},
};
// Each table pairs a check box id with its buffer member and its bit. Load sets the boxes from a
// flag word, and Save returns the word with those boxes applied.
const TFlagBoxes<X> kAct(kActBoxes);
const TFlagBoxes<X> kQxAct(kQxActBoxes);
const TFlagBoxes<X> kAffected(kAffectedBoxes);

// Stored special-function names carry this prefix, while the combo shows the built-in names
// without it. sizeof kPrefix - 1 is its length of 5, without the terminator.
const char kPrefix[] = "spec_";

// Builds the text that DiceNumbers reads back; for example, 3, 8 and 20 give "3d8+20".
std::string Dice(int32_t number, int32_t size, int32_t bonus) {
  return arvel::StrFormat("%dd%d+%d", number, size, bonus);
}

}  // namespace

// The row index of each entry is its combo item data. Row 0 stands for an empty spec_fun, and
// every entry has dialect 0, so all of them are listed in each mode.
const SpecialNameAndIcon TMobDialog::Specials[kNumSpecials] = {
    {"[none]", 0, 3013},
    {"breath_any", 0, 3000},
    {"breath_acid", 0, 3000},
    {"breath_fire", 0, 3000},
    {"breath_frost", 0, 3000},
    {"breath_gas", 0, 3000},
    {"breath_lightning", 0, 3000},
    {"cast_adept", 0, 3001},
    {"cast_cleric", 0, 3002},
    {"cast_judge", 0, 3003},
    {"cast_mage", 0, 3004},
    {"cast_undead", 0, 3005},
    {"executioner", 0, 3006},
    {"fido", 0, 3007},
    {"guard", 0, 3008},
    {"janitor", 0, 3009},
    {"mayor", 0, 3010},
    {"poison", 0, 3011},
    {"thief", 0, 3012},
};

// The base class handles browsing and help through its own ids, so this dialog's Prev, Next and
// Help buttons must use those same ids.
static_assert(TMobDialog::kPrev == TRecordEditor::kPrevButton && TMobDialog::kNext == TRecordEditor::kNextButton &&
              TMobDialog::kHelp == TRecordEditor::kHelpButton);

TMobDialog::TMobDialog(TWindow* parent, TAreaDocument& doc, const TMobile* mobile, int index, TResId resource,
                       TModule* module)
    : TRecordEditor(parent, doc, RecordKind::Mobiles, index, resource, kResId, module),
      TheActualMobile(mobile),
      WorkMob(*mobile) {
  TMobDialogXfer& x = TMobDialogData;
  NameList = new TEdit(this, kNameList, sizeof x.NameList);
  ShortDescr = new TEdit(this, kShortDescr, sizeof x.ShortDescr);
  LongDescr = new TEdit(this, kLongDescr, sizeof x.LongDescr);
  LookDescr = new TEdit(this, kLookDescr, sizeof x.LookDescr);
  SpecFun = new TComboBox(this, kSpecFun);
  Level = new TEdit(this, kLevel, sizeof x.Level);
  Male = new TRadioButton(this, kMale);
  Female = new TRadioButton(this, kFemale);
  Neuter = new TRadioButton(this, kNeuter);
  Align = new TEdit(this, kAlign, sizeof x.Align);
  Sentinel = new TCheckBox(this, kSentinel);
  Scavenger = new TCheckBox(this, kScavenger);
  Aggresive = new TCheckBox(this, kAggresive);
  StayArea = new TCheckBox(this, kStayArea);
  Wimpy = new TCheckBox(this, kWimpy);
  Mount = new TCheckBox(this, kMount);
  ImmuneKick = new TCheckBox(this, kImmuneKick);
  ImmuneBlind = new TCheckBox(this, kImmuneBlind);
  Invisible = new TCheckBox(this, kInvisible);
  DetectInvis = new TCheckBox(this, kDetectInvis);
  DetectHidden = new TCheckBox(this, kDetectHidden);
  FaerieFire = new TCheckBox(this, kFaerieFire);
  Infravision = new TCheckBox(this, kInfravision);
  ProtEvil = new TCheckBox(this, kProtEvil);
  Sneak = new TCheckBox(this, kSneak);
  Hide = new TCheckBox(this, kHide);
  Flying = new TCheckBox(this, kFlying);
  PassDoor = new TCheckBox(this, kPassDoor);
  Sanctuary = new TCheckBox(this, kSanctuary);
  VNum = new TStatic(this, kVNum, sizeof x.VNum);
  VNum->EnableTransfer();
  ShadowPlane = new TCheckBox(this, kShadowPlane);
  ShadowSight = new TCheckBox(this, kShadowSight);
  SexIcon = new TStatic(this, kSexIcon);
  SpecIcon = new TStatic(this, kSpecIcon);
  Complex = new TCheckBox(this, kComplex);
  Hitpoints = new TEdit(this, kHitpoints, sizeof x.Hitpoints);
  SpellLevelText = new TStatic(this, kSpellLevelText);
  SpellLevel = new TEdit(this, kSpellLevel, sizeof x.SpellLevel);
  Damroll = new TEdit(this, kDamroll, sizeof x.Damroll);
  Hitroll = new TEdit(this, kHitroll, sizeof x.Hitroll);
  AC = new TEdit(this, kAC, sizeof x.AC);
  SetTransferBuffer(&TMobDialogData);

  // The custom special names are read from the profile before LoadTransfer, which lists the
  // non-empty ones in the combo.
  for (int i = 0; i < kNumCustomSpecs; ++i)
    szCustomSpec[i] = arvel::GetProfileString(kSection, arvel::StrFormat(kCustomSpecial, i).c_str(), "", 64);
  // The slots follow the sex values: 0 neuter, 1 male, 2 female. CmSexChanged indexes this array
  // with the same value.
  hMobSexIcon[0] = std::make_unique<TIcon>(kNeuterIcon);
  hMobSexIcon[1] = std::make_unique<TIcon>(kMaleIcon);
  hMobSexIcon[2] = std::make_unique<TIcon>(kFemaleIcon);
  for (int i = 0; i < kNumSpecials; ++i) hMobSpecIcon[i] = std::make_unique<TIcon>(Specials[i].icon);
  LoadTransfer();

  // Handlers are connected for the sex radios, the special combo, the resets, MOBprogram, shop and
  // complex buttons, and focus leaving the level edit.
  for (int id : {kMale, kFemale, kNeuter}) OnCommand(id, &TMobDialog::CmSexChanged);
  OnNotify(kSpecFun, CBN_SELCHANGE, &TMobDialog::CmSpecChanged);
  OnCommand(kResets, &TMobDialog::CmViewResets);
  OnCommand(kMProg, &TMobDialog::CmMobProg);
  OnCommand(kShop, &TMobDialog::CmMakeKeeper);
  OnCommand(kComplex, &TMobDialog::CmComplex);
  OnNotify(kLevel, EN_KILLFOCUS, &TMobDialog::CmLevelChanged);
}

TMobDialog::~TMobDialog() = default;

void TMobDialog::LoadTransfer() {
  TMobDialogXfer& x = TMobDialogData;
  arvel::ToField(x.NameList, WorkMob.player_name);
  arvel::ToField(x.ShortDescr, WorkMob.short_descr);
  arvel::ToField(x.LongDescr, WorkMob.long_descr);
  arvel::ToField(x.LookDescr, WorkMob.description);

  // Only rows of dialect 0 or of the current mode are listed, so the combo position can differ
  // from the row number; the row is kept as item data. An empty spec_fun matches row 0, "[none]".
  TAreaApp::currMode mode = AreaDoc->GetMode();
  x.SpecFun.Clear();
  bool selected = false;
  for (int row = 0; row < kNumSpecials; ++row) {
    const SpecialNameAndIcon& s = Specials[row];
    if (s.dialect != 0 && s.dialect != mode) continue;
    bool match = WorkMob.spec_fun.empty() ? row == 0 : WorkMob.spec_fun == kPrefix + std::string(s.name);
    x.SpecFun.AddStringItem(s.name, static_cast<TItemData>(row), match);
    selected = selected || match;
  }
  // Custom names share the item data kCustomSpecData (37). Since that is at least kNumSpecials,
  // CmSpecChanged shows no icon for them.
  for (const std::string& name : szCustomSpec) {
    if (name.empty()) continue;
    bool match = WorkMob.spec_fun == kPrefix + name;
    x.SpecFun.AddStringItem(name, kCustomSpecData, match);
    selected = selected || match;
  }
  // When no entry matched, the stored name is added as it is, with its prefix, and selected.
  // SaveTransferToWork keeps such a name unchanged because it already starts with the prefix.
  if (!selected) x.SpecFun.AddStringItem(WorkMob.spec_fun, kCustomSpecData, true);

  x.Complex = WorkMob.complex_mob == 1;
  arvel::NumberToField(x.Level, WorkMob.level);
  arvel::NumberToField(x.SpellLevel, WorkMob.spell_level);
  arvel::NumberToField(x.Hitroll, WorkMob.hitroll);
  arvel::NumberToField(x.AC, WorkMob.ac);
  arvel::NumberToField(x.Align, WorkMob.alignment);
  arvel::ToField(x.Hitpoints, Dice(WorkMob.hitnodice, WorkMob.hitsizedice, WorkMob.hitplus));
  arvel::ToField(x.Damroll, Dice(WorkMob.damnodice, WorkMob.damsizedice, WorkMob.damplus));
  x.Male = WorkMob.sex == 1;
  x.Female = WorkMob.sex == 2;
  x.Neuter = WorkMob.sex == 0;
  // This must come after the special-function combo is filled and before the vnum is written,
  // since all of them go into the same buffer that TransferData reads.
  LoadActAff();
  arvel::NumberToField(x.VNum, WorkMob.vnum);
}

void TMobDialog::LoadActAff() {
  kAct.Load(WorkMob.act, TMobDialogData);
  // Outside the Gloamreach mode these boxes keep what they last held.
  if (AreaDoc->GetMode() == TAreaApp::QXMode) kQxAct.Load(WorkMob.act, TMobDialogData);
  kAffected.Load(WorkMob.affected_by, TMobDialogData);
}

// Outside QX mode, the QX boxes are neither saved nor loaded, so the act word passes through kAct
// alone.
void TMobDialog::SaveActAff() {
  WorkMob.act = kAct.Save(TMobDialogData, WorkMob.act);
  if (AreaDoc->GetMode() == TAreaApp::QXMode) WorkMob.act = kQxAct.Save(TMobDialogData, WorkMob.act);
  WorkMob.affected_by = kAffected.Save(TMobDialogData, WorkMob.affected_by);
}

// Trace of "3d8+20": d is 1, so the number is "3"; plus is 3, so the size is text[2..2], "8", and
// the bonus is "20". If '+' comes before 'd', the size is everything after 'd'. With a 'd' but no
// '+', the bonus stays 0.
std::array<int64_t, 3> TMobDialog::DiceNumbers(const std::string& text) {
  std::array<int64_t, 3> numbers{0, 0, 0};  // number, size, bonus
  if (text.empty()) return numbers;
  std::string_view view(text);
  size_t d = text.find('d');
  if (d == std::string::npos) {
    numbers[2] = arvel::AtoLExact(view);
    return numbers;
  }
  numbers[0] = arvel::AtoLExact(view.substr(0, d));
  size_t plus = text.find('+');
  if (plus == std::string::npos) {
    numbers[1] = arvel::AtoLExact(view.substr(d + 1));
    return numbers;
  }
  numbers[1] = plus > d ? arvel::AtoLExact(view.substr(d + 1, plus - d - 1)) : arvel::AtoLExact(view.substr(d + 1));
  numbers[2] = arvel::AtoLExact(view.substr(plus + 1));
  return numbers;
}

void TMobDialog::DiceToStats(const std::string& text, int32_t& number, int32_t& size, int32_t& bonus) {
  // Wraps only a number that NumbersFit would refuse.
  std::array<int64_t, 3> numbers = DiceNumbers(text);
  number = arvel::Wrap32(static_cast<uint32_t>(numbers[0]));
  size = arvel::Wrap32(static_cast<uint32_t>(numbers[1]));
  bonus = arvel::Wrap32(static_cast<uint32_t>(numbers[2]));
}

// The level is not checked here. Its range is checked when the edit loses focus, and
// SaveTransferToWork clamps it.
bool TMobDialog::NumbersFit() {
  const TMobDialogXfer& x = TMobDialogData;
  auto fits = [this](TWindow* control, const std::string& text, const TNumberBound& bound) {
    return arvel::LeadingNumberFits(*this, *control, text, bound);
  };
  // Each of the three dice numbers must fit in kLongBound, so the wrapping in DiceToStats only
  // reaches numbers that skipped this check.
  auto diceFit = [this](TWindow* control, const std::string& text) {
    for (int64_t number : DiceNumbers(text))
      if (!arvel::NumberFits(*this, *control, text, number, kLongBound)) return false;
    return true;
  };
  // In the order of the controls.
  return fits(Align, arvel::FieldText(x.Align), kShortBound) && diceFit(Hitpoints, arvel::FieldText(x.Hitpoints)) &&
         fits(SpellLevel, arvel::FieldText(x.SpellLevel), kShortBound) &&
         diceFit(Damroll, arvel::FieldText(x.Damroll)) && fits(Hitroll, arvel::FieldText(x.Hitroll), kLongBound) &&
         fits(AC, arvel::FieldText(x.AC), kLongBound);
}

void TMobDialog::SaveTransferToWork() {
  const TMobDialogXfer& x = TMobDialogData;
  WorkMob.player_name = arvel::FieldText(x.NameList);
  WorkMob.short_descr = arvel::FieldText(x.ShortDescr);
  WorkMob.long_descr = arvel::FieldText(x.LongDescr);
  WorkMob.description = arvel::FieldText(x.LookDescr);

  // With nothing selected, spec_fun keeps its old value. Picking "[none]" clears it, a name that
  // already has the prefix is stored as it is, and any other name gets the prefix.
  if (x.SpecFun.GetSelIndex() >= 0) {
    const std::string& chosen = x.SpecFun.GetSelection();
    if (chosen == Specials[0].name)
      WorkMob.spec_fun.clear();
    else if (chosen.compare(0, sizeof kPrefix - 1, kPrefix) == 0)
      WorkMob.spec_fun = chosen;
    else
      WorkMob.spec_fun = kPrefix + chosen;
  }

  WorkMob.complex_mob = x.Complex ? 1 : 0;
  // The level is brought into range as typed, before it goes into its 16-bit
  // field, so that no number past 32 bits comes back as some other level.
  int64_t level = arvel::AtoLExact(arvel::FieldText(x.Level));
  // For example, "10" stores 75 and "99999" stores 32700.
  WorkMob.level = static_cast<int16_t>(std::clamp<int64_t>(level, kLowestLevel, kHighestLevel));
  WorkMob.spell_level = arvel::Narrow16(arvel::AtoL(x.SpellLevel));
  WorkMob.hitroll = arvel::AtoL(x.Hitroll);
  WorkMob.ac = arvel::AtoL(x.AC);
  DiceToStats(arvel::FieldText(x.Damroll), WorkMob.damnodice, WorkMob.damsizedice, WorkMob.damplus);
  DiceToStats(arvel::FieldText(x.Hitpoints), WorkMob.hitnodice, WorkMob.hitsizedice, WorkMob.hitplus);
  // If no radio is checked, sex keeps its previous value.
  if (x.Male)
    WorkMob.sex = 1;
  else if (x.Female)
    WorkMob.sex = 2;
  else if (x.Neuter)
    WorkMob.sex = 0;
  WorkMob.alignment = arvel::Narrow16(arvel::AtoL(x.Align));
  SaveActAff();
}

// If any number is refused, WorkMob and the document are left untouched, and false is returned.
bool TMobDialog::SaveTransfer() {
  if (!NumbersFit()) return false;
  SaveTransferToWork();
  AreaDoc->MobileSave(WorkMob, nIndex);
  return true;
}

// The icon handlers read the controls, so they can only run after TDialog::SetupWindow has created
// the controls.
void TMobDialog::SetupWindow() {
  TDialog::SetupWindow();
  LookDescr->SetWindowFont(TEditorApp::FixedFont());
  if (AreaDoc->GetMode() == TAreaApp::MercMode) {
    // A complex mobile exists only in the Gloamreach mode, and so do these bits.
    Complex->EnableWindow(false);
    for (TCheckBox* box : {Mount, ImmuneKick, ImmuneBlind}) box->ShowWindow(SW_HIDE);
  }
  CmSexChanged();
  CmSpecChanged();
}

// The order matters: WorkMob is replaced first, then the buffer is filled from it, then the
// controls are set from the buffer, and only then are the icons updated from the controls.
void TMobDialog::ShowRecord(const TMercObj& record) {
  const auto& neighbour = static_cast<const TMobile&>(record);
  TheActualMobile = &neighbour;
  WorkMob = neighbour;
  LoadTransfer();
  TransferData(tdSetData);
  CmSexChanged();
  CmSpecChanged();
}

void TMobDialog::CmSexChanged() {
  // This reads the controls, not WorkMob, so the icon follows an unsaved click.
  int sex = Male->GetCheck() == BF_CHECKED ? 1 : Female->GetCheck() == BF_CHECKED ? 2 : 0;
  SexIcon->SetIcon(hMobSexIcon[sex].get());
}

void TMobDialog::CmSpecChanged() {
  int sel = SpecFun->GetSelIndex();
  if (sel < 0) return;
  TItemData data = SpecFun->GetItemData(sel);
  // Built-in rows (item data 0 to 18) have an icon; custom names, with data 37, show none.
  SpecIcon->SetIcon(data < kNumSpecials ? hMobSpecIcon[data].get() : nullptr);
  if (AreaDoc->GetMode() != TAreaApp::QXMode) return;
  // In QX mode, any special function other than "[none]" turns the complex box on and locks it,
  // and CmComplex then enables the spell level. Going back to "[none]" unlocks the box but leaves
  // its check as it is.
  if (data == 0) {
    Complex->EnableWindow(true);
  } else {
    WorkMob.complex_mob = 1;
    Complex->Check();
    Complex->EnableWindow(false);
    CmComplex();
  }
}

void TMobDialog::CmComplex() {
  bool on = Complex->GetCheck() == BF_CHECKED;
  SpellLevelText->EnableWindow(on);
  SpellLevel->EnableWindow(on);
}

void TMobDialog::CmLevelChanged() {
  // Leaving the level for Cancel stores nothing: there is nothing to check,
  // and a message would take Cancel's click.
  if (GetFocusId() == IDCANCEL) return;
  // Reads the edit directly, since this runs on focus loss before any transfer.
  char text[80];
  Level->GetText(text, sizeof text);
  int64_t level = arvel::AtoLExact(text);
  if (level >= kLowestLevel && level <= kHighestLevel) return;
  MessageBox("The level entered is invalid.\nPlease enter a value between 75 and 32700.", "Arvel", MB_OK | MB_ICONSTOP);
  // On an out-of-range level, focus goes back to the edit with all of its text selected.
  Level->SetFocus();
  Level->SetSelection(0, -1);
}

void TMobDialog::CmMakeKeeper() {
  // An index of -1 means this mobile has not yet been stored in the document.
  if (nIndex == -1) {
    MessageBox(
        "Sorry, you cannot currently make a mobile a shopkeeper until you have written him to the database by "
        "clicking OK on him.",
        "ARVEL", MB_OK | MB_ICONSTOP);
    return;
  }
  int i = AreaDoc->GetShopIndexFromMobileVNum(WorkMob.vnum);
  std::unique_ptr<TShopData> newShop;
  TShopData* shop;
  // With no shop for this vnum, the user is asked first. The new shop, keyed to this mobile's
  // vnum, is owned by newShop and deleted when this method returns, and it goes to the shop dialog
  // with index -1.
  if (i < 0) {
    if (MessageBox("Make this mobile a shopkeeper?", "ARVEL", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    newShop.reset(AreaDoc->MakeNewShop());
    if (!newShop) return;
    newShop->keeper = WorkMob.vnum;
    shop = newShop.get();
  } else {
    shop = AreaDoc->TheShops[static_cast<size_t>(i)];
  }
  TShopDialog(TEditorApp::EditorParent(), *AreaDoc, shop, i, 1, TShopDialog::kResId).Execute();
}

void TMobDialog::CmViewResets() {
  // Lists the reset rooms of WorkMob's vnum, which for a new mobile is the vnum of the copy.
  TResetRoomDialog(this, AreaDoc, WorkMob.vnum, TResetRoomDialog::kResId).Execute();
}

// The MOBprogram dialog is given WorkMob and its mobprogs rather than the document's mobile, so
// what it changes goes in with the next store of WorkMob.
void TMobDialog::CmMobProg() { TMobProgDia(this, &WorkMob, &WorkMob.mobprogs, TMobProgDia::kResId).Execute(); }

void RegisterMobileEditor() {
  // A dialog is built for each edit, and Execute's result is returned.
  RegisterEditor(RecordKind::Mobiles, [](TAreaDocument& doc, int index, TMercObj* record) {
    TMobDialog dialog(TEditorApp::EditorParent(), doc, static_cast<TMobile*>(record), index);
    return dialog.Execute();
  });
}
