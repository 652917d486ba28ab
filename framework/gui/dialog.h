// A dialog built from its template (dialog_template.h) by resource number.
// Execute runs it modally through the modal runner and returns IDOK, IDCANCEL
// or the value it was closed with; Create makes it modeless, as a window of
// its own or, with a WS_CHILD template, inside its parent's window (a dialog
// that serves as a view).
//
// The control objects made in the constructor attach to the template's
// widgets by id before SetupWindow runs; the framework's SetupWindow (which
// overrides call first) transfers the buffer into them. Controls made inside
// SetupWindow attach when that call runs. The Windows keys: Enter presses the default button (the
// focused push button, else the dialog's default, only while it is enabled;
// IDOK when there is none), Esc and the close box send IDCANCEL. CmOk takes the
// controls' data into the buffer and closes with IDOK; CmCancel closes with
// IDCANCEL. Both may be overridden, and an override may keep the dialog open.
// A dialog inside another window answers its own Enter and mnemonics before
// the frame's accelerators and menu bar do.
#pragma once

#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/window.h"

class QDialog;
class QKeyEvent;

class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
  ~TDialog() override;

  virtual int Execute();
  bool Create() override;
  // CanClose, then the controls' data into the buffer, then Destroy.
  void CloseWindow(int retValue = IDCANCEL) override;
  // Ends a modal dialog with `retValue`, or destroys a modeless one's window.
  void Destroy(int retValue = IDCANCEL) override;
  virtual void CmOk();
  virtual void CmCancel();
  bool EvCommand(int id, int code) override;

  TResId GetResId() const { return resId_; }
  // The template; throws TXOwl when none is registered for the resource number.
  const TDialogTemplate& GetTemplate() const;
  // A modal dialog has ended (its value is GetResult()).
  bool IsEnded() const { return ended_; }
  int GetResult() const { return result_; }

  // The default push button (DM_SETDEFID / DM_GETDEFID); 0 for none.
  void SetDefaultId(int id);
  int GetDefaultId() const { return defaultId_; }
  // What Enter does when the focused control does not take it.
  void PressEnter();
  // The dialog inside another window (WS_CHILD) that holds `widget`, or null.
  static TDialog* ChildDialogOf(QWidget* widget);
  // Alt with the mnemonic of one of the dialog's enabled controls: a button
  // is pressed, a label's control takes the focus. False when no control has
  // that mnemonic.
  bool PressMnemonic(const QKeyEvent& key);
  bool HasMnemonic(const QKeyEvent& key) const { return MnemonicOwner(key) != nullptr; }

  QDialog* GetDialogWidget() const;
  // The widget of a template control, or null.
  QWidget* GetDlgItem(int id) const;
  QWidget* FindTemplateWidget(int id) const override { return GetDlgItem(id); }
  // The id of the control that has the focus (during a kill focus: the one
  // taking it), or IDC_STATIC.
  int GetFocusId() const;
  void SetDlgItemText(int id, const std::string& text);
  std::string GetDlgItemText(int id) const;
  // Dialog units to pixels with the dialog font's base units.
  QRect MapDialogRect(int x, int y, int cx, int cy) const;
  // The template controls' widgets in creation order.
  std::vector<QWidget*> GetItems() const;

  // Shows a modal dialog that runs without the Qt loop (scripted runs) and
  // makes it the active window.
  void ShowWithoutLoop();
  // Makes the dialog the active window again (after a nested one closed).
  void Activate();

 protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void WidgetGone() override;

 private:
  void SetInitialFocus();
  QWidget* MnemonicOwner(const QKeyEvent& key) const;
  void DestroyNow();

  TResId resId_;
  bool modal_ = false;
  bool ended_ = false;
  int result_ = IDCANCEL;
  int defaultId_ = 0;
  arvel::TDialogBaseUnits units_;
  std::vector<QPointer<QWidget>> items_;
  std::map<int, QPointer<QWidget>> byId_;
};
