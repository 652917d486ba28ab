/*
 * Binds a control object to a Qt widget. A control made from a resource looks up its widget by id
 * in the parent's template, checks the widget's kind, and does not own it. A control made with a
 * position builds and owns its own widget through CreateControlWidget. Both paths finish in
 * SetupWindow. When the object or its widget goes away, an owned widget's link is cleared so that
 * its notifications stop.
 */
#include "framework/gui/controls/control.h"

#include <QWidget>

#include "framework/core/txowl.h"
#include "framework/gui/controls/control_widgets.h"

TControl::TControl(TWindow* parent, int resourceId, TModule* module) : TWindow(parent, {}, module), fromResource_(true) {
  Attr.Id = resourceId;
}

TControl::TControl(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h, TModule* module)
    : TWindow(parent, title, module), fromResource_(false) {
  Attr.Id = id;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  Attr.Style |= WS_TABSTOP;
}

TControl::~TControl() {
  // Clearing the link's owner makes TControlLink::Notify drop later notifications instead of
  // dispatching to a destroyed object.
  if (OwnsWidget())
    if (arvel::TControlLink* link = arvel::LinkOf(GetHandle())) link->owner = nullptr;
}

bool TControl::Create() {
  // A second Create on a control that already has a widget does nothing and still succeeds.
  if (IsWindow()) return true;
  if (fromResource_) {
    QWidget* widget = Parent ? Parent->FindTemplateWidget(Attr.Id) : nullptr;
    if (!widget) throw TXOwl("Control " + std::to_string(Attr.Id) + " is not in its window's template");
    arvel::TControlLink* link = arvel::LinkOf(widget);
    // A template widget with no link, or of a kind AcceptsKind refuses, is rejected before it is
    // bound.
    if (!link || !AcceptsKind(link->kind))
      throw TXOwl("Control " + std::to_string(Attr.Id) + " is not of the kind its object expects");
    // The template widget belongs to the dialog, so this object is not made its owner.
    SetHandle(widget, false);
  } else {
    TControlTemplate control;
    control.kind = Kind();
    control.id = Attr.Id;
    control.text = Title;
    control.style = Attr.Style;
    QWidget* parentWidget = Parent ? Parent->GetHandle() : nullptr;
    // Notifications dispatch to the parent, or to this control when there is none; the group and
    // order numbers are both 0.
    QWidget* widget = arvel::CreateControlWidget(control, parentWidget, Parent ? Parent : this, 0, 0,
                                                 QRect(Attr.X, Attr.Y, Attr.W, Attr.H));
    SetHandle(widget, true);
    // A widget with no parent widget is left unshown.
    if (parentWidget && !(Attr.Style & WS_HIDDEN)) widget->show();
  }
  SetupWindow();
  return true;
}

bool TControl::EvNotifyAtChild(int code) {
  auto it = atChild_.find(code);
  if (it == atChild_.end()) return false;
  // The handler is copied before the call, so a handler that replaces its own entry does not
  // destroy the function that is running.
  THandler handler = it->second;
  handler();
  return true;
}

void TControl::WidgetGone() {
  if (OwnsWidget())
    if (arvel::TControlLink* link = arvel::LinkOf(GetHandle())) link->owner = nullptr;
  TWindow::WidgetGone();
}
