/*
 * Loads cursors and sets the program-wide override cursor. System IDC_ numbers map to Qt's
 * built-in shapes, other numbers to images registered with RegisterCursorImage, and unknown
 * numbers to the arrow. SetCursor keeps at most one override cursor of its own on Qt's stack and
 * records its number in g_current.
 */
#include "framework/gui/cursor.h"

#include <QGuiApplication>
#include <QPixmap>
#include <map>

namespace arvel {
namespace {

std::map<TResId, QCursor>& Registered() {
  static std::map<TResId, QCursor> cursors;
  return cursors;
}

std::optional<TResId> g_current;

}  // namespace

void RegisterCursorImage(TResId resId, const QPixmap& pixmap, int hotX, int hotY) {
  // Registering a number again replaces the earlier image; a TCursor made before that keeps the
  // QCursor it loaded when it was built.
  Registered()[resId] = QCursor(pixmap, hotX, hotY);
}

QCursor LoadCursorResource(TResId resId) {
  switch (resId) {
    case IDC_ARROW: return QCursor(Qt::ArrowCursor);
    case IDC_IBEAM: return QCursor(Qt::IBeamCursor);
    case IDC_WAIT: return QCursor(Qt::WaitCursor);
    case IDC_CROSS: return QCursor(Qt::CrossCursor);
    case IDC_UPARROW: return QCursor(Qt::UpArrowCursor);
    case IDC_SIZEALL: return QCursor(Qt::SizeAllCursor);
    case IDC_NO: return QCursor(Qt::ForbiddenCursor);
    case IDC_HELP: return QCursor(Qt::WhatsThisCursor);
    default: break;
  }
  auto it = Registered().find(resId);
  return it == Registered().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void SetCursor(const TCursor* cursor) {
  if (!cursor || cursor->GetResId() == IDC_ARROW) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    g_current.reset();
    return;
  }
  // Changing the top cursor instead of pushing another keeps the stack one deep over repeated
  // calls, so a single pass in the branch above clears it.
  if (QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(cursor->GetQCursor());
  else
    QGuiApplication::setOverrideCursor(cursor->GetQCursor());
  g_current = cursor->GetResId();
}

std::optional<TResId> CurrentCursor() { return g_current; }

}  // namespace arvel

TCursor::TCursor(TModule*, TResId resId) : resId_(resId), cursor_(arvel::LoadCursorResource(resId)) {}
