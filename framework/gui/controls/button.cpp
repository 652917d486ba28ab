/*
 * Button text is kept in Title and also pushed to the QAbstractButton once one exists. ToQt and
 * FromQt convert the text between the two.
 */
#include "framework/gui/controls/button.h"

#include <QAbstractButton>

#include "framework/gui/cp1252.h"

TButton::TButton(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

TButton::TButton(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h, bool isDefault,
                 TModule* module)
    : TControl(parent, id, text, x, y, w, h, module) {
  // The default style is added to Attr before the window is created.
  if (isDefault) Attr.Style |= BS_DEFPUSHBUTTON;
}

void TButton::SetWindowText(const std::string& text) {
  // Stored even without a widget, so text set before creation is kept.
  Title = text;
  if (auto* b = dynamic_cast<QAbstractButton*>(GetHandle())) b->setText(arvel::ToQt(text));
}

std::string TButton::GetWindowText() const {
  // The widget's text wins once it exists; until then, Title.
  if (auto* b = dynamic_cast<QAbstractButton*>(GetHandle())) return arvel::FromQt(b->text());
  return Title;
}
