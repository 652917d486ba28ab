// The shop editor: through EditItem with the keeper free, and opened with the
// keeper locked as the mobile editor does; what it shows and what OK stores.
#include <gtest/gtest.h>

#include "area/items/editor_registry.h"
#include "area/records/mobile.h"
#include "area/records/record_kind.h"
#include "area/records/shop_data.h"
#include "dialogs/shop/shop_dialog.h"
#include "tests/dialogs/dialog_test_area.h"

namespace {

using namespace arvel::test;

using D = TShopDialog;

// Each buy-type list shows these lines in order, and the index of a line is the stored buy_type
// value: index 5 stores 5, a stored 18 shows "keys", and 33 is the last valid value.
const std::vector<std::string> kItemTypes = {
    "[none]",         "lights",        "scrolls",    "wands",      "staves",     "weapons",     "(*) unused",
    "(*) unused",     "treasure",      "armor",      "potion",     "(*) clothing", "furniture",  "trash",
    "(*) unused",     "containers",    "(*) unused", "drinks",     "keys",       "food",        "(*) gold",
    "(*) unused",     "boats",         "npc corpses", "player corpses", "(*) fountains", "pills", "(*) unused",
    "(*) maps",       "(*) portals",   "(*) warpstones", "(*) unused", "(*) gems", "(*) jewelry",
};

// Fixture: Edit opens the shop editor through EditItem on a shop index (-1 for a new shop).
// MobileLines builds the expected keeper list from the mobiles in document order, so keeper line i
// is TheMobiles[i].
class ShopDialog : public DialogArea {
 protected:
  void Edit(int index, TScriptedDialogs::Script script) {
    dialogs.Expect(D::kResId, std::move(script));
    doc->EditItem(RecordKind::Shops, index);
  }
  std::vector<std::string> MobileLines() {
    std::vector<std::string> lines;
    for (const TMobile* m : doc->TheMobiles) lines.push_back(Line(*m));
    return lines;
  }
  DialogEditor editor{RecordKind::Shops, RegisterShopEditor};
};

TEST_F(ShopDialog, ANewShopShowsTheNewShopValuesAndOkAppendsIt) {
  Edit(-1, [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Shop");
    EXPECT_TRUE(user.IsEnabled(D::kKeeper));
    EXPECT_EQ(user.Lines(D::kKeeper), MobileLines());
    EXPECT_EQ(user.SelIndex(D::kKeeper), -1);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(user.Lines(D::kBuy + i), kItemTypes);
      EXPECT_EQ(user.Text(D::kBuy + i), "[none]");
    }
    EXPECT_EQ(user.Text(D::kProfitBuy), "100");
    EXPECT_EQ(user.Text(D::kProfitSell), "100");
    EXPECT_EQ(user.Text(D::kOpenHour), "0");
    EXPECT_EQ(user.Text(D::kCloseHour), "23");
    EXPECT_EQ(user.Text(D::kComment), "(mobile is from another zone)");
    user.Select(D::kKeeper, 0);
    user.Select(D::kBuy + 0, 5);
    user.Select(D::kBuy + 2, 33);
    user.Type(D::kProfitBuy, "150");
    user.Type(D::kOpenHour, "6");
    user.Type(D::kCloseHour, "20");
    user.Type(D::kComment, "the armourer");
    user.Click(IDOK);
  });
  ASSERT_EQ(doc->TheShops.size(), 2u);
  const TShopData& shop = *doc->TheShops[1];
  EXPECT_EQ(shop.keeper, 3000);
  EXPECT_EQ(std::vector<int16_t>(shop.buy_type, shop.buy_type + 5), (std::vector<int16_t>{5, 0, 33, 0, 0}));
  EXPECT_EQ(shop.profit_buy, 150);
  EXPECT_EQ(shop.profit_sell, 100);
  EXPECT_EQ(shop.open_hour, 6);
  EXPECT_EQ(shop.close_hour, 20);
  EXPECT_EQ(shop.comment, "the armourer");
  EXPECT_EQ(view->Log(), Log{"append shops 1"});
  EXPECT_TRUE(doc->IsDirty());
}

// Until the user types a comment, the comment follows the keeper: the placeholder first, then the
// name of mobile 0, then of mobile 1.
TEST_F(ShopDialog, ANewShopsCommentNamesTheKeeperChosenUntilTheUserTypesOne) {
  Edit(-1, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kComment), "(mobile is from another zone)");
    user.Select(D::kKeeper, 0);
    EXPECT_EQ(user.Text(D::kComment), "the guard");
    user.Select(D::kKeeper, 1);
    EXPECT_EQ(user.Text(D::kComment), "the merchant");
    user.Click(IDOK);
  });
  ASSERT_EQ(doc->TheShops.size(), 2u);
  EXPECT_EQ(doc->TheShops[1]->keeper, 3001);
  EXPECT_EQ(doc->TheShops[1]->comment, "the merchant");
  std::string saved = SavedBytes(*doc);
  // The saved line carries keeper 3001, five zero buy types, profits 100 100, hours 0 23, then
  // three tabs and the comment; the placeholder text never reaches the file.
  EXPECT_NE(saved.find("\r\n3001 0 0 0 0 0 100 100 0 23\t\t\tthe merchant\r\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("another zone"), std::string::npos) << saved;

  // A comment the user typed stays whatever keeper is chosen.
  Edit(-1, [&](TDialogUser& user) {
    user.Type(D::kComment, "the armoury");
    user.Select(D::kKeeper, 0);
    EXPECT_EQ(user.Text(D::kComment), "the armoury");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheShops[2]->comment, "the armoury");
  // So does a stored one.
  Edit(0, [&](TDialogUser& user) {
    user.Select(D::kKeeper, 0);
    EXPECT_EQ(user.Text(D::kComment), "; the merchant");
    user.Click(IDCANCEL);
  });
}

// A stored shop with an empty comment and keeper 4500, which is not among this area's mobiles,
// acts like a new shop: the placeholder gives way to the chosen keeper's name, which is then
// stored.
TEST_F(ShopDialog, AShopWithoutACommentNamesTheKeeperChosenForIt) {
  doc->TheShops[0]->keeper = 4500;
  doc->TheShops[0]->comment.clear();
  Edit(0, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kComment), "(mobile is from another zone)");
    user.Select(D::kKeeper, 0);
    EXPECT_EQ(user.Text(D::kComment), "the guard");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheShops[0]->keeper, 3000);
  EXPECT_EQ(doc->TheShops[0]->comment, "the guard");
}

TEST_F(ShopDialog, AStoredShopIsShownAndReplacedWithoutTheCommentsLeadingBlanks) {
  TShopData* stored = doc->TheShops[0];
  stored->buy_type[1] = 18;
  ASSERT_EQ(stored->comment, "\t; the merchant");
  Edit(0, [&](TDialogUser& user) {
    EXPECT_EQ(user.SelIndex(D::kKeeper), 1);
    EXPECT_EQ(user.Text(D::kKeeper), Line(*Mobile(3001)));
    EXPECT_EQ(user.Text(D::kBuy + 1), "keys");
    EXPECT_EQ(user.Text(D::kProfitBuy), "120");
    EXPECT_EQ(user.Text(D::kProfitSell), "80");
    EXPECT_EQ(user.Text(D::kComment), "; the merchant");
    user.Select(D::kBuy + 1, 19);
    user.Click(IDOK);
  });
  ASSERT_EQ(doc->TheShops.size(), 1u);
  EXPECT_EQ(doc->TheShops[0], stored);
  EXPECT_EQ(stored->keeper, 3001);
  EXPECT_EQ(stored->buy_type[1], 19);
  EXPECT_EQ(stored->profit_buy, 120);
  EXPECT_EQ(stored->comment, "; the merchant");
  EXPECT_EQ(view->Log(), Log{"modify shops 0"});
}

TEST_F(ShopDialog, AnUntouchedShopStoresNoChangeAndCancelStoresNothing) {
  // The tab is removed first so that an untouched OK changes nothing and the document stays clean,
  // although the view is still told of the shop.
  doc->TheShops[0]->comment = "; the merchant";
  Edit(0, [](TDialogUser& user) { user.Click(IDOK); });
  EXPECT_EQ(view->Log(), Log{"modify shops 0"});
  EXPECT_FALSE(doc->IsDirty());
  view->Clear();
  // A full copy is taken so that the record can be compared as a whole after Cancel and Escape.
  const TShopData before = *doc->TheShops[0];
  Edit(0, [](TDialogUser& user) {
    user.Type(D::kProfitBuy, "1");
    user.Select(D::kBuy, 3);
    user.Click(IDCANCEL);
  });
  Edit(-1, [](TDialogUser& user) { user.PressEscape(); });
  EXPECT_EQ(*doc->TheShops[0], before);
  EXPECT_EQ(doc->TheShops.size(), 1u);
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

// Numbers are read from their leading decimals: "1x5" gives 1, "" and "abc" give 0, "-50" gives
// -50. "123456" gives 1234 because the profit edits take only four characters.
TEST_F(ShopDialog, NumbersAreTheLeadingDecimalsOfTheirEdits) {
  struct Case {
    std::string typed;
    int16_t value;
  };
  for (const Case& c : {Case{"1x5", 1}, Case{"", 0}, Case{"abc", 0}, Case{"-50", -50}, Case{"9999", 9999},
                        Case{"123456", 1234}}) {
    SCOPED_TRACE(c.typed);
    Edit(0, [&](TDialogUser& user) {
      user.Type(D::kProfitBuy, c.typed);
      user.Type(D::kProfitSell, c.typed);
      user.Type(D::kOpenHour, c.typed);
      user.Type(D::kCloseHour, c.typed);
      user.Click(IDOK);
    });
    const TShopData& shop = *doc->TheShops[0];
    EXPECT_EQ(shop.profit_buy, c.value);
    EXPECT_EQ(shop.profit_sell, c.value);
    // The hour edits take two characters, so the expected hour comes from the first two typed:
    // "1x" gives 1, "-5" gives -5, "99" gives 99, "12" gives 12.
    int16_t hour = arvel::Narrow16(arvel::AtoL(c.typed.substr(0, 2)));
    EXPECT_EQ(shop.open_hour, hour);
    EXPECT_EQ(shop.close_hour, hour);
  }
}

// Values longer than their edits allow are shown whole and kept on OK while untouched; only the
// profit_sell that was typed is replaced by 90.
TEST_F(ShopDialog, NumbersTooLongForTheirEditsAreShownWholeAndKeptWhenUntouched) {
  TShopData& shop = *doc->TheShops[0];
  shop.profit_buy = 12345;
  shop.profit_sell = -1000;
  shop.open_hour = 100;
  shop.close_hour = -5;
  Edit(0, [](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kProfitBuy), "12345");
    EXPECT_EQ(user.Text(D::kProfitSell), "-1000");
    EXPECT_EQ(user.Text(D::kOpenHour), "100");
    EXPECT_EQ(user.Text(D::kCloseHour), "-5");
    user.Type(D::kProfitSell, "90");
    user.Click(IDOK);
  });
  EXPECT_EQ(shop.profit_buy, 12345);
  EXPECT_EQ(shop.profit_sell, 90);
  EXPECT_EQ(shop.open_hour, 100);
  EXPECT_EQ(shop.close_hour, -5);
}

// 40 and -2 fall outside the list's indices 0 to 33, so no line is selected, and OK keeps them
// rather than storing a selection index.
TEST_F(ShopDialog, ATradeTypeOutsideTheListShowsNoSelectionAndIsKept) {
  doc->TheShops[0]->buy_type[3] = 40;
  doc->TheShops[0]->buy_type[4] = -2;
  Edit(0, [](TDialogUser& user) {
    EXPECT_EQ(user.SelIndex(D::kBuy + 3), -1);
    EXPECT_EQ(user.SelIndex(D::kBuy + 4), -1);
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheShops[0]->buy_type[3], 40);
  EXPECT_EQ(doc->TheShops[0]->buy_type[4], -2);
}

// Keeper 4500 is not in the keeper list, so nothing is selected; OK keeps the keeper and stores
// the placeholder as the comment.
TEST_F(ShopDialog, AKeeperFromAnotherZoneIsKeptAndNamedInTheComment) {
  doc->TheShops[0]->keeper = 4500;
  doc->TheShops[0]->comment.clear();
  Edit(0, [](TDialogUser& user) {
    EXPECT_EQ(user.SelIndex(D::kKeeper), -1);
    EXPECT_EQ(user.Text(D::kComment), "(mobile is from another zone)");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheShops[0]->keeper, 4500);
  EXPECT_EQ(doc->TheShops[0]->comment, "(mobile is from another zone)");
}

TEST_F(ShopDialog, WithTheKeeperLockedTheKeeperCannotBeChanged) {
  // As the mobile editor opens it for a mobile that keeps no shop yet.
  std::unique_ptr<TShopData> shop(doc->MakeNewShop());
  shop->keeper = 3000;
  dialogs.Expect(D::kResId, [&](TDialogUser& user) {
    EXPECT_FALSE(user.IsEnabled(D::kKeeper));
    EXPECT_EQ(user.Text(D::kKeeper), Line(*Mobile(3000)));
    EXPECT_EQ(user.Text(D::kComment), "the guard");
    user.Click(IDOK);
  });
  // The dialog is built directly with the shop given; Execute runs the queued script and returns
  // IDOK.
  TShopDialog dialog(nullptr, *doc, shop.get(), -1, 1);
  EXPECT_EQ(dialog.Execute(), IDOK);
  ASSERT_EQ(doc->TheShops.size(), 2u);
  EXPECT_NE(doc->TheShops[1], shop.get());  // the document keeps its own copy
  EXPECT_EQ(doc->TheShops[1]->keeper, 3000);
  EXPECT_EQ(doc->TheShops[1]->comment, "the guard");
  EXPECT_EQ(shop->comment, "");  // the caller's shop is untouched
}

// The stored comment has two leading blanks and 302 further characters. It is shown and stored
// without the blanks, and after one character is deleted the typed "x" is refused, so only that
// one character is lost.
TEST_F(ShopDialog, ALongCommentIsShownWholeAndLosesOnlyWhatTheUserDeletes) {
  const std::string comment = "; " + std::string(300, 'c');
  doc->TheShops[0]->comment = "  " + comment;
  Edit(0, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kComment), comment);
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheShops[0]->comment, comment);
  Edit(0, [&](TDialogUser& user) {
    DeleteCharacter(user, D::kComment);
    user.TypeMore(D::kComment, "x");  // past the limit: refused
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheShops[0]->comment, comment.substr(1));
}

}  // namespace
