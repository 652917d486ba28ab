/*
 * Implements TComboBox over TGuiComboBox, whose Lines() hold each line's bytes together with its
 * item data. Each method that changes the box blocks the combo's signals, so changes made by code
 * send no notification. Inserts go through Insert, which undoes Qt's choosing a line in a box that
 * had none chosen. Without a widget, most calls return CB_ERR, an empty string or 0. Transfer
 * moves TComboBoxData both ways: it assigns an unsorted box's lines in one call and sorts lines
 * into a sorted box one at a time.
 */
#include "framework/gui/controls/combo_box.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "framework/core/text.h"
#include "framework/gui/controls/control_widgets.h"
#include "framework/gui/cp1252.h"

namespace {

// Null when there is no widget or it is not the framework's combo; every caller checks for this.
arvel::TGuiComboBox* Combo(QWidget* w) { return dynamic_cast<arvel::TGuiComboBox*>(w); }

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  // The comparison is case-insensitive; an empty prefix matches every line.
  return text.size() >= prefix.size() && arvel::StrIEqual(std::string_view(text).substr(0, prefix.size()), prefix);
}

// Qt chooses the first line of an empty box when lines come in; Windows
// chooses nothing. `before` is the chosen line before, `edit` the edit's text.
void KeepNoneChosen(arvel::TGuiComboBox* c, int before, const QString& edit) {
  // Acts only when nothing was chosen before and Qt has now chosen a line; the edit's text is
  // restored with its signals blocked.
  if (before >= 0 || c->currentIndex() < 0) return;
  c->setCurrentIndex(-1);
  if (c->isEditable()) {
    QSignalBlocker block(c->lineEdit());
    c->lineEdit()->setText(edit);
  }
}

void Insert(arvel::TGuiComboBox* c, int row, const std::string& text) {
  // The state is read before the insert, since the insert may change it.
  int before = c->currentIndex();
  QString edit = c->isEditable() ? c->lineEdit()->text() : QString();
  c->Lines().Insert(row, {text, 0});
  KeepNoneChosen(c, before, edit);
}

}  // namespace

TComboBox::TComboBox(TWindow* parent, int resourceId, unsigned textLen, TModule* module)
    : TControl(parent, resourceId, module), TextLen(textLen) {
  EnableTransfer();
}

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, uint32_t style, unsigned textLen,
                     TModule* module)
    : TControl(parent, id, {}, x, y, w, h, module), TextLen(textLen) {
  Attr.Style |= style | WS_VSCROLL;
  EnableTransfer();
}

void TComboBox::SetupWindow() {
  TControl::SetupWindow();
  auto* c = Combo(GetHandle());
  // The user may type TextLen-1 characters, for example 20 for a TextLen of 21; a TextLen of 0
  // passes 0.
  if (c && c->isEditable()) c->SetLimit(TextLen > 0 ? static_cast<int>(TextLen) - 1 : 0);
}

bool TComboBox::IsDropDownList() const {
  if (auto* c = Combo(GetHandle())) return c->IsDropDownList();
  return (Attr.Style & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
}

void TComboBox::SetEditSel(int startPos, int endPos) {
  auto* c = Combo(GetHandle());
  if (!c || !c->isEditable() || startPos < 0) return;
  QLineEdit* edit = c->lineEdit();
  int length = static_cast<int>(edit->text().size());
  int start = std::min(startPos, length);
  // Both ends are clamped to the text. With 5 characters, (2,10) selects 2 to 5; (7,-1) selects
  // nothing at 5; an end before the start selects nothing.
  int end = endPos < 0 ? length : std::max(start, std::min(endPos, length));
  edit->setSelection(start, end - start);
}

int TComboBox::AddString(const std::string& text) {
  auto* c = Combo(GetHandle());
  if (!c) return CB_ERR;
  int row = c->count();
  if (c->winStyle & CBS_SORT) {
    // The binary search finds the first line that compares greater, so equal text goes after
    // existing equals. For "apple" and "Pear", adding "banana" ends with lo 1.
    int lo = 0, hi = c->count();
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      if (arvel::StrICmp(GetString(mid), text) <= 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    row = lo;
  }
  QSignalBlocker block(c);
  Insert(c, row, text);
  return row;
}

int TComboBox::InsertString(const std::string& text, int index) {
  auto* c = Combo(GetHandle());
  if (!c || index < -1 || index > c->count()) return CB_ERR;
  // -1 or the count appends; the line goes in as given, even in a sorted box.
  int row = index < 0 ? c->count() : index;
  QSignalBlocker block(c);
  Insert(c, row, text);
  return row;
}

int TComboBox::DeleteString(int index) {
  auto* c = Combo(GetHandle());
  if (!c || index < 0 || index >= c->count()) return CB_ERR;
  QSignalBlocker block(c);
  // Deleting the chosen line leaves none chosen; an edit keeps its text.
  bool wasChosen = c->currentIndex() == index;
  QString edit = c->isEditable() ? c->lineEdit()->text() : QString();
  c->removeItem(index);
  if (wasChosen) {
    c->setCurrentIndex(-1);
    if (c->isEditable()) {
      QSignalBlocker blockEdit(c->lineEdit());
      c->lineEdit()->setText(edit);
    }
  }
  // The number of lines left.
  return c->count();
}

void TComboBox::ClearList() {
  auto* c = Combo(GetHandle());
  if (!c) return;
  QSignalBlocker block(c);
  c->clear();
  // An editable combo's edit is emptied too.
  if (c->isEditable()) c->SetBytes({});
}

int TComboBox::GetCount() const {
  auto* c = Combo(GetHandle());
  return c ? c->count() : 0;
}

std::string TComboBox::GetString(int index) const {
  auto* c = Combo(GetHandle());
  if (!c || index < 0 || index >= c->count()) return std::string();
  return c->Lines().Line(index).bytes;
}

int TComboBox::GetString(char* buffer, int index, int maxChars) const {
  if (index < 0 || index >= GetCount() || !buffer || maxChars <= 0) return CB_ERR;
  return static_cast<int>(arvel::CopyBounded(buffer, static_cast<size_t>(maxChars), GetString(index)));
}

int TComboBox::GetStringLen(int index) const {
  if (index < 0 || index >= GetCount()) return CB_ERR;
  return static_cast<int>(GetString(index).size());
}

int TComboBox::FindString(const std::string& prefix, int startIndex) const {
  int count = GetCount();
  for (int n = 0; n < count; ++n) {
    // The search starts after startIndex and wraps; the double modulo keeps i non-negative. With 4
    // lines and startIndex 2, the order is 3, 0, 1, 2. An empty list gives CB_ERR.
    int i = ((startIndex + 1 + n) % count + count) % count;
    if (StartsWithNoCase(GetString(i), prefix)) return i;
  }
  return CB_ERR;
}

int TComboBox::FindExactString(const std::string& text, int startIndex) const {
  int count = GetCount();
  for (int n = 0; n < count; ++n) {
    int i = ((startIndex + 1 + n) % count + count) % count;
    if (arvel::StrIEqual(GetString(i), text)) return i;
  }
  return CB_ERR;
}

TItemData TComboBox::GetItemData(int index) const {
  auto* c = Combo(GetHandle());
  // Out of range, the result is CB_ERR cast to TItemData.
  if (!c || index < 0 || index >= c->count()) return static_cast<TItemData>(CB_ERR);
  return static_cast<TItemData>(c->Lines().Line(index).data);
}

void TComboBox::SetItemData(int index, TItemData data) {
  auto* c = Combo(GetHandle());
  if (!c || index < 0 || index >= c->count()) return;
  c->Lines().SetItemData(index, data);
}

int TComboBox::GetSelIndex() const {
  auto* c = Combo(GetHandle());
  if (!c) return CB_ERR;
  int row = c->currentIndex();
  if (row < 0) return CB_ERR;
  // A text typed over the chosen line leaves no line chosen.
  if (c->isEditable() && c->lineEdit()->text() != c->itemText(row)) return CB_ERR;
  return row;
}

int TComboBox::SetSelIndex(int index) {
  auto* c = Combo(GetHandle());
  if (!c || index < -1 || index >= c->count()) return CB_ERR;
  QSignalBlocker block(c);
  c->setCurrentIndex(index);
  if (c->isEditable()) c->SetBytes(index < 0 ? std::string() : GetString(index));
  // -1 clears the choice and the edit and still returns CB_ERR.
  return index < 0 ? CB_ERR : index;
}

std::string TComboBox::GetText() const {
  auto* c = Combo(GetHandle());
  if (!c) return std::string();
  if (!c->isEditable()) return c->currentIndex() < 0 ? std::string() : GetString(c->currentIndex());
  return c->Bytes();
}

int TComboBox::GetText(char* buffer, int maxChars) const {
  if (!buffer || maxChars <= 0) return 0;
  return static_cast<int>(arvel::CopyBounded(buffer, static_cast<size_t>(maxChars), GetText()));
}

void TComboBox::SetText(const std::string& text) {
  auto* c = Combo(GetHandle());
  if (!c) return;
  int match = -1;
  for (int i = 0; i < c->count() && match < 0; ++i)
    if (GetString(i) == text) match = i;
  QSignalBlocker block(c);
  c->setCurrentIndex(match);
  if (c->isEditable()) c->SetBytes(text);
}

void TComboBox::SetSel(int index, bool select) {
  if (select)
    SetSelIndex(index);
  else if (GetSelIndex() == index)
    SetSelIndex(-1);
}

size_t TComboBox::Transfer(void* buffer, TTransferDirection direction) {
  auto* data = static_cast<TComboBoxData*>(buffer);
  auto* c = Combo(GetHandle());
  // Without a widget, or for tdSizeData, only the size is returned.
  if (!c || direction == tdSizeData) return sizeof(TComboBoxData);
  if (direction == tdGetData) {
    data->Clear();
    for (int i = 0; i < c->count(); ++i) data->AddStringItem(GetString(i), GetItemData(i), false);
    int sel = GetSelIndex();
    if (sel >= 0) {
      data->Select(sel);
    } else {
      // With no line chosen, the edit's text goes into Selection.
      data->SelIndex = -1;
      data->Selection = GetText();
    }
  } else if (!(c->winStyle & CBS_SORT)) {
    // The lines in one go: the list of every room of a large area is long.
    std::vector<arvel::TComboLines::TLine> lines(data->Strings.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      lines[i].bytes = data->Strings[i];
      if (i < data->ItemDatas.size()) lines[i].data = data->ItemDatas[i];
    }
    {
      QSignalBlocker block(c);
      c->Lines().Assign(std::move(lines));
      if (c->isEditable()) c->SetBytes({});
    }
    // A SelIndex outside the strings falls back to choosing by the Selection text.
    if (data->SelIndex >= 0 && static_cast<size_t>(data->SelIndex) < data->Strings.size())
      SetSelIndex(data->SelIndex);
    else
      SetText(data->Selection);
  } else {
    ClearList();
    // chosen follows the row of the SelIndex string as later strings sort in before it. For
    // {"b","a"} with SelIndex 0: "b" lands on row 0, "a" pushes it to row 1, and row 1 is chosen.
    int chosen = -1;
    for (size_t i = 0; i < data->Strings.size(); ++i) {
      int row = AddString(data->Strings[i]);
      if (i < data->ItemDatas.size()) SetItemData(row, data->ItemDatas[i]);
      if (static_cast<int>(i) == data->SelIndex) chosen = row;
      else if (chosen >= row) ++chosen;  // a sorted line came in before it
    }
    if (chosen >= 0)
      SetSelIndex(chosen);
    else
      SetText(data->Selection);
  }
  return sizeof(TComboBoxData);
}
