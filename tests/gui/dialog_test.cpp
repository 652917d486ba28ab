// Dialogs built from templates: the controls and their initial styles,
// transfer in both directions, the notification rules, the Windows keys and
// nested modal runs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/core/transfer_text.h"
#include "framework/core/txowl.h"
#include "framework/gui/error_report.h"
#include "framework/gui/input_dialog.h"
#include "tests/gui/test_dialog.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

using namespace testdlg;

namespace {

// Fixture for every test: SetUp registers the test dialog's template and refills the transfer
// buffer, so each test starts from the same contents ("Thorn" in Name, Two checked, Beta unticked)
// however the previous one wrote to it.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTemplate();
    Fill(xfer);
  }
  // Answers message boxes from a script and records each call with its text and flags, which the
  // handler-error test reads back.
  arvel::test::ScriptedServices boxes;
  // Scripts queued with Expect run, in order, against the dialogs that open; a script given a
  // resource id must meet a dialog with that id, and Opened lists the ids in opening order.
  arvel::test::ScriptedDialogs dialogs;
  // Zeroed here, filled in SetUp; tests pass its address as the transfer buffer and read it after
  // Execute to see what the OK path wrote back.
  TTestDialogXfer xfer{};
};

// Returns the entries after the first match of mark, or an empty vector if mark is absent; for
// {"x","mark","kill 101","click 501"} it gives {"kill 101","click 501"}, so a test sees only what
// followed its own marker.
std::vector<std::string> After(const std::vector<std::string>& log, const std::string& mark) {
  auto at = std::find(log.begin(), log.end(), mark);
  return at == log.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, log.end());
}

}  // namespace

// Each template control kind must become the matching Qt widget, and its template style must show
// up as a widget property (read-only, selection mode, editable, default button, focus policy).
TEST_F(DialogTest, BuildsEveryControlKindWithItsInitialStyles) {
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect(kResId, [&](TDialogUser& user) {
    auto item = [&](int id) { return dialog.GetDlgItem(id); };
    EXPECT_TRUE(dynamic_cast<QLineEdit*>(item(kName)));
    EXPECT_TRUE(dynamic_cast<QPlainTextEdit*>(item(kText)));
    EXPECT_TRUE(dynamic_cast<QPlainTextEdit*>(item(kNotes)));
    EXPECT_TRUE(dynamic_cast<QLineEdit*>(item(kReadOnly))->isReadOnly());
    EXPECT_FALSE(dynamic_cast<QLineEdit*>(item(kName))->isReadOnly());
    EXPECT_TRUE(dynamic_cast<QListWidget*>(item(kSorted))->selectionMode() == QAbstractItemView::SingleSelection);
    EXPECT_TRUE(dynamic_cast<QListWidget*>(item(kMultiple))->selectionMode() == QAbstractItemView::MultiSelection);
    EXPECT_FALSE(dynamic_cast<QComboBox*>(item(kPick))->isEditable());
    EXPECT_TRUE(dynamic_cast<QComboBox*>(item(kCombo))->isEditable());
    EXPECT_TRUE(dynamic_cast<QPushButton*>(item(IDOK))->isDefault());
    EXPECT_FALSE(dynamic_cast<QPushButton*>(item(IDCANCEL))->isDefault());
    EXPECT_EQ(dialog.GetDefaultId(), IDOK);
    EXPECT_FALSE(user.IsEnabled(kGrey));
    EXPECT_TRUE(user.IsEnabled(kAlpha));
    EXPECT_FALSE(user.IsVisible(kHidden));
    EXPECT_TRUE(user.IsVisible(kApply));
    // A non-null pixmap property means the picture static loaded its image when it was built.
    EXPECT_FALSE(dialog.Picture->GetHandle()->property("pixmap").isNull());
    // Tab stops: Tab reaches the control; without one only a click does.
    EXPECT_EQ(item(kAlpha)->focusPolicy(), Qt::StrongFocus);
    // Beta has no tab stop in the template, so it takes focus only by click.
    EXPECT_EQ(item(kBeta)->focusPolicy(), Qt::ClickFocus);
    // Geometry in dialog units of the dialog font.
    EXPECT_EQ(item(kName)->geometry(), dialog.MapDialogRect(50, 7, 100, 12));
    // The template gives 262 by 198 dialog units; MapDialogRect scales them by the dialog font, so
    // the check holds whatever font size the platform picks.
    EXPECT_EQ(dialog.GetDialogWidget()->size(), dialog.MapDialogRect(0, 0, 262, 198).size());
    EXPECT_EQ(dialog.GetDialogWidget()->windowTitle(), "Test Dialog");
    // The first control with a tab stop has the focus.
    EXPECT_EQ(user.FocusId(), kName);
    // The script must end the modal run itself; returning with the dialog still open is reported
    // as left open.
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
}

TEST_F(DialogTest, TransfersTheBufferIntoTheControlsAndBackOnOk) {
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    EXPECT_EQ(dialog.Name->GetText(), "Thorn");
    // The buffer's CR LF line break appears unchanged in the control's text.
    EXPECT_EQ(dialog.Text->GetText(), "one\r\ntwo");
    // Bytes outside ASCII come out of the control as the same bytes that were put in.
    EXPECT_EQ(dialog.Notes->GetText(), "caf\xe9 \x80");
    EXPECT_EQ(dialog.Value->GetText(), "3001");
    EXPECT_EQ(dialog.Alpha->GetCheck(), BF_CHECKED);
    EXPECT_EQ(dialog.Beta->GetCheck(), BF_UNCHECKED);
    EXPECT_EQ(dialog.Two->GetCheck(), BF_CHECKED);
    EXPECT_EQ(user.Lines(kSorted), (std::vector<std::string>{"Apple", "fig", "pear"}));
    EXPECT_EQ(dialog.Sorted->GetSelIndex(), 1);
    EXPECT_EQ(dialog.Sorted->GetItemData(0), 1u);
    EXPECT_EQ(dialog.Sorted->GetItemData(2), 3u);
    EXPECT_EQ(dialog.Multiple->GetSelIndexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(dialog.Multiple->GetCaretIndex(), 1);
    EXPECT_EQ(dialog.Pick->GetSelIndex(), 1);
    EXPECT_EQ(dialog.Pick->GetText(), "guard");
    // The edit text "w" matches no chosen line, so the selection index stays -1.
    EXPECT_EQ(dialog.Combo->GetSelIndex(), -1);
    EXPECT_EQ(dialog.Combo->GetText(), "w");

    user.Type(kName, "Thornvale");  // 7 of 8 bytes fit
    user.Type(kText, "a\nb");
    user.Click(kBeta);
    user.Click(kThree);
    user.Select(kSorted, 2);
    user.Select(kMultiple, 1);
    user.Select(kPick, 0);
    user.Type(kCombo, "whiskey");
    user.Click(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  // "Thornvale" has 9 characters; the 8-byte field keeps the first 7 and the terminator.
  EXPECT_STREQ(xfer.Name, "Thornva");
  // Typed "\n" comes back as "\r\n", so the buffer always holds CR LF breaks.
  EXPECT_STREQ(xfer.Text, "a\r\nb");
  EXPECT_STREQ(xfer.Notes, "caf\xe9 \x80");  // untouched: the same bytes
  EXPECT_STREQ(xfer.Value, "3001");
  EXPECT_EQ(xfer.Alpha, 1);
  EXPECT_EQ(xfer.Beta, 1);
  // Clicking Three cleared Two, which shares its group, while X, in another group, stayed 0.
  EXPECT_EQ(xfer.Two, 0);
  EXPECT_EQ(xfer.Three, 1);
  EXPECT_EQ(xfer.X, 0);
  EXPECT_EQ(xfer.Sorted.Strings, (std::vector<std::string>{"Apple", "fig", "pear"}));
  EXPECT_EQ(xfer.Sorted.ItemDatas, (std::vector<TItemData>{1, 2, 3}));
  EXPECT_EQ(xfer.Sorted.SelIndices, (std::vector<int>{2}));
  EXPECT_EQ(xfer.Multiple.SelIndices, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(xfer.Multiple.CaretIndex, 1);
  EXPECT_EQ(xfer.Pick.SelIndex, 0);
  EXPECT_EQ(xfer.Pick.Selection, "[none]");
  // The "[none]" line's data is -1 stored in the unsigned item-data type.
  EXPECT_EQ(xfer.Pick.ItemDatas[0], static_cast<TItemData>(-1));
  EXPECT_EQ(xfer.Combo.SelIndex, -1);
  // The combo's text field is 6 bytes: "whiskey" loses all but 5 characters.
  EXPECT_EQ(xfer.Combo.Selection, "whisk");  // 5 of 6 bytes
}

TEST_F(DialogTest, CancelLeavesTheBufferAsItWas) {
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    user.Type(kName, "Other");
    user.Click(kBeta);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  EXPECT_STREQ(xfer.Name, "Thorn");
  EXPECT_EQ(xfer.Beta, 0);
  // Cancel runs the cancel handler last and skips the transfer back, so the buffer keeps its
  // filled values.
  EXPECT_EQ(dialog.Log.back(), "cancel");
}

TEST_F(DialogTest, TransferWalksOnlyTheControlsSwitchedOnForIt) {
  // The switched-off check box and the statics take no member; a buffer of
  // another shape is refused when the dialog opens.
  struct Short {
    char Name[8];
  } wrong{};
  // No buffer passed here; the test then sets a struct whose layout does not match the controls
  // that take part in the transfer.
  TTestDialog dialog(nullptr);
  dialog.SetTransferBuffer(&wrong);
  // The mismatch is found while opening, before any window exists, so Execute throws instead of
  // returning a result.
  EXPECT_THROW(dialog.Execute(), TXOwl);
  EXPECT_FALSE(dialog.IsWindow());
}

TEST_F(DialogTest, ABytePackedBufferOfTextsAndIntsTransfers) {
  TDialogTemplate t;
  t.id = 9001;
  t.cx = 100;
  t.cy = 50;
  t.controls = {{TControlKind::Edit, 10, "", WS_TABSTOP, 5, 5, 50, 12},
                {TControlKind::CheckBox, 11, "On", WS_TABSTOP, 5, 20, 50, 10},
                {TControlKind::Edit, 12, "", WS_TABSTOP, 5, 32, 50, 12},
                {TControlKind::PushButton, IDOK, "OK", WS_TABSTOP, 60, 32, 30, 14}};
  arvel::RegisterDialogTemplate(t);
#pragma pack(push, 1)
  struct Packed {
    char A[3];
    int On;
    char B[5];
  } packed{};
#pragma pack(pop)
  // With pack(1) the fields sit at offsets 0, 3 and 7 with no padding (3 + 4 + 5 = 12), so the
  // transfer has to step by each control's own size rather than by alignment.
  static_assert(sizeof(Packed) == 12);
  std::memcpy(packed.A, "ab", 3);
  packed.On = 1;
  std::memcpy(packed.B, "wxyz", 5);
  TDialog dialog(nullptr, 9001);
  // The controls are made in the order of the buffer's fields, and each edit's length matches its
  // field (3 and 5), which puts the check box's int at offset 3 and B at offset 7.
  auto* a = new TEdit(&dialog, 10, 3);
  auto* on = new TCheckBox(&dialog, 11);
  auto* b = new TEdit(&dialog, 12, 5);
  dialog.SetTransferBuffer(&packed);
  dialogs.Expect([&](TDialogUser& user) {
    EXPECT_EQ(a->GetText(), "ab");
    EXPECT_EQ(on->GetCheck(), BF_CHECKED);
    EXPECT_EQ(b->GetText(), "wxyz");
    user.Type(12, "pq");
    user.Click(11);
    user.Click(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_STREQ(packed.A, "ab");
  // EXPECT_EQ takes its arguments by reference, and a field of a packed struct cannot bind to one,
  // so the value is copied out first.
  int onAfter = packed.On;
  EXPECT_EQ(onAfter, 0);
  // Only B was retyped; A comes back as it went in, and the click turned On from 1 to 0.
  EXPECT_STREQ(packed.B, "pq");
}

TEST_F(DialogTest, UserActionsNotifyAndProgrammaticChangesDoNot) {
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    // Entries logged while opening are skipped; only what follows this index is compared.
    size_t start = dialog.Log.size();
    // Programmatic changes: nothing.
    dialog.Name->SetText("abc");
    dialog.Text->SetText("x\r\ny");
    dialog.Alpha->SetCheck(BF_UNCHECKED);
    dialog.One->Check();
    dialog.Sorted->SetSelIndex(0);
    dialog.Sorted->AddString("kiwi");
    dialog.Multiple->SetSel(1, true);
    dialog.Pick->SetSelIndex(0);
    dialog.Combo->SetText("wine");
    dialog.Combo->AddString("mead");
    // Setting text, checks, selections or adding lines from code must log nothing; handlers that
    // react only to the user rely on this.
    EXPECT_EQ(dialog.Log.size(), start);

    // The user's actions, each with its notification.
    user.Type(kNotes, "hi");
    user.Click(kAlpha);
    user.Select(kSorted, 1);
    user.DoubleClick(kSorted, 2);
    user.Select(kPick, 1);
    user.Type(kCombo, "ab");
    user.Select(kCombo, 0);
    std::vector<std::string> log(dialog.Log.begin() + static_cast<long>(start), dialog.Log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"kill 101", "change 103", "change 103", "kill 103", "click 201", "sel 301",
                                             "sel 301", "dbl 301", "sel 401", "edit 402", "edit 402", "sel 402"}));
    user.Click(IDCANCEL);
  });
  dialog.Execute();
}

TEST_F(DialogTest, KillFocusArrivesBeforeTheClickThatTookTheFocus) {
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    user.Focus(kName);
    dialog.Log.push_back("mark");
    user.Click(kApply);
    // The kill focus of the control that had focus is logged before the click that moved the
    // focus.
    EXPECT_EQ(After(dialog.Log, "mark"), (std::vector<std::string>{"kill 101", "click 501"}));
    user.Click(IDCANCEL);
  });
  dialog.Execute();
}

TEST_F(DialogTest, AClickIsLostWhenTheKillFocusHandlerTakesTheFocusBack) {
  // As a Windows button loses its capture when a kill-focus handler moves
  // the focus away again.
  TTestDialog dialog(nullptr, &xfer);
  // This handler puts the focus back into Name and selects all its text whenever Name loses focus.
  dialog.OnNotify(kName, EN_KILLFOCUS, [&] {
    dialog.Log.push_back("refused");
    dialog.Name->SetFocus();
    dialog.Name->SetSelection(0, -1);
  });
  dialogs.Expect([&](TDialogUser& user) {
    user.Focus(kName);
    dialog.Log.push_back("mark");
    user.Click(kApply);
    // The handler pulled the focus back during the press, so the Apply button never logged a
    // click.
    EXPECT_EQ(After(dialog.Log, "mark"), (std::vector<std::string>{"refused"}));
    EXPECT_EQ(user.FocusId(), kName);
    int start = 0, end = 0;
    dialog.Name->GetSelection(start, end);
    EXPECT_EQ(start, 0);
    // The selection (0, -1) covers the whole text; "Thorn" is 5 characters, so it ends at 5.
    EXPECT_EQ(end, 5);
    // Swaps in an empty handler, or the click on Cancel would be swallowed the same way.
    dialog.OnNotify(kName, EN_KILLFOCUS, [] {});
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
}

TEST_F(DialogTest, RadioButtonsAreExclusiveWithinTheirGroupOnly) {
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    user.Click(kX);
    user.Click(kOne);
    EXPECT_TRUE(user.IsChecked(kOne));
    EXPECT_FALSE(user.IsChecked(kTwo));
    EXPECT_TRUE(user.IsChecked(kX));  // another group
    user.Click(kOne);                 // clicking the checked one keeps it checked
    EXPECT_TRUE(user.IsChecked(kOne));
    // Code sets one button at a time: two, or none, may be checked.
    dialog.Three->Check();
    EXPECT_TRUE(user.IsChecked(kOne));
    EXPECT_TRUE(user.IsChecked(kThree));
    dialog.One->Uncheck();
    dialog.Three->Uncheck();
    EXPECT_FALSE(user.IsChecked(kOne) || user.IsChecked(kTwo) || user.IsChecked(kThree));
    // The arrow keys move through the group and check the radio button reached.
    user.Focus(kOne);
    // Down moves to the next button in the group and checks it, as a click would.
    user.PressKey(Qt::Key_Down);
    EXPECT_EQ(user.FocusId(), kTwo);
    EXPECT_TRUE(user.IsChecked(kTwo));
    user.Click(IDCANCEL);
  });
  dialog.Execute();
}

TEST_F(DialogTest, TabIntoARadioGroupFocusesItsCheckedButton) {
  // The buffer checks "Two"; "One" is the group's tab stop in the template.
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    user.Focus(kAlpha);
    user.PressKey(Qt::Key_Tab);
    EXPECT_EQ(user.FocusId(), kTwo);
    user.PressKey(Qt::Key_Space);  // changes nothing
    EXPECT_TRUE(user.IsChecked(kTwo));
    EXPECT_FALSE(user.IsChecked(kOne));
    // Tab leaves the group for the next one, which has nothing checked: its
    // template tab stop takes the focus; Shift+Tab comes back the same way.
    user.PressKey(Qt::Key_Tab);
    EXPECT_EQ(user.FocusId(), kX);
    // Shift+Tab enters the group at its checked button, the same way Tab did.
    user.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(user.FocusId(), kTwo);
    user.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(user.FocusId(), kAlpha);
    // A click moves the tab stop with the check, and so does code.
    user.Click(kThree);
    user.Focus(kAlpha);
    user.PressKey(Qt::Key_Tab);
    EXPECT_EQ(user.FocusId(), kThree);
    dialog.Three->Uncheck();
    dialog.Two->Check();
    user.Focus(kAlpha);
    user.PressKey(Qt::Key_Tab);
    EXPECT_EQ(user.FocusId(), kTwo);
    // A checked button that cannot take the focus, or none checked: the
    // template's tab stop.
    dialog.Two->EnableWindow(false);
    user.Focus(kAlpha);
    user.PressKey(Qt::Key_Tab);
    EXPECT_EQ(user.FocusId(), kOne);
    dialog.Two->EnableWindow(true);
    dialog.Two->Uncheck();
    user.Focus(kAlpha);
    user.PressKey(Qt::Key_Tab);
    EXPECT_EQ(user.FocusId(), kOne);
    user.Click(IDCANCEL);
  });
  dialog.Execute();
}

TEST_F(DialogTest, MnemonicsReachTheirControlsAndAnAltLetterOfNoControlTypesNothing) {
  // Real key presses, through the dialog window's shortcuts. The buffer
  // checks "Two" and leaves "Beta" unticked.
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    // QTest sends these keys to a QWindow, which exists only once the dialog widget is shown.
    QWindow* keys = dialog.GetDialogWidget()->windowHandle();
    ASSERT_NE(keys, nullptr);
    auto alt = [&](Qt::Key key) {
      QTest::keyClick(keys, key, Qt::AltModifier);
      QTest::qWait(150);  // a button's press shows for a moment first
    };
    // A frame's mnemonic: the first control after it that Tab reaches, here
    // its group's checked button.
    user.Focus(kName);
    // The focus lands on the checked button, Two, and the check stays where it was; nothing is
    // clicked.
    alt(Qt::Key_C);
    EXPECT_EQ(user.FocusId(), kTwo);
    EXPECT_TRUE(user.IsChecked(kTwo));
    EXPECT_FALSE(user.IsChecked(kOne));
    // A label's: the control after it. A check box's: ticks it.
    alt(Qt::Key_T);
    EXPECT_EQ(user.FocusId(), kText);
    alt(Qt::Key_B);
    // Alt+B ticks Beta, which the buffer left unticked.
    EXPECT_TRUE(user.IsChecked(kBeta));
    // A character that no control has as its mnemonic types nothing and
    // chooses no line ("pear" and "[none]" are lines of the lists).
    const std::pair<int, Qt::Key> unused[] = {{kName, Qt::Key_Q},   {kText, Qt::Key_Q},
                                              {kCombo, Qt::Key_Q},  {kSorted, Qt::Key_P},
                                              {kPick, Qt::Key_BracketLeft}};
    // SCOPED_TRACE tags any failure with the control's id; focus and text must both be as they
    // were before the key.
    for (auto [id, key] : unused) {
      SCOPED_TRACE(id);
      user.Focus(id);
      std::string before = user.Text(id);
      alt(key);
      EXPECT_EQ(user.Text(id), before);
      EXPECT_EQ(user.FocusId(), id);
    }
    user.Click(IDCANCEL);
  });
  dialog.Execute();
}

TEST_F(DialogTest, ATextTooLongForItsFieldTransfersWhole) {
  const std::string name = "Thornvale Keep";
  const std::string text = "The first line of the text.\r\nThe second line.";
  // The field keeps only what fits, while the whole text is kept with it, so the control shows the
  // full string.
  arvel::SetTransferText(xfer.Name, sizeof xfer.Name, name);
  arvel::SetTransferText(xfer.Text, sizeof xfer.Text, text);
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    EXPECT_EQ(user.Text(kName), name);
    EXPECT_EQ(user.Text(kText), text);
    // Deleting the first character loses that character only.
    user.Focus(kName);
    user.PressKey(Qt::Key_Home);
    user.PressKey(Qt::Key_Delete);
    user.Click(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  // With "T" deleted the text is "hornvale Keep"; the 8-byte field holds its first 7 characters.
  EXPECT_STREQ(xfer.Name, "hornval");  // the field holds what fits
  // Reading through GetTransferText returns the whole edited text, not the cut field.
  EXPECT_EQ(arvel::GetTransferText(xfer.Name, sizeof xfer.Name), name.substr(1));
  EXPECT_EQ(arvel::GetTransferText(xfer.Text, sizeof xfer.Text), text);
  // A field written otherwise no longer gives the kept text.
  std::snprintf(xfer.Name, sizeof xfer.Name, "%s", "Other");
  EXPECT_EQ(arvel::GetTransferText(xfer.Name, sizeof xfer.Name), "Other");
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonOnlyWhileItIsEnabled) {
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    user.Focus(kName);
    // Disabled through the Qt widget itself, so the Enter check applies to the widget's own state.
    dialog.GetDlgItem(IDOK)->setEnabled(false);
    user.PressEnter();
    EXPECT_TRUE(user.IsOpen());
    // Enter did nothing: the dialog is still open and the OK handler never ran.
    EXPECT_EQ(std::count(dialog.Log.begin(), dialog.Log.end(), "ok"), 0);
    // A push button with the focus takes Enter itself.
    user.Focus(kApply);
    user.PressEnter();
    EXPECT_EQ(dialog.Log.back(), "click 501");
    // Another default button.
    dialog.SetDefaultId(kApply);
    user.Focus(kName);
    user.PressEnter();
    EXPECT_EQ(dialog.Log.back(), "click 501");
    dialog.SetDefaultId(IDOK);
    dialog.GetDlgItem(IDOK)->setEnabled(true);
    user.Focus(kName);
    user.PressEnter();
    EXPECT_FALSE(user.IsOpen());
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_EQ(dialog.Log.back(), "ok");
}

TEST_F(DialogTest, EnterFromAnyControlButAPushButtonPressesTheDefaultButton) {
  // One fresh dialog per control kind, each with the same buffer, so one kind's failure does not
  // affect the next.
  for (int id : {kName, kNotes, kAlpha, kTwo, kSorted, kMultiple, kPick, kCombo}) {
    TTestDialog dialog(nullptr, &xfer);
    dialogs.Expect([&](TDialogUser& user) {
      user.Focus(id);
      user.PressEnter();
      EXPECT_FALSE(user.IsOpen()) << id;
      // Closes a dialog that Enter failed to end, so the loop can go on; Execute then returns
      // IDCANCEL and the check below fails with the id.
      if (user.IsOpen()) user.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.Execute(), IDOK) << id;
  }
}

TEST_F(DialogTest, WithoutADefaultButtonEnterSendsOk) {
  TDialogTemplate t;
  t.id = 9003;
  t.cx = 100;
  t.cy = 40;
  t.controls = {{TControlKind::Edit, 10, "", WS_TABSTOP, 5, 5, 50, 12},
                {TControlKind::PushButton, 20, "Other", WS_TABSTOP, 5, 20, 40, 14}};
  arvel::RegisterDialogTemplate(t);
  TDialog dialog(nullptr, 9003);
  dialogs.Expect([&](TDialogUser& user) {
    // This template has no OK button and no default style, so the default id is 0.
    EXPECT_EQ(dialog.GetDefaultId(), 0);
    user.Focus(10);
    // With no default button, Enter still ends the run with IDOK.
    user.PressEnter();
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
}

TEST_F(DialogTest, EnterInAMultiLineEditMakesANewLineOnlyWhenItWantsReturns) {
  TTestDialog dialog(nullptr, &xfer);
  dialogs.Expect([&](TDialogUser& user) {
    user.Type(kText, "ab");
    user.PressEnter();  // the edit takes it
    user.TypeMore(kText, "c");
    // Text wants returns: "ab", Enter and "c" give "ab\r\nc", and the dialog stays open.
    EXPECT_EQ(dialog.Text->GetText(), "ab\r\nc");
    EXPECT_TRUE(user.IsOpen());
    user.Type(kNotes, "x");
    user.PressEnter();  // the dialog's default button
    EXPECT_FALSE(user.IsOpen());
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  // Enter in Notes ran the OK path, so the typed "x" was transferred.
  EXPECT_STREQ(xfer.Notes, "x");
}

TEST_F(DialogTest, EscapeAndTheCloseBoxReachCancel) {
  for (bool closeBox : {false, true}) {
    TTestDialog dialog(nullptr, &xfer);
    dialogs.Expect([&](TDialogUser& user) {
      user.Type(kName, "Gone");
      if (closeBox)
        user.CloseBox();
      else
        user.PressEscape();
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(dialog.Log.back(), "cancel");
    // Both routes skip the transfer back, so "Gone" never reaches the buffer.
    EXPECT_STREQ(xfer.Name, "Thorn");
  }
}

TEST_F(DialogTest, AnOkHandlerMayKeepTheDialogOpen) {
  TTestDialog dialog(nullptr, &xfer);
  // The OK handler refuses this many times before it lets the dialog close.
  dialog.okRefusals = 1;
  dialogs.Expect([&](TDialogUser& user) {
    user.Type(kName, "First");
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
    user.Type(kName, "Second");
    user.Click(IDOK);
    EXPECT_FALSE(user.IsOpen());
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  // Only the second OK transferred, so the buffer holds "Second", not "First".
  EXPECT_STREQ(xfer.Name, "Second");
}

TEST_F(DialogTest, CloseWindowEndsWithItsValueAfterTakingTheData) {
  TTestDialog dialog(nullptr, &xfer);
  // CloseWindow transfers the data and ends with the given value; Destroy ends with its value
  // without transferring.
  dialog.OnCommand(kApply, [&] { dialog.CloseWindow(kApply); });
  dialog.OnCommand(kHelp, [&] { dialog.Destroy(kHelp); });
  dialogs.Expect([&](TDialogUser& user) {
    user.Type(kName, "Taken");
    user.Click(kApply);
  });
  EXPECT_EQ(dialog.Execute(), kApply);
  EXPECT_STREQ(xfer.Name, "Taken");
  dialogs.Expect([&](TDialogUser& user) {
    user.Type(kName, "Dropped");
    user.Click(kHelp);
  });
  // The same object opens a second time; Destroy drops "Dropped" and the buffer keeps "Taken".
  EXPECT_EQ(dialog.Execute(), kHelp);
  EXPECT_STREQ(xfer.Name, "Taken");
}

TEST_F(DialogTest, NestedDialogsAnswerInOrder) {
  TTestDialog outer(nullptr, &xfer);
  int innerResult = 0;
  std::string typed;
  // The handler runs an inner modal dialog inside the outer one's command and writes its answer
  // back into Name.
  outer.OnCommand(kNested, [&] {
    char buffer[8] = "9900";
    // The prompt edits the 8-byte buffer in place; "9900" is what it shows when it opens.
    TInputDialog prompt(&outer, "ARVEL", "Enter new beginning VNUM", buffer, sizeof buffer);
    innerResult = prompt.Execute();
    typed = buffer;
    outer.Name->SetText(buffer);
  });
  dialogs.Expect(kResId, [&](TDialogUser& user) {
    user.Click(kNested);
    // Click returns only after the inner dialog's script has run and closed it, so its result is
    // already known here.
    EXPECT_EQ(innerResult, IDOK);
    EXPECT_EQ(typed, "1200");
    user.Type(kNotes, "after");  // the outer dialog takes input again
    user.Click(IDOK);
  });
  // Queued after the outer script but run during it: the next dialog to open takes the next
  // script.
  dialogs.Expect(TInputDialog::ResourceId, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(TInputDialog::ID_INPUT), "9900");
    user.Type(TInputDialog::ID_INPUT, "1200");
    user.Click(IDOK);
  });
  EXPECT_EQ(outer.Execute(), IDOK);
  EXPECT_EQ(dialogs.Opened(), (std::vector<TResId>{kResId, TInputDialog::ResourceId}));
  // "1200" reached Name through SetText, and the outer OK transferred it.
  EXPECT_STREQ(xfer.Name, "1200");
  EXPECT_STREQ(xfer.Notes, "after");
}

TEST_F(DialogTest, AnUnexpectedOrUnfinishedDialogIsReported) {
  TScriptedDialogs local;
  std::vector<std::string> reports;
  // Problems are passed to this callback and collected instead of failing the test.
  local.OnUnexpected = [&](const std::string& what) { reports.push_back(what); };
  {
    TTestDialog dialog(nullptr, &xfer);
    // With no script queued the dialog is reported with its id and title, then cancelled.
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("unexpected dialog 9000 \"Test Dialog\""), std::string::npos);
  {
    TTestDialog dialog(nullptr, &xfer);
    local.Expect([&](TDialogUser& user) { user.Type(kName, "Open"); });
    // A script that returns with the dialog open is reported, and the dialog is cancelled without
    // a transfer back.
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_STREQ(xfer.Name, "Thorn");
  }
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[1].find("left open"), std::string::npos);
  {
    TTestDialog dialog(nullptr, &xfer);
    local.Expect(4242, [&](TDialogUser&) { ADD_FAILURE() << "ran the script of another dialog"; });
    // A script queued for another id is not run on this dialog; the mismatch is reported and the
    // dialog cancelled.
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
  }
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NE(reports[2].find("expected dialog 4242"), std::string::npos);
}

TEST_F(DialogTest, TheAnyDialogScriptTakesWhatNoQueuedScriptExpects) {
  TScriptedDialogs local;
  std::vector<std::string> reports;
  local.OnUnexpected = [&](const std::string& what) { reports.push_back(what); };
  std::vector<TResId> seen;
  // Fallback script that runs for any dialog when no queued script is waiting.
  local.AnyDialog = [&](TDialogUser& user) {
    seen.push_back(user.Dialog().GetResId());
    user.Type(kName, "Any");
    user.Click(IDOK);
  };
  // A queued script still comes first.
  local.Expect(kResId, [&](TDialogUser& user) {
    user.Type(kName, "Queued");
    user.Click(IDOK);
  });
  {
    TTestDialog dialog(nullptr, &xfer);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_STREQ(xfer.Name, "Queued");
  }
  // The queued script took the first dialog, so the fallback was not called.
  EXPECT_TRUE(seen.empty());
  for (int i = 0; i < 2; ++i) {
    TTestDialog dialog(nullptr, &xfer);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_STREQ(xfer.Name, "Any");
  }
  EXPECT_EQ(seen, (std::vector<TResId>{kResId, kResId}));
  // A dialog it leaves open is still reported and cancelled.
  local.AnyDialog = [](TDialogUser&) {};
  {
    TTestDialog dialog(nullptr, &xfer);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("left open"), std::string::npos);
}

TEST_F(DialogTest, TheUserCannotUseDisabledHiddenOrMissingControls) {
  TScriptedDialogs local;
  std::vector<std::string> reports;
  local.OnUnexpected = [&](const std::string& what) { reports.push_back(what); };
  TTestDialog dialog(nullptr, &xfer);
  local.Expect([&](TDialogUser& user) {
    // Click returns false for a disabled, hidden or missing control, and each refusal is reported.
    EXPECT_FALSE(user.Click(kGrey));
    EXPECT_FALSE(user.Click(kHidden));
    EXPECT_FALSE(user.Click(777));
    // Typing into a check box is refused; its report is the fourth entry.
    EXPECT_FALSE(user.Type(kAlpha, "x"));
    user.Focus(kReadOnly);
    size_t before = dialog.Log.size();
    // Type succeeds on a read-only edit, but the text stays "fixed" and no notification is logged.
    EXPECT_TRUE(user.Type(kReadOnly, "typed"));  // typing into a read-only edit changes nothing
    EXPECT_EQ(dialog.ReadOnly->GetText(), "fixed");
    EXPECT_EQ(dialog.Log.size(), before);
    user.Click(IDCANCEL);
    // After Cancel the dialog has ended, so a further click is refused and reported.
    EXPECT_FALSE(user.Click(IDOK));
  });
  dialog.Execute();
  ASSERT_EQ(reports.size(), 5u);
  EXPECT_NE(reports[0].find("disabled"), std::string::npos);
  EXPECT_NE(reports[1].find("hidden"), std::string::npos);
  EXPECT_NE(reports[2].find("no control 777"), std::string::npos);
  EXPECT_NE(reports[4].find("ended"), std::string::npos);
}

TEST_F(DialogTest, AHandlerErrorIsReportedAndTheDialogGoesOn) {
  TTestDialog dialog(nullptr, &xfer);
  // A TXOwl thrown from a command handler is caught and reported, and the dialog keeps running.
  dialog.OnCommand(kApply, [] { throw TXOwl("Bad deref ->"); });
  // The report box shows the error text followed by a resume question; answering IDOK resumes the
  // dialog.
  boxes.AnswerBox(IDOK, "Bad deref ->\n\nOK to resume?", "ARVEL");
  dialogs.Expect([&](TDialogUser& user) {
    user.Click(kApply);
    EXPECT_TRUE(user.IsOpen());
    user.Click(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  ASSERT_EQ(boxes.CallsOf(TScriptedServices::Kind::MessageBox).size(), 1u);
  // The report box offers OK and Cancel with the stop icon.
  EXPECT_EQ(boxes.Calls()[0].flags, MB_OKCANCEL | MB_ICONSTOP);
}

TEST_F(DialogTest, TheControlPanelFormEmbedsTheDialogInItsParent) {
  TDialogTemplate t;
  t.id = 9002;
  // WS_CHILD makes the dialog a child widget inside its parent, not a window of its own.
  t.style = WS_CHILD;
  t.face = "Arial";
  t.cx = 120;
  t.cy = 60;
  t.controls = {{TControlKind::Static, IDC_STATIC, "&Name:", 0, 5, 7, 30, 8},
                {TControlKind::Edit, 101, "", WS_TABSTOP | WS_BORDER, 40, 5, 70, 12},
                {TControlKind::PushButton, IDOK, "OK", WS_TABSTOP, 5, 40, 40, 14},
                {TControlKind::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 50, 40, 40, 14}};
  arvel::RegisterDialogTemplate(t);

  // Records the children its dialogs report as destroyed when they close.
  struct Frame : TWindow {
    using TWindow::TWindow;
    std::vector<TWindow*> destroyed;
    void ChildDestroyed(TWindow* child) override { destroyed.push_back(child); }
  } frame(nullptr, "Control Panel");
  frame.Create();
  frame.GetHandle()->resize(400, 300);
  frame.GetHandle()->show();

  struct Panel {
    char Name[255];
  } data{};
  std::strcpy(data.Name, "Old name");
  auto* panel = new TDialog(&frame, 9002);
  auto* name = new TEdit(panel, 101, 255);
  panel->SetTransferBuffer(&data);
  // Create opens the panel modelessly inside the frame, transferring the buffer into the edit.
  panel->Create();
  ASSERT_TRUE(panel->IsWindow());
  EXPECT_FALSE(panel->GetHandle()->isWindow());
  EXPECT_EQ(panel->GetHandle()->parentWidget(), frame.GetHandle());
  EXPECT_EQ(name->GetText(), "Old name");
  name->SetText("New name");
  // Dispatching IDOK runs the OK path: the data is transferred back and the panel destroyed, which
  // tells the frame.
  panel->Dispatch(IDOK);  // the OK button
  EXPECT_FALSE(panel->IsWindow());
  EXPECT_STREQ(data.Name, "New name");
  EXPECT_EQ(frame.destroyed, (std::vector<TWindow*>{panel}));
  // Runs any pending deferred deletions, so widgets already scheduled for deletion are gone before
  // frame and data leave scope.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DialogTest, ControlsMadeInSetupWindowAttachInTheFrameworksSetUp) {
  struct About : TTestDialog {
    using TTestDialog::TTestDialog;
    TStatic* late = nullptr;
    // The control is made before the base SetupWindow, which attaches it to its template control;
    // SetText must come after, once the control has its widget.
    void SetupWindow() override {
      late = new TStatic(this, kValue, 255);
      TTestDialog::SetupWindow();
      late->SetText("Arvel Version 1.03");
    }
  } dialog(nullptr);
  dialogs.Expect([&](TDialogUser& user) {
    ASSERT_TRUE(dialog.late->IsWindow());
    EXPECT_EQ(user.Text(kValue), "Arvel Version 1.03");
    user.Click(IDOK);
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
}

TEST_F(DialogTest, AControlObjectWithoutItsTemplateControlCannotOpen) {
  TTestDialog dialog(nullptr);
  new TEdit(&dialog, 4711, 10);
  // Control 4711 is not in the template, so opening fails with TXOwl.
  EXPECT_THROW(dialog.Execute(), TXOwl);
  TDialog missing(nullptr, 31999);
  // No template is registered with this id, so opening throws as well.
  EXPECT_THROW(missing.Execute(), TXOwl);
}
