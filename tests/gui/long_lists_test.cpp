// Lists of many lines (every room or reset line of a large area) reach
// their views in one go: a combo box filled by a transfer and lines put into
// an empty list box are not told to the view one row at a time, and come
// out with the same lines, item data and choice as when added one by one.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/transfer_data.h"
#include "framework/gui/controls/combo_box.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/window.h"

namespace {

constexpr int kLines = 3000;

// Counts the rows a view's model inserts and its resets, while it lives.
struct RowInserts {
  explicit RowInserts(QAbstractItemModel* model) {
    connections = {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                         [this](const QModelIndex&, int first, int last) { rows += last - first + 1; }),
        QObject::connect(model, &QAbstractItemModel::modelReset, model, [this] { ++resets; })};
  }
  ~RowInserts() {
    for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
  }
  std::vector<QMetaObject::Connection> connections;
  int rows = 0, resets = 0;
};

std::string LineText(int i) { return "#" + std::to_string(i + 1) + ": a long hall of grey stone"; }

class LongLists : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = std::make_unique<TWindow>(nullptr, "frame");
    frame->Create();
    frame->GetHandle()->resize(400, 300);
    frame->GetHandle()->show();
  }
  void TearDown() override { frame.reset(); }
  static TComboBoxData Data(int chosen) {
    TComboBoxData data;
    for (int i = 0; i < kLines; ++i) data.AddStringItem(LineText(i), VnumItemData(i == 0 ? -1 : i), i == chosen);
    return data;
  }
  std::unique_ptr<TWindow> frame;
};

TEST_F(LongLists, ATransferFillsAComboBoxInOneGo) {
  const struct {
    uint32_t style;
    int chosen;
    const char* selection;  // the text shown when no line is chosen
  } cases[] = {
      {CBS_DROPDOWNLIST, 1234, ""},
      {CBS_DROPDOWNLIST, -1, ""},
      {CBS_DROPDOWN, 2999, ""},
      {CBS_DROPDOWN, -1, "typed"},
  };
  int id = 720;
  for (const auto& c : cases) {
    SCOPED_TRACE(id);
    auto* combo = new TComboBox(frame.get(), id++, 10, 10, 150, 100, c.style);
    combo->Create();
    combo->AddString("an old line");
    RowInserts inserts(dynamic_cast<QComboBox*>(combo->GetHandle())->model());
    TComboBoxData data = Data(c.chosen);
    if (c.chosen < 0) data.Selection = c.selection;
    combo->Transfer(&data, tdSetData);
    EXPECT_EQ(inserts.rows, 0);
    EXPECT_EQ(inserts.resets, 1);
    ASSERT_EQ(combo->GetCount(), kLines);
    for (int i : {0, 1, 1234, kLines - 1}) {
      EXPECT_EQ(combo->GetString(i), LineText(i));
      EXPECT_EQ(combo->GetItemData(i), VnumItemData(i == 0 ? -1 : i));
    }
    EXPECT_EQ(dynamic_cast<QComboBox*>(combo->GetHandle())->itemText(7), QString::fromStdString(LineText(7)));
    EXPECT_EQ(combo->GetSelIndex(), c.chosen);
    EXPECT_EQ(combo->GetText(), c.chosen >= 0 ? LineText(c.chosen) : c.selection);
    // And back, as OK reads it.
    TComboBoxData back;
    combo->Transfer(&back, tdGetData);
    EXPECT_EQ(back.Strings, data.Strings);
    EXPECT_EQ(back.ItemDatas, data.ItemDatas);
    EXPECT_EQ(back.SelIndex, c.chosen);
  }
}

TEST_F(LongLists, LinesIntoAnEmptyListBoxReachItsViewInOneGo) {
  auto* list = new TListBox(frame.get(), 730, 10, 10, 300, 200);
  list->Attr.Style &= ~LBS_SORT;
  list->Create();
  auto* widget = dynamic_cast<QListWidget*>(list->GetHandle());
  RowInserts inserts(widget->model());
  std::vector<std::string> texts;
  for (int i = 0; i < kLines; ++i) texts.push_back(LineText(i));
  list->AddStrings(texts);
  EXPECT_EQ(inserts.rows, 0);
  ASSERT_EQ(list->GetCount(), kLines);
  EXPECT_EQ(list->GetString(0), LineText(0));
  EXPECT_EQ(list->GetString(kLines - 1), LineText(kLines - 1));
  EXPECT_EQ(list->GetSelIndex(), -1);
  // The view knows every line: it shows the first at the top and scrolls to the last.
  QApplication::processEvents();
  EXPECT_EQ(widget->indexAt(QPoint(2, 2)).row(), 0);
  EXPECT_EQ(list->SetSelIndex(kLines - 1), kLines - 1);
  EXPECT_EQ(list->GetSelIndex(), kLines - 1);
  EXPECT_GT(list->GetTopIndex(), 0);
  // More lines after those go in as before.
  list->AddStrings({"one more"});
  EXPECT_EQ(list->GetCount(), kLines + 1);
  EXPECT_EQ(list->GetString(kLines), "one more");
  EXPECT_EQ(list->GetSelIndex(), kLines - 1);
}

}  // namespace
