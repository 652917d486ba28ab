// Printing the active view: the three File commands and when they are
// available, a list's lines page by page, one page for the map and the
// control panel, the child sized to the page while it prints, Print Setup,
// and a printer change that waits for the printing to end.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "app/control_panel/pandel_dialog.h"
#include "app/list_views/room_list_view.h"
#include "app/map_view/map_view.h"
#include "app/shell/tallow_mdi_child.h"
#include "framework/gui/commands.h"
#include "framework/gui/printing/print_dc.h"
#include "framework/gui/testing/recording_dc.h"
#include "framework/gui/view_type_dialog.h"
#include "tests/app/print_test_support.h"

namespace arvel::test {
namespace {

// The order matters: EnabledOf keeps this order, so when all three are enabled its result compares
// equal to this vector.
const std::vector<int> kPrintCommands = {CM_FILEPRINT, CM_FILEPRINTERSETUP, CM_FILEPRINTPREVIEW};

// Keeps the ids in the order given and drops the disabled ones. An empty result means none of them
// is enabled.
std::vector<int> EnabledOf(TFrameWindow& frame, const std::vector<int>& ids) {
  std::vector<int> enabled;
  for (int id : ids)
    if (frame.IsCommandEnabled(id)) enabled.push_back(id);
  return enabled;
}

// A print dialog answered OK.
int Ok(TPrintDialog&) { return IDOK; }

// Window, Add List with the view type at `index` (7 the map, 8 the control panel).
void AddList(int index) {
  // The scripted answer has to be registered before the command is sent. The view type dialog
  // opens inside SendCommand and is answered there.
  ScriptedDialogs dialogs;
  dialogs.Expect(TViewTypeDialog::ResourceId, [&](TDialogUser& user) {
    user.Select(TViewTypeDialog::ID_VIEWLIST, index);
    user.Click(IDOK);
  });
  TApplication* app = GetApplicationObject();
  static_cast<TFrameWindow*>(app->GetMainWindow())->SendCommand(CM_VIEWCREATE);
  // Lets the new child be created and activated, so that Active() returns it afterwards.
  Pump();
}

TEST_F(PrintingTest, TheCommandsNeedAnActiveChildAndADefaultPrinter) {
  EXPECT_TRUE(EnabledOf(Frame(), kPrintCommands).empty());
  // Without a child the enabler has nothing to enable, so the printer object has not been made
  // yet.
  EXPECT_EQ(app->Printer, nullptr);  // not made without a child
  OpenRooms(3);
  ASSERT_NE(Active(), nullptr);
  EXPECT_EQ(EnabledOf(Frame(), kPrintCommands), kPrintCommands);
  ASSERT_NE(app->Printer, nullptr);  // made by the enabler
  // The fixture's printer system makes "Office" the default printer. The printer object picks it
  // up when it is made.
  EXPECT_EQ(app->Printer->GetSetup().Device, "Office");
  // The menu items follow.
  for (int id : kPrintCommands) {
    QAction* item = Item(id);
    ASSERT_NE(item, nullptr);
    // Emitting the popup's aboutToShow lets the menu update its items, as it does when the user
    // opens it. Only then does isEnabled reflect the command state.
    if (auto* menu = qobject_cast<QMenu*>(item->parent())) emit menu->aboutToShow();
    EXPECT_TRUE(item->isEnabled()) << id;
  }
}

// This test uses its own application instead of the fixture, so that the printer system holds a
// printer but no default one.
TEST(PrintingWithoutAPrinterTest, TheCommandsStayDisabled) {
  ScopedConfigDir config;
  ScriptedServices services;
  TempDir dir;
  TScriptedPrinterSystem printers(dir.path());
  printers.Add("Office", "CUPS", "office");  // a printer, but no default
  {
    tallowApp app;
    app.InitInstance();
    std::string path = dir.File("keep.are");
    WriteFile(path, RoomsArea(2));
    ASSERT_NE(app.GetDocManager()->OpenPath(path), nullptr);
    Pump();
    ASSERT_NE(app.mdiClient->GetActiveMDIChild(), nullptr);
    EXPECT_TRUE(EnabledOf(*app.GetMainWindow(), kPrintCommands).empty());
    ASSERT_NE(app.Printer, nullptr);
    // The printer object exists, but its setup carries the no-default error. That error is what
    // keeps the three commands disabled.
    EXPECT_EQ(app.Printer->GetSetup().Error, PDERR_NODEFAULTPRN);
  }
  Pump();
}

TEST_F(PrintingTest, AListPrintsItsLinesPageByPage) {
  struct Case {
    int rooms;
    int pages;
  };
  // At 50 lines a page: 120 rooms give 50+50+20, three pages. 100 rooms give exactly two, with no
  // empty third page. 50 rooms give one page. 0 rooms still print one page.
  const Case cases[] = {{120, 3}, {100, 2}, {50, 1}, {0, 1}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rooms);
    // Each case gets its own area file and its own PDF name, so the page count of one case never
    // includes another's pages.
    OpenRooms(c.rooms, "keep" + std::to_string(n) + ".are");
    PageOfLines(50);
    ASSERT_EQ(LinesPerPage(), 50);
    std::string path = PrintToFile("rooms" + std::to_string(n++) + ".pdf");
    TWindow* view = Active()->GetClientWindow();
    print.ExpectPrint([&](TPrintDialog& dialog) {
      // No page range is offered: the printout has none.
      EXPECT_TRUE(dialog.GetData().Flags & PD_NOPAGENUMS);
      EXPECT_EQ(dialog.GetParent(), view);
      EXPECT_EQ(app->Printing, 1);
      return IDOK;
    });
    Choose(CM_FILEPRINT);
    EXPECT_EQ(PdfPageCount(path), c.pages);
    EXPECT_EQ(app->Printer->GetSetup().MinPage, 1);
    // The printout sets the page range itself: MinPage is 1 and MaxPage is the number of pages
    // printed.
    EXPECT_EQ(app->Printer->GetSetup().MaxPage, c.pages);
    EXPECT_EQ(app->Printing, 0);
  }
  // No message box means no printing error was reported in any of the cases.
  EXPECT_TRUE(services.CallsOf(TScriptedServices::Kind::MessageBox).empty());
}

TEST_F(PrintingTest, EachPageCarriesTheLinesOfItsOwnPageAtItsTop) {
  OpenRooms(120);
  auto* child = dynamic_cast<tallowMDIChild*>(Active());
  ASSERT_NE(child, nullptr);
  int lineHeight = PageFontLineHeight();
  // The page is exactly 50 lines of the page font high, so it holds 50 lines.
  TRect page(0, 0, 600, 50 * lineHeight);
  TRecordingDC dc;
  // Outside printing the child paints nothing.
  child->Paint(dc, false, page);
  EXPECT_TRUE(dc.Calls().empty());

  // The session marks the application as printing for its scope. Only while that lasts does the
  // child paint lines.
  TPrintSession session(*app);
  TPrinter::TData& data = Printer().GetSetup();
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    // FromPage and ToPage choose the single page that Paint draws.
    data.FromPage = data.ToPage = p;
    dc.Clear();
    child->Paint(dc, false, page);
    std::vector<TDrawCall> lines = dc.CallsOf("TabbedTextOut");
    // With 120 rooms, pages 1 and 2 carry 50 lines each and page 3 carries the remaining 20.
    ASSERT_EQ(lines.size(), p < 3 ? 50u : 20u);
    for (size_t j = 0; j < lines.size(); ++j) {
      // For example, p=2 and j=0 give room index 50, whose text is "Room 51", drawn at y=0. Each
      // page restarts at its own top.
      int room = (p - 1) * 50 + static_cast<int>(j);
      EXPECT_EQ(lines[j].points[0], TPoint(0, static_cast<int>(j) * lineHeight));
      EXPECT_NE(lines[j].text.find("Room " + std::to_string(room + 1)), std::string::npos) << lines[j].text;
    }
    EXPECT_EQ(data.MinPage, 1);
    // Painting one page still leaves the full range 1 to 3 in the setup.
    EXPECT_EQ(data.MaxPage, 3);
  }
  // Page numbers of -1 stand for the first page; an empty rectangle paints nothing.
  data.FromPage = data.ToPage = -1;
  dc.Clear();
  child->Paint(dc, false, page);
  EXPECT_EQ(dc.CallsOf("TabbedTextOut").size(), 50u);
  dc.Clear();
  TRect empty;
  child->Paint(dc, false, empty);
  EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(PrintingTest, TheMapAndTheControlPanelPrintOnePage) {
  OpenRooms(3);
  PageOfLines(50);
  for (int index : {7, 8}) {
    SCOPED_TRACE(index);
    AddList(index);
    TWindow* view = Active()->GetClientWindow();
    if (index == 7) {
      ASSERT_NE(dynamic_cast<TMapView*>(view), nullptr);
    } else {
      ASSERT_NE(dynamic_cast<TPandelDialog*>(view), nullptr);
    }
    std::string path = PrintToFile("view" + std::to_string(index) + ".pdf");
    print.ExpectPrint(Ok);
    Choose(CM_FILEPRINT);
    EXPECT_EQ(PdfPageCount(path), 1);
    // The map and the control panel each print one page, whatever the number of rooms.
    EXPECT_EQ(Printer().GetSetup().MaxPage, 1);
  }
}

TEST_F(PrintingTest, TheMapChildPaintsTheMapsOwnPainting) {
  OpenRooms(3);
  AddList(7);
  ASSERT_NE(dynamic_cast<TMapView*>(Active()->GetClientWindow()), nullptr);
  Printer();
  TPrintSession session(*app);
  TRecordingDC dc;
  TRect page(0, 0, 600, 800);
  // Page 1 is selected, because outside that choice the child would paint lines of another page.
  Printer().GetSetup().FromPage = Printer().GetSetup().ToPage = 1;
  Active()->Paint(dc, false, page);
  // The current room in the centre cell, its line the cell's text.
  bool centre = false;
  // Any Rectangle call on this cell's rectangle counts. The cell is where the current room sits on
  // a 600 by 800 page.
  for (const TDrawCall& call : dc.CallsOf("Rectangle")) centre |= call.rect == TRect(110, 100, 190, 160);
  EXPECT_TRUE(centre);
  // No TabbedTextOut calls: the map child does not fall back to painting list lines.
  EXPECT_TRUE(dc.CallsOf("TabbedTextOut").empty());
}

// A client window that notes how its MDI child looks while it paints.
class TProbeWindow : public TWindow {
 public:
  using TWindow::TWindow;
  void Paint(TDC& dc, bool, TRect& rect) override {
    // Screen paints are ignored, so every vector below holds only values seen during printing.
    if (!dynamic_cast<TPrintDC*>(&dc)) return;  // its window on the screen
    auto* child = dynamic_cast<TMDIChild*>(GetParent());
    QMdiSubWindow* sub = child ? child->GetSubWindow() : nullptr;
    if (sub) {
      // The size includes the child's frame. updatesEnabled false means redrawing is suspended
      // while the page is painted.
      sizes.push_back(sub->size());
      redraws.push_back(sub->updatesEnabled());
    }
    rects.push_back(rect);
    mapModes.push_back(dc.GetMapMode());
    // The hook lets a test act in the middle of printing.
    if (onPaint) onPaint();
  }
  std::vector<QSize> sizes;
  std::vector<bool> redraws;
  std::vector<TRect> rects;
  std::vector<int> mapModes;
  std::function<void()> onPaint;
};

TEST_F(PrintingTest, WhilePrintingTheChildIsSizedToThePageWithoutRedrawingAndSizedBackAfter) {
  PageOfLines(50);
  auto* probe = new TProbeWindow;
  auto* child = new tallowMDIChild(*app->mdiClient, "Probe", probe);
  child->Create();
  Pump();
  QMdiSubWindow* sub = child->GetSubWindow();
  sub->resize(300, 200);
  Pump();
  QSize before = sub->size();
  // The frame's thickness is the sub-window's size minus the client's size. The child printed is
  // expected to be the page plus this thickness.
  QSize frame = sub->size() - probe->GetHandle()->size();
  ASSERT_EQ(Active(), child);
  std::string path = PrintToFile();
  print.ExpectPrint(Ok);
  Choose(CM_FILEPRINT);
  EXPECT_EQ(PdfPageCount(path), 1);

  QPrinter* p = Printer().GetSetup().GetDevMode();
  // The page is converted from printer pixels to 96-dpi screen pixels. For example, 1200 printer
  // pixels at 300 dpi give 1200*96/300 = 384.
  QSize pageOnScreen(MulDiv(p->width(), 96, p->resolution()), MulDiv(p->height(), 96, p->resolution()));
  // Exactly one paint for print happened, one for the single page.
  ASSERT_EQ(probe->sizes.size(), 1u);
  EXPECT_EQ(probe->sizes[0], pageOnScreen + frame);
  EXPECT_FALSE(probe->redraws[0]);
  EXPECT_EQ(probe->mapModes[0], MM_ANISOTROPIC);
  // The page in screen pixels: the rectangle the window paints.
  EXPECT_EQ(probe->rects[0], TRect(0, 0, pageOnScreen.width(), pageOnScreen.height()));
  // After printing, the original 300 by 200 size and redrawing both come back.
  EXPECT_EQ(sub->size(), before);
  EXPECT_TRUE(sub->updatesEnabled());
  // Room to grow only while printing.
  MINMAXINFO info;
  info.ptMaxTrackSize = TPoint(5000, 5000);
  child->EvGetMinMaxInfo(info);
  // Outside printing, the max track size passed in is left as it was.
  EXPECT_EQ(info.ptMaxTrackSize, TPoint(5000, 5000));
  {
    TPrintSession session(*app);
    child->EvGetMinMaxInfo(info);
    // During a session the limits are raised to 32000, so the child can be sized to a page larger
    // than the screen.
    EXPECT_EQ(info.ptMaxTrackSize, TPoint(32000, 32000));
    EXPECT_EQ(info.ptMaxSize, TPoint(32000, 32000));
  }
}

TEST_F(PrintingTest, APrinterChangeWhilePrintingWaitsForItsEnd) {
  auto* probe = new TProbeWindow;
  auto* child = new tallowMDIChild(*app->mdiClient, "Probe", probe);
  child->Create();
  Pump();
  // A setting made through Print Setup: it goes with the printer object.
  Printer().GetSetup().GetDevMode()->setPageOrientation(QPageLayout::Landscape);
  std::string during;
  bool settingKept = false;
  probe->onPaint = [&] {
    // Mid-print, a new default printer appears and the application is asked to check for it.
    printers.Add("Lab", "HP", "lpt1").SetDefault("Lab");
    app->CheckDefaultPrinter();
    during = app->Printer->GetSetup().Device;
    settingKept = app->Printer->GetSetup().GetDevMode()->pageLayout().orientation() == QPageLayout::Landscape;
  };
  print.ExpectPrint(Ok);
  Choose(CM_FILEPRINT);
  // The printer object is not replaced during printing: the device is still Office and the
  // landscape setting is intact.
  EXPECT_EQ(during, "Office");
  EXPECT_TRUE(settingKept);
  EXPECT_EQ(PdfPageCount(printers.DeviceFile("Office")), 1);
  ASSERT_NE(app->Printer, nullptr);
  // Once printing ends the pending change is applied. The new Lab printer object starts in
  // portrait, because the setting stayed with the old object.
  EXPECT_EQ(app->Printer->GetSetup().Device, "Lab");
  EXPECT_EQ(app->Printer->GetSetup().GetDevMode()->pageLayout().orientation(), QPageLayout::Portrait);
  // Without a change nothing happens at the end.
  app->Printer->GetSetup().GetDevMode()->setPageOrientation(QPageLayout::Landscape);
  { TPrintSession session(*app); }
  // A session that ends with no change pending keeps the current printer and its landscape
  // setting.
  EXPECT_EQ(app->Printer->GetSetup().GetDevMode()->pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrintingTest, CancelInThePrintDialogPrintsNothingAndSetupRunsOnTheClient) {
  OpenRooms(3);
  std::string path = PrintToFile();
  print.ExpectPrint([](TPrintDialog&) { return IDCANCEL; });
  Choose(CM_FILEPRINT);
  // Cancel leaves no printed pages at the output path.
  EXPECT_EQ(PdfPageCount(path), 0);
  EXPECT_TRUE(services.CallsOf(TScriptedServices::Kind::MessageBox).empty());

  print.ExpectSetup([&](TPrintDialog& dialog) {
    // Print Setup is parented to the MDI client, not to the active view as the print dialog is.
    EXPECT_EQ(dialog.GetParent(), app->mdiClient);
    dialog.GetData().GetDevMode()->setPageOrientation(QPageLayout::Landscape);
    return IDOK;
  });
  Choose(CM_FILEPRINTERSETUP);
  EXPECT_EQ(print.Opened().back(), TScriptedPrintDialogs::Kind::Setup);
  // The orientation chosen in the setup dialog ends up in the printer's setup.
  EXPECT_EQ(Printer().GetSetup().GetDevMode()->pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrintingTest, ThePagesGoToTheDefaultPrintersDevice) {
  OpenRooms(120);
  PageOfLines(50);
  print.ExpectPrint(Ok);
  Choose(CM_FILEPRINT);
  // With no file output chosen, the pages go to the default printer's device file. 120 rooms at 50
  // lines make three pages.
  EXPECT_EQ(PdfPageCount(printers.DeviceFile("Office")), 3);
  EXPECT_TRUE(services.CallsOf(TScriptedServices::Kind::MessageBox).empty());
}

TEST_F(PrintingTest, APrintingErrorIsReported) {
  OpenRooms(3);
  PrintToFile("missing/out.pdf");
  print.ExpectPrint(Ok);
  // The error box has to appear during the print. It is scripted here with its text and answered
  // OK.
  services.AnswerBox(IDOK, "Error encountered during print");
  Choose(CM_FILEPRINT);
  // Even after an error, Printing returns to 0.
  EXPECT_EQ(app->Printing, 0);
}

}  // namespace
}  // namespace arvel::test
