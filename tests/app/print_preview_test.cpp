// The print preview of the active view: where it stands, its tool bar and
// page text, paging, one and two pages, landscape, printing from it, its
// close box, the main window taking input again after it, and screenshots
// of a list and the map for review.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QtTest/QTest>

#include "app/map_view/map_view.h"
#include "app/printing/apx_print_out.h"
#include "framework/gui/commands.h"
#include "framework/gui/frame/button_gadget.h"
#include "framework/gui/frame/caption_bar.h"
#include "framework/gui/frame/control_bar.h"
#include "framework/gui/frame/separator_gadget.h"
#include "framework/gui/frame/text_gadget.h"
#include "framework/gui/layout_window.h"
#include "framework/gui/printing/preview_page.h"
#include "framework/gui/view_type_dialog.h"
#include "tests/app/print_test_support.h"
#include "tests/area/item_test_support.h"

namespace arvel::test {
namespace {

// Looks up the tool bar's current-page text gadget. If it is missing or is not a text gadget, this
// returns "(none)", so a failed comparison prints a readable value instead of dereferencing null.
std::string PageText(PreviewWindow& preview) {
  auto* text = dynamic_cast<TTextGadget*>(preview.GetSpeedBar()->GadgetWithId(PreviewWindow::ID_CURRPAGE));
  return text ? text->GetText() : "(none)";
}

// Paints a page window now, as showing it does; its picture.
QImage Painted(TPreviewPage* page) { return page ? page->GetHandle()->grab().toImage() : QImage(); }

// Samples every third pixel and skips a two-pixel border, so edge lines around the sheet are not
// counted. Alpha is masked off, and any non-white sample means false. An image under five pixels
// on a side has no samples and counts as white.
bool AllWhite(const QImage& sheet) {
  for (int y = 2; y < sheet.height() - 2; y += 3)
    for (int x = 2; x < sheet.width() - 2; x += 3)
      if ((sheet.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
  return true;
}

// Gives the current widget a screenshot under the build folder's screenshots directory. mkpath
// creates that directory if needed, and a failed save is reported without stopping the test.
void Save(QWidget* widget, const std::string& file) {
  // The tool bar's buttons as the idle time enables them.
  GetApplicationObject()->IdleAction(0);
  QDir().mkpath(ARVEL_BINARY_DIR "/screenshots");
  EXPECT_TRUE(widget->grab().save(QString::fromStdString(std::string(ARVEL_BINARY_DIR "/screenshots/") + file)));
}

// The fixture fixes the main frame at 900 by 640 and pumps events so the resize is applied. The
// geometry checks below compare against that client area.
class PrintPreviewTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    Frame().GetHandle()->resize(900, 640);
    Pump();
  }
  // The preview of the active view, acted on by `act`.
  void Preview(std::function<void(PreviewWindow&)> act, bool endLoop = true) {
    // The timers must be queued before Choose. Choose enters the preview's modal loop and returns
    // only after it ends, and the queued poll runs `act` from inside that loop.
    InPreview(std::move(act), endLoop);
    Choose(CM_FILEPRINTPREVIEW);
  }
  // Answers the view-type dialog by selecting entry 7 of its view list and pressing OK. The map
  // test then checks that the active child's client is a TMapView.
  void AddMap() {
    ScriptedDialogs dialogs;
    dialogs.Expect(TViewTypeDialog::ResourceId, [&](TDialogUser& user) {
      user.Select(TViewTypeDialog::ID_VIEWLIST, 7);
      user.Click(IDOK);
    });
    Choose(CM_VIEWCREATE);
  }
};

TEST_F(PrintPreviewTest, CoversTheMainWindowsClientAreaWithItsToolBarAndTheFirstPage) {
  OpenRooms(120);
  PageOfLines(50);
  bool ran = false;
  Preview([&](PreviewWindow& preview) {
    ran = true;
    // Printing is 1 while the preview is open, 2 while printing from it, and back to 0 after it
    // ends.
    EXPECT_EQ(app->Printing, 1);
    QWidget* w = preview.GetHandle();
    EXPECT_EQ(preview.GetCaption(), "Print Preview");
    // Over the client area below the menu bar, a pixel beyond it all round.
    auto* main = qobject_cast<QMainWindow*>(Frame().GetHandle());
    QWidget* area = main->centralWidget();
    QRect covered(area->mapToGlobal(QPoint(0, 0)), area->size());
    // The frame covers the central widget in global coordinates, widened by one pixel on each
    // side.
    EXPECT_EQ(w->frameGeometry(), covered.adjusted(-1, -1, 1, 1));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes make the window fixed-size.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    // Its caption is its own (window managers would add minimize and
    // maximize boxes to theirs): the title, the system menu and the close
    // box, no other button.
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    auto* caption = dynamic_cast<TCaptionBar*>(qobject_cast<QMainWindow*>(w)->menuWidget());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetTitle(), "Print Preview");
    // An exact list comparison, so any third button on the caption fails the check. The order must
    // be the system-menu button, then the close box.
    EXPECT_EQ(caption->findChildren<QAbstractButton*>(),
              (QList<QAbstractButton*>{caption->GetSystemMenuButton(), caption->GetCloseBox()}));
    // The system menu has a single action; a later test triggers it to close the preview.
    EXPECT_EQ(caption->GetSystemMenu()->actions().size(), 1);
    // The main window takes no input meanwhile.
    EXPECT_EQ(QApplication::activeModalWidget(), w);

    // The tool bar, in order.
    const std::vector<TGadget*>& gadgets = preview.GetSpeedBar()->GetGadgets();
    ASSERT_EQ(gadgets.size(), 9u);
    // This array and the one below run in parallel with the gadgets. Separator entries have id 0,
    // and a separator width of 0 means that width is not checked.
    const int ids[] = {24500, 24501, 0, 24502, 24503, 0, 24504, 0, CM_FILEPRINT};
    const int separators[] = {0, 0, 6, 0, 0, 12, 0, 20, 0};
    for (size_t i = 0; i < gadgets.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(gadgets[i]->GetId(), ids[i]);
      if (auto* button = dynamic_cast<TButtonGadget*>(gadgets[i])) {
        // Each button's glyph id is the same number as its command id.
        EXPECT_EQ(button->GetGlyphId(), ids[i]);
        EXPECT_TRUE(button->IsRepeating());
        EXPECT_FALSE(button->GetGlyph().IsNull());
      } else if (separators[i]) {
        EXPECT_EQ(gadgets[i]->GetDesiredSize().cx, separators[i]);
      }
    }
    auto* one = dynamic_cast<TButtonGadget*>(gadgets[3]);
    auto* two = dynamic_cast<TButtonGadget*>(gadgets[4]);
    EXPECT_EQ(one->GetButtonType(), TButtonGadget::Exclusive);
    EXPECT_EQ(one->GetButtonState(), TButtonGadget::Down);
    EXPECT_EQ(two->GetButtonType(), TButtonGadget::Exclusive);
    EXPECT_EQ(two->GetButtonState(), TButtonGadget::Up);
    EXPECT_EQ(PageText(preview), "Page 1");

    // One page, 15 layout units in, as high as the client allows.
    TLayoutWindow* client = preview.GetLayoutClient();
    TPreviewPage* page1 = preview.GetPage1();
    ASSERT_NE(page1, nullptr);
    EXPECT_EQ(preview.GetPage2(), nullptr);
    TRect place(page1->GetHandle()->geometry());
    // The page is inset by 15 layout units, converted to pixels by the layout client.
    int margin = client->LayoutUnitsToPixels(15);
    EXPECT_EQ(place.left, margin);
    EXPECT_EQ(place.top, margin);
    EXPECT_EQ(place.bottom, client->GetClientRect().bottom - margin);
    const TSize& extent = preview.GetPrintExtent();
    // Integer arithmetic, with the ratio truncated first. For example, an extent of 600 by 1000
    // gives 600*95/1000 = 57, so a height of 500 gives a width of 500*57/100 = 285.
    EXPECT_EQ(place.Width(), place.Height() * (extent.cx * 95 / extent.cy) / 100);

    // The first painting counts the pages.
    QImage sheet = Painted(page1);
    // MaxPage is only checked after this paint, which the existing comment says is when pages are
    // counted.
    EXPECT_FALSE(AllWhite(sheet));
    const TPrinter::TData& data = app->Printer->GetSetup();
    // With 120 rooms on a page 50 lines high, the preview counts three pages and shows only page
    // 1.
    EXPECT_EQ(data.MaxPage, 3);
    EXPECT_EQ(data.FromPage, 1);
    EXPECT_EQ(data.ToPage, 1);
    // Idle processing runs the command enablers, so the checks below see current states.
    app->IdleAction(0);
    EXPECT_FALSE(preview.IsCommandEnabled(PreviewWindow::CM_PREVIOUS));
    EXPECT_TRUE(preview.IsCommandEnabled(PreviewWindow::CM_NEXT));
    EXPECT_TRUE(preview.IsCommandEnabled(PreviewWindow::CM_TWOUP));
    EXPECT_TRUE(preview.IsCommandEnabled(CM_FILEPRINT));
    Save(w, "print_preview_rooms_one_page.png");
  });
  // Guards against the lambda never running, in which case every expectation inside it would pass
  // silently.
  EXPECT_TRUE(ran);
  EXPECT_EQ(FindPreview(), nullptr);
  EXPECT_EQ(app->Printing, 0);
}

TEST_F(PrintPreviewTest, PagesThroughAListOneAndTwoAtATime) {
  OpenRooms(120);
  PageOfLines(50);
  Preview([&](PreviewWindow& preview) {
    const TPrinter::TData& data = app->Printer->GetSetup();
    // The paint sets MaxPage, which Next needs before it can step.
    Painted(preview.GetPage1());
    ASSERT_EQ(data.MaxPage, 3);
    preview.SendCommand(PreviewWindow::CM_NEXT);
    EXPECT_EQ(PageText(preview), "Page 2");
    EXPECT_EQ(preview.GetPage1()->GetPageNumber(), 2);
    preview.SendCommand(PreviewWindow::CM_NEXT);
    EXPECT_EQ(PageText(preview), "Page 3");
    EXPECT_FALSE(preview.IsCommandEnabled(PreviewWindow::CM_NEXT));
    // FromPage stays 3 afterwards, showing that the extra Next was ignored.
    preview.SendCommand(PreviewWindow::CM_NEXT);  // past the last page: nothing
    EXPECT_EQ(data.FromPage, 3);

    // Two pages while the last one shows: the pair becomes the last two.
    preview.SendCommand(PreviewWindow::CM_TWOUP);
    ASSERT_NE(preview.GetPage2(), nullptr);
    EXPECT_EQ(PageText(preview), "Page 2 - 3");
    EXPECT_EQ(preview.GetPage1()->GetPageNumber(), 2);
    EXPECT_EQ(preview.GetPage2()->GetPageNumber(), 3);
    TRect first(preview.GetPage1()->GetHandle()->geometry());
    TRect second(preview.GetPage2()->GetHandle()->geometry());
    int gap = preview.GetLayoutClient()->LayoutUnitsToPixels(30);
    // The second page keeps the first page's top, bottom and width, and starts 30 layout units to
    // the right of it.
    EXPECT_EQ(second, TRect(first.right + gap, first.top, first.right + gap + first.Width(), first.bottom));
    Save(preview.GetHandle(), "print_preview_rooms_two_pages.png");

    // Previous moves the pair by one page: 2-3 becomes 1-2.
    preview.SendCommand(PreviewWindow::CM_PREVIOUS);
    EXPECT_EQ(PageText(preview), "Page 1 - 2");
    EXPECT_FALSE(preview.IsCommandEnabled(PreviewWindow::CM_PREVIOUS));
    preview.SendCommand(PreviewWindow::CM_PREVIOUS);  // before the first: nothing
    EXPECT_EQ(data.FromPage, 1);
    preview.SendCommand(PreviewWindow::CM_NEXT);
    EXPECT_EQ(PageText(preview), "Page 2 - 3");

    preview.SendCommand(PreviewWindow::CM_ONEUP);
    EXPECT_EQ(preview.GetPage2(), nullptr);
    // One-up keeps the first page of the pair and collapses the range to that single page.
    EXPECT_EQ(data.ToPage, data.FromPage);
    EXPECT_EQ(PageText(preview), "Page 2");
    preview.SendCommand(PreviewWindow::CM_ONEUP);  // already one page: nothing
    EXPECT_EQ(PageText(preview), "Page 2");
  });
}

TEST_F(PrintPreviewTest, TheToolBarsButtonsActAsPressedAndTheExclusiveOnesStayDown) {
  OpenRooms(120);
  PageOfLines(50);
  Preview([&](PreviewWindow& preview) {
    Painted(preview.GetPage1());
    TControlBar* bar = preview.GetSpeedBar();
    // Clicks the gadget's centre through the bar's own mouse handlers. processEvents then delivers
    // any command this queues before the next check.
    auto press = [&](int id) {
      TGadget* g = bar->GadgetWithId(id);
      TPoint at((g->GetBounds().left + g->GetBounds().right) / 2, (g->GetBounds().top + g->GetBounds().bottom) / 2);
      bar->EvLButtonDown(MK_LBUTTON, at);
      bar->EvLButtonUp(0, at);
      QApplication::processEvents();
    };
    // Runs idle processing before the presses, as Save's comment notes that idle time enables the
    // tool bar's buttons.
    app->IdleAction(0);
    press(PreviewWindow::CM_TWOUP);
    EXPECT_NE(preview.GetPage2(), nullptr);
    EXPECT_EQ(PageText(preview), "Page 1 - 2");
    auto* one = dynamic_cast<TButtonGadget*>(bar->GadgetWithId(PreviewWindow::CM_ONEUP));
    auto* two = dynamic_cast<TButtonGadget*>(bar->GadgetWithId(PreviewWindow::CM_TWOUP));
    EXPECT_EQ(two->GetButtonState(), TButtonGadget::Down);
    EXPECT_EQ(one->GetButtonState(), TButtonGadget::Up);
    press(PreviewWindow::CM_NEXT);
    EXPECT_EQ(PageText(preview), "Page 2 - 3");
    press(PreviewWindow::CM_ONEUP);
    EXPECT_EQ(preview.GetPage2(), nullptr);
    EXPECT_EQ(one->GetButtonState(), TButtonGadget::Down);
    EXPECT_EQ(two->GetButtonState(), TButtonGadget::Up);
  });
}

TEST_F(PrintPreviewTest, TwoPagesOfAOnePageDocumentShowAWhiteSecondSheet) {
  OpenRooms(10);
  Preview([&](PreviewWindow& preview) {
    Painted(preview.GetPage1());
    // Ten rooms fit on one page, so Next stays disabled even in two-page mode.
    EXPECT_EQ(app->Printer->GetSetup().MaxPage, 1);
    EXPECT_FALSE(preview.IsCommandEnabled(PreviewWindow::CM_NEXT));
    preview.SendCommand(PreviewWindow::CM_TWOUP);
    ASSERT_NE(preview.GetPage2(), nullptr);
    // Page number 0 marks a sheet with no page. It paints all white, and the page text still names
    // only page 1.
    EXPECT_EQ(preview.GetPage2()->GetPageNumber(), 0);
    EXPECT_TRUE(AllWhite(Painted(preview.GetPage2())));
    EXPECT_FALSE(AllWhite(Painted(preview.GetPage1())));
    EXPECT_EQ(PageText(preview), "Page 1");
    EXPECT_FALSE(preview.IsCommandEnabled(PreviewWindow::CM_NEXT));
  });
}

TEST_F(PrintPreviewTest, TheMapPreviewsOnOnePage) {
  std::string path = dir.File("keep.are");
  WriteFile(path, kItemArea);
  ASSERT_NE(Manager().OpenPath(path), nullptr);
  Pump();
  AddMap();
  // The map view must be the active client, because the preview is of the active view.
  ASSERT_NE(dynamic_cast<TMapView*>(Active()->GetClientWindow()), nullptr);
  Preview([&](PreviewWindow& preview) {
    QImage sheet = Painted(preview.GetPage1());
    EXPECT_FALSE(AllWhite(sheet));
    EXPECT_EQ(app->Printer->GetSetup().MaxPage, 1);
    EXPECT_FALSE(preview.IsCommandEnabled(PreviewWindow::CM_NEXT));
    EXPECT_FALSE(preview.IsCommandEnabled(PreviewWindow::CM_PREVIOUS));
    Save(preview.GetHandle(), "print_preview_map.png");
  });
}

TEST_F(PrintPreviewTest, TwoPagesAreDisabledForALandscapePage) {
  OpenRooms(3);
  // Landscape is set on the printer before the preview opens, so the print extent comes out wider
  // than high.
  Printer().GetSetup().GetDevMode()->setPageOrientation(QPageLayout::Landscape);
  Preview([&](PreviewWindow& preview) {
    EXPECT_GT(preview.GetPrintExtent().cx, preview.GetPrintExtent().cy);
    EXPECT_FALSE(preview.IsCommandEnabled(PreviewWindow::CM_TWOUP));
    // Which side follows the client: its height, unless the client is too
    // narrow for the page's proportions.
    TLayoutWindow* client = preview.GetLayoutClient();
    TRect room = client->GetClientRect();
    TRect place(preview.GetPage1()->GetHandle()->geometry());
    const TSize& extent = preview.GetPrintExtent();
    int margin = client->LayoutUnitsToPixels(15);
    // Widened to long long so that the multiplication by 100 cannot overflow int.
    long long ratio = static_cast<long long>(extent.cy) * 100 / extent.cx;
    // For example, an extent of 1000 by 600 gives a ratio of 60. A room 800 by 400 scales to
    // 800*60/100 = 480, which is more than 400, so the height limits the page and its bottom sits
    // one margin above the room's.
    if (room.Width() * ratio / 100 > room.Height()) {
      EXPECT_EQ(place.bottom, room.bottom - margin);
      EXPECT_EQ(place.Width(), place.Height() * (extent.cx * 95 / extent.cy) / 100);
    } else {
      EXPECT_EQ(place.right, room.right - margin);
      EXPECT_EQ(place.Height(), place.Width() * (extent.cy * 95 / extent.cx) / 100);
    }
    Save(preview.GetHandle(), "print_preview_landscape.png");
  });
}

TEST_F(PrintPreviewTest, PrintPrintsTheViewAndTheCloseBoxEndsThePreview) {
  OpenRooms(120);
  PageOfLines(50);
  // Output is routed to a PDF in the working folder before anything prints. The scripted dialog
  // below accepts it.
  std::string path = PrintToFile();
  print.ExpectPrint([&](TPrintDialog&) {
    EXPECT_EQ(app->Printing, 2);
    return IDOK;
  });
  Preview([&](PreviewWindow& preview) {
    Painted(preview.GetPage1());
    preview.SendCommand(PreviewWindow::CM_NEXT);
    preview.SendCommand(CM_FILEPRINT);
    // Three pages in the file show that the whole view was printed, not only page 2 on screen.
    EXPECT_EQ(PdfPageCount(path), 3);
    // The preview goes on where it was.
    EXPECT_EQ(app->Printer->GetSetup().FromPage, 2);
    EXPECT_EQ(PageText(preview), "Page 2");
    // The close box ends the preview's loop: nothing else does here.
    preview.GetHandle()->close();
    // The count drops to 1 as soon as the close runs, before the loop returns. It reaches 0 once
    // Choose has returned.
    EXPECT_EQ(app->Printing, 1);
  }, false);
  EXPECT_EQ(FindPreview(), nullptr);
  EXPECT_EQ(app->Printing, 0);
  // No message box was raised anywhere along print or close.
  EXPECT_TRUE(services.CallsOf(TScriptedServices::Kind::MessageBox).empty());
}

// The close box as the window system sends it.
void CloseBox(QWidget* window) {
  // Sent to the QWindow rather than the widget, which is the route a close from the window system
  // takes.
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
}

TEST_F(PrintPreviewTest, AfterThePreviewEndsTheMainWindowTakesTheMouseAndTheKeyboardAgain) {
  OpenRooms(20);
  auto* main = qobject_cast<QMainWindow*>(Frame().GetHandle());
  auto* list = qobject_cast<QListWidget*>(Active()->GetClientWindow()->GetHandle());
  ASSERT_NE(list, nullptr);
  for (const char* how : {"close box", "print, then the close box", "end of the loop"}) {
    SCOPED_TRACE(how);
    std::string way = how;
    // The cancelled print dialog has to be armed before the preview opens, since the print happens
    // inside the loop.
    if (way == "print, then the close box") print.ExpectPrint([](TPrintDialog&) { return IDCANCEL; });
    bool blocked = false;
    Preview([&](PreviewWindow& preview) {
      // Recorded rather than asserted here, and checked after the loop.
      blocked = QApplication::activeModalWidget() == preview.GetHandle();
      if (way == "print, then the close box") {
        preview.SendCommand(CM_FILEPRINT);
        // Still the preview's: the print dialog's end gives nothing back.
        EXPECT_EQ(QApplication::activeModalWidget(), preview.GetHandle());
      }
      if (way != "end of the loop") CloseBox(preview.GetHandle());
    }, way == "end of the loop");
    EXPECT_TRUE(blocked);
    EXPECT_EQ(FindPreview(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A click on a line of the list selects it; Down then moves on.
    list->setCurrentRow(0);
    QRect line = list->visualItemRect(list->item(4));
    // Sent to the main window's QWindow at the item's centre, mapped from the viewport into
    // main-window coordinates. The click only lands if the window is no longer modally blocked.
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, list->viewport()->mapTo(main, line.center()));
    EXPECT_EQ(list->currentRow(), 4) << "the click did not reach the list";
    QTest::keyClick(main->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 5) << "the key did not reach the list";
    // The menu bar opens its menus.
    QMenuBar* bar = main->menuBar();
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(main, bar->actionGeometry(bar->actions().at(0)).center()));
    // An active popup shows that the first menu opened.
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_NE(popup, nullptr) << "the click did not reach the menu bar";
    if (popup) popup->close();
    // Closing the popup and pumping lets the next pass start with no popup or modal widget left.
    Pump();
  }
}

TEST_F(PrintPreviewTest, ItsCloseBoxAndItsSystemMenuEndThePreviewAndItIsNeverLeftMinimized) {
  OpenRooms(3);
  for (const char* how : {"close box", "system menu"}) {
    SCOPED_TRACE(how);
    std::string way = how;
    bool restored = false;
    Preview([&](PreviewWindow& preview) {
      QWidget* w = preview.GetHandle();
      // A preview minimized by the window manager comes back.
      w->setWindowState(Qt::WindowMinimized);
      Pump();
      restored = !w->isMinimized() && w->isVisible();
      auto* caption = dynamic_cast<TCaptionBar*>(qobject_cast<QMainWindow*>(w)->menuWidget());
      ASSERT_NE(caption, nullptr);
      if (way == "close box")
        caption->GetCloseBox()->click();
      else
        caption->GetSystemMenu()->actions().at(0)->trigger();
    }, false);
    EXPECT_TRUE(restored);
    EXPECT_EQ(FindPreview(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(PrintPreviewTest, ThePreviewCannotBeDragged) {
  OpenRooms(3);
  Preview([&](PreviewWindow& preview) {
    QWidget* w = preview.GetHandle();
    QPoint at = w->frameGeometry().topLeft();
    // The move is processed before the frame position is compared.
    w->move(at + QPoint(40, 30));
    QApplication::processEvents();
    EXPECT_EQ(w->frameGeometry().topLeft(), at);
    // The non-client mouse-down handler returns true.
    EXPECT_TRUE(preview.EvNCLButtonDown(true));
  });
}

}  // namespace
}  // namespace arvel::test
