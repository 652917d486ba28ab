// A dialog template with every kind of control, its transfer structure and a
// dialog class that logs the notifications it receives.
#pragma once

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "framework/core/transfer_data.h"
#include "framework/gui/controls/check_box.h"
#include "framework/gui/controls/combo_box.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/group_box.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/controls/radio_button.h"
#include "framework/gui/controls/static.h"
#include "framework/gui/dialog.h"
#include "framework/gui/dialog_template.h"
#include "framework/gui/icon.h"

namespace testdlg {

// RegisterTemplate registers the dialog under kResId and the drawn icon under kIcon, which the
// icon control names.
constexpr TResId kResId = 9000;
constexpr TResId kIcon = 7001;

// These control ids are shared by the template and the dialog class. Each byte count matches the
// length passed to that control's constructor and the size of its array in TTestDialogXfer.
enum : int {
  kName = 101,      // edit, 8 bytes
  kText = 102,      // multi-line edit with Enter accepted, 32 bytes
  kNotes = 103,     // multi-line edit, 64 bytes
  kReadOnly = 104,  // read-only edit, 16 bytes
  kValue = 105,     // static shown from the transfer, 8 bytes
  kPicture = 106,   // icon
  kAlpha = 201,
  kBeta = 202,
  kGrey = 203,  // disabled check box
  kOne = 211,
  kTwo = 212,
  kThree = 213,
  kX = 221,
  kY = 222,
  kSorted = 301,    // sorted list box
  kMultiple = 302,  // multiple-selection list box
  kPick = 401,      // drop-down list
  kCombo = 402,     // editable combo, 6 bytes
  kApply = 501,
  kHidden = 502,
  kNested = 503,
  kHelp = 998,
};

// Registers the template and icon that TTestDialog loads by kResId; tests call it before building
// a dialog.
inline void RegisterTemplate() {
  TDialogTemplate t;
  t.id = kResId;
  t.caption = "Test Dialog";
  t.cx = 262;
  // Controls are placed in the same units as cx and cy. For example, the button row starts at y
  // 178 and is 14 high, so it ends at 192, inside the height of 198.
  t.cy = 198;
  using K = TControlKind;
  const uint32_t edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  // WS_GROUP starts each group in the Windows manner. One to Three form one radio group and X and
  // Y a second, and the Sorted label's WS_GROUP closes the second.
  t.controls = {
      {K::Static, IDC_STATIC, "&Name:", 0, 7, 9, 40, 8},
      {K::Edit, kName, "", edit, 50, 7, 100, 12},
      {K::Static, IDC_STATIC, "&Text:", 0, 7, 24, 40, 8},
      {K::Edit, kText, "", WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN, 50, 22, 100, 34},
      {K::Static, IDC_STATIC, "N&otes:", 0, 7, 60, 40, 8},
      {K::Edit, kNotes, "", WS_TABSTOP | WS_BORDER | ES_MULTILINE, 50, 58, 100, 24},
      {K::Static, IDC_STATIC, "Read only:", 0, 7, 86, 40, 8},
      {K::Edit, kReadOnly, "", edit | ES_READONLY, 50, 84, 100, 12},
      {K::Icon, kPicture, "", 0, 7, 96, 0, 0, kIcon},
      {K::Static, kValue, "", SS_NOPREFIX, 50, 100, 100, 8},
      {K::GroupBox, IDC_STATIC, " Options ", 0, 160, 4, 95, 50},
      {K::CheckBox, kAlpha, "&Alpha", WS_GROUP | WS_TABSTOP, 166, 15, 80, 10},
      {K::CheckBox, kBeta, "&Beta", 0, 166, 27, 80, 10},
      {K::CheckBox, kGrey, "Greyed out", WS_DISABLED, 166, 39, 80, 10},
      {K::GroupBox, IDC_STATIC, " &Choice ", 0, 160, 58, 95, 50},
      {K::RadioButton, kOne, "&One", WS_GROUP | WS_TABSTOP, 166, 69, 40, 10},
      {K::RadioButton, kTwo, "T&wo", 0, 166, 81, 40, 10},
      {K::RadioButton, kThree, "Th&ree", 0, 166, 93, 40, 10},
      {K::RadioButton, kX, "&X", WS_GROUP | WS_TABSTOP, 212, 69, 36, 10},
      {K::RadioButton, kY, "&Y", 0, 212, 81, 36, 10},
      {K::Static, IDC_STATIC, "&Sorted:", WS_GROUP, 7, 118, 60, 8},
      {K::ListBox, kSorted, "", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY, 7, 128, 70, 36},
      {K::Static, IDC_STATIC, "&Multiple:", 0, 83, 118, 60, 8},
      {K::ListBox, kMultiple, "",
       WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_MULTIPLESEL | LBS_NOTIFY | LBS_USETABSTOPS, 83, 128, 70, 36},
      {K::Static, IDC_STATIC, "&List:", 0, 160, 118, 40, 8},
      {K::ComboBox, kPick, "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 160, 128, 95, 60},
      {K::Static, IDC_STATIC, "&Editable:", 0, 160, 144, 60, 8},
      {K::ComboBox, kCombo, "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 160, 154, 95, 60},
      {K::PushButton, kHidden, "Hidden", WS_HIDDEN, 83, 166, 70, 10},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 7, 178, 44, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 58, 178, 44, 14},
      {K::PushButton, kApply, "&Apply", WS_TABSTOP, 109, 178, 44, 14},
      {K::PushButton, kNested, "&Nested...", WS_TABSTOP, 160, 178, 44, 14},
      {K::PushButton, kHelp, "&Help", WS_TABSTOP, 211, 178, 44, 14},
  };
  // The template is moved into the registry, and t is not used again.
  arvel::RegisterDialogTemplate(std::move(t));
  // A transparent 32 by 32 image with a dark cyan disc serves as the icon control's picture.
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setBrush(Qt::darkCyan);
  p.drawEllipse(2, 2, 28, 28);
  // Ending the painter before registration finishes all drawing on the image first.
  p.end();
  arvel::RegisterIconImage(kIcon, icon);
}

// The fields follow the order in which TTestDialog constructs its controls, with no field for
// Picture, Grey or Apply. Each char array's size equals its control's text length.
struct TTestDialogXfer {
  char Name[8];
  char Text[32];
  char Notes[64];
  char ReadOnly[16];
  char Value[8];
  int Alpha;
  int Beta;
  int One, Two, Three;
  int X, Y;
  TListBoxData Sorted;
  TListBoxData Multiple;
  TComboBoxData Pick;
  TComboBoxData Combo;
};

class TTestDialog : public TDialog {
 public:
  // Without xfer the dialog sets no transfer buffer.
  explicit TTestDialog(TWindow* parent, TTestDialogXfer* xfer = nullptr, TResId resId = kResId)
      : TDialog(parent, resId) {
    Name = new TEdit(this, kName, 8);
    Text = new TEdit(this, kText, 32);
    Notes = new TEdit(this, kNotes, 64);
    ReadOnly = new TEdit(this, kReadOnly, 16);
    Value = new TStatic(this, kValue, 8);
    // Value takes part in the transfer, as its Value field in the buffer expects.
    Value->EnableTransfer();
    Picture = new TStatic(this, kPicture);
    Alpha = new TCheckBox(this, kAlpha);
    Beta = new TCheckBox(this, kBeta);
    Grey = new TCheckBox(this, kGrey);
    Grey->DisableTransfer();  // read by the dialog itself
    One = new TRadioButton(this, kOne);
    Two = new TRadioButton(this, kTwo);
    Three = new TRadioButton(this, kThree);
    X = new TRadioButton(this, kX);
    Y = new TRadioButton(this, kY);
    Sorted = new TListBox(this, kSorted);
    Multiple = new TListBox(this, kMultiple);
    Pick = new TComboBox(this, kPick);
    Combo = new TComboBox(this, kCombo, 6);
    Apply = new TButton(this, kApply);
    if (xfer) SetTransferBuffer(xfer);

    // log returns a handler that appends what plus the id; for example log("change ", 101) adds
    // "change 101" to Log.
    auto log = [this](const char* what, int id) { return [this, what, id] { Log.push_back(what + std::to_string(id)); }; };
    for (int id : {kName, kText, kNotes}) {
      OnNotify(id, EN_CHANGE, log("change ", id));
      OnNotify(id, EN_KILLFOCUS, log("kill ", id));
    }
    // kHelp has no member control, yet its command is still logged by id.
    for (int id : {kAlpha, kBeta, kOne, kTwo, kThree, kX, kY, kApply, kHelp}) OnCommand(id, log("click ", id));
    OnNotify(kSorted, LBN_SELCHANGE, log("sel ", kSorted));
    OnNotify(kSorted, LBN_DBLCLK, log("dbl ", kSorted));
    OnNotify(kMultiple, LBN_SELCHANGE, log("sel ", kMultiple));
    OnNotify(kPick, CBN_SELCHANGE, log("sel ", kPick));
    OnNotify(kCombo, CBN_SELCHANGE, log("sel ", kCombo));
    OnNotify(kCombo, CBN_EDITCHANGE, log("edit ", kCombo));
  }

  // The hook runs after the base setup and after "setup" is logged, so anything it logs follows
  // that line.
  void SetupWindow() override {
    TDialog::SetupWindow();
    Log.push_back("setup");
    if (OnSetup) OnSetup();
  }

  // Every OK is logged. While okRefusals is above zero the call only counts it down, so with 1 the
  // first OK leaves the dialog open and the second closes it.
  void CmOk() override {
    Log.push_back("ok");
    if (okRefusals > 0) {
      --okRefusals;
      return;  // stays open
    }
    TDialog::CmOk();
  }

  void CmCancel() override {
    Log.push_back("cancel");
    TDialog::CmCancel();
  }

  TEdit* Name;
  TEdit* Text;
  TEdit* Notes;
  TEdit* ReadOnly;
  TStatic* Value;
  TStatic* Picture;
  TCheckBox* Alpha;
  TCheckBox* Beta;
  TCheckBox* Grey;
  TRadioButton* One;
  TRadioButton* Two;
  TRadioButton* Three;
  TRadioButton* X;
  TRadioButton* Y;
  TListBox* Sorted;
  TListBox* Multiple;
  TComboBox* Pick;
  TComboBox* Combo;
  TButton* Apply;

  // Holds notifications, commands, setup, OK and cancel in the order they arrived.
  std::vector<std::string> Log;
  // Optional; when empty, SetupWindow calls nothing extra.
  std::function<void()> OnSetup;
  int okRefusals = 0;
};

// A buffer filled with a little of everything.
inline void Fill(TTestDialogXfer& x) {
  // snprintf keeps each string within its field and terminates it. Every value here fits; for
  // example "Thorn" takes 6 of Name's 8 bytes.
  std::snprintf(x.Name, sizeof x.Name, "%s", "Thorn");
  std::snprintf(x.Text, sizeof x.Text, "%s", "one\r\ntwo");
  // Notes holds Windows-1252 bytes, and Text holds a CRLF line end.
  std::snprintf(x.Notes, sizeof x.Notes, "%s", "caf\xe9 \x80");
  std::snprintf(x.ReadOnly, sizeof x.ReadOnly, "%s", "fixed");
  std::snprintf(x.Value, sizeof x.Value, "%s", "3001");
  x.Alpha = 1;
  x.Beta = 0;
  x.One = 0;
  x.Two = 1;
  x.Three = 0;
  x.X = 0;
  x.Y = 0;
  x.Sorted.Clear();
  x.Sorted.AddStringItem("pear", 3);
  x.Sorted.AddStringItem("Apple", 1);
  // The true argument marks fig as selected. In Multiple, glow and dark are selected and the caret
  // sits on item 1, hum.
  x.Sorted.AddStringItem("fig", 2, true);
  x.Multiple.Clear();
  x.Multiple.AddStringItem("glow", 1, true);
  x.Multiple.AddStringItem("hum", 2);
  x.Multiple.AddStringItem("dark", 4, true);
  x.Multiple.CaretIndex = 1;
  x.Pick.Clear();
  // [none] carries -1 as its item data, and guard is the selected entry.
  x.Pick.AddStringItem("[none]", static_cast<TItemData>(-1));
  x.Pick.AddStringItem("guard", 14, true);
  x.Combo.Clear();
  x.Combo.AddStringItem("water", 0);
  x.Combo.AddStringItem("wine", 1);
  // The editable combo's text is "w", which is not one of its items.
  x.Combo.Selection = "w";
}

}  // namespace testdlg
