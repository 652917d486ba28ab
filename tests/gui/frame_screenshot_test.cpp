// Renders the test frame (two areas open, one of them in two views) and its
// File menu into PNGs in the build folder for review, and checks that no
// menu text, tool-bar button or status indicator is clipped or cut short.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <sstream>

#include "framework/gui/cp1252.h"
#include "tests/gui/test_frame.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

using namespace testframe;

namespace {

QString Shown(QString text) {
  // What a menu shows: the mnemonic marks go, the shortcut stands apart.
  return text.remove(QRegularExpression("&(?!&)"));
}

// Problems of a menu bar's items and its popups' items, one per line.
std::string MenuProblems(QMenuBar* bar) {
  std::ostringstream out;
  QFontMetrics bm(bar->font());
  for (QAction* action : bar->actions()) {
    QRect r = bar->actionGeometry(action);
    if (bm.horizontalAdvance(Shown(action->text())) > r.width())
      out << "menu bar item " << action->text().toStdString() << " is cut\n";
    if (!bar->rect().contains(r)) out << "menu bar item " << action->text().toStdString() << " is outside the bar\n";
    QMenu* menu = action->menu();
    if (!menu) continue;
    emit menu->aboutToShow();
    menu->adjustSize();
    QFontMetrics mm(menu->font());
    for (QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      QStringList parts = item->text().split('\t');
      int need = mm.horizontalAdvance(Shown(parts[0]));
      if (parts.size() > 1) need += mm.horizontalAdvance(parts[1]) + mm.horizontalAdvance("  ");
      QRect ir = menu->actionGeometry(item);
      if (need > ir.width()) out << "menu item " << item->text().toStdString() << " is cut\n";
      if (mm.height() > ir.height()) out << "menu item " << item->text().toStdString() << " is too low\n";
      if (!menu->rect().contains(ir)) out << "menu item " << item->text().toStdString() << " is outside its menu\n";
    }
  }
  return out.str();
}

// Problems of a gadget window: gadgets outside it or cut short.
std::string BarProblems(TGadgetWindow& bar, const char* name) {
  std::ostringstream out;
  TRect client = bar.GetClientRect();
  TSize desired = bar.GetDesiredSize();
  if (client.Height() < desired.cy) out << name << " is lower than its gadgets\n";
  if (client.Width() < desired.cx) out << name << " is narrower than its gadgets\n";
  for (TGadget* gadget : bar.GetGadgets()) {
    if (!client.Contains(gadget->GetBounds())) out << name << " cuts gadget " << gadget->GetId() << "\n";
    if (auto* text = dynamic_cast<TTextGadget*>(gadget); text && text->IsTextClipped())
      out << name << " cuts the text " << text->GetText() << "\n";
    if (auto* button = dynamic_cast<TButtonGadget*>(gadget)) {
      if (button->GetGlyph().IsNull()) out << name << " button " << gadget->GetId() << " has no glyph\n";
      TSize size = gadget->GetBounds().Size();
      if (size.cx < button->GetGlyph().Width() + 4 || size.cy < button->GetGlyph().Height() + 4)
        out << name << " button " << gadget->GetId() << " is too small for its glyph\n";
    }
  }
  return out.str();
}

std::string ScreenshotDir() {
  std::string path = std::string(ARVEL_BINARY_DIR) + "/screenshots";
  QDir().mkpath(QString::fromStdString(path));
  return path;
}

}  // namespace

TEST(FrameScreenshotTest, TheFrameShowsItsMenuToolBarAndStatusBarWhole) {
  TheLog().Clear();
  arvel::test::TempDir dir;
  arvel::test::ScopedCurrentDir here(dir.path());
  arvel::test::ScriptedServices services;
  services.allowPending = true;
  TTestApp app;
  app.InitInstance();
  for (const char* name : {"midgaard.are", "school.are"}) {
    arvel::test::WriteFile(dir.File(name), "zone\n");
    app.Manager().OpenPath(dir.File(name));
  }
  TDocument* first = app.Manager().GetDocuments().front();
  app.Manager().CreateView(*first, &app.map);
  Pump();
  app.client->CmTileChildren();
  app.IdleAction(0);
  Pump();
  // The pointer rests on Open: its hint shows.
  app.frame->SetHintCommand(CM_FILEOPEN);
  Pump();

  QWidget* frame = app.frame->GetHandle();
  ASSERT_EQ(frame->size(), QSize(800, 560));
  QPixmap shot = frame->grab();
  std::string path = ScreenshotDir() + "/frame.png";
  ASSERT_TRUE(shot.save(QString::fromStdString(path)));

  auto* bar = static_cast<QMenuBar*>(app.frame->GetMenu().GetHandle());
  EXPECT_EQ(MenuProblems(bar), "");
  EXPECT_EQ(BarProblems(*app.toolBar, "the tool bar"), "");
  EXPECT_EQ(BarProblems(*app.statusBar, "the status bar"), "");
  // The bars lie inside the frame, the tool bar under the menu and the
  // status bar at the bottom.
  QRect inside = frame->rect();
  QRect toolBar(app.toolBar->GetHandle()->mapTo(frame, QPoint(0, 0)), app.toolBar->GetHandle()->size());
  QRect statusBar(app.statusBar->GetHandle()->mapTo(frame, QPoint(0, 0)), app.statusBar->GetHandle()->size());
  EXPECT_TRUE(inside.contains(toolBar));
  EXPECT_TRUE(inside.contains(statusBar));
  EXPECT_GE(toolBar.top(), bar->geometry().bottom());
  EXPECT_EQ(statusBar.bottom(), inside.bottom());
  EXPECT_EQ(app.statusBar->GetMessageText(), "Opens an existing zone");

  // The File menu, open.
  QMenu* file = bar->actions()[0]->menu();
  emit file->aboutToShow();
  file->adjustSize();
  ASSERT_TRUE(file->grab().save(QString::fromStdString(ScreenshotDir() + "/frame-file-menu.png")));
}
