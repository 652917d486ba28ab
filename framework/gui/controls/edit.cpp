/*
 * Carries out TEdit's text, selection, limit and modified-state calls by checking whether its
 * window is a single-line or a multi-line edit widget and passing the call to that widget. Before
 * the window exists, the text lives in Title and the limit in limit_. SetupWindow copies both into
 * the new widget. Multi-line positions go through ToQtPosition and ToWindowsPosition so callers
 * count CR LF as two, while single-line positions are plain Qt character positions.
 */
#include "framework/gui/controls/edit.h"

#include <QTextBlock>
#include <QTextCursor>

#include "framework/gui/controls/control_widgets.h"
#include "framework/gui/cp1252.h"

namespace {

// Both return null when there is no handle or the widget is of the other kind, so each method
// tries one, then the other, then falls back.
arvel::TGuiLineEdit* Line(QWidget* w) { return dynamic_cast<arvel::TGuiLineEdit*>(w); }
arvel::TGuiTextEdit* Multi(QWidget* w) { return dynamic_cast<arvel::TGuiTextEdit*>(w); }

}  // namespace

TEdit::TEdit(TWindow* parent, int resourceId, unsigned textLen, TModule* module)
    : TStatic(parent, resourceId, textLen, module), limit_(textLen > 0 ? static_cast<int>(textLen) - 1 : 0) {
  EnableTransfer();
}

TEdit::TEdit(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h, unsigned textLen,
             bool multiline, TModule* module)
    : TStatic(parent, id, text, x, y, w, h, textLen, module), limit_(textLen > 0 ? static_cast<int>(textLen) - 1 : 0) {
  // Only the constructor that builds the control in code adds styles; a resource control keeps the
  // styles of its template.
  Attr.Style |= WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  if (multiline) Attr.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  EnableTransfer();
}

void TEdit::SetupWindow() {
  TStatic::SetupWindow();
  LimitText(limit_);
  // A resource control gets its text from the template, so Title is pushed into the widget only
  // for a control made in code, and only when it is not empty.
  if (!IsFromResource() && !Title.empty()) SetText(Title);
}

void TEdit::LimitText(int maxChars) {
  // A negative count becomes 0, which means no limit.
  limit_ = maxChars < 0 ? 0 : maxChars;
  if (auto* e = Line(GetHandle())) e->SetLimit(limit_);
  if (auto* e = Multi(GetHandle())) e->SetLimit(limit_);
}

// Before the widget exists, the answer comes from the style bits.
bool TEdit::IsMultiLine() const { return Multi(GetHandle()) != nullptr || (Attr.Style & ES_MULTILINE); }

void TEdit::SetText(const std::string& text) {
  if (auto* e = Line(GetHandle()))
    e->SetBytes(text);
  else if (auto* e = Multi(GetHandle()))
    e->SetBytes(text);
  else
    Title = text;
}

std::string TEdit::GetText() const {
  if (auto* e = Line(GetHandle())) return e->Bytes();
  if (auto* e = Multi(GetHandle())) return e->Bytes();
  return Title;
}

int TEdit::GetTextLen() const {
  // The byte count of a multi-line edit counts each CR LF line break as two.
  if (auto* e = Multi(GetHandle())) return static_cast<int>(e->Bytes().size());
  return static_cast<int>(GetText().size());
}

void TEdit::SetSelection(int startPos, int endPos) {
  if (auto* e = Line(GetHandle())) {
    // Positions are clamped to the text: on "hello", (3, 100) selects 3..5 and (4, 1) is swapped
    // to 1..4.
    int length = static_cast<int>(e->text().size());
    if (startPos < 0) {
      e->deselect();
      return;
    }
    int start = std::min(startPos, length);
    int end = endPos < 0 ? length : std::min(endPos, length);
    if (end < start) std::swap(start, end);
    e->setSelection(start, end - start);
  } else if (auto* e = Multi(GetHandle())) {
    QTextCursor cursor = e->textCursor();
    if (startPos < 0) {
      cursor.clearSelection();
    } else {
      // Multi-line positions arrive counting CR LF as two and are converted to document positions;
      // an end of -1 means the end of the shown text.
      int start = e->ToQtPosition(startPos);
      int end = endPos < 0 ? static_cast<int>(e->Text().size()) : e->ToQtPosition(endPos);
      cursor.setPosition(start);
      cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    e->setTextCursor(cursor);
  }
}

void TEdit::GetSelection(int& startPos, int& endPos) const {
  // Both stay 0 when there is no widget.
  startPos = endPos = 0;
  if (auto* e = Line(GetHandle())) {
    if (e->hasSelectedText()) {
      startPos = e->selectionStart();
      endPos = startPos + static_cast<int>(e->selectedText().size());
    } else {
      startPos = endPos = e->cursorPosition();
    }
  } else if (auto* e = Multi(GetHandle())) {
    QTextCursor cursor = e->textCursor();
    // With no selection, the start and the end are both the caret position.
    startPos = e->ToWindowsPosition(cursor.selectionStart());
    endPos = e->ToWindowsPosition(cursor.selectionEnd());
  }
}

void TEdit::Insert(const std::string& text) {
  if (auto* e = Line(GetHandle())) {
    // Signals are blocked so that text inserted by code sends no notification.
    QSignalBlocker block(e);
    e->insert(arvel::ToQt(text));
  } else if (auto* e = Multi(GetHandle())) {
    QSignalBlocker block(e);
    // CR LF in the bytes becomes the LF line break that the document holds.
    e->textCursor().insertText(arvel::ToQt(arvel::CrLfToLf(text)));
  }
}

bool TEdit::IsModified() const {
  if (auto* e = Line(GetHandle())) return e->isModified();
  if (auto* e = Multi(GetHandle())) return e->document()->isModified();
  return false;
}

void TEdit::ClearModify() {
  if (auto* e = Line(GetHandle())) e->setModified(false);
  if (auto* e = Multi(GetHandle())) e->document()->setModified(false);
}

int TEdit::GetNumLines() const {
  // Counts text blocks; even an empty document has one block, so the result is at least 1.
  if (auto* e = Multi(GetHandle())) return e->document()->blockCount();
  return 1;
}
