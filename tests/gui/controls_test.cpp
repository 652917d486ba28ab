// The controls' own behaviour: text limits and selections of edits, the
// lines, item data and selections of list boxes, and both kinds of combo box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <memory>

#include "framework/gui/cp1252.h"
#include "framework/gui/drawing/font.h"
#include "tests/gui/test_dialog.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

using namespace testdlg;

namespace {

// Runs `script` on the live test dialog, then cancels it.
void WithTestDialog(const std::function<void(TTestDialog&, TDialogUser&)>& script) {
  // The template is registered before the dialog is built, and the script is queued with Expect
  // before Execute. The script runs while Execute has the dialog up, so queuing it afterwards
  // would come too late. Cancel is clicked only if the script left the dialog open, so a script
  // may close the dialog itself.
  RegisterTemplate();
  arvel::test::ScriptedDialogs dialogs;
  TTestDialog dialog(nullptr);
  dialogs.Expect([&](TDialogUser& user) {
    script(dialog, user);
    if (user.IsOpen()) user.Click(IDCANCEL);
  });
  dialog.Execute();
}

// Standalone controls with widgets of their own, in a plain window.
class StandaloneTest : public ::testing::Test {
 protected:
  // The frame is created, sized and shown before any test adds controls, so each control created
  // on it has a visible parent. Tests create controls with new, pass frame.get() as the parent and
  // never delete them. Resetting the frame in TearDown destroys the frame.
  void SetUp() override {
    frame = std::make_unique<TWindow>(nullptr, "frame");
    frame->Create();
    frame->GetHandle()->resize(400, 300);
    frame->GetHandle()->show();
  }
  void TearDown() override { frame.reset(); }
  std::unique_ptr<TWindow> frame;
};

}  // namespace

// The name edit keeps "1234567", 7 of 10 typed characters, and the combo keeps 5 of 8. By the
// test's title, their text lengths are therefore 8 and 6.
TEST(EditTest, AcceptsOneCharacterLessThanItsTextLength) {
  WithTestDialog([](TTestDialog& d, TDialogUser& user) {
    user.Type(kName, "1234567890");
    EXPECT_EQ(d.Name->GetText(), "1234567");
    user.Type(kCombo, "abcdefgh");
    EXPECT_EQ(d.Combo->GetText(), "abcde");
  });
}

// Each case's text is longer than its control's limit. The steps check four things: the program
// can set such a text, typing at the start is refused, deleting does not reopen room, and only an
// edit that does not lengthen the text is accepted.
TEST(EditTest, ATextLongerThanTheLimitIsShownWholeAndTheUserCannotLengthenIt) {
  struct Case {
    int id;
    std::string text;  // longer than the control's limit
    int startKey;      // the key that puts the caret at the start
  };
  const Case cases[] = {
      {kName, "Thornvale Keep", Qt::Key_Home},
      {kText, std::string(20, 'a') + "\r\n" + std::string(20, 'b'), Qt::Key_Home},
      {kCombo, "salt water", Qt::Key_Home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    WithTestDialog([&](TTestDialog& d, TDialogUser& user) {
      TWindow* control = d.ChildWithId(c.id);
      // Text set by the program bypasses the limit: the user sees all of it.
      control->SetWindowText(c.text);
      EXPECT_EQ(user.Text(c.id), c.text);
      user.Focus(c.id);
      // In the multi-line edit, Home only reaches the start of the caret's line, so Control+Home
      // is pressed to reach the start of the text.
      user.PressKey(c.startKey, c.id == kText ? Qt::ControlModifier : Qt::NoModifier);
      user.TypeMore(c.id, "x");  // past the limit: refused
      EXPECT_EQ(user.Text(c.id), c.text);
      // Deleting one character leaves the text still over the limit. For example, "Thornvale Keep"
      // drops from 14 to 13 characters. So the "y" that follows is refused too.
      user.PressKey(Qt::Key_Delete);
      EXPECT_EQ(user.Text(c.id), c.text.substr(1));
      user.TypeMore(c.id, "y");  // nor back to the length it had
      EXPECT_EQ(user.Text(c.id), c.text.substr(1));
      // Typing over a selection that makes it no longer is taken.
      user.PressKey(Qt::Key_Right, Qt::ShiftModifier);
      user.PressKey(Qt::Key_Right, Qt::ShiftModifier);
      user.TypeMore(c.id, "Z");
      EXPECT_EQ(user.Text(c.id), "Z" + c.text.substr(3));
      // The program reads the same text the user sees, so the typed change is not held only in the
      // widget.
      EXPECT_EQ(control->GetWindowText(), "Z" + c.text.substr(3));
    });
  }
}

// The limit is 32 bytes, one of which stays unused, so 31 fit. For example, 13 + 2 + 14 + 2 = 31,
// and "ccc" is refused whole.
TEST(EditTest, ALineBreakCountsTwoInAMultiLineEdit) {
  WithTestDialog([](TTestDialog& d, TDialogUser& user) {
    // 31 characters fit in the 32-byte edit: 27 letters and two line breaks.
    std::string text = std::string(13, 'a') + "\r\n" + std::string(14, 'b') + "\r\nccc";
    user.Type(kText, text);
    EXPECT_EQ(d.Text->GetText(), std::string(13, 'a') + "\r\n" + std::string(14, 'b') + "\r\n");
    EXPECT_EQ(d.Text->GetTextLen(), 31);
    // A break needs two free places: with one left it is refused.
    user.Type(kText, std::string(30, 'x') + "\r\nyz");
    EXPECT_EQ(d.Text->GetText(), std::string(30, 'x') + "y");
  });
}

TEST(EditTest, AnUntouchedTextComesBackByteForByte) {
  WithTestDialog([](TTestDialog& d, TDialogUser& user) {
    // This text mixes a lone LF, a CR LF, a lone CR, a tab and high bytes. Set by the program and
    // never edited, it must come back exactly.
    std::string odd = "lone\nfeed\r\ncr\rtab\t\x81\x8d\x9d\xa0 end";
    d.Notes->SetText(odd);
    EXPECT_EQ(d.Notes->GetText(), odd);
    std::string name = "\x80\x9f\xff";
    d.Name->SetText(name);
    EXPECT_EQ(d.Name->GetText(), name);
    // Once the user changes it, line breaks come back as CR LF.
    user.TypeMore(kNotes, "!");
    std::string changed = d.Notes->GetText();
    EXPECT_EQ(changed.find("!lone\r\nfeed\r\ncr"), 0u) << changed;
    EXPECT_NE(changed.find("\x81\x8d\x9d\xa0 end"), std::string::npos) << changed;
  });
}

TEST(EditTest, RefusesTypedCharactersTheCodePageLacks) {
  WithTestDialog([](TTestDialog& d, TDialogUser& user) {
    user.TypeUnicode(kName, QString::fromUtf8("a\u0100\u20ac\u2603b"));
    // The literal is split after "\x80" so that "b" is not read as part of the hex escape. The two
    // characters that have no code page byte are dropped, and the euro sign becomes its byte.
    EXPECT_EQ(d.Name->GetText(), "a\x80" "b");
    user.TypeUnicode(kNotes, QString::fromUtf8("\u0152x\u4e2d"));
    // Here too, only the typed characters that have a code page byte remain, as single bytes.
    EXPECT_EQ(d.Notes->GetText(), "\x8cx");
  });
}

TEST(EditTest, SelectionPositionsCountALineBreakAsTwo) {
  WithTestDialog([](TTestDialog& d, TDialogUser&) {
    d.Text->SetText("ab\r\ncd");
    // Positions count bytes: "ab" is 0 to 1, the CR LF is 2 to 3, so 4 to 6 selects "cd". Insert
    // then replaces that selection.
    d.Text->SetSelection(4, 6);
    int start = -1, end = -1;
    d.Text->GetSelection(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 6);
    d.Text->Insert("XY");
    EXPECT_EQ(d.Text->GetText(), "ab\r\nXY");
    d.Name->SetText("hello");
    // An end of -1 selects to the end of the text, and GetSelection reports it as 5, the length of
    // "hello".
    d.Name->SetSelection(0, -1);
    d.Name->GetSelection(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    char buffer[4];
    // With a 4-byte buffer, GetText copies three characters plus the terminator and returns the
    // three it copied.
    EXPECT_EQ(d.Name->GetText(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "hel");
  });
}

TEST(EditTest, KnowsWhetherTheUserChangedIt) {
  WithTestDialog([](TTestDialog& d, TDialogUser& user) {
    // Text set by the program does not count as modified, whether in the name edit or in the
    // multi-line notes. Only typing sets the flag, and ClearModify resets it. "one\r\ntwo" counts
    // as two lines.
    d.Name->SetText("abc");
    EXPECT_FALSE(d.Name->IsModified());
    user.TypeMore(kName, "d");
    EXPECT_TRUE(d.Name->IsModified());
    d.Name->ClearModify();
    EXPECT_FALSE(d.Name->IsModified());
    d.Notes->SetText("one\r\ntwo");
    EXPECT_EQ(d.Notes->GetNumLines(), 2);
    EXPECT_FALSE(d.Notes->IsModified());
  });
}

TEST_F(StandaloneTest, ATextTheProgramGivesAnEditShowsFromItsStart) {
  const std::string text = "A shopkeeper stands behind the counter, talking to himself.";
  // The text is far wider than this 90-pixel edit, so it can only be seen from its start if the
  // edit scrolls back there.
  auto* edit = new TEdit(frame.get(), 710, "", 10, 10, 90, 24, 256);
  edit->Create();
  auto* line = dynamic_cast<QLineEdit*>(edit->GetHandle());
  ASSERT_NE(line, nullptr);
  // Before the window shows, once it shows, and after the user typed at the end.
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    // In the last step, the caret is at the end and a key was just typed there before SetText
    // runs. SetText must still put the caret at 0 with nothing selected.
    if (step == 2) {
      line->setFocus(Qt::MouseFocusReason);
      line->end(false);
      QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
      QCoreApplication::sendEvent(line, &key);
    }
    edit->SetText(text);
    // Grabbing the widget lays out and scrolls the text. Without it, the cursor rectangle below
    // could reflect an older layout.
    line->grab();  // lays the text out as it is drawn
    EXPECT_EQ(edit->GetText(), text);
    EXPECT_EQ(line->cursorPosition(), 0);
    EXPECT_FALSE(line->hasSelectedText());
    // The caret's rectangle must start in the left quarter of the edit, so the start of the text
    // is scrolled into view.
    EXPECT_LT(line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), line->width() / 4)
        << "the first characters are in view";
  }
}

TEST_F(StandaloneTest, ListBoxKeepsLinesItemDataAndASingleSelection) {
  auto* list = new TListBox(frame.get(), 700, 10, 10, 150, 100);
  // The style is changed before Create, so the widget is built unsorted.
  list->Attr.Style &= ~LBS_SORT;
  list->Create();
  EXPECT_EQ(list->GetHandle()->parentWidget(), frame->GetHandle());
  EXPECT_EQ(list->AddString("b"), 0);
  EXPECT_EQ(list->AddString("a"), 1);  // unsorted: appended
  EXPECT_EQ(list->InsertString("first", 0), 0);
  // An index of -1 appends, giving "first", "b", "a", "last". An index past the count, such as 9
  // here, fails with LB_ERR rather than appending.
  EXPECT_EQ(list->InsertString("last", -1), 3);
  EXPECT_EQ(list->InsertString("beyond", 9), LB_ERR);
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(list->GetString(1), "b");
  EXPECT_EQ(list->GetStringLen(0), 5);
  char small[3];
  // Like the edit's GetText, this copies as much as fits with a terminator: two characters into
  // three bytes.
  EXPECT_EQ(list->GetString(small, 0, sizeof small), 2);
  EXPECT_STREQ(small, "fi");
  int anchor = 0;
  list->SetItemData(2, reinterpret_cast<TItemData>(&anchor));
  EXPECT_EQ(reinterpret_cast<int*>(list->GetItemData(2)), &anchor);
  // Lines without data give 0. An index out of range gives LB_ERR cast to the item data type.
  EXPECT_EQ(list->GetItemData(0), 0u);
  EXPECT_EQ(list->GetItemData(99), static_cast<TItemData>(LB_ERR));
  EXPECT_EQ(list->GetSelIndex(), -1);
  EXPECT_EQ(list->SetSelIndex(2), 2);
  EXPECT_EQ(list->GetSelIndex(), 2);
  EXPECT_EQ(list->GetSelString(), "a");
  EXPECT_EQ(list->GetSelCount(), 1);
  // FindString matches a prefix regardless of case: "LA" finds "last" at 3. FindExactString needs
  // the whole line, also regardless of case.
  EXPECT_EQ(list->FindString("LA"), 3);
  EXPECT_EQ(list->FindExactString("B"), 1);
  EXPECT_EQ(list->FindString("zz"), LB_ERR);
  list->SetSelIndex(-1);
  EXPECT_EQ(list->GetSelIndex(), -1);
  // DeleteString returns the number of lines left, 3, or LB_ERR for an index that does not exist.
  EXPECT_EQ(list->DeleteString(0), 3);
  EXPECT_EQ(list->DeleteString(5), LB_ERR);
  EXPECT_EQ(list->GetString(0), "b");
  list->ClearList();
  EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(StandaloneTest, ASortedListIgnoresLetterCaseAndInsertStringDoesNotSort) {
  auto* list = new TListBox(frame.get(), 701, 10, 10, 150, 100);
  // Without style changes the list sorts. The sort ignores case, and "fig" stays ahead of "Fig",
  // the order they were added in.
  list->Create();
  for (const char* s : {"pear", "Apple", "fig", "apricot", "Fig"}) list->AddString(s);
  std::vector<std::string> lines;
  for (int i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetString(i));
  EXPECT_EQ(lines, (std::vector<std::string>{"Apple", "apricot", "fig", "Fig", "pear"}));
  EXPECT_EQ(list->InsertString("zebra", 0), 0);
  EXPECT_EQ(list->GetString(0), "zebra");
}

TEST_F(StandaloneTest, AMultipleSelectionListHasACaretApartFromItsSelection) {
  auto* list = new TListBox(frame.get(), 702, 10, 10, 150, 100);
  list->Attr.Style = (list->Attr.Style & ~LBS_SORT) | LBS_MULTIPLESEL;
  list->Create();
  // Filled through the list sink, as the type library fills it.
  TListSink& sink = *list;
  for (int i = 0; i < 4; ++i) {
    int index = sink.AddString("flag " + std::to_string(i));
    // Each line's data is its own bit: 1, 2, 4 and 8. Only the odd lines, 1 and 3, are selected.
    sink.SetItemData(index, 1u << i);
    if (i % 2 == 1) sink.SetSel(index, true);
  }
  sink.SetCaretIndex(0, false);
  EXPECT_TRUE(list->IsMultipleSelection());
  EXPECT_EQ(list->GetSelIndexes(), (std::vector<int>{1, 3}));
  EXPECT_EQ(list->GetSelCount(), 2);
  EXPECT_EQ(list->GetCaretIndex(), 0);
  EXPECT_EQ(list->GetSelIndex(), 0);  // the caret line
  EXPECT_TRUE(list->GetSel(1));
  EXPECT_FALSE(list->GetSel(0));
  EXPECT_EQ(list->SetSelIndex(2), LB_ERR);
  // An index of -1 applies SetSel to every line: all four are selected, then none.
  list->SetSel(-1, true);
  EXPECT_EQ(list->GetSelCount(), 4);
  list->SetSel(-1, false);
  EXPECT_EQ(list->GetSelCount(), 0);
  int first[2];
  list->SetSel(2, true);
  // With room for two indexes, only the one selected line, 2, is written, and the count 1 is
  // returned.
  EXPECT_EQ(list->GetSelIndexes(first, 2), 1);
  EXPECT_EQ(first[0], 2);
}

TEST_F(StandaloneTest, TheTopLineScrollsAsFarAsTheListAllows) {
  auto* list = new TListBox(frame.get(), 703, 10, 10, 150, 80);
  list->Attr.Style &= ~LBS_SORT;
  list->Create();
  for (int i = 0; i < 50; ++i) list->AddString("line " + std::to_string(i));
  EXPECT_EQ(list->GetTopIndex(), 0);
  // SetTopIndex returns 0 on success, not the index.
  EXPECT_EQ(list->SetTopIndex(10), 0);
  EXPECT_EQ(list->GetTopIndex(), 10);
  // Asking for the last line as the top stops short of it, so the last page stays filled with
  // lines. Index 50 is past the 50 lines and fails.
  list->SetTopIndex(49);
  int top = list->GetTopIndex();
  EXPECT_GT(top, 40);
  EXPECT_LT(top, 49);  // the last page stays full
  EXPECT_EQ(list->SetTopIndex(50), LB_ERR);
}

TEST_F(StandaloneTest, ListNotificationsComeOnlyWithTheNotifyStyle) {
  std::vector<std::string> log;
  // The handler is registered on the frame before the list exists, so only the style decides
  // whether it fires.
  frame->OnNotify(704, LBN_SELCHANGE, [&] { log.push_back("sel"); });
  auto* list = new TListBox(frame.get(), 704, 10, 10, 150, 80);
  list->Attr.Style &= ~LBS_NOTIFY;
  list->Create();
  list->AddString("x");
  auto* widget = dynamic_cast<QListWidget*>(list->GetHandle());
  QPoint at = widget->visualItemRect(widget->item(0)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget->viewport(), &press);
  EXPECT_EQ(list->GetSelIndex(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(StandaloneTest, AControlCanAnswerItsOwnNotification) {
  std::vector<std::string> log;
  frame->OnNotify(705, LBN_DBLCLK, [&] { log.push_back("parent"); });
  auto* list = new TListBox(frame.get(), 705, 10, 10, 150, 80);
  list->OnNotifyAtChild(LBN_DBLCLK, [&] { log.push_back("child"); });
  list->Create();
  // The child's own LBN_DBLCLK handler answers, and the frame's handler for the same code is not
  // called. LBN_SELCHANGE has no handler on either side, so nothing is logged for it.
  frame->Dispatch(705, LBN_DBLCLK);
  frame->Dispatch(705, LBN_SELCHANGE);
  EXPECT_EQ(log, (std::vector<std::string>{"child"}));
}

TEST_F(StandaloneTest, ADropDownListChoosesOnlyItsOwnLines) {
  auto* combo = new TComboBox(frame.get(), 710, 10, 10, 150, 100, CBS_DROPDOWNLIST);
  combo->Create();
  EXPECT_TRUE(combo->IsDropDownList());
  EXPECT_EQ(combo->AddString("[none]"), 0);
  EXPECT_EQ(combo->AddString("guard"), 1);
  EXPECT_EQ(combo->GetSelIndex(), -1);  // adding chooses nothing
  EXPECT_EQ(combo->GetText(), "");
  combo->SetItemData(1, 14);
  EXPECT_EQ(combo->GetItemData(1), 14u);
  EXPECT_EQ(combo->SetSelIndex(1), 1);
  EXPECT_EQ(combo->GetText(), "guard");
  // In a drop-down list, SetText selects the line whose text it names. A text matching no line
  // leaves no line selected.
  combo->SetText("[none]");
  EXPECT_EQ(combo->GetSelIndex(), 0);
  combo->SetText("nothing like it");
  EXPECT_EQ(combo->GetSelIndex(), -1);
  combo->SetSelIndex(1);
  // Deleting the selected line returns the one line left and leaves nothing selected.
  EXPECT_EQ(combo->DeleteString(1), 1);
  EXPECT_EQ(combo->GetSelIndex(), -1);  // the chosen line went
  combo->ClearList();
  EXPECT_EQ(combo->GetCount(), 0);
}

TEST_F(StandaloneTest, AnEditableComboShowsATextOfItsOwn) {
  auto* combo = new TComboBox(frame.get(), 711, 10, 10, 150, 100, CBS_DROPDOWN | CBS_SORT, 32);
  combo->Create();
  EXPECT_FALSE(combo->IsDropDownList());
  combo->SetText("12");
  // Adding lines keeps the sorted order Ale, water, wine and does not touch the text already
  // shown.
  for (const char* s : {"water", "Ale", "wine"}) combo->AddString(s);
  EXPECT_EQ(combo->GetString(0), "Ale");
  EXPECT_EQ(combo->GetString(2), "wine");
  EXPECT_EQ(combo->GetText(), "12");  // adding lines leaves the text alone
  EXPECT_EQ(combo->GetSelIndex(), -1);
  combo->SetText("water");
  EXPECT_EQ(combo->GetSelIndex(), 1);
  combo->SetText("w");  // no line has exactly this text: shown as it is
  EXPECT_EQ(combo->GetSelIndex(), -1);
  EXPECT_EQ(combo->GetText(), "w");
  combo->SetSelIndex(2);
  EXPECT_EQ(combo->GetText(), "wine");
  // With no line selected, the editable part is empty.
  combo->SetSelIndex(-1);
  EXPECT_EQ(combo->GetText(), "");
  combo->SetText("kept");
  // ClearList empties the text as well, unlike adding lines, which leaves it alone.
  combo->ClearList();
  EXPECT_EQ(combo->GetCount(), 0);
  EXPECT_EQ(combo->GetText(), "");
  // Through the list sink, as the type library fills a value slot.
  TListSink& sink = *combo;
  sink.AddString("salt water");
  // Selecting through the sink shows the chosen line as the combo's text.
  sink.SetSel(0, true);
  EXPECT_EQ(combo->GetText(), "salt water");
}

TEST(ButtonTest, ACaptionChangeRetitlesTheButton) {
  WithTestDialog([](TTestDialog& d, TDialogUser& user) {
    // The caption keeps its "&" as given, both on screen and through GetCaption.
    d.Apply->SetCaption("&Make");
    EXPECT_EQ(user.Text(kApply), "&Make");
    EXPECT_EQ(d.Apply->GetCaption(), "&Make");
    // SetDlgItemText reaches any control by its id, a button and an edit alike.
    d.SetDlgItemText(kHelp, "Hint");
    EXPECT_EQ(d.GetDlgItemText(kHelp), "Hint");
    d.SetDlgItemText(kValue, "12");
    EXPECT_EQ(d.Value->GetText(), "12");
  });
}

TEST(ComboTest, AUserTextOverTheChosenLineLeavesNoLineChosen) {
  WithTestDialog([](TTestDialog& d, TDialogUser& user) {
    d.Combo->AddString("ale");
    user.Select(kCombo, 0);
    EXPECT_EQ(d.Combo->GetSelIndex(), 0);
    user.TypeMore(kCombo, "s");
    EXPECT_EQ(d.Combo->GetText(), "ales");
    EXPECT_EQ(d.Combo->GetSelIndex(), -1);
  });
}

TEST_F(StandaloneTest, TabStopsSpreadTheTabbedPartsOfALine) {
  auto* list = new TListBox(frame.get(), 706, 10, 10, 300, 80);
  list->Attr.Style |= LBS_USETABSTOPS;
  list->Create();
  list->AddString("a\tb");
  auto* widget = dynamic_cast<QListWidget*>(list->GetHandle());
  auto width = [&] {
    QStyleOptionViewItem opt;
    opt.initFrom(widget);
    return widget->itemDelegate()->sizeHint(opt, widget->model()->index(0, 0)).width();
  };
  int standard = width();
  int tabs[] = {160};
  EXPECT_TRUE(list->SetTabStops(1, tabs));
  EXPECT_GT(width(), standard);
  int unit = arvel::DialogBaseUnits(widget->font()).x;
  // Tab stops are in dialog units, four to an average character width. So a stop at 160 must put
  // the line at least MulDiv(160, unit, 4) pixels wide.
  EXPECT_GE(width(), arvel::MulDiv(160, unit, 4));
}

TEST_F(StandaloneTest, LinesWithAndWithoutTabsStartInTheSameColumn) {
  auto* list = new TListBox(frame.get(), 707, 10, 10, 360, 120);
  list->Attr.Style = (list->Attr.Style & ~LBS_SORT) | LBS_USETABSTOPS;
  list->Create();
  // A reset line with its comment after a tab, and one without.
  list->AddString("#9904: the mob\t; comment");
  list->AddString("#9904: the mob to #9904: New North (1)");
  list->AddString("#9904\tthe mob");
  list->SetSelIndex(-1);
  auto* widget = dynamic_cast<QListWidget*>(list->GetHandle());
  ASSERT_NE(widget, nullptr);
  // Clearing the current index and the focus removes the focus frame, which would otherwise count
  // as ink. The events are processed so the repaints finish before the grab.
  widget->setCurrentIndex(QModelIndex());  // no focus frame around a line
  widget->clearFocus();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QImage shot = widget->viewport()->grab().toImage();
  // The first column with ink in each line's band.
  auto firstInk = [&](int row) {
    QRect band = widget->visualItemRect(widget->item(row));
    QRgb background = shot.pixel(band.right() - 1, band.center().y());
    for (int x = band.left(); x < band.right(); ++x)
      for (int y = band.top(); y <= band.bottom(); ++y)
        if (qGray(shot.pixel(x, y)) < qGray(background) - 80) return x;
    return -1;
  };
  int plain = firstInk(1);
  ASSERT_GE(plain, 0);
  // The row with a tab and the row without one must start in the same column as the plain row.
  EXPECT_EQ(firstInk(0), plain);
  EXPECT_EQ(firstInk(2), plain);
}

TEST_F(StandaloneTest, WindowsEnableShowAndTakeAFont) {
  auto* edit = new TEdit(frame.get(), 720, "text", 10, 10, 100, 60, 64, true);
  edit->Create();
  EXPECT_TRUE(edit->IsMultiLine());
  EXPECT_EQ(edit->GetText(), "text");
  // EnableWindow returns whether the window was disabled before, so it gives false here and true
  // on re-enabling. ShowWindow(SW_HIDE) returns true because the window was visible.
  EXPECT_FALSE(edit->EnableWindow(false));  // was enabled
  EXPECT_FALSE(edit->IsWindowEnabled());
  EXPECT_TRUE(edit->EnableWindow(true));
  EXPECT_TRUE(edit->IsWindowVisible());
  EXPECT_TRUE(edit->ShowWindow(SW_HIDE));
  EXPECT_FALSE(edit->IsWindowVisible());
  edit->ShowWindow(SW_SHOW);
  EXPECT_TRUE(edit->IsWindowVisible());
  // The negative height asks for a 14-pixel font. The check below expects Courier New to be shown
  // as Liberation Mono, the font found on the test machine.
  TFont fixed("Courier New", -14);
  edit->SetWindowFont(fixed, true);
  EXPECT_EQ(QFontInfo(edit->GetWindowFont()).family(), "Liberation Mono");
  EXPECT_EQ(edit->GetWindowFont().pixelSize(), 14);
  edit->SetWindowText("other");
  EXPECT_EQ(edit->GetWindowText(), "other");
}
