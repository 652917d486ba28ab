// Helpers for printing tests: a printout that records what the printer asks
// of it, and the pages of a PDF file.
#pragma once

#include <QPrinter>
#include <QRegularExpression>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/gui/printing/print_dc.h"
#include "framework/gui/printing/printout.h"

namespace arvel::test {

// The number of pages a PDF file written by Qt holds (0 when there is none).
inline int PdfPageCount(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  int pages = 0;
  for (size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1))
    if (at + 11 < text.size() && text[at + 11] != 's') ++pages;
  return pages;
}

// A printout of `pages` pages (0: as many as asked for) that logs each call
// and draws its page number in a frame.
class TLogPrintout : public TPrintout {
 public:
  explicit TLogPrintout(int pages, const char* title = "Test") : TPrintout(title), pages_(pages) {}

  std::vector<std::string> log;
  std::vector<int> printed;
  std::vector<TRect> rects;
  int dialogMin = 0, dialogMax = 0;
  // Runs inside PrintPage of a page.
  std::function<void(int)> onPage;

  void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override {
    log.push_back("GetDialogInfo");
    minPage = dialogMin;
    maxPage = dialogMax;
    selFromPage = selToPage = 0;
  }
  void BeginPrinting() override { log.push_back("BeginPrinting"); }
  void BeginDocument(int from, int to, unsigned) override {
    log.push_back("BeginDocument " + std::to_string(from) + " " + std::to_string(to));
  }
  bool HasPage(int page) override { return page >= 1 && (pages_ == 0 || page <= pages_); }
  void PrintPage(int page, TRect& rect, unsigned) override {
    printed.push_back(page);
    rects.push_back(rect);
    if (DC) {
      DC->Rectangle(rect.left + 100, rect.top + 100, rect.right - 100, rect.bottom - 100);
      DC->TextOut(300, 300, "Page " + std::to_string(page));
    }
    if (onPage) onPage(page);
  }
  void EndDocument() override { log.push_back("EndDocument"); }
  void EndPrinting() override { log.push_back("EndPrinting"); }

 private:
  int pages_;
};

}  // namespace arvel::test
