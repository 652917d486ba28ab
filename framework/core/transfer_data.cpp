/*
 * In-memory transfer data for list boxes and combo boxes. TListBoxData keeps Strings and ItemDatas
 * as parallel vectors and selections as sorted, unique line indices; it also implements TListSink,
 * so fillers write into it directly. TComboBoxData keeps one selected index plus the Selection
 * text, which may name no line.
 */
#include "framework/core/transfer_data.h"

#include <algorithm>

void TListBoxData::AddString(const char* str, bool isSelected) {
  // A null pointer becomes an empty line, so the parallel vectors keep the same length.
  AddStringItem(str ? str : "", 0, isSelected);
}

void TListBoxData::AddStringItem(const std::string& str, TItemData itemData, bool isSelected) {
  Strings.push_back(str);
  ItemDatas.push_back(itemData);
  if (isSelected) Select(static_cast<int>(Strings.size()) - 1);
}

void TListBoxData::Clear() {
  Strings.clear();
  ItemDatas.clear();
  SelIndices.clear();
  CaretIndex = -1;
}

void TListBoxData::Select(int index) {
  if (index < 0 || index >= static_cast<int>(Strings.size())) return;
  // Inserting at lower_bound keeps SelIndices ascending and skips duplicates; out-of-range indices
  // were already ignored.
  auto at = std::lower_bound(SelIndices.begin(), SelIndices.end(), index);
  if (at == SelIndices.end() || *at != index) SelIndices.insert(at, index);
}

void TListBoxData::SelectString(const std::string& str) {
  for (size_t i = 0; i < Strings.size(); ++i)
    if (Strings[i] == str) Select(static_cast<int>(i));
}

std::string TListBoxData::GetSelString(int selIndex) const {
  // selIndex counts among the selected lines, not among all lines.
  if (selIndex < 0 || selIndex >= GetSelCount()) return std::string();
  return Strings[static_cast<size_t>(SelIndices[static_cast<size_t>(selIndex)])];
}

// The sink's AddString always appends at the end and never returns -1.
int TListBoxData::AddString(const std::string& text) {
  Strings.push_back(text);
  ItemDatas.push_back(0);
  return static_cast<int>(Strings.size()) - 1;
}

void TListBoxData::SetItemData(int index, TItemData data) {
  if (index >= 0 && index < static_cast<int>(ItemDatas.size())) ItemDatas[static_cast<size_t>(index)] = data;
}

void TListBoxData::SetSel(int index, bool select) {
  if (select) {
    Select(index);
    return;
  }
  // Removes every occurrence; an index that is not selected, or out of range, changes nothing.
  SelIndices.erase(std::remove(SelIndices.begin(), SelIndices.end(), index), SelIndices.end());
}

void TComboBoxData::AddString(const char* str, bool isSelected) {
  AddStringItem(str ? str : "", 0, isSelected);
}

void TComboBoxData::AddStringItem(const std::string& str, TItemData itemData, bool isSelected) {
  Strings.push_back(str);
  ItemDatas.push_back(itemData);
  if (isSelected) Select(static_cast<int>(Strings.size()) - 1);
}

void TComboBoxData::Clear() {
  Strings.clear();
  ItemDatas.clear();
  ResetSelections();
}

void TComboBoxData::Select(int index) {
  if (index < 0 || index >= static_cast<int>(Strings.size())) return;
  SelIndex = index;
  Selection = Strings[static_cast<size_t>(index)];
}

void TComboBoxData::SelectString(const std::string& str) {
  for (size_t i = 0; i < Strings.size(); ++i) {
    if (Strings[i] == str) {
      Select(static_cast<int>(i));
      return;
    }
  }
  // With no matching line, SelIndex is -1 and Selection holds the given text, as if it had been
  // typed into the edit.
  SelIndex = -1;
  Selection = str;
}
