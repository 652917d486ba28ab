// Layout checks of a dialog built from its template, and its screenshot for
// review: no control is clipped by the dialog's edge, overlaps another
// (except controls inside their group box), or shows its text cut short.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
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
#include <string>
#include <vector>

#include "framework/gui/controls/control_widgets.h"
#include "framework/gui/dialog.h"

namespace arvel::test {

inline std::string WidgetName(QWidget* w) { return w->objectName().toStdString(); }

// Problems of the layout of a dialog's controls, one per line.
inline std::string LayoutProblems(QWidget* dialog, const std::vector<QWidget*>& items) {
  std::ostringstream out;
  // Only controls visible within the dialog take part in either the text checks or the overlap
  // checks.
  std::vector<QWidget*> shown;
  for (QWidget* w : items)
    if (w->isVisibleTo(dialog)) shown.push_back(w);
  // rect() has its origin at 0,0, the same frame as geometry() of a control placed directly on the
  // dialog.
  QRect client = dialog->rect();
  for (QWidget* w : shown) {
    if (!client.contains(w->geometry())) out << WidgetName(w) << " is clipped by the dialog's edge\n";
    QFontMetrics fm = w->fontMetrics();
    if (auto* b = dynamic_cast<QPushButton*>(w)) {
      // Width of the text without its mnemonic marker plus a style margin on each side; for
      // example, 60 px of text with a 6 px margin needs 72 px, so a 70 px button is reported.
      int need = fm.horizontalAdvance(arvel::StripMnemonic(b->text())) +
                 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin);
      if (need > w->width()) out << WidgetName(w) << " cuts its text (" << need << " > " << w->width() << ")\n";
      // Allows 4 px beyond the font's line height.
      if (fm.height() + 4 > w->height()) out << WidgetName(w) << " is too low for its text\n";
    } else if (dynamic_cast<QAbstractButton*>(w)) {
      // Check boxes and radio buttons use their size hint, which includes the indicator beside the
      // text.
      if (w->sizeHint().width() > w->width())
        out << WidgetName(w) << " cuts its text (" << w->sizeHint().width() << " > " << w->width() << ")\n";
      if (fm.height() > w->height()) out << WidgetName(w) << " is too low for its text\n";
    } else if (auto* l = dynamic_cast<QLabel*>(w); l && !l->text().isEmpty()) {
      // A wrapping label needs the height its text takes at its current width; a non-wrapping one
      // is also checked for width.
      int need = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
      if (need > l->height()) out << WidgetName(w) << " cuts its text (" << need << " > " << l->height() << " high)\n";
      if (!l->wordWrap() && l->sizeHint().width() > l->width()) out << WidgetName(w) << " cuts its text\n";
    } else if (auto* g = dynamic_cast<QGroupBox*>(w)) {
      // 16 px leaves room for the frame beside the title.
      if (fm.horizontalAdvance(g->title()) + 16 > g->width()) out << WidgetName(w) << " cuts its title\n";
    } else if (auto* c = dynamic_cast<QComboBox*>(w)) {
      QStyleOptionComboBox opt;
      opt.initFrom(c);
      opt.editable = c->isEditable();
      // Only the edit field counts, not the arrow, and every item's text is compared with it.
      int field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
      for (int i = 0; i < c->count(); ++i)
        if (fm.horizontalAdvance(c->itemText(i)) > field) out << WidgetName(w) << " cuts line " << i << "\n";
      if (fm.height() > c->height()) out << WidgetName(w) << " is too low for its text\n";
    } else if (auto* list = dynamic_cast<QListWidget*>(w)) {
      QStyleOptionViewItem opt;
      opt.initFrom(list);
      for (int i = 0; i < list->count(); ++i) {
        QModelIndex index = list->model()->index(i, 0);
        // Each row's width comes from the view's delegate and is compared with the visible
        // viewport width.
        if (list->itemDelegate()->sizeHint(opt, index).width() > list->viewport()->width())
          out << WidgetName(w) << " cuts line " << i << "\n";
      }
    }
  }
  // Controls don't overlap; a group box holds whatever it touches.
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      QWidget* a = shown[i];
      QWidget* b = shown[j];
      // Each pair is checked once, since j starts after i.
      if (!a->geometry().intersects(b->geometry())) continue;
      bool aFrame = dynamic_cast<QGroupBox*>(a) != nullptr;
      bool bFrame = dynamic_cast<QGroupBox*>(b) != nullptr;
      // Exactly one group box in the pair means containment is checked instead of overlap; two
      // intersecting group boxes or two intersecting plain controls are an overlap.
      if (aFrame != bFrame) {
        QWidget* frame = aFrame ? a : b;
        QWidget* inside = aFrame ? b : a;
        QRect room = frame->contentsRect().translated(frame->pos());
        // The title line is excluded: a frame at y 100 with a 13 px font line leaves room from y
        // 113.
        room.setTop(frame->y() + frame->fontMetrics().height());
        if (!room.contains(inside->geometry())) out << WidgetName(inside) << " sticks out of " << WidgetName(frame) << "\n";
        continue;
      }
      out << WidgetName(a) << " overlaps " << WidgetName(b) << "\n";
    }
  }
  // Empty when no problem was found.
  return out.str();
}

inline std::string LayoutProblems(const TDialog& dialog) {
  return LayoutProblems(dialog.GetDialogWidget(), dialog.GetItems());
}

// Saves the dialog as it is drawn into screenshots/<file> of the build folder.
inline void SaveScreenshot(QWidget* dialog, const std::string& file) {
  // Makes the folder if it is missing; it is fine if it already exists.
  QDir().mkpath(ARVEL_BINARY_DIR "/screenshots");
  QPixmap shot = dialog->grab();
  // A failed grab returns from this helper only; the calling test is marked failed and goes on.
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromStdString(std::string(ARVEL_BINARY_DIR "/screenshots/") + file)));
}

inline void SaveScreenshot(const TDialog& dialog, const std::string& file) {
  SaveScreenshot(dialog.GetDialogWidget(), file);
}

}  // namespace arvel::test
