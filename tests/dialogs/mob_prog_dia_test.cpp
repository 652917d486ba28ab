// The MOBprogram viewer: one line per program, the selected program's
// commands and file, nothing that can change the mobile.
#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "area/records/mob_prog_data.h"
#include "area/records/mobile.h"
#include "dialogs/mobile/mob_prog_dia.h"
#include "tests/dialogs/dialog_test_area.h"

namespace {

using namespace arvel::test;

using D = TMobProgDia;

// Each test gets a fresh area whose mobile 3000 holds two programs: a greet_prog stored in
// guard.prg and a speech_prog written inside the area file.
class MobProgDia : public DialogArea {
 protected:
  void SetUp() override {
    DialogArea::SetUp();
    // The base set-up runs first, then the mobile is looked up and given the programs that every
    // test reads back.
    mobile = Mobile(3000);
    AddGuardPrograms(doc.get(), *mobile);
  }
  // The script is registered under the dialog's resource id before Execute, because it runs while
  // the dialog is modal; the caller gets the button that closed it, such as IDCANCEL.
  int Run(TMobile& m, TScriptedDialogs::Script script) {
    dialogs.Expect(D::kResId, std::move(script));
    TMobProgDia dialog(nullptr, &m, &m.mobprogs);
    return dialog.Execute();
  }
  // Null until SetUp fills it.
  TMobile* mobile = nullptr;
};

TEST_F(MobProgDia, ShowsATriggerLinePerProgramWithTheFirstOnesCommandsAndFile) {
  Run(*mobile, [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "MOBprogs");
    EXPECT_EQ(user.Text(D::kTheMobile), Line(*mobile));
    // Each trigger line is the program type, a space, then its argument list.
    EXPECT_EQ(user.Lines(D::kTriggers), (std::vector<std::string>{"greet_prog 100", "speech_prog hello"}));
    EXPECT_EQ(user.SelIndex(D::kTriggers), 0);
    // The command text keeps its \r\n line ends as stored.
    EXPECT_EQ(user.Text(D::kProgram), "say Halt!\r\nemote blocks the way.\r\n");
    EXPECT_EQ(user.Text(D::kFileName), "guard.prg");
    user.Select(D::kTriggers, 1);
    EXPECT_EQ(user.Text(D::kProgram), "say Move along.\r\n");
    EXPECT_EQ(user.Text(D::kFileName), "");  // written inside the area file
    // Going back to the first program shows guard.prg again, so the file field follows the
    // selection and is not left over from the last one.
    user.Select(D::kTriggers, 0);
    EXPECT_EQ(user.Text(D::kFileName), "guard.prg");
    user.Click(IDCANCEL);
  });
}

TEST_F(MobProgDia, NothingInItCanChangeTheMobile) {
  // The deep copy allows a field-by-field comparison later, and the pointer list shows whether any
  // program object was replaced.
  const TMobile before(*mobile);
  TSmallList<TMobProgData*> programs = mobile->mobprogs;
  // The dialog is opened twice, once closed by the Cancel button and once by the close box.
  for (bool closeBox : {false, true}) {
    int result = Run(*mobile, [&](TDialogUser& user) {
      // The casts give the initializer list a single element type.
      for (int id : {int(IDOK), int(D::kAdd), int(D::kDel), int(D::kCheckSyntax)})
        EXPECT_FALSE(user.IsEnabled(id)) << id;
      EXPECT_TRUE(user.IsEnabled(IDCANCEL));
      // The program text takes no typing, deleting or pasting.
      user.Type(D::kProgram, "say Hi.");
      user.PressKey(Qt::Key_Delete);
      user.PressKey(Qt::Key_Backspace);
      user.PressKey(Qt::Key_V, Qt::ControlModifier);
      user.PressKey(Qt::Key_X, Qt::ControlModifier);
      EXPECT_EQ(user.Text(D::kProgram), "say Halt!\r\nemote blocks the way.\r\n");
      user.PressEnter();  // the default OK is disabled
      EXPECT_TRUE(user.IsOpen());
      if (closeBox)
        user.CloseBox();
      else
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
  }
  // The same program objects stay in the same order; the next lines check that their contents are
  // unchanged as well.
  EXPECT_EQ(mobile->mobprogs, programs);
  ASSERT_EQ(mobile->mobprogs.size(), before.mobprogs.size());
  for (size_t i = 0; i < programs.size(); ++i) EXPECT_EQ(*mobile->mobprogs[i], *before.mobprogs[i]);
  // No notice reached the view and the area is not marked as changed.
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(MobProgDia, TheProgramTextScrollsAndSelectsInNormalContrast) {
  std::string commands;
  // Forty lines are more than the edit shows, so a vertical scroll bar is needed.
  for (int i = 1; i <= 40; ++i) commands += "say Line " + std::to_string(i) + ".\r\n";
  mobile->mobprogs[1]->comlist = commands;
  Run(*mobile, [&](TDialogUser& user) {
    user.Select(D::kTriggers, 1);
    auto* text = dynamic_cast<QPlainTextEdit*>(user.Dialog().GetDlgItem(D::kProgram));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(user.IsEnabled(D::kProgram));
    EXPECT_TRUE(text->isReadOnly());
    // Its text is drawn dark, not in the faint grey of a disabled edit.
    QImage shot = text->viewport()->grab().toImage();
    // Grey runs from 0 (black) to 255 (white); a darkest pixel below 100 means the text is drawn
    // dark.
    int darkest = 255;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    EXPECT_LT(darkest, 100) << "the text is faint";
    QScrollBar* bar = text->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "forty lines need the scroll bar";
    EXPECT_EQ(bar->value(), 0);
    // The wheel, the scroll bar and the keyboard scroll it.
    user.Wheel(D::kProgram, -2);
    int wheeled = bar->value();
    EXPECT_GT(wheeled, 0);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(bar->value(), wheeled);
    user.Focus(D::kProgram);
    user.PressKey(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
    // The end comes into view (with the sideways scroll bar, Qt's range may
    // run one line past the point where the end shows whole).
    user.PressKey(Qt::Key_End, Qt::ControlModifier);
    EXPECT_GE(bar->value(), bar->maximum() - 1);
    EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect())) << "the end is out of view";
    // The keyboard selects, as the mouse does.
    user.PressKey(Qt::Key_Home, Qt::ControlModifier);
    user.PressKey(Qt::Key_Down, Qt::ShiftModifier);
    // selectedText gives the line break as U+2029, Qt's paragraph separator, not as \r\n.
    EXPECT_EQ(text->textCursor().selectedText().toStdString(), "say Line 1.\u2029");
    user.PressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text->textCursor().selectedText().size(), text->toPlainText().size());
    // Reading the field back still gives the stored \r\n text exactly.
    EXPECT_EQ(user.Text(D::kProgram), commands);
    user.Click(IDCANCEL);
  });
}

TEST_F(MobProgDia, AMobileWithoutProgramsShowsAnEmptyList) {
  TMobile& plain = *Mobile(3001);
  Run(plain, [&](TDialogUser& user) {
    EXPECT_TRUE(user.Lines(D::kTriggers).empty());
    EXPECT_EQ(user.Text(D::kProgram), "");
    EXPECT_EQ(user.Text(D::kFileName), "");
    EXPECT_EQ(user.Text(D::kTheMobile), Line(plain));
    user.Click(IDCANCEL);
  });
}

// Fields are capped by length: an argument list of 300 shows 250 characters, commands of 3000 show
// 2047, and a file name of 300 shows 254.
TEST_F(MobProgDia, LongTriggerLinesAndCommandsAreCutToTheirFields) {
  TMobile& m = *Mobile(3001);
  auto* p = new TMobProgData(doc.get());
  p->type = "act_prog";
  p->arglist = std::string(300, 'a');
  p->comlist = std::string(3000, 'c');
  p->MobFile = std::string(300, 'f');
  // The program is added straight to the mobile's list, without going through the document.
  m.mobprogs.push_back(p);
  Run(m, [&](TDialogUser& user) {
    ASSERT_EQ(user.Lines(D::kTriggers).size(), 1u);
    EXPECT_EQ(user.Lines(D::kTriggers)[0], "act_prog " + std::string(250, 'a'));
    EXPECT_EQ(user.Text(D::kProgram), std::string(2047, 'c'));
    EXPECT_EQ(user.Text(D::kFileName), std::string(254, 'f'));
    user.Click(IDCANCEL);
  });
}

}  // namespace
