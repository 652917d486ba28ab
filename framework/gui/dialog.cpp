/*
 * Builds a QDialog from a dialog template and runs it either modally through the modal runner or
 * modelessly. CreateWidget places the template's controls in pixels from the dialog font's base
 * units, records them in items_ and byId_, and picks the default button. TGuiDialog turns Enter,
 * Esc and the close box into commands through Dispatch. Closing goes CloseWindow, then Destroy: a
 * modal dialog records its result and ends its run, and a modeless one is destroyed by TWindow.
 * WidgetGone cuts every control's link and the widget's back pointer, so no event that arrives
 * later reaches the TDialog.
 */
#include "framework/gui/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

#include "framework/core/services.h"
#include "framework/core/txowl.h"
#include "framework/gui/controls/control_widgets.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/error_report.h"
#include "framework/gui/modal_runner.h"

namespace {

// The dialog window: Windows' Enter and Esc, and the close box as Cancel.
class TGuiDialog : public QDialog {
 public:
  TGuiDialog(QWidget* parent, TDialog* dialog) : QDialog(parent), dialog_(dialog) {}
  // After this, reject and key presses fall back to plain QDialog behaviour.
  void Unlink() { dialog_ = nullptr; }
  // Set by Destroy only while done() runs.
  bool ending = false;

  TDialog* Dialog() const { return dialog_; }

  void reject() override {
    // While a modal end is in progress, a reject that arrives is ignored, so it cannot dispatch a
    // second IDCANCEL.
    if (ending) return;
    if (!dialog_) {
      QDialog::reject();
      return;
    }
    // The close box and Qt's reject go through IDCANCEL, so CmCancel or an override decides
    // whether the dialog really closes.
    dialog_->Dispatch(IDCANCEL, BN_CLICKED);
  }

 protected:
  bool event(QEvent* e) override {
    // Inside another window, the dialog's mnemonics come before the menu
    // bar's and the window's other shortcuts: the key press then reaches the
    // frame's pre-translation, which presses the control.
    if (e->type() == QEvent::ShortcutOverride && dialog_ && !isWindow() &&
        dialog_->HasMnemonic(*static_cast<QKeyEvent*>(e))) {
      e->accept();
      return true;
    }
    return QDialog::event(e);
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (!dialog_) {
      QDialog::keyPressEvent(e);
      return;
    }
    switch (e->key()) {
      case Qt::Key_Escape:
        dialog_->Dispatch(IDCANCEL, BN_CLICKED);
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        dialog_->PressEnter();
        return;
      default:
        // Other keys are ignored so they pass on to the parent widget.
        e->ignore();
    }
  }

 private:
  TDialog* dialog_;
};

}  // namespace

TDialog::TDialog(TWindow* parent, TResId resId, TModule* module) : TWindow(parent, {}, module), resId_(resId) {}

TDialog::~TDialog() {
  // A dialog destroyed while its window is open tears its widgets down at once.
  if (IsWindow()) DestroyNow();
}

const TDialogTemplate& TDialog::GetTemplate() const {
  const TDialogTemplate* t = arvel::FindDialogTemplate(resId_);
  // CreateWidget calls this first, so a missing template throws before any widget exists.
  if (!t) throw TXOwl("Dialog resource " + std::to_string(resId_) + " not found");
  return *t;
}

QDialog* TDialog::GetDialogWidget() const { return dynamic_cast<QDialog*>(GetHandle()); }

QRect TDialog::MapDialogRect(int x, int y, int cx, int cy) const {
  using arvel::MulDiv;
  // Both edges are scaled and the size is taken from them, so controls that touch in dialog units
  // still touch in pixels. With units 6 by 16, x 10, cx 50, y 8 and cy 14: left 15, right 90, top
  // 16, bottom 44, which gives 75 by 28 pixels.
  int left = MulDiv(x, units_.x, 4), top = MulDiv(y, units_.y, 8);
  int right = MulDiv(x + cx, units_.x, 4), bottom = MulDiv(y + cy, units_.y, 8);
  return QRect(left, top, right - left, bottom - top);
}

QWidget* TDialog::CreateWidget(QWidget* parentWidget) {
  const TDialogTemplate& t = GetTemplate();
  // It is embedded only when it is modeless, its template has WS_CHILD and a parent widget is
  // given; otherwise it is a window owned by the parent's top-level window or by ModalOwner().
  bool child = !modal_ && (t.style & WS_CHILD) && parentWidget;
  QWidget* owner = child ? parentWidget : (parentWidget ? parentWidget->window() : arvel::ModalOwner());
  auto* dialog = new TGuiDialog(owner, this);
  if (child) dialog->setWindowFlags(Qt::Widget);
  QFont font = arvel::DialogFont(t.face, t.pointSize);
  dialog->setFont(font);
  // The base units must be set here, before the client size and every control rectangle below are
  // mapped.
  units_ = arvel::DialogBaseUnits(font);
  QRect client = MapDialogRect(0, 0, t.cx, t.cy);
  // An embedded dialog only gets its starting size; a window gets a fixed one.
  if (child)
    dialog->resize(client.size());
  else
    dialog->setFixedSize(client.size());
  if (Title.empty()) Title = t.caption;
  dialog->setWindowTitle(arvel::ToQt(Title));

  // Cleared so that creating the widget again leaves no entries for deleted widgets.
  items_.clear();
  byId_.clear();
  defaultId_ = 0;
  int group = 0;
  std::vector<QWidget*> widgets;
  for (size_t i = 0; i < t.controls.size(); ++i) {
    const TControlTemplate& c = t.controls[i];
    // Each WS_GROUP control after the first starts a new group number: styles G, -, G, - give
    // groups 0, 0, 1, 1.
    if (i > 0 && (c.style & WS_GROUP)) ++group;
    QWidget* w = arvel::CreateControlWidget(c, dialog, this, group, static_cast<int>(i),
                                            MapDialogRect(c.x, c.y, c.cx, c.cy));
    widgets.push_back(w);
    items_.emplace_back(w);
    // IDC_STATIC controls are not looked up by id, and for a repeated id the first control keeps
    // it.
    if (c.id != IDC_STATIC && !byId_.count(c.id)) byId_[c.id] = w;
    // The first BS_DEFPUSHBUTTON push button becomes the default button; later ones do not replace
    // it.
    if (c.kind == TControlKind::PushButton && (c.style & BS_DEFPUSHBUTTON) && defaultId_ == 0) defaultId_ = c.id;
  }
  // Frames stay behind the controls they hold.
  for (QWidget* w : widgets)
    if (dynamic_cast<QGroupBox*>(w)) w->lower();
  arvel::ConnectMnemonics(widgets);
  return dialog;
}

std::vector<QWidget*> TDialog::GetItems() const {
  std::vector<QWidget*> items;
  // Widgets that Qt has already deleted are skipped, because each QPointer has become null.
  for (const auto& w : items_)
    if (w) items.push_back(w.data());
  return items;
}

QWidget* TDialog::GetDlgItem(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second.data();
}

int TDialog::GetFocusId() const {
  QDialog* dialog = GetDialogWidget();
  // With no dialog widget there is no focus to report.
  if (!dialog) return IDC_STATIC;
  QWidget* focus = dialog->focusWidget();
  // An editable combo's edit stands for its combo.
  while (focus && !arvel::LinkOf(focus) && focus != dialog) focus = focus->parentWidget();
  arvel::TControlLink* link = arvel::LinkOf(focus);
  return link ? link->id : IDC_STATIC;
}

void TDialog::SetDlgItemText(int id, const std::string& text) {
  // An attached control object with that id takes priority, so its own SetWindowText runs;
  // otherwise the widget type decides, and an unknown id or widget kind does nothing.
  if (TWindow* child = ChildWithId(id); child && child->IsWindow()) {
    child->SetWindowText(text);
    return;
  }
  QWidget* w = GetDlgItem(id);
  if (auto* s = dynamic_cast<arvel::TGuiStatic*>(w)) s->SetBytes(text);
  else if (auto* e = dynamic_cast<arvel::TGuiLineEdit*>(w)) e->SetBytes(text);
  else if (auto* m = dynamic_cast<arvel::TGuiTextEdit*>(w)) m->SetBytes(text);
  else if (auto* b = dynamic_cast<QAbstractButton*>(w)) b->setText(arvel::ToQt(text));
  else if (auto* g = dynamic_cast<QGroupBox*>(w)) g->setTitle(arvel::ToQt(text));
}

std::string TDialog::GetDlgItemText(int id) const {
  // It looks for the text the same way as SetDlgItemText does, and returns an empty string when
  // nothing matches.
  if (TWindow* child = ChildWithId(id); child && child->IsWindow()) return child->GetWindowText();
  QWidget* w = GetDlgItem(id);
  if (auto* s = dynamic_cast<arvel::TGuiStatic*>(w)) return s->Bytes();
  if (auto* e = dynamic_cast<arvel::TGuiLineEdit*>(w)) return e->Bytes();
  if (auto* m = dynamic_cast<arvel::TGuiTextEdit*>(w)) return m->Bytes();
  if (auto* b = dynamic_cast<QAbstractButton*>(w)) return arvel::FromQt(b->text());
  if (auto* g = dynamic_cast<QGroupBox*>(w)) return arvel::FromQt(g->title());
  return std::string();
}

void TDialog::SetDefaultId(int id) {
  // The old button's default flag is cleared first; the id is recorded even when it names no push
  // button.
  if (auto* old = dynamic_cast<QPushButton*>(GetDlgItem(defaultId_))) old->setDefault(false);
  defaultId_ = id;
  if (auto* now = dynamic_cast<QPushButton*>(GetDlgItem(id))) now->setDefault(true);
}

TDialog* TDialog::ChildDialogOf(QWidget* widget) {
  // The climb stops at the first top-level window, and that window itself is never tested, so a
  // dialog that is a window of its own is never returned.
  for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
    if (auto* dialog = dynamic_cast<TGuiDialog*>(w)) return dialog->Dialog();
  return nullptr;
}

QWidget* TDialog::MnemonicOwner(const QKeyEvent& key) const {
  // Shift and keypad are ignored, so Alt+Shift+X matches Alt+X, while Ctrl+Alt+X matches nothing.
  Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (mods != Qt::AltModifier) return nullptr;
  QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
  for (QWidget* w : GetItems()) {
    // Hidden or disabled controls never answer, and a label counts only while its buddy is
    // enabled; the first match in creation order wins.
    if (!w->isVisible() || !w->isEnabled()) continue;
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      text = button->text();
    else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy() && label->buddy()->isEnabled())
      text = label->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(w))
      text = frame->title();
    if (!text.isEmpty() && QKeySequence::mnemonic(text) == wanted) return w;
  }
  return nullptr;
}

bool TDialog::PressMnemonic(const QKeyEvent& key) {
  QWidget* owner = MnemonicOwner(key);
  if (!owner) return false;
  // A group box passes the focus on to its next control instead of taking it.
  if (auto* frame = dynamic_cast<arvel::TGuiGroupBox*>(owner)) {
    frame->FocusNextControl();
    return true;
  }
  if (auto* label = qobject_cast<QLabel*>(owner)) owner = label->buddy();
  // A label hands the key to its buddy, which takes the focus if it can; a button is also clicked.
  if (owner->focusPolicy() != Qt::NoFocus) owner->setFocus(Qt::ShortcutFocusReason);
  if (auto* button = qobject_cast<QAbstractButton*>(owner)) button->animateClick();
  return true;
}

void TDialog::PressEnter() {
  QDialog* dialog = GetDialogWidget();
  if (!dialog) return;
  // The order is: an enabled, focused push button; then the default button, unless its widget is
  // disabled; then IDOK when there is no default.
  if (auto* focused = dynamic_cast<arvel::TGuiPushButton*>(dialog->focusWidget()); focused && focused->isEnabled()) {
    Dispatch(focused->id, BN_CLICKED);
    return;
  }
  if (defaultId_ != 0) {
    QWidget* button = GetDlgItem(defaultId_);
    if (button && !button->isEnabled()) return;  // a disabled default button takes no Enter
    Dispatch(defaultId_, BN_CLICKED);
    return;
  }
  Dispatch(IDOK, BN_CLICKED);
}

void TDialog::SetInitialFocus() {
  QDialog* dialog = GetDialogWidget();
  if (!dialog) return;
  for (QWidget* w : GetItems()) {
    // The first control in creation order that takes tab focus, is enabled and is visible in the
    // dialog gets the focus; a line edit also has all its text selected.
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(dialog)) continue;
    w->setFocus(Qt::TabFocusReason);
    if (auto* e = dynamic_cast<QLineEdit*>(w)) e->selectAll();
    return;
  }
}

bool TDialog::Create() {
  // A dialog that is already open returns true and is not shown again.
  if (IsWindow()) return true;
  modal_ = false;
  ended_ = false;
  TWindow::Create();
  SetInitialFocus();
  if (QWidget* w = GetHandle()) w->show();
  return true;
}

int TDialog::Execute() {
  // Only one modal run at a time: running a dialog that is already open throws.
  if (IsWindow()) throw TXOwl("Dialog " + std::to_string(resId_) + " is already open");
  modal_ = true;
  ended_ = false;
  result_ = IDCANCEL;
  try {
    TWindow::Create();
  } catch (...) {
    // A failed creation removes any widget it left behind and clears the modal flag before the
    // error goes on.
    DestroyNow();
    modal_ = false;
    throw;
  }
  SetInitialFocus();
  int result = IDCANCEL;
  // If the run fails, the result is IDCANCEL; either way the widget is destroyed before returning.
  if (!arvel::GuardedCall([&] { result = arvel::ModalRunner().Run(*this); })) result = IDCANCEL;
  DestroyNow();
  modal_ = false;
  return result;
}

void TDialog::ShowWithoutLoop() {
  QDialog* dialog = GetDialogWidget();
  if (!dialog) return;
  arvel::ShowModal(dialog);
  Activate();
}

void TDialog::Activate() {
  QDialog* dialog = GetDialogWidget();
  if (!dialog || !dialog->isVisible()) return;
  if (dialog->isActiveWindow()) return;
  dialog->activateWindow();
  // Activation may not take effect at once, so the event loop gets up to 100 passes to make the
  // window active; the method returns either way.
  for (int i = 0; i < 100 && !dialog->isActiveWindow(); ++i) QCoreApplication::processEvents();
}

void TDialog::CloseWindow(int retValue) {
  if (!CanClose()) return;
  // The data is read while the control widgets still exist, and only after CanClose agrees.
  TransferData(tdGetData);
  Destroy(retValue);
}

void TDialog::Destroy(int retValue) {
  if (!modal_) {
    TWindow::Destroy(retValue);
    return;
  }
  auto* dialog = dynamic_cast<TGuiDialog*>(GetHandle());
  // A second Destroy after the modal dialog has ended does nothing, so its result_ stays the first
  // value.
  if (!dialog || ended_) return;
  CleanupWindow();
  result_ = retValue;
  ended_ = true;
  // An ended dialog hears nothing more: not the kill focus its hiding causes.
  for (const auto& w : items_)
    if (arvel::TControlLink* link = arvel::LinkOf(w.data())) link->owner = nullptr;
  // The flag makes reject return at once while done() runs.
  dialog->ending = true;
  dialog->done(retValue);
  dialog->ending = false;
}

void TDialog::CmOk() { CloseWindow(IDOK); }

// Cancel skips CanClose and the transfer, so the buffer keeps the values it had.
void TDialog::CmCancel() { Destroy(IDCANCEL); }

bool TDialog::EvCommand(int id, int code) {
  // The base class gets the command first; only BN_CLICKED of IDOK and IDCANCEL is handled here.
  if (TWindow::EvCommand(id, code)) return true;
  if (code != BN_CLICKED) return false;
  if (id == IDOK) {
    CmOk();
    return true;
  }
  if (id == IDCANCEL) {
    CmCancel();
    return true;
  }
  return false;
}

void TDialog::WidgetGone() {
  // Cutting these links means that events from widgets still waiting to be deleted reach no
  // TDialog.
  for (const auto& w : items_)
    if (arvel::TControlLink* link = arvel::LinkOf(w.data())) link->owner = nullptr;
  if (auto* dialog = dynamic_cast<TGuiDialog*>(GetHandle())) dialog->Unlink();
  items_.clear();
  byId_.clear();
  TWindow::WidgetGone();
}

void TDialog::DestroyNow() {
  // The QPointer becomes null if the widget is already gone, and then nothing is deleted.
  QPointer<QWidget> widget = GetHandle();
  if (IsWindow()) WidgetGone();
  if (widget) {
    widget->hide();
    delete widget.data();
  }
}
