// Every number an editor takes from an edit is stored as typed, or refused
// with its field's range while the editor stays open on the field. The
// bound of each field is the reader's: what an editor stores, a saved file
// holds and reads back as the same number.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "area/library/object_values.h"
#include "area/records/affect.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/number_bound.h"
#include "area/records/object.h"
#include "area/records/shop_data.h"
#include "area/library/library.h"
#include "area/library/type_data.h"
#include "dialogs/help/help_dialog.h"
#include "dialogs/mob_reset/mob_reset_dialog.h"
#include "dialogs/mobile/mob_dialog.h"
#include "dialogs/object/cust_object_dialog.h"
#include "dialogs/object/obj_dialog.h"
#include "dialogs/register_editors.h"
#include "dialogs/shop/shop_dialog.h"
#include "tests/dialogs/dialog_test_area.h"

namespace arvel::test {
namespace {

// A complex mobile (its spell level shows), a help, an object with an
// apply and a drink container, a room and a mobile reset.
const char kNumberArea[] =
    "#AREA\t{ 1 50} Numbers~\n"
    "\n"
    "#HELPS\n"
    "1 KEEP~\nThe keep.\n~\n"
    "0 $~\n"
    "\n"
    "#MOBILES\n"
    "#3000\nguard~\nthe guard~\nA guard stands here.\n~\nHe looks tough.\n~\n1 0 0 C\n"
    "100 10 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n"
    "#0\n"
    "\n"
    "#OBJECTS\n"
    "#3010\nsword~\na sword~\nA sword lies here.~\n~\n5 0 8193\n0 1 4 3\n5 10 0\nA\n18 2\n"
    "#3011\nbarrel~\na barrel~\nA barrel of ale.~\n~\n17 0 16385\n100 50 3 1\n50 2 0\n"
    "#0\n"
    "\n"
    "#ROOMS\n"
    "#3001\nThe Hall~\nA big hall.\n~\n30 0 0\nS\n"
    "#0\n"
    "\n"
    "#RESETS\n"
    "M 0 3000 1 3001\n"
    "S\n"
    "\n"
    "#SHOPS\n"
    "3000 0 0 0 0 0 100 100 0 23\n"
    "0\n"
    "\n"
    "#$\n";

using Record = std::function<std::string(const TAreaDocument&)>;

// One number field: the editor it is in, the control, how a number is typed
// there ("@" stands for it), its bound and how the stored record shows it.
struct NumberField {
  const char* name;
  int kind;
  int index;
  TResId dialog;
  int control;
  std::string typed;
  TNumberBound bound;
  Record stored;
  int before = 0;  // a button clicked before typing (0: none)
};

std::string Number(int64_t number) { return std::to_string(number); }
// A number as a field of 32 bits or fewer holds it: a flag set past bit 30
// is its bits.
std::string Held(int64_t number) { return Number(Wrap32(static_cast<uint32_t>(number))); }

const std::vector<NumberField>& Fields() {
  using M = TMobDialog;
  using O = TObjDialog;
  auto mobile = [](int32_t TMobile::*field) {
    return [field](const TAreaDocument& doc) { return Number(doc.TheMobiles.at(0)->*field); };
  };
  auto mobile16 = [](int16_t TMobile::*field) {
    return [field](const TAreaDocument& doc) { return Number(doc.TheMobiles.at(0)->*field); };
  };
  auto object = [](int32_t TObject::*field) {
    return [field](const TAreaDocument& doc) { return Number(doc.TheObjects.at(0)->*field); };
  };
  // A value slot's text as the number the file holds.
  auto value = [](int slot) {
    return [slot](const TAreaDocument& doc) {
      return Number(ObjectValueNumber(doc.AppLibrary(), *doc.TheObjects.at(1), slot));
    };
  };
  static const std::vector<NumberField> fields = {
      {"mobile alignment", RecordKind::Mobiles, 0, M::kResId, M::kAlign, "@", kShortBound, mobile16(&TMobile::alignment)},
      {"mobile spell level", RecordKind::Mobiles, 0, M::kResId, M::kSpellLevel, "@", kShortBound,
       mobile16(&TMobile::spell_level)},
      {"mobile hit roll", RecordKind::Mobiles, 0, M::kResId, M::kHitroll, "@", kLongBound, mobile(&TMobile::hitroll)},
      {"mobile armour class", RecordKind::Mobiles, 0, M::kResId, M::kAC, "@", kLongBound, mobile(&TMobile::ac)},
      {"hit dice", RecordKind::Mobiles, 0, M::kResId, M::kHitpoints, "@d6+3", kLongBound,
       mobile(&TMobile::hitnodice)},
      {"hit dice size", RecordKind::Mobiles, 0, M::kResId, M::kHitpoints, "2d@+3", kLongBound,
       mobile(&TMobile::hitsizedice)},
      {"hit point bonus", RecordKind::Mobiles, 0, M::kResId, M::kHitpoints, "2d6+@", kLongBound,
       mobile(&TMobile::hitplus)},
      {"damage dice", RecordKind::Mobiles, 0, M::kResId, M::kDamroll, "@d4+1", kLongBound,
       mobile(&TMobile::damnodice)},
      {"damage dice size", RecordKind::Mobiles, 0, M::kResId, M::kDamroll, "1d@+1", kLongBound,
       mobile(&TMobile::damsizedice)},
      {"damage bonus", RecordKind::Mobiles, 0, M::kResId, M::kDamroll, "1d4+@", kLongBound,
       mobile(&TMobile::damplus)},
      {"help level", RecordKind::Helps, 0, THelpDialog::kResId, THelpDialog::kHelpLevel, "@", kShortBound,
       [](const TAreaDocument& doc) { return Number(doc.TheHelps.at(0)->level); }},
      {"object weight", RecordKind::Objects, 0, O::kResId, O::kWeight, "@", kLongBound, object(&TObject::weight)},
      {"object gold value", RecordKind::Objects, 0, O::kResId, O::kGoldValue, "@", kLongBound, object(&TObject::cost)},
      {"apply amount", RecordKind::Objects, 0, O::kResId, O::kApplyAmount, "@", kShortBound,
       [](const TAreaDocument& doc) { return Number(doc.TheObjects.at(0)->affected[0]->modifier); }},
      {"item type of another type", RecordKind::Objects, 0, O::kResId, O::kOtherText, "@", kShortBound,
       [](const TAreaDocument& doc) { return Number(doc.TheObjects.at(0)->item_type); }, O::kOther},
      {"number value", RecordKind::Objects, 1, O::kResId, O::kValue0, "@", kLongBound, value(0)},
      {"flag value", RecordKind::Objects, 1, O::kResId, O::kValue0 + 3, "@", kFlagsBound, value(3)},
      {"mobile reset count", RecordKind::MobResets, 0, TMobResetDialog::kResId, TMobResetDialog::kCount, "@",
       kShortBound, [](const TAreaDocument& doc) { return Number(doc.TheMobResets.at(0)->arg2); }},
  };
  return fields;
}

std::string Typed(const NumberField& field, const std::string& number) {
  std::string text = field.typed;
  text.replace(text.find('@'), 1, number);
  return text;
}

class NumberFields : public DialogArea {
 protected:
  NumberFields() : DialogArea(TAreaApp::QXMode, kNumberArea) {}

  // Types the number into the field and presses OK; the box that refuses
  // it, when it does, is answered. False when the editor stayed open.
  bool TypeAndOk(const NumberField& field, const std::string& number, bool refused) {
    bool closed = false;
    dialogs.Expect(field.dialog, [&](TDialogUser& user) {
      if (field.before) user.Click(field.before);
      user.Type(field.control, Typed(field, number));
      std::string shown = user.Text(field.control);
      if (refused)
        boxes().AnswerBox(IDOK,
                          "The value " + shown + " is invalid.\nPlease enter a number between " +
                              Number(field.bound.low) + " and " + Number(field.bound.high) + ".",
                          "Arvel");
      user.Click(IDOK);
      closed = !user.IsOpen();
      if (closed) return;
      EXPECT_EQ(user.FocusId(), field.control) << "the editor stays on the field";
      EXPECT_EQ(user.Text(field.control), shown);
      user.TypeMore(field.control, "7");
      EXPECT_EQ(user.Text(field.control), "7") << "the refused text was not selected";
      user.Click(IDCANCEL);
    });
    doc->EditItem(field.kind, field.index);
    EXPECT_EQ(boxes().Pending(), 0u) << "the refusal was not shown";
    return closed;
  }

  DialogEditor mobileEditor{RecordKind::Mobiles, RegisterMobileEditor};
  DialogEditor objectEditor{RecordKind::Objects, RegisterObjectEditor};
  DialogEditor helpEditor{RecordKind::Helps, RegisterHelpEditor};
  DialogEditor mobResetEditor{RecordKind::MobResets, RegisterMobResetEditor};
  DialogEditor shopEditor{RecordKind::Shops, RegisterShopEditor};
};

TEST_F(NumberFields, EachFieldStoresANumberWithinItsBoundAsTypedAndTheFileReadsItBack) {
  for (const NumberField& field : Fields()) {
    for (int64_t number : {field.bound.low, field.bound.high}) {
      SCOPED_TRACE(std::string(field.name) + " " + Number(number));
      EXPECT_TRUE(TypeAndOk(field, Number(number), false));
      EXPECT_EQ(field.stored(*doc), Held(number));
      // What the editor stored, the saved file holds.
      bool opened = false;
      auto reopened = area.Open(SavedBytes(*doc), &opened, "reopened.are");
      ASSERT_TRUE(opened);
      EXPECT_EQ(field.stored(*reopened), Held(number)) << "the saved file reads back another number";
    }
  }
}

TEST_F(NumberFields, EachFieldRefusesANumberPastItsBoundAndStoresNothing) {
  for (const NumberField& field : Fields()) {
    // Just past either end, and numbers that 16 or 32 bits would wrap back
    // into the bound.
    const int64_t refused[] = {field.bound.low - 1, field.bound.high + 1, field.bound.high + 65536,
                               field.bound.high + (int64_t{1} << 32), -99999999999};
    for (int64_t number : refused) {
      SCOPED_TRACE(std::string(field.name) + " " + Number(number));
      std::string before = field.stored(*doc);
      bool dirty = doc->IsDirty();
      EXPECT_FALSE(TypeAndOk(field, Number(number), true));
      EXPECT_EQ(field.stored(*doc), before);
      EXPECT_EQ(doc->IsDirty(), dirty) << "nothing was stored";
    }
  }
}

// Edits whose typing limit is shorter than the numbers their fields hold:
// a stored number shows whole, so typing over one of its digits can take
// it past its field.
struct ShortEdit {
  const char* name;
  TResId dialog;
  int control;
  // Stores `number` where the edit shows it, and reads it back.
  std::function<void(TAreaDocument&, int16_t)> store;
  std::function<int16_t(const TAreaDocument&)> stored;
};

const std::vector<ShortEdit>& ShortEdits() {
  auto shop = [](int16_t TShopData::*field) {
    return std::pair{[field](TAreaDocument& doc, int16_t n) { doc.TheShops.at(0)->*field = n; },
                     [field](const TAreaDocument& doc) { return doc.TheShops.at(0)->*field; }};
  };
  static const std::vector<ShortEdit> edits = [&] {
    std::vector<ShortEdit> list;
    auto add = [&](const char* name, TResId dialog, int control, auto access) {
      list.push_back({name, dialog, control, access.first, access.second});
    };
    add("shop % buy", TShopDialog::kResId, TShopDialog::kProfitBuy, shop(&TShopData::profit_buy));
    add("shop % sell", TShopDialog::kResId, TShopDialog::kProfitSell, shop(&TShopData::profit_sell));
    add("shop open hour", TShopDialog::kResId, TShopDialog::kOpenHour, shop(&TShopData::open_hour));
    add("shop close hour", TShopDialog::kResId, TShopDialog::kCloseHour, shop(&TShopData::close_hour));
    auto type = std::pair{
        [](TAreaDocument& doc, int16_t n) { doc.AppLibrary()->GetTypeEntry("drink")->nMercType = n; },
        [](const TAreaDocument& doc) { return doc.AppLibrary()->GetTypeEntry("drink")->nMercType; }};
    add("numeric type of a type", TCustObjectDialog::kResId, TCustObjectDialog::kMercType, type);
    return list;
  }();
  return edits;
}

class ShortNumberEdits : public NumberFields {
 protected:
  // Opens the edit's dialog on the stored number, types `digit` over the
  // character at `position` and presses OK; the refusal, when expected, is
  // answered. False when the dialog stayed open.
  bool OverType(const ShortEdit& edit, int position, char digit, const std::string& expect, bool refused) {
    bool closed = false;
    dialogs.Expect(edit.dialog, [&](TDialogUser& user) {
      user.Focus(edit.control);
      user.PressKey(Qt::Key_Home);
      for (int i = 0; i < position; ++i) user.PressKey(Qt::Key_Right);
      user.PressKey(Qt::Key_Right, Qt::ShiftModifier);
      user.TypeMore(edit.control, std::string(1, digit));
      EXPECT_EQ(user.Text(edit.control), expect);
      if (refused)
        boxes().AnswerBox(IDOK, "The value " + expect + " is invalid.\nPlease enter a number between -32768 and 32767.",
                          "Arvel");
      user.Click(IDOK);
      closed = !user.IsOpen();
      if (closed) return;
      EXPECT_EQ(user.FocusId(), edit.control) << "the dialog stays on the field";
      EXPECT_EQ(user.Text(edit.control), expect);
      user.TypeMore(edit.control, "7");
      EXPECT_EQ(user.Text(edit.control), "7") << "the refused text was not selected";
      user.Click(IDCANCEL);
    });
    if (edit.dialog == TShopDialog::kResId) {
      doc->EditItem(RecordKind::Shops, 0);
    } else {
      std::string type = "drink";
      TCustObjectDialog definition(nullptr, type, *doc->AppLibrary());
      definition.Execute();
    }
    EXPECT_EQ(boxes().Pending(), 0u) << "the refusal was not shown";
    return closed;
  }
};

TEST_F(ShortNumberEdits, ADigitTypedOverAStoredNumberIsStoredAsTypedOrRefusedWithTheRange) {
  struct Case {
    int16_t stored;
    int position;
    char digit;
    const char* shown;
    bool refused;
  };
  const Case cases[] = {
      {32767, 0, '9', "92767", true},    {-32768, 1, '9', "-92768", true}, {10000, 0, '4', "40000", true},
      {10000, 0, '3', "30000", false},   {-10000, 1, '3', "-30000", false}, {32760, 4, '7', "32767", false},
  };
  for (const ShortEdit& edit : ShortEdits()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(edit.name) + " " + c.shown);
      edit.store(*doc, c.stored);
      EXPECT_EQ(OverType(edit, c.position, c.digit, c.shown, c.refused), !c.refused);
      EXPECT_EQ(edit.stored(*doc), c.refused ? c.stored : static_cast<int16_t>(std::stoi(c.shown)));
    }
  }
}

}  // namespace
}  // namespace arvel::test
