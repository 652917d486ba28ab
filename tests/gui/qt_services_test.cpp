// The desktop services on Qt: message boxes, the clipboard, file choices,
// help requests and the one-line input.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QFontMetrics>
#include <QStyle>
#include <filesystem>

#include "framework/gui/input_dialog.h"
#include "framework/gui/qt_services.h"
#include "tests/gui/modal_answer.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

namespace {

// Installs one TQtServices for each test and restores the services that were in place before, so
// other tests keep their own.
class QtServicesTest : public ::testing::Test {
 protected:
  // SetServices returns the services it replaces, and keeping them lets TearDown undo the swap.
  void SetUp() override { previous = SetServices(&qt); }
  void TearDown() override { SetServices(previous); }
  TQtServices qt;
  TDesktopServices* previous = nullptr;
};

}  // namespace

// Each case pairs Windows flags with the Qt buttons and icon they must produce. The answer presses
// one button and MessageBox must return its Windows code; for example MB_YESNO with No pressed
// gives IDNO.
TEST_F(QtServicesTest, MessageBoxesShowTheWindowsButtonsAndAnswerWithTheirCodes) {
  struct Case {
    unsigned flags;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton press;
    int result;
  } cases[] = {
      {MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, IDOK},
      {MB_OKCANCEL | MB_ICONSTOP, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Critical, QMessageBox::Cancel,
       IDCANCEL},
      {MB_OKCANCEL | MB_ICONQUESTION, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question, QMessageBox::Ok,
       IDOK},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No, IDNO},
      {MB_YESNO, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon, QMessageBox::Yes, IDYES},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Warning, QMessageBox::Cancel, IDCANCEL},
  };
  for (const Case& c : cases) {
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text, caption;
    ModalAnswer answer([&](QWidget* w) {
      auto* box = dynamic_cast<QMessageBox*>(w);
      ASSERT_TRUE(box);
      shown = box->standardButtons();
      icon = box->icon();
      text = box->text();
      caption = box->windowTitle();
      box->button(c.press)->click();
    });
    // The text holds a CRLF line end, a Windows-1252 byte and markup. The box must show a lone LF,
    // the byte as é and the tags as written.
    EXPECT_EQ(qt.MessageBox("Line 1\r\n<b>caf\xe9</b>", "ARVEL", c.flags), c.result) << c.flags;
    EXPECT_EQ(shown, c.buttons) << c.flags;
    EXPECT_EQ(icon, c.icon) << c.flags;
    EXPECT_EQ(text, QString::fromUtf8("Line 1\n<b>caf\u00e9</b>"));
    EXPECT_EQ(caption, "ARVEL");
  }
}

// For the long caption, the bold caption plus three button widths needs more than "Not found"
// does, so the box must grow to fit its caption and not only its text.
TEST_F(QtServicesTest, ABoxIsAtLeastAsWideAsItsCaptionNeeds) {
  const char* captions[] = {"ARVEL", "A caption a good deal longer than the text of its box"};
  for (const char* caption : captions) {
    SCOPED_TRACE(caption);
    int width = 0, needed = 0;
    ModalAnswer answer([&](QWidget* w) {
      // The caption in a bold title font, and a title bar's minimise,
      // maximise and close buttons beside it.
      QFont title = w->font();
      title.setBold(true);
      // Three title-bar heights stand for the three square buttons beside the caption.
      int buttons = 3 * w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
      needed = QFontMetrics(title).horizontalAdvance(QString::fromLatin1(caption)) + buttons;
      // frameGeometry, unlike geometry, includes the window frame, so the width compared is that
      // of the whole window as the title bar spans it.
      width = w->frameGeometry().width();
      dynamic_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(qt.MessageBox("Not found", caption, MB_OK | MB_ICONINFORMATION), IDOK);
    ASSERT_TRUE(answer.seen);
    EXPECT_GE(width, needed);
  }
}

// Escape gives IDOK in an OK-only box and IDCANCEL wherever a Cancel button exists. In a Yes/No
// box neither Escape nor close() ends it, so the answer has to click No.
TEST_F(QtServicesTest, EscapeAnswersCancelExceptInAYesNoBox) {
  struct Case {
    unsigned flags;
    int result;
  } cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNOCANCEL, IDCANCEL}, {MB_YESNO, IDNO}};
  for (const Case& c : cases) {
    bool stayed = false;
    ModalAnswer answer([&](QWidget* w) {
      auto* box = dynamic_cast<QMessageBox*>(w);
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(box, &esc);
      // close() after Escape covers the title bar's close button too. When Escape has already
      // ended the box it is hidden, and stayed remains false.
      box->close();
      stayed = box->isVisible();
      if (stayed) box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(qt.MessageBox("Sure?", "ARVEL", c.flags), c.result) << c.flags;
    EXPECT_EQ(stayed, c.flags == MB_YESNO) << c.flags;
  }
}

// The services convert between the program's Windows-1252 bytes and the clipboard's Unicode. Bytes
// 0xE9 and 0x80 appear as é and €, the round trip returns the same bytes, and a character with no
// Windows-1252 byte comes back as '?'.
TEST_F(QtServicesTest, TheClipboardHoldsWindows1252Text) {
  EXPECT_TRUE(qt.SetClipboardText("caf\xe9 \x80\r\nnext"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("caf\u00e9 \u20ac\r\nnext"));
  EXPECT_EQ(qt.GetClipboardText(), "caf\xe9 \x80\r\nnext");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("\u0100x"));
  EXPECT_EQ(qt.GetClipboardText(), "?x");
}

TEST_F(QtServicesTest, TheAreaFilterFindsFilesWhateverTheirLetterCase) {
  arvel::test::TempDir dir;
  for (const char* name : {"lower.are", "UPPER.ARE", "other.txt"}) arvel::test::WriteFile(dir.File(name), "#$\n");
  TFileChoice choice;
  choice.title = "Open";
  choice.filterDescription = "Area Files (*.are)";
  choice.filterPattern = "*.are";
  choice.defaultExt = "ARE";
  choice.initialDir = dir.path();
  // MakeFileDialog builds the dialog without running it, so the test can inspect its filter and
  // model directly; the unique_ptr deletes it.
  std::unique_ptr<QFileDialog> dialog(TQtServices::MakeFileDialog(choice, false));
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Area Files (*.are)"});
  // The default extension "ARE" is set as a lower-case suffix, matching the filter "*.are".
  EXPECT_EQ(dialog->defaultSuffix(), "are");
  auto* model = dialog->findChild<QFileSystemModel*>();
  ASSERT_TRUE(model);
  QModelIndex root = model->index(QString::fromStdString(dir.path()));
  QEventLoop loop;
  // The file system model lists the folder asynchronously. The event loop therefore runs 5 ms at a
  // time, at most 400 times (about two seconds), until two rows have arrived.
  for (int i = 0; i < 400 && model->rowCount(root) < 2; ++i) {
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  QStringList shown;
  for (int i = 0; i < model->rowCount(root); ++i) {
    QModelIndex index = model->index(i, 0, root);
    // The file system model keeps filtered files as disabled rows.
    if (model->flags(index) & Qt::ItemIsEnabled) shown << index.data().toString();
  }
  shown.sort();
  // Both area files count as shown whatever their letter case, while other.txt is either absent or
  // a disabled row.
  EXPECT_EQ(shown, (QStringList{"UPPER.ARE", "lower.are"}));
}

// A chosen file moves the current folder to the folder that holds it, while a cancelled choice
// leaves the current folder alone.
TEST_F(QtServicesTest, AChosenFileBecomesTheCurrentFolder) {
  arvel::test::TempDir dir;
  std::filesystem::create_directory(dir.File("zones"));
  arvel::test::WriteFile(dir.File("zones/Keep.ARE"), "#$\n");
  // Starting in dir makes the move into zones, checked below, a real change of folder.
  arvel::test::ScopedCurrentDir here(dir.path());
  TFileChoice choice;
  choice.title = "Save As";
  choice.filterDescription = "Area Files (*.are)";
  choice.filterPattern = "*.are";
  choice.defaultExt = "ARE";
  choice.initialDir = dir.File("zones");
  {
    ModalAnswer answer([&](QWidget* w) {
      auto* dialog = dynamic_cast<QFileDialog*>(w);
      ASSERT_TRUE(dialog);
      EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
      // newzone has no extension, so the default one is added when the choice returns.
      dialog->selectFile(QString::fromStdString(dir.File("zones/newzone")));
      static_cast<QDialog*>(dialog)->accept();  // what the Save or Open button does
    });
    std::optional<std::string> path = qt.ChooseSaveFile(choice);
    ASSERT_TRUE(path);
    EXPECT_EQ(std::filesystem::path(*path).filename(), "newzone.are");  // the default extension
    EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()),
              std::filesystem::canonical(dir.File("zones")));
  }
  // The current folder goes back to dir before the cancelled choice, so finding it unchanged shows
  // the reject moved nothing.
  arvel::test::ScopedCurrentDir back(dir.path());
  {
    ModalAnswer answer([&](QWidget* w) { dynamic_cast<QFileDialog*>(w)->reject(); });
    // A rejected dialog yields an empty optional.
    EXPECT_FALSE(qt.ChooseOpenFile(choice));
    EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()), std::filesystem::canonical(dir.path()));
  }
  {
    ModalAnswer answer([&](QWidget* w) {
      auto* dialog = dynamic_cast<QFileDialog*>(w);
      dialog->selectFile(QString::fromStdString(dir.File("zones/Keep.ARE")));
      static_cast<QDialog*>(dialog)->accept();  // what the Save or Open button does
    });
    std::optional<std::string> path = qt.ChooseOpenFile(choice);
    ASSERT_TRUE(path);
    // An opened file keeps the letter case of its name on disk.
    EXPECT_EQ(std::filesystem::path(*path).filename(), "Keep.ARE");
  }
}

// The name goes into the dialog's own file name field, found by its object name. The extension
// rule therefore acts on text as typed, not on a selected path.
TEST_F(QtServicesTest, SaveAsAddsTheExtensionInTheLetterCaseOfTheFilter) {
  arvel::test::TempDir dir;
  arvel::test::ScopedCurrentDir here(dir.path());
  struct Case {
    const char* pattern;
    const char* typed;
    const char* saved;
  } cases[] = {
      {"*.are", "newzone", "newzone.are"},
      {"*.are", "Keep.ARE", "Keep.ARE"},     // typed with an extension: kept as typed
      {"*.are", "notes.txt", "notes.txt"},
      {"*.ARE", "newzone", "newzone.ARE"},
      {"*.txt", "newzone", "newzone.ARE"},   // a filter of another extension: the default as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TFileChoice choice;
    choice.title = "Save As";
    choice.filterDescription = "Area Files";
    choice.filterPattern = c.pattern;
    choice.defaultExt = "ARE";
    choice.initialDir = dir.path();
    ModalAnswer answer([&](QWidget* w) {
      auto* dialog = dynamic_cast<QFileDialog*>(w);
      ASSERT_TRUE(dialog);
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_TRUE(name);
      name->setText(c.typed);  // what the user typed
      static_cast<QDialog*>(dialog)->accept();
    });
    std::optional<std::string> path = qt.ChooseSaveFile(choice);
    ASSERT_TRUE(path);
    EXPECT_EQ(std::filesystem::path(*path).filename(), c.saved);
  }
}

// The first request for tallow.hlp shows a box. The next two, with another context and with
// HELP_CONTENTS, return 0 with no box, which the unexpected answer would record in seen.
TEST_F(QtServicesTest, HelpFailsAndSaysOnceThatTheHelpFileIsMissing) {
  QString first;
  {
    ModalAnswer answer([&](QWidget* w) {
      auto* box = dynamic_cast<QMessageBox*>(w);
      first = box->text() + "|" + box->windowTitle();
      box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(qt.WinHelp("tallow.hlp", HELP_CONTEXT, 23000), 0);
    EXPECT_TRUE(answer.seen);
  }
  EXPECT_EQ(first, "The help file tallow.hlp is not available.|ARVEL");
  // Closes any box that does appear, so a failing test ends instead of waiting.
  ModalAnswer unexpected([](QWidget* w) { w->close(); });
  EXPECT_EQ(qt.WinHelp("tallow.hlp", HELP_CONTEXT, 23002), 0);
  EXPECT_EQ(qt.WinHelp("tallow.hlp", HELP_CONTENTS, 0), 0);
  EXPECT_FALSE(unexpected.seen);
}

// InputLine runs the input dialog, here answered by the script. The limit of 8 lets at most seven
// characters back, so "123456789" returns as "1234567", and a cancel leaves text unchanged
// although "42" was typed.
TEST_F(QtServicesTest, TheInputLineIsTheInputDialog) {
  arvel::test::ScriptedDialogs dialogs;
  dialogs.Expect(TInputDialog::ResourceId, [](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "ARVEL");
    EXPECT_EQ(user.Text(TInputDialog::ID_PROMPT), "Enter new beginning VNUM");
    EXPECT_EQ(user.Text(TInputDialog::ID_INPUT), "9900");
    user.Type(TInputDialog::ID_INPUT, "123456789");
    user.Click(IDOK);
  });
  dialogs.Expect(TInputDialog::ResourceId, [](TDialogUser& user) {
    user.Type(TInputDialog::ID_INPUT, "42");
    user.Click(IDCANCEL);
  });
  std::string text = "9900";
  EXPECT_EQ(qt.InputLine("ARVEL", "Enter new beginning VNUM", text, 8), IDOK);
  EXPECT_EQ(text, "1234567");
  EXPECT_EQ(qt.InputLine("ARVEL", "Enter new beginning VNUM", text, 8), IDCANCEL);
  EXPECT_EQ(text, "1234567");
  // MessageBeep is only called; nothing it does is checked.
  qt.MessageBeep(MB_BEEP_SIMPLE);
}
