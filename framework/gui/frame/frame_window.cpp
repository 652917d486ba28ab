#include "framework/gui/frame/frame_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <algorithm>
#include <map>

#include "framework/gui/accel_table.h"
#include "framework/gui/application.h"
#include "framework/gui/commands.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/dialog.h"
#include "framework/gui/error_report.h"
#include "framework/gui/frame/file_drag.h"
#include "framework/gui/frame/frame_widgets.h"
#include "framework/gui/icon.h"
#include "framework/gui/system_input.h"

namespace arvel {

TFrameWidget::TFrameWidget(TFrameWindow* frame, QWidget* parent) : QMainWindow(parent), frame_(frame) {}

bool TFrameWidget::event(QEvent* e) {
  if (e->type() == TCommandEvent::Type()) {
    if (frame_) frame_->SendCommand(static_cast<TCommandEvent*>(e)->Id());
    return true;
  }
  return QMainWindow::event(e);
}

void TFrameWidget::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (!frame_) return;
  TFrameWindow* frame = frame_;
  GuardedCall([&] { frame->EvClose(); });
}

void TFrameWidget::dragEnterEvent(QDragEnterEvent* e) { AnswerFileDrag(e, frame_); }

void TFrameWidget::dragMoveEvent(QDragMoveEvent* e) { AnswerFileDrag(e, frame_); }

void TFrameWidget::dropEvent(QDropEvent* e) { DropFiles(e, frame_); }

}  // namespace arvel

TFrameWindow::TFrameWindow(TWindow* parent, const std::string& title, TWindow* clientWnd, bool shrinkToClient,
                           TModule* module)
    : TWindow(parent, title, module), ShrinkToClient(shrinkToClient) {
  SetClientWindow(clientWnd);
}

TFrameWindow::~TFrameWindow() { UnlinkWidget(); }

void TFrameWindow::UnlinkWidget() {
  delete menuLink_.data();
  if (auto* w = dynamic_cast<arvel::TFrameWidget*>(GetHandle())) w->Unlink();
}

void TFrameWindow::WidgetGone() {
  UnlinkWidget();
  TWindow::WidgetGone();
}

TWindow* TFrameWindow::SetClientWindow(TWindow* clientWnd) {
  TWindow* old = ClientWnd;
  ClientWnd = clientWnd;
  if (ClientWnd) {
    ClientWnd->SetParent(this);
    if (IsWindow()) {
      if (!ClientWnd->IsWindow()) ClientWnd->Create();
      PlaceClient();
    }
  }
  return old;
}

bool TFrameWindow::SetIcon(TModule*, TResId resId) {
  iconId_ = resId;
  if (QWidget* w = GetHandle()) w->setWindowIcon(arvel::LoadIconResource(resId));
  return true;
}

bool TFrameWindow::AssignMenu(TResId menuResId) {
  menuId_ = menuResId;
  if (IsWindow()) BuildMenu();
  return arvel::FindMenuTemplate(menuResId) != nullptr;
}

TMenu TFrameWindow::GetMenu() const { return TMenu(menuBar_.data()); }

QObject* TFrameWindow::MenuLink() {
  if (!menuLink_) {
    menuLink_ = new QObject;
    if (QWidget* w = GetHandle()) menuLink_->setParent(w);
  }
  return menuLink_;
}

namespace {

void BuildItems(QWidget* menu, const std::vector<TMenuItemTemplate>& items, TFrameWindow* frame, QObject* link);

QMenu* BuildPopup(const TMenuItemTemplate& popup, QWidget* owner, TFrameWindow* frame, QObject* link) {
  auto* menu = new QMenu(arvel::ToQt(popup.text), owner);
  arvel::StyleMenu(menu);
  BuildItems(menu, popup.items, frame, link);
  QObject::connect(menu, &QMenu::aboutToShow, link, [frame, menu] {
    arvel::GuardedCall([&] { frame->MenuPopupShowing(menu); });
  });
  QObject::connect(menu, &QMenu::hovered, link, [frame](QAction* action) {
    arvel::GuardedCall([&] { frame->MenuItemHighlighted(action); });
  });
  QObject::connect(menu, &QMenu::aboutToHide, link, [frame] { arvel::GuardedCall([&] { frame->MenuClosed(); }); });
  return menu;
}

void BuildItems(QWidget* menu, const std::vector<TMenuItemTemplate>& items, TFrameWindow* frame, QObject* link) {
  for (const TMenuItemTemplate& item : items) {
    switch (item.kind) {
      case TMenuItemTemplate::Kind::Separator: {
        auto* separator = new QAction(menu);
        separator->setSeparator(true);
        menu->addAction(separator);
        break;
      }
      case TMenuItemTemplate::Kind::Popup: {
        QMenu* sub = BuildPopup(item, menu, frame, link);
        if (auto* bar = qobject_cast<QMenuBar*>(menu))
          bar->addMenu(sub);
        else
          static_cast<QMenu*>(menu)->addMenu(sub);
        break;
      }
      case TMenuItemTemplate::Kind::Item: {
        QAction* action = arvel::NewMenuAction(menu, item.text, item.id, item.flags);
        QObject::connect(action, &QAction::triggered, link, [frame, action] {
          // The item's command now, which a modified item may have changed.
          frame->PostCommand(arvel::MenuCommand(action));
        });
        menu->addAction(action);
        break;
      }
    }
  }
}

}  // namespace

void TFrameWindow::BuildMenu() {
  auto* main = dynamic_cast<QMainWindow*>(GetHandle());
  if (!main) return;
  const TMenuTemplate* t = arvel::FindMenuTemplate(menuId_);
  delete menuLink_.data();
  auto* bar = new QMenuBar(main);
  arvel::StyleMenu(bar);
  if (t) BuildItems(bar, t->popups, this, MenuLink());
  QObject::connect(bar, &QMenuBar::hovered, MenuLink(), [this](QAction* action) {
    arvel::GuardedCall([&] { MenuItemHighlighted(action); });
  });
  main->setMenuBar(bar);  // the old bar goes
  menuBar_ = bar;
}

void TFrameWindow::MenuPopupShowing(QMenu* popup) {
  for (QAction* action : popup->actions()) {
    int id = arvel::MenuCommand(action);
    if (id <= 0) continue;
    TMenuItemEnabler ce(action, id, this);
    RouteCommandEnable(ce);
  }
}

bool TFrameWindow::SetDocTitle(const std::string& docname, int index) {
  if (index < -1) return true;
  std::string caption = Title;
  if (index >= 0) {
    if (!caption.empty()) caption += " - ";
    caption += docname.empty() ? std::string("Untitled") : docname;
    if (index > 0) caption += ":" + std::to_string(index);
  }
  if (QWidget* w = GetHandle()) w->setWindowTitle(arvel::ToQt(caption));
  return true;
}

QWidget* TFrameWindow::CreateWidget(QWidget* parentWidget) {
  auto* w = new arvel::TFrameWidget(this, parentWidget);
  if (parentWidget) w->setWindowFlag(Qt::Window);
  return w;
}

void TFrameWindow::SetupWindow() {
  TWindow::SetupWindow();
  QWidget* w = GetHandle();
  if (iconId_) w->setWindowIcon(arvel::LoadIconResource(iconId_));
  if (menuId_) BuildMenu();
  w->setAcceptDrops(acceptDrops_);
  PlaceClient();
  if (w->isWindow() && !(Attr.W > 0 && Attr.H > 0) && !ShrinkToClient) {
    // Windows' default size for a new top-level window.
    QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                    : QRect(0, 0, 1024, 768);
    w->resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
  }
  ApplySizeLimits();
}

void TFrameWindow::PlaceClient() {
  auto* main = dynamic_cast<QMainWindow*>(GetHandle());
  if (!main || !ClientWnd || !ClientWnd->GetHandle()) return;
  main->setCentralWidget(ClientWnd->GetHandle());
  if (ShrinkToClient) main->adjustSize();
}

void TFrameWindow::ApplySizeLimits() {
  QWidget* w = GetHandle();
  if (!w) return;
  MINMAXINFO info;
  info.ptMaxTrackSize = TPoint(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  info.ptMaxSize = info.ptMaxTrackSize;
  EvGetMinMaxInfo(info);
  w->setMinimumSize(std::max(0, info.ptMinTrackSize.x), std::max(0, info.ptMinTrackSize.y));
  w->setMaximumSize(std::clamp(info.ptMaxTrackSize.x, 0, QWIDGETSIZE_MAX),
                    std::clamp(info.ptMaxTrackSize.y, 0, QWIDGETSIZE_MAX));
}

void TFrameWindow::PostCommand(int id) {
  if (QWidget* w = GetHandle()) {
    if (dynamic_cast<arvel::TFrameWidget*>(w)) {
      QCoreApplication::postEvent(w, new arvel::TCommandEvent(id));
      return;
    }
  }
  // A frame without a top-level widget of its own (an MDI child) gives the
  // command to the frame around it.
  for (TWindow* p = Parent; p; p = p->GetParent())
    if (auto* frame = dynamic_cast<TFrameWindow*>(p)) {
      frame->PostCommand(id);
      return;
    }
}

void TFrameWindow::SendCommand(int id) {
  arvel::GuardedCommand([&] { RouteCommand(id); });
}

std::vector<TWindow*> TFrameWindow::FocusChain(TWindow* root) {
  std::vector<TWindow*> chain;
  if (!root) return chain;
  std::map<QWidget*, TWindow*> byWidget;
  std::vector<TWindow*> stack{root};
  while (!stack.empty()) {
    TWindow* w = stack.back();
    stack.pop_back();
    if (w->GetHandle()) byWidget[w->GetHandle()] = w;
    for (TWindow* child : w->GetChildren()) stack.push_back(child);
  }
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
    auto it = byWidget.find(w);
    if (it != byWidget.end()) chain.push_back(it->second);
    if (w == root->GetHandle()) break;
  }
  if (chain.empty() || chain.back() != root) {
    // The focus is elsewhere: only the root's own part of the chain counts.
    if (std::find(chain.begin(), chain.end(), root) == chain.end()) chain.clear();
    chain.push_back(root);
  }
  return chain;
}

std::vector<TWindow*> TFrameWindow::CommandTargets() {
  std::vector<TWindow*> targets;
  if (ClientWnd) {
    targets = FocusChain(ClientWnd);
  }
  targets.push_back(this);
  return targets;
}

bool TFrameWindow::RouteCommand(int id) {
  for (TWindow* target : CommandTargets())
    if (target->EvCommand(id, BN_CLICKED)) return true;
  TApplication* app = GetApplicationObject();
  return app && app->RouteCommand(id);
}

bool TFrameWindow::RouteCommandEnable(TCommandEnabler& ce) {
  bool answered = false;
  for (TWindow* target : CommandTargets())
    if (target->EvCommandEnable(ce)) {
      answered = true;
      break;
    }
  if (!answered)
    if (TApplication* app = GetApplicationObject()) app->RouteCommandEnable(ce);
  if (!ce.GetHandled()) ce.Enable(false);
  return ce.IsEnabled();
}

bool TFrameWindow::IsCommandEnabled(int id) {
  TCommandEnabler ce(id, this);
  return RouteCommandEnable(ce);
}

bool TFrameWindow::EvCommand(int id, int code) {
  if (TWindow::EvCommand(id, code)) return true;
  if (id == CM_EXIT && code == BN_CLICKED && IsMainWindow()) {
    EvClose();
    return true;
  }
  return false;
}

bool TFrameWindow::EvCommandEnable(TCommandEnabler& ce) {
  if (TWindow::EvCommandEnable(ce)) return true;
  if (ce.GetId() == CM_EXIT && IsMainWindow()) {
    ce.Enable(true);
    return true;
  }
  return false;
}

bool TFrameWindow::PreProcessMsg(MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  const TAccelTemplate* table = accelId_ ? arvel::FindAccelTemplate(accelId_) : nullptr;
  auto* widget = qobject_cast<QWidget*>(msg.receiver);
  if (!table || !widget || !msg.event || widget->window() != GetHandle()) return false;
  const auto& key = *static_cast<QKeyEvent*>(msg.event);
  // A dialog inside one of the frame's windows (the control panel) takes its
  // own keys first: Enter for its buttons (its own key handling presses
  // them) and Alt with its controls' mnemonics.
  if (TDialog* dialog = TDialog::ChildDialogOf(widget)) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return false;
    if (msg.message == WM_SYSKEYDOWN && dialog->PressMnemonic(key)) return true;
  }
  int id = arvel::MatchAccelerator(*table, key);
  if (id == 0) return false;
  // A command of a disabled menu item is swallowed, as Windows does.
  if (QAction* item = GetMenu().FindItem(id, MF_BYCOMMAND)) {
    TMenuItemEnabler ce(item, id, this);
    if (!RouteCommandEnable(ce)) return true;
  }
  SendCommand(id);
  return true;
}

bool TFrameWindow::IdleAction(long) { return false; }

bool TFrameWindow::IsMainWindow() const {
  TApplication* app = GetApplicationObject();
  return app && app->GetMainWindow() == this;
}

void TFrameWindow::EvClose() {
  if (IsMainWindow()) {
    GetApplicationObject()->CloseMainWindow();
    return;
  }
  CloseWindow();
}

void TFrameWindow::DragAcceptFiles(bool accept) {
  acceptDrops_ = accept;
  if (QWidget* w = GetHandle()) w->setAcceptDrops(accept);
}

void TFrameWindow::EvDropFiles(TDropInfo drop) {
  if (IsMainWindow()) {
    GetApplicationObject()->EvDropFiles(std::move(drop));
    return;
  }
  drop.DragFinish();
}
