/*
 * Answers the vnIsWindow notice by walking a window's parent chain up to this view, and builds the
 * view's widget with its background erased in BkgndColor.
 */
#include "framework/gui/window_view.h"

#include <QPalette>
#include <QWidget>

#include "framework/gui/window_widget.h"

TWindowView::TWindowView(TDocument& doc, TWindow* parent) : TWindow(parent), TView(doc) {}

bool TWindowView::IsOwnWindow(const TWindow* window) const {
  // A window nested at any depth reaches this view through its parents; a null window, or one
  // outside the view, gives false.
  for (const TWindow* w = window; w; w = w->GetParent())
    if (w == this) return true;
  return false;
}

bool TWindowView::Notify(int event, const TNotice* item) {
  if (event != vnIsWindow) return false;
  auto* notice = dynamic_cast<const TWindowNotice*>(item);
  return notice && IsOwnWindow(notice->window);
}

QWidget* TWindowView::CreateWidget(QWidget* parentWidget) {
  QWidget* widget = arvel::CreateWindowWidget(parentWidget, this);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, BkgndColor.ToQt());
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
  return widget;
}
