// Transfer data of list boxes and combo boxes, and the list-sink interface
// through which the area model fills a list without knowing the control.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Item data of a list line: wide enough for a record's address; a vnum is
// stored as its 32-bit pattern (-1 gives 0xFFFFFFFF).
using TItemData = uintptr_t;
inline TItemData VnumItemData(int32_t vnum) { return static_cast<uint32_t>(vnum); }
inline int16_t ItemDataVnum(TItemData data) { return static_cast<int16_t>(static_cast<uint16_t>(data)); }

// What a list box control offers to a filler.
class TListSink {
 public:
  virtual ~TListSink() = default;
  // Appends a line (a sorted list inserts it in order); its index, or -1 when
  // the line was refused.
  virtual int AddString(const std::string& text) = 0;
  virtual void SetItemData(int index, TItemData data) = 0;
  // Selects or deselects a line of a multiple-selection list.
  virtual void SetSel(int index, bool select) = 0;
  // Puts the caret of a multiple-selection list on a line.
  virtual void SetCaretIndex(int index, bool partialOk) = 0;
};

class TListBoxData : public TListSink {
 public:
  std::vector<std::string> Strings;
  std::vector<TItemData> ItemDatas;
  std::vector<int> SelIndices;  // in ascending order
  int CaretIndex = -1;

  void AddString(const char* str, bool isSelected);
  void AddStringItem(const std::string& str, TItemData itemData, bool isSelected = false);
  void Clear();
  void Select(int index);
  void SelectString(const std::string& str);
  void ResetSelections() { SelIndices.clear(); }
  int GetSelCount() const { return static_cast<int>(SelIndices.size()); }
  // The first selected line's text, or an empty text.
  std::string GetSelString(int selIndex = 0) const;
  // The first selected index, or -1.
  int GetSelIndex() const { return SelIndices.empty() ? -1 : SelIndices.front(); }

  int AddString(const std::string& text) override;
  void SetItemData(int index, TItemData data) override;
  void SetSel(int index, bool select) override;
  void SetCaretIndex(int index, bool) override { CaretIndex = index; }
};

class TComboBoxData {
 public:
  std::vector<std::string> Strings;
  std::vector<TItemData> ItemDatas;
  std::string Selection;  // the edit text, or the selected line's text
  int SelIndex = -1;

  void AddString(const char* str, bool isSelected = false);
  void AddStringItem(const std::string& str, TItemData itemData, bool isSelected = false);
  void Clear();
  void Select(int index);
  void SelectString(const std::string& str);
  int GetSelIndex() const { return SelIndex; }
  const std::string& GetSelection() const { return Selection; }
  void ResetSelections() {
    SelIndex = -1;
    Selection.clear();
  }
};
