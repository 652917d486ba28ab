// The mobile editor through EditItem: what it shows of a mobile, what OK and
// the browse buttons store, the special functions and the complex mobile of
// both format modes, the level rule, and the shop, resets and MOBprogram
// dialogs it opens.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "area/items/editor_registry.h"
#include "area/records/mob_prog_data.h"
#include "area/records/mobile.h"
#include "area/records/record_kind.h"
#include "area/records/shop_data.h"
#include "dialogs/editor_app.h"
#include "dialogs/help/help_dialog.h"
#include "dialogs/mobile/mob_dialog.h"
#include "dialogs/mobile/mob_prog_dia.h"
#include "dialogs/mobile/reset_room_dialog.h"
#include "dialogs/register_editors.h"
#include "dialogs/shop/shop_dialog.h"
#include "framework/core/profile.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/icon.h"
#include "tests/dialogs/dialog_test_area.h"

namespace {

using namespace arvel::test;

using D = TMobDialog;

// Shown when the level leaves its edit out of range; its bounds match the clamp in
// TheLevelIsBroughtIntoItsRangeOnStoring.
const char kLevelMessage[] = "The level entered is invalid.\nPlease enter a value between 75 and 32700.";
const char kShopMessage[] =
    "Sorry, you cannot currently make a mobile a shopkeeper until you have written him to the database by clicking "
    "OK on him.";

// The built-in special functions as the list shows them.
const std::vector<std::string> kSpecials = {
    "[none]",      "breath_any",  "breath_acid", "breath_fire", "breath_frost", "breath_gas", "breath_lightning",
    "cast_adept",  "cast_cleric", "cast_judge",  "cast_mage",   "cast_undead",  "executioner", "fido",
    "guard",       "janitor",     "mayor",       "poison",      "thief",
};

// Returns the position of line in lines, or -1 when it is absent.
int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  auto at = std::find(lines.begin(), lines.end(), line);
  return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
}

// The icon a static shows, as an image (null: none).
QImage Shown(TDialogUser& user, int id) {
  // A control that is not a QLabel counts as showing nothing.
  auto* label = dynamic_cast<QLabel*>(user.Dialog().GetDlgItem(id));
  if (!label) return QImage();
  QPixmap pixmap = label->pixmap();
  // Converting to QImage lets two icons be compared pixel by pixel with ==.
  return pixmap.isNull() ? QImage() : pixmap.toImage();
}
// The image a resource id gives, for comparing with what a static shows.
QImage Icon(TResId id) { return TIcon(id).Pixmap().toImage(); }

class MobDialogBase : public DialogArea {
 protected:
  // The mode sets the format of the fixture's area; the QX and Merc fixtures below each pick one.
  explicit MobDialogBase(TAreaApp::currMode mode) : DialogArea(mode) {}
  void SetUp() override {
    DialogArea::SetUp();
    // The area's mobiles with vnums 3000 and 3001, looked up after the base SetUp has built the
    // area.
    guard = Mobile(3000);
    merchant = Mobile(3001);
  }
  void Edit(int index, TScriptedDialogs::Script script) {
    dialogs.Expect(D::kResId, std::move(script));
    doc->EditItem(RecordKind::Mobiles, index);
  }
  // Chooses the special function of that name.
  static void ChooseSpecial(TDialogUser& user, const std::string& name) {
    // Looking the name up, instead of using a fixed position, keeps tests right when custom
    // functions add lines.
    int index = IndexOf(user.Lines(D::kSpecFun), name);
    // ASSERT in a void helper returns only from the helper, not from the test.
    ASSERT_GE(index, 0) << name;
    user.Select(D::kSpecFun, index);
  }
  TMobile* guard = nullptr;
  TMobile* merchant = nullptr;
  // Registers the mobile editor for RecordKind::Mobiles while the fixture lives.
  DialogEditor editor{RecordKind::Mobiles, RegisterMobileEditor};
};

class MobDialog : public MobDialogBase {
 protected:
  MobDialog() : MobDialogBase(TAreaApp::QXMode) {}
};

class MobDialogMerc : public MobDialogBase {
 protected:
  MobDialogMerc() : MobDialogBase(TAreaApp::MercMode) {}
};

TEST_F(MobDialog, ShowsTheStoredMobile) {
  guard->alignment = -350;
  guard->hitroll = 3;
  guard->ac = -2;
  guard->spell_level = 12;
  guard->hitnodice = 3;
  guard->hitsizedice = 8;
  guard->hitplus = 20;
  guard->damnodice = 2;
  guard->damsizedice = 4;
  guard->damplus = -1;
  guard->description = "He looks tough.\r\nVery tough.\r\n";
  Edit(0, [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Mobile");
    EXPECT_EQ(user.Text(D::kVNum), "3000");
    EXPECT_EQ(user.Text(D::kNameList), "guard");
    EXPECT_EQ(user.Text(D::kShortDescr), "the guard");
    EXPECT_EQ(user.Text(D::kLongDescr), "A guard stands here.");
    EXPECT_EQ(user.Text(D::kLookDescr), "He looks tough.\r\nVery tough.\r\n");
    // The guard's stored level 10 lies outside 75–32700, yet opening the dialog shows it without a
    // message.
    EXPECT_EQ(user.Text(D::kLevel), "10");
    EXPECT_EQ(user.Text(D::kAlign), "-350");
    EXPECT_EQ(user.Text(D::kHitroll), "3");
    EXPECT_EQ(user.Text(D::kAC), "-2");
    EXPECT_EQ(user.Text(D::kSpellLevel), "12");
    // Hit dice are shown as number d size + bonus.
    EXPECT_EQ(user.Text(D::kHitpoints), "3d8+20");
    // A negative bonus is still written after the "+".
    EXPECT_EQ(user.Text(D::kDamroll), "2d4+-1");
    EXPECT_TRUE(user.IsChecked(D::kMale));
    EXPECT_FALSE(user.IsChecked(D::kFemale));
    EXPECT_FALSE(user.IsChecked(D::kNeuter));
    EXPECT_EQ(user.Lines(D::kSpecFun), kSpecials);
    EXPECT_EQ(user.Text(D::kSpecFun), "guard");
    EXPECT_EQ(Shown(user, D::kSpecIcon), Icon(3008));
    EXPECT_EQ(Shown(user, D::kSexIcon), Icon(D::kMaleIcon));
    EXPECT_EQ(user.Dialog().ChildWithId(D::kLookDescr)->GetWindowFont(), TEditorApp::FixedFont().GetQFont());
    user.Click(IDCANCEL);
  });
}

TEST_F(MobDialog, OkStoresWhatWasTypedIntoTheStoredMobile) {
  guard->level = 80;
  Edit(0, [&](TDialogUser& user) {
    user.Type(D::kNameList, "guard sentry");
    user.Type(D::kShortDescr, "the sentry");
    user.Type(D::kLongDescr, "A sentry watches you.");
    user.Type(D::kLookDescr, "Alert.\nArmed.");
    user.Type(D::kLevel, "120");
    user.Type(D::kAlign, "500");
    user.Type(D::kHitroll, "4");
    user.Type(D::kAC, "-10");
    user.Type(D::kHitpoints, "5d10+100");
    user.Type(D::kDamroll, "2d6+3");
    user.Click(D::kFemale);
    EXPECT_EQ(Shown(user, D::kSexIcon), Icon(D::kFemaleIcon));
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheMobiles[0], guard);
  EXPECT_EQ(guard->player_name, "guard sentry");
  EXPECT_EQ(guard->short_descr, "the sentry");
  EXPECT_EQ(guard->long_descr, "A sentry watches you.");
  // Typed \n breaks come back as \r\n.
  EXPECT_EQ(guard->description, "Alert.\r\nArmed.");
  EXPECT_EQ(guard->level, 120);
  EXPECT_EQ(guard->alignment, 500);
  EXPECT_EQ(guard->hitroll, 4);
  EXPECT_EQ(guard->ac, -10);
  EXPECT_EQ(std::vector<int32_t>({guard->hitnodice, guard->hitsizedice, guard->hitplus}),
            std::vector<int32_t>({5, 10, 100}));
  EXPECT_EQ(std::vector<int32_t>({guard->damnodice, guard->damsizedice, guard->damplus}),
            std::vector<int32_t>({2, 6, 3}));
  // Female is stored as sex 2; neuter is stored as 0, as the new-mobile test shows.
  EXPECT_EQ(guard->sex, 2);
  // The list shows "guard", but the stored name carries the spec_ prefix.
  EXPECT_EQ(guard->spec_fun, "spec_guard");
  EXPECT_EQ(view->Log(), Log{"modify mobiles 0"});
  EXPECT_TRUE(doc->IsDirty());
}

TEST_F(MobDialog, AnUntouchedMobileStoresNoChangeAndCancelStoresNothing) {
  guard->level = 100;
  guard->complex_mob = 1;  // as its special function makes it
  // The level is in range and complex_mob matches the special, so what the dialog stores equals
  // what it loaded.
  Edit(0, [](TDialogUser& user) { user.Click(IDOK); });
  EXPECT_EQ(view->Log(), Log{"modify mobiles 0"});
  EXPECT_FALSE(doc->IsDirty());
  view->Clear();
  // A full copy, so every field can be compared after Cancel.
  const TMobile before(*guard);
  Edit(0, [](TDialogUser& user) {
    user.Type(D::kShortDescr, "changed");
    user.Click(D::kNeuter);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(*guard, before);
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(MobDialog, ANewMobileIsStoredWithTheLowestLevelUnlessAHigherOneIsEntered) {
  // The answer for the one level message this test expects.
  boxes().AnswerBox(IDOK, kLevelMessage, "Arvel");
  Edit(-1, [&](TDialogUser& user) {
    // The new mobile is numbered 3002, one past the area's last mobile.
    EXPECT_EQ(user.Text(D::kVNum), "3002");
    EXPECT_EQ(user.Text(D::kNameList), "mob");
    // A new mobile shows level 1, which is below the range.
    EXPECT_EQ(user.Text(D::kLevel), "1");
    EXPECT_EQ(user.Text(D::kSpecFun), "[none]");
    EXPECT_EQ(Shown(user, D::kSpecIcon), Icon(3013));
    EXPECT_TRUE(user.IsChecked(D::kStayArea));  // act 64, the new-mobile default
    user.Click(D::kNeuter);
    user.Focus(D::kLevel);
    user.PressKey(Qt::Key_Tab);  // leaving the level shows the message
    // After the message, the level edit keeps the focus.
    EXPECT_EQ(user.FocusId(), D::kLevel);
    // Enter is OK here, so the new mobile is stored and its level 1 is raised.
    user.PressEnter();
  });
  auto boxCalls = boxes().CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(boxCalls.size(), 1u);
  EXPECT_EQ(boxCalls[0].flags, MB_OK | MB_ICONSTOP);
  ASSERT_EQ(doc->TheMobiles.size(), 3u);
  const TMobile& added = *doc->TheMobiles[2];
  EXPECT_EQ(added.vnum, 3002);
  // Level 1 was raised to the lowest allowed, 75.
  EXPECT_EQ(added.level, 75);
  EXPECT_EQ(added.sex, 0);
  EXPECT_EQ(added.spec_fun, "");
  EXPECT_EQ(added.act, 64);
  EXPECT_EQ(view->Log(), Log{"append mobiles 2"});

  Edit(-1, [&](TDialogUser& user) {
    user.Type(D::kLevel, "90");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheMobiles.back()->level, 90);
}

TEST_F(MobDialog, TheLevelIsBroughtIntoItsRangeOnStoring) {
  struct Case {
    std::string typed;
    int16_t level;
  };
  // Typed levels are clamped to 75–32700: 74 and -5 become 75, 70000 becomes 32700, "abc" gives
  // 75, and "200x" reads its leading 200.
  for (const Case& c : {Case{"75", 75}, Case{"32700", 32700}, Case{"74", 75}, Case{"32701", 32700},
                        Case{"-5", 75}, Case{"abc", 75}, Case{"70000", 32700}, Case{"200x", 200},
                        // Past 32 bits too: no wrap into the range first.
                        Case{"4294967396", 32700}, Case{"-4294967196", 75}}) {
    SCOPED_TRACE(c.typed);
    Edit(0, [&](TDialogUser& user) {
      user.Type(D::kLevel, c.typed);
      user.PressEnter();  // OK without leaving the level: no message
    });
    EXPECT_EQ(guard->level, c.level);
  }
}

TEST_F(MobDialog, ALevelOutsideItsRangeIsReportedWhenTheFocusLeavesIt) {
  // Each value is out of range or not a number, so leaving the edit shows the message.
  for (const char* level : {"74", "32701", "-5", "abc", "70000", "4294967396"}) {
    SCOPED_TRACE(level);
    boxes().AnswerBox(IDOK, kLevelMessage, "Arvel");
    Edit(0, [&](TDialogUser& user) {
      user.Type(D::kLevel, level);
      user.Click(D::kWimpy);  // the box takes the click: the focus goes back, all selected
      EXPECT_FALSE(user.IsChecked(D::kWimpy));
      EXPECT_EQ(user.FocusId(), D::kLevel);
      // After the message the whole typed text is selected, from 0 to its length, so typing
      // replaces it.
      auto* edit = dynamic_cast<TEdit*>(user.Dialog().ChildWithId(D::kLevel));
      int start = -1, end = -1;
      edit->GetSelection(start, end);
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, static_cast<int>(std::string(level).size()));
      user.Type(D::kLevel, "90");
      user.Focus(D::kAlign);  // in range: no message
      EXPECT_EQ(user.FocusId(), D::kAlign);
      user.Click(IDOK);
    });
    EXPECT_EQ(guard->level, 90);
  }
  // In-range levels raise no box, so the click reaches the Wimpy box and toggles it.
  for (const char* level : {"75", "32700", "500"}) {
    SCOPED_TRACE(level);
    Edit(0, [&](TDialogUser& user) {
      bool wimpy = user.IsChecked(D::kWimpy);
      user.Type(D::kLevel, level);
      user.Click(D::kWimpy);
      EXPECT_NE(user.IsChecked(D::kWimpy), wimpy);
      user.Click(IDOK);
    });
  }
}

// The level is checked when the focus leaves it, but the ways out that store
// nothing never meet the message.
TEST_F(MobDialog, AnInvalidLevelNeverKeepsTheDialogFromBeingCancelled) {
  // Each way out is tried on a fresh dialog while the out-of-range 74 still has the focus.
  for (const WayOut& way : kWaysOutWithoutStoring) {
    SCOPED_TRACE(way.name);
    size_t shown = boxes().CallsOf(TScriptedServices::Kind::MessageBox).size();
    Edit(0, [&](TDialogUser& user) {
      user.Type(D::kLevel, "74");
      ASSERT_EQ(user.FocusId(), D::kLevel);
      way.leave(user);
      EXPECT_FALSE(user.IsOpen());
      EXPECT_EQ(user.Dialog().GetResult(), IDCANCEL);
    });
    // None of the ways out added a message box.
    EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox).size(), shown);
    // The guard keeps the fixture's stored level of 10.
    EXPECT_EQ(guard->level, 10);
  }
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(MobDialog, OkWithAnInvalidLevelShowsTheMessageOnceAndKeepsTheDialogUsable) {
  boxes().AnswerBox(IDOK, kLevelMessage, "Arvel");
  Edit(0, [&](TDialogUser& user) {
    user.Type(D::kLevel, "abc");
    user.Click(IDOK);  // the box takes the click
    EXPECT_TRUE(user.IsOpen());
    EXPECT_EQ(user.FocusId(), D::kLevel);
    // The box is shown once for this OK; the focus returning to the level does not show it again.
    EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox).size(), 1u);
    user.Type(D::kLevel, "90");
    user.Click(IDOK);
    EXPECT_FALSE(user.IsOpen());
  });
  // The second OK, with 90, showed no box.
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox).size(), 1u);
  EXPECT_EQ(guard->level, 90);
}

TEST_F(MobDialog, DiceTextsGiveNumberSizeAndBonus) {
  struct Case {
    std::string text;
    int32_t number, size, bonus;
  };
  // Only a lower-case d splits number from size, and only "+" starts the bonus. "4D8+1" reads just
  // its leading 4, as the bonus; "2d8-5" has no bonus; a number alone is a bonus; missing parts
  // are 0; reading stops after the first bonus.
  for (const Case& c : {Case{"3d8+20", 3, 8, 20}, Case{"2d8+-5", 2, 8, -5}, Case{"2d8-5", 2, 8, 0},
                        Case{"15", 0, 0, 15}, Case{"4D8+1", 0, 0, 4}, Case{"", 0, 0, 0}, Case{"3d+5", 3, 0, 5},
                        Case{"d8", 0, 8, 0}, Case{"x2d4", 0, 4, 0}, Case{"1d2+3+4", 1, 2, 3}}) {
    SCOPED_TRACE(c.text);
    // Starting every output at -1 shows that the parser writes all three in every case.
    int32_t number = -1, size = -1, bonus = -1;
    TMobDialog::DiceToStats(c.text, number, size, bonus);
    EXPECT_EQ(std::vector<int32_t>({number, size, bonus}), std::vector<int32_t>({c.number, c.size, c.bonus}));
  }
  // The level is in range so that OK stores without the level message.
  guard->level = 100;
  Edit(0, [](TDialogUser& user) {
    user.Type(D::kHitpoints, "4D8+1");
    user.Type(D::kDamroll, "2d8-5");
    user.Click(IDOK);
  });
  EXPECT_EQ(std::vector<int32_t>({guard->hitnodice, guard->hitsizedice, guard->hitplus}),
            std::vector<int32_t>({0, 0, 4}));
  EXPECT_EQ(std::vector<int32_t>({guard->damnodice, guard->damsizedice, guard->damplus}),
            std::vector<int32_t>({2, 8, 0}));
}

TEST_F(MobDialog, EachFlagBoxSetsAndClearsItsOwnBitOnly) {
  struct Box {
    int id;
    bool act;
    int32_t bit;
  };
  // Each box, whether its bit lives in act or in affected_by, and that single bit.
  const Box boxesOfFlags[] = {
      {D::kSentinel, true, 0x2},           {D::kScavenger, true, 0x4},       {D::kAggresive, true, 0x20},
      {D::kStayArea, true, 0x40},          {D::kWimpy, true, 0x80},          {D::kMount, true, 0x800},
      {D::kImmuneKick, true, 0x1000},      {D::kImmuneBlind, true, 0x2000},  {D::kInvisible, false, 0x2},
      {D::kDetectInvis, false, 0x8},       {D::kDetectHidden, false, 0x20},  {D::kShadowPlane, false, 0x40},
      {D::kSanctuary, false, 0x80},        {D::kFaerieFire, false, 0x100},   {D::kInfravision, false, 0x200},
      {D::kProtEvil, false, 0x2000},       {D::kSneak, false, 0x8000},       {D::kHide, false, 0x10000},
      {D::kFlying, false, 0x80000},        {D::kPassDoor, false, 0x100000},  {D::kShadowSight, false, 0x400000},
  };
  guard->level = 100;
  // Bits without a box pass through.
  const int32_t act = 0x1 | 0x10000;
  const int32_t affected = 0x4 | 0x1000000;
  guard->act = act;
  guard->affected_by = affected;
  for (const Box& box : boxesOfFlags) {
    SCOPED_TRACE(box.id);
    Edit(0, [&](TDialogUser& user) {
      EXPECT_FALSE(user.IsChecked(box.id));
      user.Click(box.id);
      user.Click(IDOK);
    });
    // Checking a box sets its bit in its own word, and the other word keeps its pass-through bits.
    EXPECT_EQ(guard->act, box.act ? act | box.bit : act);
    EXPECT_EQ(guard->affected_by, box.act ? affected : affected | box.bit);
    Edit(0, [&](TDialogUser& user) {
      EXPECT_TRUE(user.IsChecked(box.id));
      user.Click(box.id);
      user.Click(IDOK);
    });
    // Clearing the box restores both words to their starting values.
    EXPECT_EQ(guard->act, act);
    EXPECT_EQ(guard->affected_by, affected);
  }
}

TEST_F(MobDialog, ChoosingASpecialFunctionStoresItsNameWithThePrefix) {
  struct Case {
    std::string choice;
    std::string stored;
    TResId icon;
  };
  guard->level = 100;
  // "[none]" stores an empty name, and every other choice gets the spec_ prefix.
  for (const Case& c : {Case{"thief", "spec_thief", 3012}, Case{"[none]", "", 3013},
                        Case{"breath_gas", "spec_breath_gas", 3000}, Case{"cast_mage", "spec_cast_mage", 3004}}) {
    SCOPED_TRACE(c.choice);
    Edit(0, [&](TDialogUser& user) {
      ChooseSpecial(user, c.choice);
      EXPECT_EQ(Shown(user, D::kSpecIcon), Icon(c.icon));
      user.Click(IDOK);
    });
    EXPECT_EQ(guard->spec_fun, c.stored);
  }
}

TEST_F(MobDialog, AStoredSpecialInNoRowIsAddedAtTheEndAndKept) {
  guard->level = 100;
  // complex_mob matches the special, so loading and storing change nothing.
  guard->complex_mob = 1;
  guard->spec_fun = "spec_other";
  Edit(0, [&](TDialogUser& user) {
    std::vector<std::string> lines = kSpecials;
    lines.push_back("spec_other");
    EXPECT_EQ(user.Lines(D::kSpecFun), lines);
    EXPECT_EQ(user.Text(D::kSpecFun), "spec_other");
    // A special that is not built in has no icon.
    EXPECT_TRUE(Shown(user, D::kSpecIcon).isNull());
    user.Click(IDOK);
  });
  EXPECT_EQ(guard->spec_fun, "spec_other");
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(MobDialog, CustomSpecialFunctionsComeFromTheSystemProfile) {
  // The keys read are specfun0 to specfun63: 0, 7 and 63 appear even with gaps between them, and
  // 64 does not.
  arvel::WriteProfileString("ARVEL", "specfun0", "bar");
  arvel::WriteProfileString("ARVEL", "specfun7", "spec_baz");
  arvel::WriteProfileString("ARVEL", "specfun63", "last");
  arvel::WriteProfileString("ARVEL", "specfun64", "beyond");
  guard->level = 100;
  Edit(0, [&](TDialogUser& user) {
    std::vector<std::string> lines = kSpecials;
    // Custom names follow the built-ins, in key order.
    lines.insert(lines.end(), {"bar", "spec_baz", "last"});
    EXPECT_EQ(user.Lines(D::kSpecFun), lines);
    ChooseSpecial(user, "bar");
    EXPECT_TRUE(Shown(user, D::kSpecIcon).isNull());
    user.Click(IDOK);
  });
  // A custom name without the prefix is stored with spec_ added.
  EXPECT_EQ(guard->spec_fun, "spec_bar");
  Edit(0, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kSpecFun), "bar");
    ChooseSpecial(user, "spec_baz");
    user.Click(IDOK);
  });
  // A custom name that already starts with spec_ is stored as it stands, with no second prefix.
  EXPECT_EQ(guard->spec_fun, "spec_baz");
  // A custom name with the prefix is not recognised again: the stored name
  // comes at the end, chosen.
  Edit(0, [&](TDialogUser& user) {
    auto lines = user.Lines(D::kSpecFun);
    EXPECT_EQ(lines.back(), "spec_baz");
    // The 19 built-ins, the three custom names, and the stored name added again at the end.
    EXPECT_EQ(lines.size(), kSpecials.size() + 4);
    EXPECT_EQ(user.SelIndex(D::kSpecFun), static_cast<int>(lines.size()) - 1);
    user.Click(IDOK);
  });
  EXPECT_EQ(guard->spec_fun, "spec_baz");
}

TEST_F(MobDialog, ASpecialFunctionMakesTheMobileComplex) {
  guard->level = 100;
  guard->spec_fun.clear();
  Edit(0, [&](TDialogUser& user) {
    EXPECT_TRUE(user.IsEnabled(D::kComplex));
    EXPECT_FALSE(user.IsChecked(D::kComplex));
    EXPECT_TRUE(user.IsEnabled(D::kSpellLevel));  // as the dialog opens
    user.Click(D::kComplex);
    EXPECT_TRUE(user.IsEnabled(D::kSpellLevel));
    user.Click(D::kComplex);
    // Unchecking Complex disables both the spell level and its label.
    EXPECT_FALSE(user.IsEnabled(D::kSpellLevel));
    EXPECT_FALSE(user.IsEnabled(D::kSpellLevelText));
    ChooseSpecial(user, "cast_cleric");
    EXPECT_TRUE(user.IsChecked(D::kComplex));
    // Choosing a special checks Complex and locks it.
    EXPECT_FALSE(user.IsEnabled(D::kComplex));
    EXPECT_TRUE(user.IsEnabled(D::kSpellLevel));
    ChooseSpecial(user, "[none]");
    EXPECT_TRUE(user.IsEnabled(D::kComplex));
    // Going back to [none] unlocks Complex but leaves it checked.
    EXPECT_TRUE(user.IsChecked(D::kComplex));
    user.Type(D::kSpellLevel, "30");
    user.Click(IDOK);
  });
  EXPECT_EQ(guard->complex_mob, 1);
  EXPECT_EQ(guard->spell_level, 30);
  EXPECT_EQ(guard->spec_fun, "");
  // A mobile with a special opens complex, its box locked.
  guard->spec_fun = "spec_fido";
  guard->complex_mob = 0;
  Edit(0, [&](TDialogUser& user) {
    EXPECT_TRUE(user.IsChecked(D::kComplex));
    EXPECT_FALSE(user.IsEnabled(D::kComplex));
    user.Click(IDOK);
  });
  EXPECT_EQ(guard->complex_mob, 1);
}

TEST_F(MobDialogMerc, TheComplexBoxAndTheGloamreachFlagsPlayNoPart) {
  guard->level = 100;
  guard->complex_mob = 1;
  // In the table above, 0x800 and 0x2000 are the Mount and Immune Blind bits; in Merc mode those
  // boxes are hidden, and the bits must survive OK.
  guard->act = 0x800 | 0x2000;
  merchant->level = 100;
  Edit(0, [&](TDialogUser& user) {
    EXPECT_FALSE(user.IsEnabled(D::kComplex));
    EXPECT_TRUE(user.IsChecked(D::kComplex));
    for (int id : {D::kMount, D::kImmuneKick, D::kImmuneBlind}) EXPECT_FALSE(user.IsVisible(id)) << id;
    ChooseSpecial(user, "thief");
    // In Merc mode Complex stays disabled whatever the special.
    EXPECT_FALSE(user.IsEnabled(D::kComplex));
    user.Click(D::kSentinel);
    user.Click(IDOK);
  });
  EXPECT_EQ(guard->complex_mob, 1);
  // Only the Sentinel bit 0x2 is added; the hidden boxes' bits are kept.
  EXPECT_EQ(guard->act, 0x800 | 0x2000 | 0x2);
  EXPECT_EQ(guard->spec_fun, "spec_thief");
  Edit(1, [&](TDialogUser& user) { user.Click(IDOK); });
  // In Merc mode OK leaves complex_mob as it was loaded.
  EXPECT_EQ(merchant->complex_mob, 0);
  EXPECT_EQ(merchant->act, 1);  // the guard's Gloamreach bits did not travel
}

TEST_F(MobDialog, BrowsingStoresTheCurrentMobileAndLoadsTheNeighbour) {
  guard->level = 100;
  merchant->level = 100;
  Edit(0, [&](TDialogUser& user) {
    user.Click(D::kPrev);  // no mobile before the first
    EXPECT_EQ(Beeps(), 1u);
    EXPECT_TRUE(view->Log().empty());
    user.Type(D::kShortDescr, "the tall guard");
    // Next first stores the edited guard, then loads the merchant into the same dialog.
    user.Click(D::kNext);
    EXPECT_EQ(guard->short_descr, "the tall guard");
    EXPECT_EQ(user.Text(D::kVNum), "3001");
    EXPECT_EQ(user.Text(D::kShortDescr), "the merchant");
    EXPECT_TRUE(user.IsChecked(D::kFemale));
    EXPECT_EQ(Shown(user, D::kSexIcon), Icon(D::kFemaleIcon));
    EXPECT_EQ(user.Text(D::kSpecFun), "[none]");
    EXPECT_EQ(Shown(user, D::kSpecIcon), Icon(3013));
    user.Click(D::kNext);  // no mobile after the last: nothing stored
    EXPECT_EQ(Beeps(), 2u);
    // So far only the guard has been stored; the failed Next stored nothing.
    EXPECT_EQ(view->Log(), Log{"modify mobiles 0"});
    user.Type(D::kShortDescr, "the rich merchant");
    user.Click(D::kPrev);
    EXPECT_EQ(merchant->short_descr, "the rich merchant");
    EXPECT_EQ(user.Text(D::kShortDescr), "the tall guard");
    user.Type(D::kShortDescr, "the old guard");
    user.Click(IDCANCEL);  // what browsing stored stays
  });
  EXPECT_EQ(guard->short_descr, "the tall guard");
  EXPECT_EQ(merchant->short_descr, "the rich merchant");
  // Each successful browse logged one modify, in browsing order.
  EXPECT_EQ(view->Log(), (Log{"modify mobiles 0", "modify mobiles 1"}));
}

TEST_F(MobDialog, BrowsingOnFromANewMobileAppendsItAndShowsTheFirst) {
  guard->level = 100;
  Edit(-1, [&](TDialogUser& user) {
    // Prev on a new mobile beeps and appends nothing.
    user.Click(D::kPrev);
    EXPECT_EQ(Beeps(), 1u);
    EXPECT_EQ(doc->TheMobiles.size(), 2u);
    user.Type(D::kLevel, "80");
    user.Type(D::kNameList, "hound");
    // Next on a new mobile appends it, then shows the first mobile, 3000.
    user.Click(D::kNext);
    EXPECT_EQ(doc->TheMobiles.size(), 3u);
    EXPECT_EQ(user.Text(D::kVNum), "3000");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheMobiles[2]->player_name, "hound");
  EXPECT_EQ(doc->TheMobiles[2]->level, 80);
  EXPECT_EQ(view->Log(), (Log{"append mobiles 2", "modify mobiles 0"}));
}

TEST_F(MobDialog, TheShopButtonOfANewMobileOnlyExplains) {
  // A new mobile is not yet in the document, so the shop button only shows this box.
  boxes().AnswerBox(IDOK, kShopMessage, "ARVEL");
  Edit(-1, [&](TDialogUser& user) {
    user.Type(D::kLevel, "80");
    user.Click(D::kShop);
    EXPECT_TRUE(user.IsOpen());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox)[0].flags, MB_OK | MB_ICONSTOP);
  // Only the mobile dialog opened; no shop dialog did.
  EXPECT_EQ(dialogs.Opened(), std::vector<TResId>{D::kResId});
  EXPECT_EQ(doc->TheShops.size(), 1u);
}

TEST_F(MobDialog, TheShopButtonMakesTheMobileAShopkeeperWhenAsked) {
  guard->level = 100;
  // The answers are used in queue order: No for the first click, Yes for the second.
  boxes().AnswerBox(IDNO, "Make this mobile a shopkeeper?", "ARVEL");
  boxes().AnswerBox(IDYES, "Make this mobile a shopkeeper?", "ARVEL");
  Edit(0, [&](TDialogUser& user) {
    user.Click(D::kShop);  // No: nothing more
    // The shop script is queued before the click that opens the shop dialog.
    dialogs.Expect(TShopDialog::kResId, [&](TDialogUser& shop) {
      EXPECT_FALSE(shop.IsEnabled(TShopDialog::kKeeper));
      // The keeper is fixed to this mobile's list line and cannot be edited.
      EXPECT_EQ(shop.Text(TShopDialog::kKeeper), Line(*guard));
      EXPECT_EQ(shop.Text(TShopDialog::kComment), "the guard");
      shop.Type(TShopDialog::kProfitBuy, "130");
      shop.Click(IDOK);
    });
    user.Click(D::kShop);
    EXPECT_TRUE(user.IsOpen());
    // Cancelling the mobile dialog does not undo the shop added while it was open.
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox)[0].flags, MB_YESNO | MB_ICONQUESTION);
  ASSERT_EQ(doc->TheShops.size(), 2u);
  EXPECT_EQ(doc->TheShops[1]->keeper, 3000);
  EXPECT_EQ(doc->TheShops[1]->profit_buy, 130);
  EXPECT_EQ(view->Log(), Log{"append shops 1"});
}

TEST_F(MobDialog, TheShopButtonOfAShopkeeperEditsItsShop) {
  merchant->level = 100;
  Edit(1, [&](TDialogUser& user) {
    dialogs.Expect(TShopDialog::kResId, [&](TDialogUser& shop) {
      EXPECT_FALSE(shop.IsEnabled(TShopDialog::kKeeper));
      // The merchant's existing shop opens with its stored buy profit.
      EXPECT_EQ(shop.Text(TShopDialog::kProfitBuy), "120");
      shop.Type(TShopDialog::kProfitSell, "70");
      shop.Click(IDOK);
    });
    user.Click(D::kShop);
    user.Click(IDCANCEL);
  });
  ASSERT_EQ(doc->TheShops.size(), 1u);
  EXPECT_EQ(doc->TheShops[0]->profit_sell, 70);
  EXPECT_EQ(view->Log(), Log{"modify shops 0"});
}

TEST_F(MobDialog, TheResetsButtonListsTheRoomsOfTheMobilesResets) {
  guard->level = 100;
  Edit(0, [&](TDialogUser& user) {
    dialogs.Expect(TResetRoomDialog::kResId, [&](TDialogUser& rooms) {
      // Only room 3001 holds a reset of the guard in the fixture's area.
      EXPECT_EQ(rooms.Lines(TResetRoomDialog::kResetRoomType), std::vector<std::string>{Line(*Room(3001))});
      rooms.Click(IDCANCEL);
    });
    user.Click(D::kResets);
    EXPECT_TRUE(user.IsOpen());
    user.Click(IDCANCEL);
  });
}

TEST_F(MobDialog, TheMProgButtonShowsTheMobilesPrograms) {
  guard->level = 100;
  auto* p = new TMobProgData(doc.get());
  p->type = "greet_prog";
  p->arglist = "100";
  p->comlist = "say Halt!\r\n";
  guard->mobprogs.push_back(p);
  Edit(0, [&](TDialogUser& user) {
    dialogs.Expect(TMobProgDia::kResId, [&](TDialogUser& viewer) {
      EXPECT_EQ(viewer.Lines(TMobProgDia::kTriggers), std::vector<std::string>{"greet_prog 100"});
      EXPECT_EQ(viewer.Text(TMobProgDia::kProgram), "say Halt!\r\n");
      viewer.Click(IDCANCEL);
    });
    user.Click(D::kMProg);
    user.Click(IDOK);
  });
  // Storing gave the stored mobile copies of the work copy's programs.
  ASSERT_EQ(guard->mobprogs.size(), 1u);
  // The copies keep the trigger type and the command list.
  EXPECT_EQ(guard->mobprogs[0]->type, "greet_prog");
  EXPECT_EQ(guard->mobprogs[0]->comlist, "say Halt!\r\n");
}

TEST_F(MobDialog, LongStoredTextsAreShownWholeAndLoseOnlyWhatTheUserDeletes) {
  guard->level = 100;
  guard->complex_mob = 1;
  guard->player_name = std::string(300, 'p');
  guard->short_descr = std::string(300, 's');
  // The long description starts with a capital, so storing leaves it unchanged.
  guard->long_descr = "L" + std::string(299, 'l');
  guard->description = LongText(65);  // 5,200 bytes
  const TMobile before(*guard);
  Edit(0, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kNameList), before.player_name);
    EXPECT_EQ(user.Text(D::kShortDescr), before.short_descr);
    EXPECT_EQ(user.Text(D::kLongDescr), before.long_descr);
    EXPECT_EQ(user.Text(D::kLookDescr), before.description);
    user.Click(IDOK);
  });
  EXPECT_EQ(*guard, before);
  // The second character: the store gives a description its capital first.
  Edit(0, [&](TDialogUser& user) {
    for (int id : {D::kNameList, D::kShortDescr, D::kLookDescr}) {
      // Position 1 is used for all three edits; the names are one repeated letter, so losing the
      // second character equals losing the first.
      DeleteCharacter(user, id, 1);
      user.TypeMore(id, "xy");  // past the limit: refused
    }
    user.Click(IDOK);
  });
  EXPECT_EQ(guard->player_name, before.player_name.substr(1));
  EXPECT_EQ(guard->short_descr, before.short_descr.substr(1));
  // The long description was not edited and keeps all 300 characters.
  EXPECT_EQ(guard->long_descr, before.long_descr);
  EXPECT_EQ(guard->description, before.description.substr(0, 1) + before.description.substr(2));
}

}  // namespace

namespace {

using namespace arvel::test;

// The start-up registration opens the mobile, help and shop editors for
// their kinds.
class StartUpRegistration : public DialogArea {
 protected:
  StartUpRegistration() {
    // Empty TItemEditor registrations for kinds 0 to 6 are made and kept alive first, and
    // RegisterEditors runs after them; the test checks that the real editors are then found.
    for (int kind = 0; kind <= 6; ++kind) saved_.push_back(std::make_unique<TEditorRegistration>(kind, TItemEditor()));
    RegisterEditors();
  }

 private:
  // Held for the fixture's lifetime and released when the fixture is destroyed.
  std::vector<std::unique_ptr<TEditorRegistration>> saved_;
};

TEST_F(StartUpRegistration, OpensTheMobileHelpAndShopEditorsForTheirKinds) {
  struct Case {
    int kind;
    TResId resId;
  };
  for (const Case& c : {Case{RecordKind::Mobiles, TMobDialog::kResId}, Case{RecordKind::Helps, THelpDialog::kResId},
                        Case{RecordKind::Shops, TShopDialog::kResId}}) {
    SCOPED_TRACE(c.kind);
    ASSERT_NE(FindEditor(c.kind), nullptr);
    dialogs.Expect(c.resId, [](TDialogUser& user) { user.Click(IDCANCEL); });
    doc->EditItem(c.kind, 0);
  }
  // The three dialogs opened once each, in the order their kinds were edited.
  EXPECT_EQ(dialogs.Opened(), (std::vector<TResId>{TMobDialog::kResId, THelpDialog::kResId, TShopDialog::kResId}));
}

}  // namespace
