// Template 23002: the mobile editor. Texts and numbers on the left, the flag
// groups, browse buttons and icons on the right.
#include "dialogs/mobile/mob_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

void RegisterMobDialogTemplate() {
  using K = TControlKind;
  using D = TMobDialogIds;
  // The shared style for single-line edits: a tab stop, a border, and horizontal scrolling of text
  // longer than the box.
  const uint32_t edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  // Check boxes add only a tab stop.
  const uint32_t box = WS_TABSTOP;
  // The two columns of check boxes inside the flag groups.
  const int c1 = 225, c2 = 298, cw = 70;
  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Mobile";
  t.face = "Arial";
  t.pointSize = 8;
  t.cx = 378;
  t.cy = 251;
  // Each row gives kind, id, text, style, then x, y, width, height, and for icons the starting
  // image, here neuter and no special. The left edits end at 80 plus 133, 213, the same edge as
  // the LOOK box at 7 plus 206, and they step 15 down. SS_NOPREFIX shows an ampersand in the vnum
  // rather than taking it as a mnemonic. The M radio opens a group that the next WS_GROUP control,
  // the Hitpoints label, closes, so the arrow keys move only among M, F and N. The combo's height
  // of 120 includes its dropped-down list. The flag rows step 11 down with boxes 10 high. OK opens
  // the last group and is the default button, so Enter presses it.
  t.controls = {
      {K::Static, IDC_STATIC, "&Namelist:", 0, 7, 9, 38, 8},
      {K::Static, D::kVNum, "", SS_NOPREFIX, 46, 9, 32, 8},
      {K::Edit, D::kNameList, "", edit, 80, 7, 133, 12},
      {K::Static, IDC_STATIC, "&Short Description:", 0, 7, 24, 70, 8},
      {K::Edit, D::kShortDescr, "", edit, 80, 22, 133, 12},
      {K::Static, IDC_STATIC, "Long &Description:", 0, 7, 39, 70, 8},
      {K::Edit, D::kLongDescr, "", edit, 80, 37, 133, 12},
      {K::Static, IDC_STATIC, "L&OOK:", 0, 7, 54, 30, 8},
      {K::Edit, D::kLookDescr, "",
       WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 7, 63, 206,
       79},

      {K::Static, IDC_STATIC, "&Level:", 0, 7, 149, 25, 8},
      {K::Edit, D::kLevel, "", edit, 34, 147, 30, 12},
      {K::Static, IDC_STATIC, "Align:", 0, 70, 149, 23, 8},
      {K::Edit, D::kAlign, "", edit, 95, 147, 34, 12},
      {K::RadioButton, D::kMale, "&M", WS_GROUP | WS_TABSTOP, 136, 148, 25, 10},
      {K::RadioButton, D::kFemale, "&F", 0, 162, 148, 25, 10},
      {K::RadioButton, D::kNeuter, "&N", 0, 188, 148, 25, 10},
      {K::Static, IDC_STATIC, "Hitpoints:", WS_GROUP, 7, 164, 34, 8},
      {K::Edit, D::kHitpoints, "", edit, 43, 162, 56, 12},
      {K::Static, IDC_STATIC, "Damroll:", 0, 106, 164, 32, 8},
      {K::Edit, D::kDamroll, "", edit, 140, 162, 56, 12},
      {K::Static, IDC_STATIC, "Hitroll:", 0, 7, 179, 34, 8},
      {K::Edit, D::kHitroll, "", edit, 43, 177, 30, 12},
      {K::Static, IDC_STATIC, "AC:", 0, 80, 179, 14, 8},
      {K::Edit, D::kAC, "", edit, 96, 177, 30, 12},
      {K::Static, D::kSpellLevelText, "Spell Level:", 0, 134, 179, 40, 8},
      {K::Edit, D::kSpellLevel, "", edit, 176, 177, 37, 12},
      {K::Static, IDC_STATIC, "spec-fun:", 0, 7, 194, 34, 8},
      {K::ComboBox, D::kSpecFun, "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 43, 192, 90, 120},
      {K::CheckBox, D::kComplex, "Complex", box, 140, 193, 48, 10},
      {K::Static, IDC_STATIC, "See included file mobs_ex.txt for examples of average-stats mobiles.", 0, 7, 216,
       240, 8},

      {K::GroupBox, IDC_STATIC, "Action", 0, 219, 4, 152, 58},
      {K::CheckBox, D::kSentinel, "Sentinel", box, c1, 15, cw, 10},
      {K::CheckBox, D::kScavenger, "Sc&avenger", box, c2, 15, cw, 10},
      {K::CheckBox, D::kAggresive, "A&ggressive", box, c1, 26, cw, 10},
      {K::CheckBox, D::kStayArea, "S&tay Area", box, c2, 26, cw, 10},
      {K::CheckBox, D::kWimpy, "&Wimpy", box, c1, 37, cw, 10},
      {K::CheckBox, D::kMount, "&Mount", box, c2, 37, cw, 10},
      {K::CheckBox, D::kImmuneKick, "Immune to kick", box, c1, 48, cw, 10},
      {K::CheckBox, D::kImmuneBlind, "Immune to blind", box, c2, 48, cw, 10},
      {K::GroupBox, IDC_STATIC, "Affected by", 0, 219, 66, 152, 80},
      {K::CheckBox, D::kInvisible, "Invisible", box, c1, 77, cw, 10},
      {K::CheckBox, D::kDetectInvis, "Detect Invis", box, c2, 77, cw, 10},
      {K::CheckBox, D::kDetectHidden, "Detect Hidden", box, c1, 88, cw, 10},
      {K::CheckBox, D::kSanctuary, "Sanctuary", box, c2, 88, cw, 10},
      {K::CheckBox, D::kFaerieFire, "Faerie Fire", box, c1, 99, cw, 10},
      {K::CheckBox, D::kInfravision, "Infravision", box, c2, 99, cw, 10},
      {K::CheckBox, D::kProtEvil, "Prot from Evil", box, c1, 110, cw, 10},
      {K::CheckBox, D::kSneak, "Sneak", box, c2, 110, cw, 10},
      {K::CheckBox, D::kHide, "Hide", box, c1, 121, cw, 10},
      {K::CheckBox, D::kFlying, "Flying", box, c2, 121, cw, 10},
      {K::CheckBox, D::kPassDoor, "Pass Door", box, c1, 132, cw, 10},
      {K::GroupBox, IDC_STATIC, " Affected by (rare)", 0, 219, 150, 152, 28},
      {K::CheckBox, D::kShadowPlane, "Shadowplane", box, c1, 161, cw, 10},
      {K::CheckBox, D::kShadowSight, "Shadowsight", box, c2, 161, cw, 10},
      {K::GroupBox, IDC_STATIC, " Browse ", 0, 219, 182, 100, 30},
      {K::PushButton, D::kPrev, "&<<", WS_TABSTOP, 225, 194, 42, 14},
      {K::PushButton, D::kNext, "&>>", WS_TABSTOP, 271, 194, 42, 14},
      {K::Icon, D::kSexIcon, "", 0, 325, 187, 0, 0, D::kNeuterIcon},
      {K::Icon, D::kSpecIcon, "", 0, 349, 187, 0, 0, D::kNoSpecialIcon},

      {K::PushButton, D::kShop, "Shop", WS_TABSTOP, 7, 230, 46, 14},
      {K::PushButton, D::kResets, "Resets", WS_TABSTOP, 58, 230, 46, 14},
      {K::PushButton, D::kMProg, "MProg", WS_TABSTOP, 109, 230, 46, 14},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 219, 230, 48, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 271, 230, 48, 14},
      {K::PushButton, D::kHelp, "Help", WS_TABSTOP, 323, 230, 48, 14},
  };
  // The template is moved into the registry, and t is not used afterwards.
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
