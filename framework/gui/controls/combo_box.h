// A combo box: a drop-down list (CBS_DROPDOWNLIST) to choose a line from, or
// an editable combo (CBS_DROPDOWN) whose edit accepts textLen-1 characters
// from the user and shows a longer text set by code whole.
// Its transfer member is a TComboBoxData; it is also a list sink.
#pragma once

#include <string>

#include "framework/core/transfer_data.h"
#include "framework/gui/controls/control.h"

class TComboBox : public TControl, public TListSink {
 public:
  TComboBox(TWindow* parent, int resourceId, unsigned textLen = 0, TModule* module = nullptr);
  TComboBox(TWindow* parent, int id, int x, int y, int w, int h, uint32_t style, unsigned textLen = 0,
            TModule* module = nullptr);

  void SetupWindow() override;

  int AddString(const std::string& text) override;
  int InsertString(const std::string& text, int index);
  int DeleteString(int index);
  // Empties the list and the edit.
  void ClearList();
  int GetCount() const;
  std::string GetString(int index) const;
  int GetString(char* buffer, int index, int maxChars) const;
  int GetStringLen(int index) const;
  int FindString(const std::string& prefix, int startIndex = -1) const;
  int FindExactString(const std::string& text, int startIndex = -1) const;
  TItemData GetItemData(int index) const;
  void SetItemData(int index, TItemData data) override;

  // The chosen line, or -1 (also when the user typed a text of his own).
  int GetSelIndex() const;
  // Chooses a line (its text goes into the edit); -1 empties the choice and the edit.
  int SetSelIndex(int index);

  // The edit's text (a drop-down list: the chosen line's text).
  std::string GetText() const;
  int GetText(char* buffer, int maxChars) const;
  int GetTextLen() const { return static_cast<int>(GetText().size()); }
  // Chooses the line with exactly this text; otherwise an editable combo shows
  // the text with no line chosen, and a drop-down list chooses nothing.
  void SetText(const std::string& text);
  bool IsDropDownList() const;
  // Selects the edit's text from startPos up to endPos (-1: to the end).
  void SetEditSel(int startPos, int endPos);
  unsigned GetTextLimit() const { return TextLen; }

  void SetWindowText(const std::string& text) override { SetText(text); }
  std::string GetWindowText() const override { return GetText(); }

  // The list sink: selecting a line chooses it; a combo has no caret.
  void SetSel(int index, bool select) override;
  void SetCaretIndex(int, bool) override {}

  size_t Transfer(void* buffer, TTransferDirection direction) override;
  size_t TransferSize() const override { return sizeof(TComboBoxData); }
  size_t TransferAlign() const override { return alignof(TComboBoxData); }

 protected:
  TControlKind Kind() const override { return TControlKind::ComboBox; }
  unsigned TextLen;
};
