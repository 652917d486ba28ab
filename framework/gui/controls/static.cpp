/*
 * Static control: its text and icon go to the widget once one exists, and before that the text is
 * kept in Title. The transfer field is a TextLen-byte text buffer, and transfer starts switched
 * off.
 */
#include "framework/gui/controls/static.h"

#include "framework/core/text.h"
#include "framework/core/transfer_text.h"
#include "framework/gui/controls/control_widgets.h"
#include "framework/gui/icon.h"

TStatic::TStatic(TWindow* parent, int resourceId, unsigned textLen, TModule* module)
    : TControl(parent, resourceId, module), TextLen(textLen) {
  DisableTransfer();
}

TStatic::TStatic(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h, unsigned textLen,
                 TModule* module)
    : TControl(parent, id, title, x, y, w, h, module), TextLen(textLen) {
  // A label made in code is never a tab stop.
  Attr.Style &= ~WS_TABSTOP;
  DisableTransfer();
}

void TStatic::SetText(const std::string& text) {
  if (auto* s = dynamic_cast<arvel::TGuiStatic*>(GetHandle()))
    s->SetBytes(text);
  else
    Title = text;
}

std::string TStatic::GetText() const {
  if (auto* s = dynamic_cast<arvel::TGuiStatic*>(GetHandle())) return s->Bytes();
  return Title;
}

int TStatic::GetText(char* buffer, int maxChars) const {
  // A null buffer or a count below one writes nothing and returns 0.
  if (!buffer || maxChars <= 0) return 0;
  return static_cast<int>(arvel::CopyBounded(buffer, static_cast<size_t>(maxChars), GetText()));
}

void TStatic::SetIcon(const TIcon* icon) {
  // Without a widget the icon is dropped, not kept for later; a null icon clears the pixmap.
  if (auto* s = dynamic_cast<arvel::TGuiStatic*>(GetHandle())) s->SetIconPixmap(icon ? icon->Pixmap() : QPixmap());
}

void TStatic::SetIcon(TResId resId) {
  TIcon icon(resId);
  SetIcon(&icon);
}

size_t TStatic::Transfer(void* buffer, TTransferDirection direction) {
  char* field = static_cast<char*>(buffer);
  // A TextLen of 0 means no field: nothing is read or written and the size is 0, in either
  // direction.
  if (TextLen == 0) return 0;
  if (direction == tdGetData)
    arvel::SetTransferText(field, TextLen, GetText());
  else if (direction == tdSetData)
    SetText(arvel::GetTransferText(field, TextLen));
  // Any other direction moves nothing but still reports the field's size, so the buffer offsets
  // stay the same.
  return TextLen;
}
