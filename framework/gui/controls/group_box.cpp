/*
 * Keeps a group box's title in Title and, once its QGroupBox exists, in the widget as well;
 * reading prefers the widget's title, converted back to bytes.
 */
#include "framework/gui/controls/group_box.h"

#include <QGroupBox>

#include "framework/gui/cp1252.h"

TGroupBox::TGroupBox(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

TGroupBox::TGroupBox(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, text, x, y, w, h, module) {
  // A group box made in code is only a frame and takes no tab stop.
  Attr.Style &= ~WS_TABSTOP;
}

void TGroupBox::SetWindowText(const std::string& text) {
  Title = text;
  if (auto* g = dynamic_cast<QGroupBox*>(GetHandle())) g->setTitle(arvel::ToQt(text));
}

std::string TGroupBox::GetWindowText() const {
  if (auto* g = dynamic_cast<QGroupBox*>(GetHandle())) return arvel::FromQt(g->title());
  return Title;
}
