/*
 * TListBox passes each list-box call to its TGuiListBox widget and answers LB_ERR, 0 or an empty
 * value when there is no widget or the index is out of range. Lines are TListLine items holding
 * bytes. A sorted list places each new line by a case-insensitive binary search, and bulk appends
 * to an unsorted list go through AppendLines. Lines can follow a source: AddSourceLines makes
 * empty lines stamped with a stale round, which Line() fetches on first read. Transfer moves text,
 * item data, selection and caret between the widget and a TListBoxData.
 */
#include "framework/gui/controls/list_box.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "framework/core/text.h"
#include "framework/gui/controls/control_widgets.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/drawing/font.h"

namespace {

constexpr int kItemDataRole = Qt::UserRole;

arvel::TGuiListBox* List(QWidget* w) { return dynamic_cast<arvel::TGuiListBox*>(w); }

// Relies on each item being a TListLine, as every insert in this file creates one.
const std::string& BytesOf(const QListWidgetItem* item) { return static_cast<const arvel::TListLine*>(item)->Bytes(); }

QListWidgetItem* MakeItem(const arvel::TGuiListBox& list, std::string text) {
  // Stamped with the current round, so the line counts as fresh and is never fetched from the
  // source.
  return new arvel::TListLine(std::move(text), list.Round());
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  // A case-insensitive prefix test; an empty prefix matches every line.
  return text.size() >= prefix.size() && arvel::StrIEqual(std::string_view(text).substr(0, prefix.size()), prefix);
}

}  // namespace

TListBox::TListBox(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {
  EnableTransfer();
}

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, {}, x, y, w, h, module) {
  Attr.Style |= LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;
  EnableTransfer();
}

bool TListBox::IsMultipleSelection() const {
  if (auto* l = List(GetHandle())) return l->IsMultiple();
  return (Attr.Style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int TListBox::AddString(const std::string& text) {
  auto* l = List(GetHandle());
  if (!l) return LB_ERR;
  int row = l->count();
  // Upper-bound search: for "a","b","b","c" with new "B", mid 2 gives lo 3 and mid 3 gives hi 3,
  // so row 3 places it after the equal lines in arrival order.
  if (l->winStyle & LBS_SORT) {
    // After the last line that does not sort after the new one.
    int lo = 0, hi = l->count();
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      if (arvel::StrICmp(BytesOf(l->item(mid)), text) <= 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    row = lo;
  }
  l->insertItem(row, MakeItem(*l, text));
  // Returns the row the line landed on; later sorted inserts may move it.
  return row;
}

// Inserts lines at the end of an unsorted list. Lines into an empty list
// reach the view once, after the last, not once per line (a list of every
// reset line of a large area is long): an empty list has no selection,
// current line or other place in it that the view would have to move.
namespace {

template <class MakeLine>
void AppendLines(arvel::TGuiListBox& l, size_t count, MakeLine make) {
  int row = l.count();
  if (row > 0) {
    // A non-empty list may hold a selection or current line that the view must shift, so each
    // insert is announced.
    for (size_t i = 0; i < count; ++i) l.insertItem(row++, make(i));
    return;
  }
  {
    QSignalBlocker quiet(l.model());
    for (size_t i = 0; i < count; ++i) l.insertItem(row++, make(i));
  }
  // The view heard none of the quiet inserts; the reset makes it read every line once.
  l.reset();
}

}  // namespace

void TListBox::AddStrings(std::vector<std::string> texts) {
  auto* l = List(GetHandle());
  if (!l || texts.empty()) return;
  if (l->winStyle & LBS_SORT) {
    // A sorted list takes each line through the binary search, one at a time.
    for (const std::string& text : texts) AddString(text);
    return;
  }
  AppendLines(*l, texts.size(), [&](size_t i) { return MakeItem(*l, std::move(texts[i])); });
}

void TListBox::AddSourceLines(int count) {
  auto* l = List(GetHandle());
  if (!l || count <= 0) return;
  // Each placeholder is empty and stamped with StaleRound, so its text comes from the source the
  // first time it is shown or read.
  AppendLines(*l, static_cast<size_t>(count), [&](size_t) { return new arvel::TListLine({}, l->StaleRound()); });
}

int TListBox::InsertString(const std::string& text, int index) {
  auto* l = List(GetHandle());
  // -1 and count both append; the line is not sorted even in an LBS_SORT list.
  if (!l || index < -1 || index > l->count()) return LB_ERR;
  int row = index < 0 ? l->count() : index;
  l->insertItem(row, MakeItem(*l, text));
  return row;
}

int TListBox::ReplaceString(const std::string& text, int index) {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count()) return LB_ERR;
  // The text is stamped fresh so it is not fetched again; the view is not told, hence the repaint.
  static_cast<arvel::TListLine*>(l->item(index))->SetQuietly(text, l->Round());
  l->viewport()->update();
  return index;
}

int TListBox::DeleteString(int index) {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count()) return LB_ERR;
  l->RemoveQuietly(index);
  // Returns the number of lines left.
  return l->count();
}

void TListBox::SetLineSource(std::function<bool(int index, std::string& text)> source) {
  if (auto* l = List(GetHandle())) l->SetLineSource(std::move(source));
}

void TListBox::MarkLinesStale() {
  if (auto* l = List(GetHandle())) l->MarkLinesStale();
}

void TListBox::ClearList() {
  if (auto* l = List(GetHandle())) l->clear();
}

int TListBox::GetCount() const {
  auto* l = List(GetHandle());
  return l ? l->count() : 0;
}

std::string TListBox::GetString(int index) const {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count()) return std::string();
  // Line() fetches a stale line first, so a read sees the source's text.
  return BytesOf(l->Line(index));
}

int TListBox::GetString(char* buffer, int index, int maxChars) const {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count() || !buffer || maxChars <= 0) return LB_ERR;
  return static_cast<int>(arvel::CopyBounded(buffer, static_cast<size_t>(maxChars), GetString(index)));
}

int TListBox::GetStringLen(int index) const {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count()) return LB_ERR;
  return static_cast<int>(GetString(index).size());
}

int TListBox::FindString(const std::string& prefix, int startIndex) const {
  int count = GetCount();
  for (int n = 0; n < count; ++n) {
    // The search begins after startIndex and wraps: with 5 lines and start 3 it checks 4,0,1,2,3;
    // start -1 begins at 0. An empty list skips the loop, so there is no modulo by zero.
    int i = (startIndex + 1 + n) % count;
    if (i < 0) i += count;
    if (StartsWithNoCase(GetString(i), prefix)) return i;
  }
  return LB_ERR;
}

int TListBox::FindExactString(const std::string& text, int startIndex) const {
  int count = GetCount();
  for (int n = 0; n < count; ++n) {
    int i = (startIndex + 1 + n) % count;
    if (i < 0) i += count;
    if (arvel::StrIEqual(GetString(i), text)) return i;
  }
  return LB_ERR;
}

TItemData TListBox::GetItemData(int index) const {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count()) return static_cast<TItemData>(LB_ERR);
  // Item data is kept under UserRole as a 64-bit value.
  return static_cast<TItemData>(l->item(index)->data(kItemDataRole).toULongLong());
}

void TListBox::SetItemData(int index, TItemData data) {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count()) return;
  l->item(index)->setData(kItemDataRole, QVariant::fromValue<qulonglong>(data));
}

int TListBox::GetSelIndex() const {
  auto* l = List(GetHandle());
  if (!l || l->count() == 0) return -1;
  // A multiple-selection list reports its caret row (0 when none) as the selected index.
  if (l->IsMultiple()) return GetCaretIndex();
  QModelIndexList selected = l->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

int TListBox::SetSelIndex(int index) {
  auto* l = List(GetHandle());
  if (!l || l->IsMultiple()) return LB_ERR;
  if (index < 0) {
    l->clearSelection();  // Windows answers LB_ERR here too
    return LB_ERR;
  }
  if (index >= l->count()) return LB_ERR;
  // Replaces the selection and scrolls at once, unlike SelectLine, which defers both.
  l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  l->scrollTo(l->model()->index(index, 0));
  return index;
}

int TListBox::SelectLine(int index) {
  auto* l = List(GetHandle());
  if (!l || l->IsMultiple() || index >= l->count()) return LB_ERR;
  // A multiple-selection list is refused; -1 clears the selection but still returns LB_ERR.
  l->SelectQuietly(index);
  return index < 0 ? LB_ERR : index;
}

std::string TListBox::GetSelString() const {
  int i = GetSelIndex();
  return i < 0 ? std::string() : GetString(i);
}

int TListBox::GetSelString(char* buffer, int maxChars) const {
  int i = GetSelIndex();
  if (i < 0) return LB_ERR;
  return GetString(buffer, i, maxChars);
}

int TListBox::GetSelCount() const {
  auto* l = List(GetHandle());
  if (!l) return 0;
  if (!l->IsMultiple()) return GetSelIndex() < 0 ? 0 : 1;
  return static_cast<int>(l->selectionModel()->selectedIndexes().size());
}

std::vector<int> TListBox::GetSelIndexes() const {
  std::vector<int> rows;
  auto* l = List(GetHandle());
  if (!l) return rows;
  for (const QModelIndex& i : l->selectionModel()->selectedIndexes()) rows.push_back(i.row());
  // The selection model gives rows in no set order, so they are sorted ascending.
  std::sort(rows.begin(), rows.end());
  return rows;
}

int TListBox::GetSelIndexes(int* indexes, int maxCount) const {
  std::vector<int> rows = GetSelIndexes();
  // A negative maxCount copies nothing; indexes must hold at least maxCount entries.
  int n = std::min(static_cast<int>(rows.size()), std::max(maxCount, 0));
  for (int i = 0; i < n; ++i) indexes[i] = rows[static_cast<size_t>(i)];
  return n;
}

bool TListBox::GetSel(int index) const {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count()) return false;
  return l->selectionModel()->isSelected(l->model()->index(index, 0));
}

void TListBox::SetSel(int index, bool select) {
  auto* l = List(GetHandle());
  if (!l || !l->IsMultiple()) return;
  auto flag = select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
  // An index of -1 selects or deselects every line.
  if (index == -1) {
    for (int i = 0; i < l->count(); ++i) l->selectionModel()->select(l->model()->index(i, 0), flag);
  } else if (index >= 0 && index < l->count()) {
    l->selectionModel()->select(l->model()->index(index, 0), flag);
  }
}

int TListBox::GetCaretIndex() const {
  auto* l = List(GetHandle());
  if (!l) return 0;
  int row = l->currentRow();
  return row < 0 ? 0 : row;
}

void TListBox::SetCaretIndex(int index, bool partialOk) {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count()) return;
  QModelIndex i = l->model()->index(index, 0);
  // NoUpdate moves the caret without touching the selection; partialOk skips the scroll.
  l->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
  if (!partialOk) l->scrollTo(i);
}

int TListBox::GetTopIndex() const {
  auto* l = List(GetHandle());
  if (!l || l->count() == 0) return 0;
  // A scroll deferred by SelectQuietly or RemoveQuietly must land before the top row is read from
  // the viewport's top-left corner.
  l->FlushScroll();
  QModelIndex top = l->indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : 0;
}

int TListBox::SetTopIndex(int index) {
  auto* l = List(GetHandle());
  if (!l || index < 0 || index >= l->count()) return LB_ERR;
  l->FlushScroll();
  l->scrollTo(l->model()->index(index, 0), QAbstractItemView::PositionAtTop);
  return 0;
}

bool TListBox::SetTabStops(int numTabs, const int* tabs) {
  auto* l = List(GetHandle());
  if (!l) return false;
  int unit = arvel::DialogBaseUnits(l->font()).x;
  std::vector<int> stops;
  // Tab stops come in dialog units, four to a horizontal base unit: with a unit of 8, a stop of 32
  // becomes 64 pixels.
  for (int i = 0; i < numTabs; ++i) stops.push_back(arvel::MulDiv(tabs[i], unit, 4));
  l->SetTabStopPixels(std::move(stops));
  return true;
}

size_t TListBox::Transfer(void* buffer, TTransferDirection direction) {
  auto* data = static_cast<TListBoxData*>(buffer);
  auto* l = List(GetHandle());
  // A size query, or a list with no widget, moves nothing and returns the size.
  if (!l || direction == tdSizeData) return sizeof(TListBoxData);
  if (direction == tdGetData) {
    data->Clear();
    for (int i = 0; i < l->count(); ++i) data->AddStringItem(GetString(i), GetItemData(i), GetSel(i));
    // currentRow is -1 when there is no caret row.
    data->CaretIndex = l->currentRow();
  } else {
    ClearList();
    // Lines of a sorted list move as later ones come in: keep them by item.
    std::vector<QListWidgetItem*> items;
    // Lines beyond the end of ItemDatas get no item data.
    for (size_t i = 0; i < data->Strings.size(); ++i) {
      int row = AddString(data->Strings[i]);
      if (i < data->ItemDatas.size()) SetItemData(row, data->ItemDatas[i]);
      items.push_back(l->item(row));
    }
    // Maps a data index to the row where its item sits now; an index out of range gives -1.
    auto rowOf = [&](int index) {
      return index >= 0 && index < static_cast<int>(items.size()) ? l->row(items[static_cast<size_t>(index)]) : -1;
    };
    if (l->IsMultiple()) {
      for (int index : data->SelIndices)
        if (int row = rowOf(index); row >= 0) SetSel(row, true);
      if (int row = rowOf(data->CaretIndex); row >= 0) SetCaretIndex(row, false);
    } else {
      // A single-selection list takes only the first selected index; none, or one out of range,
      // clears the selection.
      SetSelIndex(data->SelIndices.empty() ? -1 : rowOf(data->SelIndices.front()));
    }
  }
  return sizeof(TListBoxData);
}
