/*
 * Checks that TListBoxData and TComboBoxData keep a list's strings, per-item data and selection in
 * plain fields. Also checks that a TListBoxData can be filled through the TListSink interface.
 */
#include <gtest/gtest.h>

#include "framework/core/transfer_data.h"

TEST(ListBoxData, KeepsItemDataAndSortedSelections) {
  TListBoxData d;
  d.AddStringItem("a", VnumItemData(-1));
  d.AddStringItem("b", 7, true);
  d.AddString("c", true);
  d.Select(0);
  d.Select(0);  // selecting twice keeps one entry
  // SelIndices stays sorted and free of duplicates: selecting 0 after 1 and 2 puts it first, and
  // selecting it again adds nothing.
  EXPECT_EQ(d.SelIndices, (std::vector<int>{0, 1, 2}));
  // The vnum -1 is stored as the unsigned 32-bit all-ones value and read back as -1.
  EXPECT_EQ(d.ItemDatas[0], 0xFFFFFFFFu);
  EXPECT_EQ(ItemDataVnum(d.ItemDatas[0]), -1);
  EXPECT_EQ(d.GetSelString(1), "b");
  d.SetSel(1, false);
  EXPECT_EQ(d.SelIndices, (std::vector<int>{0, 2}));
}

TEST(ListBoxData, ServesAsAListSink) {
  TListBoxData d;
  TListSink& sink = d;
  int i = sink.AddString("closeable");
  sink.SetItemData(i, 1);
  sink.SetSel(i, true);
  sink.SetCaretIndex(0, false);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(d.ItemDatas[0], 1u);
  EXPECT_EQ(d.GetSelIndex(), 0);
  EXPECT_EQ(d.CaretIndex, 0);
}

TEST(ComboBoxData, SelectionFollowsTheSelectedLineOrTheTypedText) {
  TComboBoxData d;
  d.AddStringItem("#3001: The Hall", 3001);
  d.AddStringItem("#3002: The Yard", 3002, true);
  EXPECT_EQ(d.GetSelIndex(), 1);
  EXPECT_EQ(d.GetSelection(), "#3002: The Yard");
  d.SelectString("typed");
  EXPECT_EQ(d.GetSelIndex(), -1);
  EXPECT_EQ(d.GetSelection(), "typed");
  d.Clear();
  EXPECT_TRUE(d.Strings.empty());
  EXPECT_EQ(d.GetSelIndex(), -1);
}
