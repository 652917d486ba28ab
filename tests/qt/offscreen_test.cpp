// The Qt widgets and print support the program builds on work on the
// offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPageLayout>
#include <QPrinter>

TEST(QtPlatform, MainWindowShowsOffscreenWithItsCaption) {
  EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
  QMainWindow window;
  window.setWindowTitle("ARVEL");
  window.resize(320, 200);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "ARVEL");
}

TEST(QtPlatform, PrintSupportMakesAPdfPrinter) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  EXPECT_TRUE(printer.isValid());
  EXPECT_GT(printer.pageLayout().paintRectPixels(printer.resolution()).width(), 0);
}
