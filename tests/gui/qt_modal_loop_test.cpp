// The program's modal runner: the Qt modal loop, with Windows' results.
#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include "framework/gui/modal_runner.h"
#include "tests/gui/modal_answer.h"
#include "tests/gui/test_dialog.h"
#include "tests/support/gui_test_support.h"

namespace {

// The Qt modal loop instead of scripts, for the scope.
class QtLoop {
 public:
  // Clearing the modal runner for the object's lifetime makes Execute run in the Qt modal loop;
  // SetModalRunner hands back whatever runner was installed, and the destructor puts that runner
  // back.
  QtLoop() : previous_(arvel::SetModalRunner(nullptr)) {}
  ~QtLoop() { arvel::SetModalRunner(previous_); }

 private:
  TModalRunner* previous_;
};

}  // namespace

// Each case ends the dialog a different way, and only OK and Enter transfer the edited name back.
// So xfer.Name reads "Changed" for those two and keeps Fill's "Thorn" after cancel, close and
// Escape.
TEST(QtModalLoopTest, TheDialogEndsWithTheWindowsValue) {
  testdlg::RegisterTemplate();
  QtLoop loop;
  struct Case {
    const char* how;
    int result;
  } cases[] = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"close", IDCANCEL}, {"escape", IDCANCEL}, {"enter", IDOK}};
  for (const Case& c : cases) {
    testdlg::TTestDialogXfer xfer{};
    testdlg::Fill(xfer);
    testdlg::TTestDialog dialog(nullptr, &xfer);
    std::string how = c.how;
    ModalAnswer answer([&](QWidget* w) {
      EXPECT_EQ(w, dialog.GetDialogWidget());
      dialog.Name->SetText("Changed");
      if (how == "ok") dynamic_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->click();
      if (how == "cancel") dynamic_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL))->click();
      if (how == "close") w->close();
      if (how == "escape" || how == "enter") {
        // The key goes to whichever control has focus rather than to the dialog, as a typed key
        // would.
        QKeyEvent key(QEvent::KeyPress, how == "escape" ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w->focusWidget(), &key);
      }
    });
    EXPECT_EQ(dialog.Execute(), c.result) << c.how;
    EXPECT_TRUE(answer.seen);
    EXPECT_STREQ(xfer.Name, c.result == IDOK ? "Changed" : "Thorn") << c.how;
    EXPECT_FALSE(dialog.IsWindow());
  }
}

// With okRefusals at 1 the first CmOk returns without closing, so the window is still visible
// between the clicks and only the second click ends Execute with IDOK.
TEST(QtModalLoopTest, AnOkThatKeepsTheDialogOpenKeepsTheLoopRunning) {
  testdlg::RegisterTemplate();
  QtLoop loop;
  testdlg::TTestDialog dialog(nullptr);
  dialog.okRefusals = 1;
  bool stillOpen = false;
  ModalAnswer answer([&](QWidget* w) {
    auto* ok = dynamic_cast<QPushButton*>(dialog.GetDlgItem(IDOK));
    ok->click();
    stillOpen = w->isVisible();
    ok->click();
  });
  EXPECT_EQ(dialog.Execute(), IDOK);
  EXPECT_TRUE(stillOpen);
}
