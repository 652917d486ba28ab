// Icons looked up by resource number: the program's own drawings, registered
// by number.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "framework/gui/win_defs.h"

class TIcon {
 public:
  TIcon(TModule* module, TResId resId);
  explicit TIcon(TResId resId);
  bool IsNull() const { return icon_.isNull(); }
  TResId GetResId() const { return resId_; }
  // The icon at the Windows icon size.
  QPixmap Pixmap(int size = 32) const;

 private:
  TResId resId_;
  QIcon icon_;
};

namespace arvel {

void RegisterIconImage(TResId resId, const QImage& image);
// The icon of a resource number; a null icon when there is none.
QIcon LoadIconResource(TResId resId);

}  // namespace arvel
