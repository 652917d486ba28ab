// A list box. AddString inserts a sorted list's line in order (letter case
// ignored) and appends to an unsorted one; InsertString never sorts. Every
// line carries item data wide enough for a pointer. A multiple-selection list
// has a caret line apart from its selection. Its transfer member is a
// TListBoxData. TListBox is the list sink through which the area model fills it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/transfer_data.h"
#include "framework/gui/controls/control.h"

class TListBox : public TControl, public TListSink {
 public:
  TListBox(TWindow* parent, int resourceId, TModule* module = nullptr);
  // Its own list, with the standard style: sorted, notifying, vertical scroll bar, border.
  TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);

  int AddString(const std::string& text) override;
  // Appends the lines in one batch (an unsorted list lays itself out once,
  // not once per line); a sorted list inserts each in order.
  void AddStrings(std::vector<std::string> texts);
  // At `index` (-1: at the end); the index, or LB_ERR.
  int InsertString(const std::string& text, int index);
  // Gives line `index` a new text in place (an unsorted list); the
  // selection stays. The index, or LB_ERR.
  int ReplaceString(const std::string& text, int index);
  // The number of lines left, or LB_ERR.
  int DeleteString(int index);
  // Lines that follow a source (a document's list): `source` gives the text
  // of line `index`, or false to keep it. MarkLinesStale has every line
  // fetched again from it the next time the line shows or is read, at the
  // same cost for any number of lines.
  void SetLineSource(std::function<bool(int index, std::string& text)> source);
  void MarkLinesStale();
  // Appends `count` lines whose texts the line source gives when each first
  // shows or is read (into an empty list, the view hears of them at once):
  // a list of every reset line of a large area makes only the lines in sight.
  void AddSourceLines(int count);
  void ClearList();
  int GetCount() const;
  std::string GetString(int index) const;
  // Copies at most maxChars-1 characters; the length copied, or LB_ERR.
  int GetString(char* buffer, int index, int maxChars) const;
  int GetStringLen(int index) const;
  // The first line from after startIndex (-1: from the top) that begins with
  // `prefix` (letter case ignored), or LB_ERR.
  int FindString(const std::string& prefix, int startIndex = -1) const;
  // The same for the whole line.
  int FindExactString(const std::string& text, int startIndex = -1) const;
  // LB_ERR's bits for a line that does not exist.
  TItemData GetItemData(int index) const;
  void SetItemData(int index, TItemData data) override;

  // Single selection: the selected line, or -1 (a multiple-selection list
  // answers its caret line). SetSelIndex(-1) clears; LB_ERR in a
  // multiple-selection list or for a line that does not exist.
  int GetSelIndex() const;
  int SetSelIndex(int index);
  // The same, except that the list scrolls the line into view once the
  // program is idle: many changes in a row (a document's notices) lay a
  // long list out once, not once each.
  int SelectLine(int index);
  std::string GetSelString() const;
  int GetSelString(char* buffer, int maxChars) const;

  // Multiple selection.
  int GetSelCount() const;
  std::vector<int> GetSelIndexes() const;
  int GetSelIndexes(int* indexes, int maxCount) const;
  bool GetSel(int index) const;
  // Selects or deselects a line (-1: every line); a multiple-selection list only.
  void SetSel(int index, bool select) override;
  int GetCaretIndex() const;
  void SetCaretIndex(int index, bool partialOk) override;

  int GetTopIndex() const;
  int SetTopIndex(int index);
  // Tab stops in dialog units (a quarter of the list font's average character
  // width); none: every 32 units, one: every tabs[0] units.
  bool SetTabStops(int numTabs, const int* tabs);
  bool IsMultipleSelection() const;

  size_t Transfer(void* buffer, TTransferDirection direction) override;
  size_t TransferSize() const override { return sizeof(TListBoxData); }
  size_t TransferAlign() const override { return alignof(TListBoxData); }

 protected:
  TControlKind Kind() const override { return TControlKind::ListBox; }
};
