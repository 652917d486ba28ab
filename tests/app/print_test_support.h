// Helpers of the printing tests: the program started with a default
// printer ("Office") whose pages go into a PDF file, scripted print
// dialogs, areas of any number of rooms, and the print preview's modal loop
// acted on from inside.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/printing/preview_window.h"
#include "app/printing/print_session.h"
#include "area/area_document.h"
#include "framework/core/profile.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/drawing/painter_dc.h"
#include "framework/gui/printing/printer.h"
#include "framework/gui/testing/scripted_print_dialogs.h"
#include "tests/app/shell_test_support.h"
#include "tests/gui/print_test_support.h"

namespace arvel::test {

// An area of `rooms` rooms numbered from 3001, named "Room <n>".
inline std::string RoomsArea(int rooms) {
  std::string text = "#AREA\t{ 1 50} Test Keep~\n\n#ROOMS\n";
  for (int i = 0; i < rooms; ++i) {
    int vnum = 3001 + i;
    text += "#" + std::to_string(vnum) + "\nRoom " + std::to_string(i + 1) + "~\nA room.\n~\n30 0 0\nS\n";
  }
  text += "#0\n\n#$\n";
  return text;
}

// The height of a printed line of a view without a font of its own.
inline int PageFontLineHeight() {
  QImage probe(1, 1, QImage::Format_RGB32);
  TPainterDC dc(&probe);
  dc.SelectObject(TFont("Arial", -12));
  TEXTMETRIC tm;
  dc.GetTextMetrics(tm);
  return tm.tmHeight + tm.tmExternalLeading;
}

// A page `inches` wide and high, without margins.
inline void SetPage(QPrinter& printer, double widthInches, double heightInches) {
  printer.setPageLayout(QPageLayout(QPageSize(QSizeF(widthInches, heightInches), QPageSize::Inch),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

class PrintingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    printers.Add("Office", "CUPS", "office").SetDefault("Office");
    print.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    Start();
  }
  void TearDown() override {
    if (print.Pending()) ADD_FAILURE() << print.Pending() << " print dialog(s) never opened";
    ShellTest::TearDown();
  }
  TAreaDocument* OpenRooms(int rooms, const std::string& name = "keep.are") {
    std::string path = dir.File(name);
    WriteFile(path, RoomsArea(rooms));
    auto* doc = dynamic_cast<TAreaDocument*>(Manager().OpenPath(path));
    Pump();
    return doc;
  }
  TMDIChild* Active() { return app->mdiClient->GetActiveMDIChild(); }
  TPrinter& Printer() { return TPrintSession::ThePrinter(*app); }
  // The printer's pages go into a file of the working folder.
  std::string PrintToFile(const std::string& name = "out.pdf") {
    std::string path = dir.File(name);
    Printer().GetSetup().GetDevMode()->setOutputFileName(QString::fromStdString(path));
    return path;
  }
  // A page as high as `lines` printed lines (in screen pixels), 6 inches wide.
  void PageOfLines(int lines) {
    SetPage(*Printer().GetSetup().GetDevMode(), 6.0, lines * PageFontLineHeight() / 96.0);
  }
  // The lines a page of the printer holds, as printing counts them.
  int LinesPerPage() {
    QPrinter* p = Printer().GetSetup().GetDevMode();
    int screen = MulDiv(p->height(), 96, p->resolution());
    return MulDiv(screen, 1, PageFontLineHeight());
  }
  // Runs `act` inside the print preview's modal loop once the preview is
  // there; the loop ends afterwards (with IDCANCEL) unless `act` ended it,
  // or, without `endLoop`, only when `act` ends it (a test fails after 30 s).
  void InPreview(std::function<void(PreviewWindow&)> act, bool endLoop = true) {
    act_ = std::move(act);
    acted_ = false;
    endLoop_ = endLoop;
    QTimer::singleShot(0, context_.get(), [this] { Poll(); });
    // Nothing may keep the loop running for good.
    QTimer::singleShot(30000, context_.get(), [this] {
      if (app && app->InModalLoop()) {
        ADD_FAILURE() << "the preview's loop did not end";
        app->EndModal(IDCANCEL);
      }
    });
  }
  PreviewWindow* FindPreview() {
    if (!app || !app->GetMainWindow()) return nullptr;
    for (TWindow* w : app->GetMainWindow()->GetChildren())
      if (auto* preview = dynamic_cast<PreviewWindow*>(w); preview && preview->IsWindow()) return preview;
    return nullptr;
  }

  TScriptedPrintDialogs print;

 private:
  void Poll() {
    PreviewWindow* preview = FindPreview();
    if (!preview || !app->InModalLoop()) {
      QTimer::singleShot(5, context_.get(), [this] { Poll(); });
      return;
    }
    if (!acted_) {
      acted_ = true;
      std::function<void(PreviewWindow&)> act = act_;
      act(*preview);
    }
    if (endLoop_ && app->InModalLoop()) app->EndModal(IDCANCEL);
  }

  std::function<void(PreviewWindow&)> act_;
  bool acted_ = false;
  bool endLoop_ = true;
  // The timers of the fixture end with it.
  std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
};

}  // namespace arvel::test
