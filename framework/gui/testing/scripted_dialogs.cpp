/*
 * Drives modal dialogs in tests: TScriptedDialogs installs itself as the modal runner, and each
 * dialog it runs is shown without a loop and handed to the next queued script, or to AnyDialog
 * when the queue is empty. The script acts through TDialogUser, which checks that a control is
 * present, visible and enabled, then sends synthesized Qt focus changes, key and mouse events
 * synchronously so the dialog's handlers run before each action returns. Every failed check or
 * mismatch goes to Unexpected, which stores the message and calls OnUnexpected.
 */
#include "framework/gui/testing/scripted_dialogs.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "framework/core/services.h"
#include "framework/gui/controls/control_widgets.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/dialog.h"

namespace {

// The resource number and caption prefix every failure message, naming which dialog went wrong.
std::string Describe(const TDialog& dialog) {
  return "dialog " + std::to_string(dialog.GetResId()) + " \"" + dialog.GetCaption() + "\"";
}

// sendEvent delivers both events at once, so the target has handled the whole keystroke when this
// returns; a key of 0 with text makes it arrive as a typed character.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at) {
  QPointF local(at);
  QPointF global(target->mapToGlobal(at));
  // The left button is reported as held for a press or double-click and as no longer held for the
  // release.
  Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A click into a control: the focus moves there first, as the mouse press
// gives it; true when the control kept it.
bool ClickFocus(QWidget* w) {
  // Only a widget that accepts click focus gets it; the check afterwards catches a handler that
  // moved the focus elsewhere.
  if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
  return w->window()->focusWidget() == w;
}

}  // namespace

TDialogUser::TDialogUser(TDialog& dialog, TScriptedDialogs& runner) : dialog_(dialog), runner_(runner) {}

bool TDialogUser::IsOpen() const { return dialog_.IsWindow() && !dialog_.IsEnded(); }

void TDialogUser::Fail(const std::string& what) const { runner_.Unexpected(Describe(dialog_) + ": " + what); }

// Checks in order (dialog still open, control exists, visible, enabled) and returns null after
// reporting the first that fails; activating the dialog first makes it the window that receives
// focus and keys.
QWidget* TDialogUser::Usable(int id, const char* action) const {
  if (!IsOpen()) {
    Fail(std::string("cannot ") + action + " control " + std::to_string(id) + ": the dialog has ended");
    return nullptr;
  }
  dialog_.Activate();
  QWidget* w = dialog_.GetDlgItem(id);
  if (!w) {
    Fail(std::string("cannot ") + action + ": no control " + std::to_string(id));
    return nullptr;
  }
  // Visibility relative to the dialog, so a control counts as shown even when the dialog window
  // itself is not on screen.
  if (!w->isVisibleTo(dialog_.GetDialogWidget())) {
    Fail(std::string("cannot ") + action + " control " + std::to_string(id) + ": it is hidden");
    return nullptr;
  }
  if (!w->isEnabled()) {
    Fail(std::string("cannot ") + action + " control " + std::to_string(id) + ": it is disabled");
    return nullptr;
  }
  return w;
}

bool TDialogUser::TypeInto(QWidget* target, const QString& text, bool replace) {
  auto* multi = dynamic_cast<arvel::TGuiTextEdit*>(target);
  auto* combo = dynamic_cast<arvel::TGuiComboBox*>(target);
  auto* line = dynamic_cast<QLineEdit*>(target);
  // A combo counts only when editable; its line edit is used for selecting, while the keys still
  // go to the combo.
  if (combo) line = combo->isEditable() ? combo->lineEdit() : nullptr;
  if (!multi && !line) {
    Fail("cannot type into control " + std::to_string(arvel::LinkOf(target)->id) + ": it takes no text");
    return false;
  }
  if (!ClickFocus(target)) {
    Fail("cannot type into control " + std::to_string(arvel::LinkOf(target)->id) + ": the focus went elsewhere");
    return false;
  }
  // Selecting everything first makes the first typed character overwrite the old text.
  if (replace) {
    if (multi)
      multi->selectAll();
    else
      line->selectAll();
  }
  if (text.isEmpty()) {
    // Delete clears the selection; without replace, an empty text leaves the control as it is.
    if (replace) SendKey(target, Qt::Key_Delete, Qt::NoModifier);
    return true;
  }
  for (QChar c : text) {
    // CR is dropped so a CRLF pair yields one line break; LF becomes Ctrl+Return in multi-line
    // edits and is dropped elsewhere.
    if (c == '\r') continue;
    if (c == '\n') {
      if (multi) SendKey(target, Qt::Key_Return, Qt::ControlModifier);
      continue;  // a single-line edit takes no line break
    }
    SendKey(target, 0, Qt::NoModifier, QString(c));
  }
  return true;
}

bool TDialogUser::Type(int id, const std::string& bytes) {
  // The bytes' CRLF line ends become LF before conversion through arvel::ToQt.
  return TypeUnicode(id, arvel::ToQt(arvel::CrLfToLf(bytes)));
}

bool TDialogUser::TypeUnicode(int id, const QString& text) {
  QWidget* w = Usable(id, "type into");
  return w && TypeInto(w, text, true);
}

bool TDialogUser::TypeMore(int id, const std::string& bytes) {
  QWidget* w = Usable(id, "type into");
  return w && TypeInto(w, arvel::ToQt(arvel::CrLfToLf(bytes)), false);
}

bool TDialogUser::Click(int id) {
  QWidget* w = Usable(id, "click");
  if (!w) return false;
  if (!dynamic_cast<QAbstractButton*>(w)) {
    Fail("cannot click control " + std::to_string(id) + ": it is not a button");
    return false;
  }
  ClickFocus(w);  // a kill-focus handler may take the focus back: then the press does nothing
  // Press and release land on the button's centre, so it sees an ordinary click.
  QPoint center = w->rect().center();
  SendMouse(w, QEvent::MouseButtonPress, center);
  SendMouse(w, QEvent::MouseButtonRelease, center);
  return true;
}

bool TDialogUser::Select(int id, int index) {
  QWidget* w = Usable(id, "select a line of");
  if (!w) return false;
  if (auto* list = dynamic_cast<QListWidget*>(w)) {
    if (index < 0 || index >= list->count()) {
      Fail("control " + std::to_string(id) + " has no line " + std::to_string(index));
      return false;
    }
    ClickFocus(list);
    // Scrolling first makes sure the line has an on-screen rectangle to click.
    list->scrollToItem(list->item(index));
    QPoint at = list->visualItemRect(list->item(index)).center();
    SendMouse(list->viewport(), QEvent::MouseButtonPress, at);
    SendMouse(list->viewport(), QEvent::MouseButtonRelease, at);
    return true;
  }
  if (auto* combo = dynamic_cast<QComboBox*>(w)) {
    if (index < 0 || index >= combo->count()) {
      Fail("control " + std::to_string(id) + " has no line " + std::to_string(index));
      return false;
    }
    ClickFocus(combo);
    // What the dropped list does when the user picks a line.
    combo->setCurrentIndex(index);
    // Signals are emitted even when index is already current, as when the user picks the same line
    // again.
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
    return true;
  }
  Fail("cannot select a line of control " + std::to_string(id) + ": it is not a list");
  return false;
}

bool TDialogUser::SelectString(int id, const std::string& bytes) {
  // The first line equal to bytes wins when several match; the comparison is on the converted byte
  // strings.
  std::vector<std::string> lines = Lines(id);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == bytes) return Select(id, static_cast<int>(i));
  Fail("control " + std::to_string(id) + " has no line \"" + bytes + "\"");
  return false;
}

bool TDialogUser::DoubleClick(int id, int index) {
  QWidget* w = Usable(id, "double-click");
  if (!w) return false;
  auto* list = dynamic_cast<QListWidget*>(w);
  if (!list) {
    Fail("cannot double-click control " + std::to_string(id) + ": it is not a list box");
    return false;
  }
  if (index < 0 || index >= list->count()) {
    Fail("control " + std::to_string(id) + " has no line " + std::to_string(index));
    return false;
  }
  ClickFocus(list);
  list->scrollToItem(list->item(index));
  QPoint at = list->visualItemRect(list->item(index)).center();
  // The sequence Qt produces for a real double-click: press, release, double-click, release.
  SendMouse(list->viewport(), QEvent::MouseButtonPress, at);
  SendMouse(list->viewport(), QEvent::MouseButtonRelease, at);
  SendMouse(list->viewport(), QEvent::MouseButtonDblClick, at);
  SendMouse(list->viewport(), QEvent::MouseButtonRelease, at);
  return true;
}

bool TDialogUser::Focus(int id) {
  QWidget* w = Usable(id, "focus");
  return w && ClickFocus(w);
}

bool TDialogUser::PressKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (!IsOpen()) {
    Fail("cannot press a key: the dialog has ended");
    return false;
  }
  dialog_.Activate();
  QDialog* dialog = dialog_.GetDialogWidget();
  // The key goes to the focused control, or to the dialog itself when none has the focus.
  QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
  SendKey(target, qtKey, modifiers);
  return true;
}

bool TDialogUser::Wheel(int id, int notches) {
  QWidget* w = Usable(id, "turn the wheel over");
  if (!w) return false;
  auto* area = dynamic_cast<QAbstractScrollArea*>(w);
  QWidget* target = area ? area->viewport() : w;
  QPointF at = QRectF(target->rect()).center();
  // One notch is 120 units of angle delta, so 3 notches give 360 and -1 gives -120; a scroll
  // area's viewport receives it, as the pointer would be over it.
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
  return true;
}

bool TDialogUser::PressEnter() { return PressKey(Qt::Key_Return); }

bool TDialogUser::PressEscape() { return PressKey(Qt::Key_Escape); }

bool TDialogUser::CloseBox() {
  if (!IsOpen()) {
    Fail("cannot close: the dialog has ended");
    return false;
  }
  // close() goes through Qt's close event, as the title bar's close button does.
  dialog_.GetDialogWidget()->close();
  return true;
}

// Reads need no usability check, so hidden or disabled controls can be read; a list gives its
// first selected line or an empty string.
std::string TDialogUser::Text(int id) const {
  QWidget* w = dialog_.GetDlgItem(id);
  if (auto* list = dynamic_cast<QListWidget*>(w)) {
    QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? std::string() : arvel::FromQt(selected.first()->text());
  }
  if (auto* combo = dynamic_cast<arvel::TGuiComboBox*>(w)) return combo->Bytes();
  return dialog_.GetDlgItemText(id);
}

bool TDialogUser::IsChecked(int id) const {
  auto* b = dynamic_cast<QAbstractButton*>(dialog_.GetDlgItem(id));
  return b && b->isChecked();
}

bool TDialogUser::IsEnabled(int id) const {
  QWidget* w = dialog_.GetDlgItem(id);
  return w && w->isEnabled();
}

bool TDialogUser::IsVisible(int id) const {
  QWidget* w = dialog_.GetDlgItem(id);
  return w && w->isVisibleTo(dialog_.GetDialogWidget());
}

int TDialogUser::SelIndex(int id) const {
  QWidget* w = dialog_.GetDlgItem(id);
  if (auto* list = dynamic_cast<QListWidget*>(w)) {
    // Outside single selection the current row is returned, even when it is not selected; other
    // controls give -1.
    if (list->selectionMode() != QAbstractItemView::SingleSelection) return list->currentRow();
    QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
  }
  if (auto* combo = dynamic_cast<QComboBox*>(w)) return combo->currentIndex();
  return -1;
}

std::vector<std::string> TDialogUser::Lines(int id) const {
  std::vector<std::string> lines;
  QWidget* w = dialog_.GetDlgItem(id);
  // Controls that are neither list nor combo give an empty vector.
  if (auto* list = dynamic_cast<QListWidget*>(w))
    for (int i = 0; i < list->count(); ++i) lines.push_back(arvel::FromQt(list->item(i)->text()));
  if (auto* combo = dynamic_cast<QComboBox*>(w))
    for (int i = 0; i < combo->count(); ++i) lines.push_back(arvel::FromQt(combo->itemText(i)));
  return lines;
}

int TDialogUser::FocusId() const { return dialog_.GetFocusId(); }

// The previous runner is kept for the destructor, so nested runners must end in reverse order of
// creation.
TScriptedDialogs::TScriptedDialogs() { previous_ = arvel::SetModalRunner(this); }

TScriptedDialogs::~TScriptedDialogs() { arvel::SetModalRunner(previous_); }

TScriptedDialogs& TScriptedDialogs::Expect(TResId resId, Script script) {
  scripts_.push_back({resId, std::move(script)});
  return *this;
}

void TScriptedDialogs::Unexpected(const std::string& what) {
  // The message is stored before the callback runs, so the callback already finds it in
  // unexpected.
  unexpected.push_back(what);
  if (OnUnexpected) OnUnexpected(what);
}

// The dialog is counted in opened_ before any check, so a rejected dialog still appears there;
// shown without a loop, it stays open while the script runs inside this call.
int TScriptedDialogs::Run(TDialog& dialog) {
  opened_.push_back(dialog.GetResId());
  dialog.ShowWithoutLoop();
  if (scripts_.empty() && !AnyDialog) {
    Unexpected("unexpected " + Describe(dialog));
    dialog.Destroy(IDCANCEL);
    return IDCANCEL;
  }
  Expected next{0, AnyDialog};
  if (!scripts_.empty()) {
    // A queued script is taken even when the dialog then fails to match, so one mismatch also
    // shifts every later expectation.
    next = std::move(scripts_.front());
    scripts_.pop_front();
  }
  // Resource 0 accepts any dialog: Expect(script) queues { 0, script }.
  if (next.resId != 0 && next.resId != dialog.GetResId()) {
    Unexpected("expected dialog " + std::to_string(next.resId) + ", got " + Describe(dialog));
    dialog.Destroy(IDCANCEL);
    return IDCANCEL;
  }
  TDialogUser user(dialog, *this);
  if (next.script) next.script(user);
  // A script that ends the dialog yields its result; an empty script or one that leaves it open
  // yields IDCANCEL after a report.
  if (!dialog.IsEnded()) {
    Unexpected(Describe(dialog) + " was left open by its script");
    dialog.Destroy(IDCANCEL);
    return IDCANCEL;
  }
  return dialog.GetResult();
}
