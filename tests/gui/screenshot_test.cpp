// Renders the test dialog into a PNG in the build folder for review, and
// checks its layout: no control is clipped by the dialog's edge, overlaps
// another, or shows its text cut short.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <sstream>

#include "framework/gui/control_widgets.h"
#include "framework/gui/input_dialog.h"
#include "tests/gui/test_dialog.h"
#include "tests/support/gui_test_support.h"

namespace {

std::string Name(QWidget* w) { return w->objectName().toStdString(); }

// Problems of the layout of a dialog's controls, one per line.
std::string LayoutProblems(QWidget* dialog, const std::vector<QWidget*>& items) {
  std::ostringstream out;
  std::vector<QWidget*> shown;
  for (QWidget* w : items)
    if (w->isVisibleTo(dialog)) shown.push_back(w);
  QRect client = dialog->rect();
  for (QWidget* w : shown) {
    if (!client.contains(w->geometry())) out << Name(w) << " is clipped by the dialog's edge\n";
    QFontMetrics fm = w->fontMetrics();
    if (auto* b = dynamic_cast<QPushButton*>(w)) {
      int need = fm.horizontalAdvance(arvel::StripMnemonic(b->text())) + 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin);
      if (need > w->width()) out << Name(w) << " cuts its text (" << need << " > " << w->width() << ")\n";
      if (fm.height() + 4 > w->height()) out << Name(w) << " is too low for its text\n";
    } else if (auto* b = dynamic_cast<QAbstractButton*>(w)) {
      if (w->sizeHint().width() > w->width())
        out << Name(w) << " cuts its text (" << w->sizeHint().width() << " > " << w->width() << ")\n";
      if (fm.height() > w->height()) out << Name(w) << " is too low for its text\n";
    } else if (auto* l = dynamic_cast<QLabel*>(w); l && !l->text().isEmpty()) {
      int need = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
      if (need > l->height()) out << Name(w) << " cuts its text (" << need << " > " << l->height() << " high)\n";
      if (!l->wordWrap() && l->sizeHint().width() > l->width()) out << Name(w) << " cuts its text\n";
    } else if (auto* g = dynamic_cast<QGroupBox*>(w)) {
      if (fm.horizontalAdvance(g->title()) + 16 > g->width()) out << Name(w) << " cuts its title\n";
    } else if (auto* c = dynamic_cast<QComboBox*>(w)) {
      QStyleOptionComboBox opt;
      opt.initFrom(c);
      opt.editable = c->isEditable();
      int field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
      for (int i = 0; i < c->count(); ++i)
        if (fm.horizontalAdvance(c->itemText(i)) > field) out << Name(w) << " cuts line " << i << "\n";
      if (fm.height() > c->height()) out << Name(w) << " is too low for its text\n";
    } else if (auto* list = dynamic_cast<QListWidget*>(w)) {
      QStyleOptionViewItem opt;
      opt.initFrom(list);
      for (int i = 0; i < list->count(); ++i) {
        QModelIndex index = list->model()->index(i, 0);
        if (list->itemDelegate()->sizeHint(opt, index).width() > list->viewport()->width())
          out << Name(w) << " cuts line " << i << "\n";
      }
    }
  }
  // Controls don't overlap; a group box holds whatever it touches.
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      QWidget* a = shown[i];
      QWidget* b = shown[j];
      if (!a->geometry().intersects(b->geometry())) continue;
      bool aFrame = dynamic_cast<QGroupBox*>(a) != nullptr;
      bool bFrame = dynamic_cast<QGroupBox*>(b) != nullptr;
      if (aFrame != bFrame) {
        QWidget* frame = aFrame ? a : b;
        QWidget* inside = aFrame ? b : a;
        QRect room = frame->contentsRect().translated(frame->pos());
        room.setTop(frame->y() + frame->fontMetrics().height());
        if (!room.contains(inside->geometry())) out << Name(inside) << " sticks out of " << Name(frame) << "\n";
        continue;
      }
      out << Name(a) << " overlaps " << Name(b) << "\n";
    }
  }
  return out.str();
}

void Save(QWidget* dialog, const std::string& file) {
  QDir().mkpath(ARVEL_BINARY_DIR "/screenshots");
  QPixmap shot = dialog->grab();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromStdString(std::string(ARVEL_BINARY_DIR "/screenshots/") + file)));
}

}  // namespace

TEST(ScreenshotTest, TheTestDialogIsLaidOutWithNothingClippedOverlappingOrCut) {
  testdlg::RegisterTemplate();
  testdlg::TTestDialogXfer xfer{};
  testdlg::Fill(xfer);
  testdlg::TTestDialog dialog(nullptr, &xfer);
  arvel::test::ScriptedDialogs dialogs;
  dialogs.Expect([&](TDialogUser& user) {
    dialog.Multiple->AddString("tab\tstop");
    dialog.Combo->AddString("salt water");
    QWidget* w = dialog.GetDialogWidget();
    EXPECT_EQ(LayoutProblems(w, dialog.GetItems()), "");
    Save(w, "test_dialog.png");
    user.Click(IDCANCEL);
  });
  dialog.Execute();
}

TEST(ScreenshotTest, TheInputDialogIsLaidOutWithNothingClippedOverlappingOrCut) {
  char buffer[8] = "9900";
  TInputDialog dialog(nullptr, "ARVEL", "Enter new beginning VNUM", buffer, sizeof buffer);
  arvel::test::ScriptedDialogs dialogs;
  dialogs.Expect([&](TDialogUser& user) {
    QWidget* w = dialog.GetDialogWidget();
    EXPECT_EQ(LayoutProblems(w, dialog.GetItems()), "");
    Save(w, "input_dialog.png");
    user.Click(IDCANCEL);
  });
  dialog.Execute();
}
