// After modal windows end, the window under them has the keyboard, whatever
// the window manager does with the windows that have gone: the user types
// into each window as the window system sends keys, to the window that has
// the keyboard, and the last key reaches the window under them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/gui/modal_runner.h"
#include "framework/gui/qt_services.h"
#include "tests/gui/test_dialog.h"
#include "tests/gui/test_frame.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/qt_events.h"
#include "tests/support/test_support.h"

using namespace testframe;
using arvel::test::KeySpy;

namespace {

// What the window manager does when a modal window goes.
enum class TWm {
  Nothing,    // the keyboard stays with no window
  Owner,      // it hands the keyboard at once to the window's owner, when shown
  MainLater,  // a moment later it hands it to the main window, even under a modal one
};

const char* Name(TWm wm) {
  switch (wm) {
    case TWm::Nothing: return "a window manager that does nothing";
    case TWm::Owner: return "a window manager that activates the owner";
    default: return "a window manager that activates the main window late";
  }
}

class TWindowManager : public QObject {
 public:
  TWindowManager(TWm how, QWidget* main) : how_(how), main_(main) { qApp->installEventFilter(this); }
  ~TWindowManager() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* e) override {
    if (e->type() != QEvent::Hide || !object->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(object);
    if (!window->isWindow() || !window->isModal()) return false;
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (how_ == TWm::Owner && owner && owner->isVisible()) owner->windowHandle()->requestActivate();
    if (how_ == TWm::MainLater)
      QTimer::singleShot(20, this, [this] {
        if (main_ && main_->isVisible()) main_->windowHandle()->requestActivate();
      });
    return false;
  }

 private:
  TWm how_;
  QPointer<QWidget> main_;
};

// Keys as the window system sends them: to the window that has the
// keyboard, or nowhere.
void Key(Qt::Key key) {
  if (QWindow* focus = QGuiApplication::focusWindow()) QTest::keyClick(focus, key);
}
void Type(const char* text) {
  for (const char* c = text; *c; ++c)
    if (QWindow* focus = QGuiApplication::focusWindow()) QTest::keyClick(focus, *c);
}
// A click on a box's button, through the window system to the box's window.
void Click(QWidget& box, QMessageBox::StandardButton which) {
  auto* message = qobject_cast<QMessageBox*>(&box);
  QAbstractButton* button = message ? message->button(which) : nullptr;
  if (!button) {
    ADD_FAILURE() << "no such button";
    return;
  }
  QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, button->mapTo(&box, button->rect().center()));
}

QWidget* OwnerOf(QWidget& window) { return window.parentWidget() ? window.parentWidget()->window() : nullptr; }

// Waits for the window to have the keyboard; whether it has it.
bool HasKeyboardSoon(QWidget* window) {
  for (int i = 0; i < 200 && QGuiApplication::focusWindow() != window->windowHandle(); ++i) QTest::qWait(5);
  return QGuiApplication::focusWindow() == window->windowHandle();
}

// The user: answers each modal window in turn as it comes up on top and
// shows it has the keyboard. A window that never gets the keyboard is
// reported and closed, so that no test hangs.
class TUser {
 public:
  using TStep = std::function<void(QWidget& window)>;
  // The windows shown now are not the user's to answer.
  explicit TUser(std::vector<TStep> steps) : steps_(std::move(steps)) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) seen_.emplace_back(w);
    for (size_t i = 0; i < steps_.size(); ++i) {
      auto timer = std::make_unique<QTimer>();
      timer->setInterval(5);
      QObject::connect(timer.get(), &QTimer::timeout, [this, i] { Look(i); });
      timer->start();
      timers_.push_back(std::move(timer));
    }
  }
  ~TUser() {
    for (auto& timer : timers_) timer->stop();
    if (answered_ != steps_.size()) ADD_FAILURE() << answered_ << " of " << steps_.size() << " windows answered";
  }

 private:
  void Look(size_t step) {
    if (answered_ != step) return;
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible() || std::count(seen_.begin(), seen_.end(), top)) return;
    if (QGuiApplication::focusWindow() != top->windowHandle()) {
      if (++waits_ < 400) return;
      ADD_FAILURE() << "modal window " << step + 1 << " never had the keyboard";
      if (auto* dialog = qobject_cast<QDialog*>(top)) dialog->done(QDialog::Rejected);
      return;
    }
    waits_ = 0;
    seen_.emplace_back(top);
    ++answered_;
    timers_[step]->stop();
    steps_[step](*top);
  }

  std::vector<TStep> steps_;
  std::vector<std::unique_ptr<QTimer>> timers_;
  size_t answered_ = 0;
  int waits_ = 0;
  std::vector<QPointer<QWidget>> seen_;
};

// Return in the dialog that asks, which is noted.
TUser::TStep PressOk(QWidget*& asking) {
  return [&asking](QWidget& dialog) {
    asking = &dialog;
    Key(Qt::Key_Return);
  };
}

// A dialog whose OK first asks what it needs (boxes and prompts of its own)
// and closes when the answers allow.
class TAskingDialog : public testdlg::TTestDialog {
 public:
  using TTestDialog::TTestDialog;
  std::function<bool()> beforeClose;
  void CmOk() override {
    if (beforeClose && !beforeClose()) return;
    TTestDialog::CmOk();
  }
};

class KeyboardAfterModalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testdlg::RegisterTemplate();
    previousServices = SetServices(&qt);
    previousRunner = arvel::SetModalRunner(nullptr);
    app = std::make_unique<TTestApp>();
    app->InitInstance();
    arvel::test::WriteFile(dir.File("school.are"), "zone\n");
    app->Manager().OpenPath(dir.File("school.are"));
    Pump();
    QWidget* main = Main();
    main->activateWindow();
    ASSERT_TRUE(HasKeyboardSoon(main));
    List()->setFocus();
  }
  void TearDown() override {
    app.reset();
    Pump();
    arvel::SetModalRunner(previousRunner);
    SetServices(previousServices);
  }

  QWidget* Main() { return app->frame->GetHandle(); }
  // The list of the active MDI child, which has the main window's focus.
  QWidget* List() {
    TMDIChild* child = app->client->GetActiveMDIChild();
    return child && child->GetClientWindow() ? child->GetClientWindow()->GetHandle() : nullptr;
  }
  TFileChoice Choice(bool save) {
    TFileChoice choice;
    choice.title = save ? "Save As" : "Open";
    choice.filterDescription = "Area Files (*.are)";
    choice.filterPattern = "*.are";
    choice.defaultExt = "ARE";
    choice.initialDir = dir.path();
    choice.initialName = "school.are";
    choice.overwritePrompt = save;
    return choice;
  }

  // The window under the modal windows has the keyboard: a key from the
  // window system reaches its focused control.
  void ExpectTheKeyboardIn(QWidget* window, QWidget* control, const std::string& which) {
    EXPECT_TRUE(HasKeyboardSoon(window)) << "the keyboard is not in " << which;
    KeySpy spy;
    control->installEventFilter(&spy);
    Key(Qt::Key_Down);
    control->removeEventFilter(&spy);
    EXPECT_EQ(spy.presses, 1) << "a key did not reach " << which;
  }

  arvel::test::TempDir dir;
  arvel::test::ScopedCurrentDir here{dir.path()};
  arvel::test::ScopedConfigDir config;
  TQtServices qt;
  TDesktopServices* previousServices = nullptr;
  TModalRunner* previousRunner = nullptr;
  std::unique_ptr<TTestApp> app;
};

TEST_F(KeyboardAfterModalTest, TheWindowUnderModalWindowsThatEndTogetherHasTheKeyboard) {
  // What the user opens from the window under (`parent`), and what they do
  // in each modal window that comes up.
  struct Case {
    const char* what;
    std::function<void(TWindow& parent)> run;
  };
  const Case cases[] = {
      {"a dialog that closes with no box",
       [](TWindow& parent) {
         TAskingDialog dialog(&parent);
         TUser user({[](QWidget&) { Key(Qt::Key_Escape); }});
         dialog.Execute();
       }},
      {"a box alone",
       [](TWindow&) {
         TUser user({[](QWidget&) { Key(Qt::Key_Return); }});
         Services().MessageBox("Not found", "ARVEL", MB_OK | MB_ICONINFORMATION);
       }},
      {"a box, then the dialog that asked it closes",
       [](TWindow& parent) {
         TAskingDialog dialog(&parent);
         dialog.beforeClose = [] {
           return Services().MessageBox("Create reverse Exit?", "ARVEL", MB_YESNOCANCEL | MB_ICONQUESTION) == IDYES;
         };
         QWidget* asking = nullptr;
         TUser user({PressOk(asking), [&](QWidget& box) {
                       EXPECT_EQ(OwnerOf(box), asking);
                       Key(Qt::Key_Return);
                     }});
         EXPECT_EQ(dialog.Execute(), IDOK);
       }},
      {"a box and a prompt, then the dialog that asked them closes",
       [](TWindow& parent) {
         TAskingDialog dialog(&parent);
         std::string number = "0";
         dialog.beforeClose = [&] {
           if (Services().MessageBox("zzjuice is not defined. Add it?", "Arvel", MB_YESNO | MB_ICONQUESTION) != IDYES)
             return false;
           return Services().InputLine("Add a list item", "Merc translation for zzjuice:", number, 16) == IDOK;
         };
         QWidget* asking = nullptr;
         TUser user({PressOk(asking),
                     [&](QWidget& box) {
                       EXPECT_EQ(OwnerOf(box), asking);
                       Click(box, QMessageBox::Yes);
                     },
                     [&](QWidget& prompt) {
                       EXPECT_EQ(OwnerOf(prompt), asking) << "the prompt has no owner";
                       Type("77");
                       Key(Qt::Key_Return);
                     }});
         EXPECT_EQ(dialog.Execute(), IDOK);
         EXPECT_EQ(number, "77");
       }},
      {"Save As over an existing file: its question, then the file dialog closes",
       [this](TWindow&) {
         TUser user({[](QWidget&) { Key(Qt::Key_Return); }, [](QWidget&) { Key(Qt::Key_Y); }});
         EXPECT_TRUE(Services().ChooseSaveFile(Choice(true)).has_value());
       }},
      {"Open, then a box at once",
       [this](TWindow& parent) {
         TUser user({[](QWidget&) { Key(Qt::Key_Return); },
                     [&](QWidget& box) {
                       EXPECT_EQ(OwnerOf(box), parent.GetHandle()->window());
                       Key(Qt::Key_Return);
                     }});
         EXPECT_TRUE(Services().ChooseOpenFile(Choice(false)).has_value());
         Services().MessageBox("Unknown reset 'X'.  Try to continue?", "ARVEL", MB_YESNO | MB_ICONQUESTION);
       }},
  };
  for (TWm wm : {TWm::Nothing, TWm::Owner, TWm::MainLater}) {
    for (const Case& c : cases) {
      for (bool inDialog : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (inDialog ? ", from a dialog, " : ", from the main window, ") + Name(wm));
        TWindowManager manager(wm, Main());
        if (!inDialog) {
          c.run(*app->frame);
          ExpectTheKeyboardIn(Main(), List(), "the main window's list");
          continue;
        }
        // A dialog that the main window opened is the window under them.
        testdlg::TTestDialog outer(app->frame);
        {
          TUser user({[&](QWidget& w) {
            QWidget* control = w.focusWidget();
            ASSERT_NE(control, nullptr);
            c.run(outer);
            ExpectTheKeyboardIn(&w, control, "the dialog under them");
            Key(Qt::Key_Escape);
            // Not closed by the key: closed here, so that the test goes on.
            if (auto* dialog = qobject_cast<QDialog*>(&w); dialog && dialog->isVisible()) {
              ADD_FAILURE() << "Escape did not reach the dialog under them";
              dialog->done(QDialog::Rejected);
            }
          }});
          outer.Execute();
        }
        ExpectTheKeyboardIn(Main(), List(), "the main window's list after the dialog");
      }
    }
  }
}

}  // namespace
