// Cursors by resource number: the program's own drawings, registered by
// number (hot spot at the centre unless registered with one), or the system
// cursors by their IDC_ numbers.
#pragma once

#include <QCursor>
#include <optional>

#include "framework/gui/win_defs.h"

// System cursors, with the Windows numbers.
enum : int {
  IDC_ARROW = 32512,
  IDC_IBEAM = 32513,
  IDC_WAIT = 32514,
  IDC_CROSS = 32515,
  IDC_UPARROW = 32516,
  IDC_SIZEALL = 32646,
  IDC_NO = 32648,
  IDC_HELP = 32651,
};

class TCursor {
 public:
  TCursor(TModule* module, TResId resId);
  explicit TCursor(TResId resId) : TCursor(nullptr, resId) {}
  TResId GetResId() const { return resId_; }
  const QCursor& GetQCursor() const { return cursor_; }

 private:
  TResId resId_;
  QCursor cursor_;
};

namespace arvel {

void RegisterCursorImage(TResId resId, const QPixmap& pixmap, int hotX = -1, int hotY = -1);
QCursor LoadCursorResource(TResId resId);

// Shows `cursor` everywhere in the program until SetCursor(nullptr) (or a
// cursor of IDC_ARROW) gives the windows their own cursors back.
void SetCursor(const TCursor* cursor);
// The cursor shown everywhere, or nothing when the windows show their own.
std::optional<TResId> CurrentCursor();

}  // namespace arvel
