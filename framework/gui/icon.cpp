/*
 * Keeps one process-wide map from resource number to icon. A TIcon copies whatever is registered
 * when it is built, so a later registration does not change an existing TIcon.
 */
#include "framework/gui/icon.h"

#include <map>

namespace arvel {
namespace {

// A function-local static, so the map exists on first use whatever order statics are initialised
// in.
std::map<TResId, QIcon>& Registered() {
  static std::map<TResId, QIcon> icons;
  return icons;
}

}  // namespace

void RegisterIconImage(TResId resId, const QImage& image) {
  // Registering a number again replaces its icon.
  Registered()[resId] = QIcon(QPixmap::fromImage(image));
}

QIcon LoadIconResource(TResId resId) {
  auto it = Registered().find(resId);
  return it == Registered().end() ? QIcon() : it->second;
}

}  // namespace arvel

TIcon::TIcon(TModule*, TResId resId) : TIcon(resId) {}

TIcon::TIcon(TResId resId) : resId_(resId), icon_(arvel::LoadIconResource(resId)) {}

QPixmap TIcon::Pixmap(int size) const { return icon_.isNull() ? QPixmap() : icon_.pixmap(size, size); }
