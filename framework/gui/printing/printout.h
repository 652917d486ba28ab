// A printout: what a document prints, page by page. The printer (and a
// preview page) gives it the drawing context and the page size in device
// pixels (SetPrintParams), then calls BeginPrinting, BeginDocument, HasPage
// and PrintPage for each page in turn, EndDocument and EndPrinting.
#pragma once

#include <string>

#include "framework/gui/geometry.h"

class TPrintDC;

// What PrintPage is asked to draw.
enum : unsigned { pfGraphics = 0x01, pfText = 0x02, pfBoth = pfGraphics | pfText };

class TPrintout {
 public:
  explicit TPrintout(const char* title);
  virtual ~TPrintout();
  TPrintout(const TPrintout&) = delete;
  TPrintout& operator=(const TPrintout&) = delete;

  // The page range the print dialog offers (0: none) and a selection (0: none).
  virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
  virtual void SetPrintParams(TPrintDC* dc, TSize pageSize);
  virtual void BeginPrinting() {}
  virtual void BeginDocument(int startPage, int endPage, unsigned flags) {}
  // Whether the page exists; the default prints one page.
  virtual bool HasPage(int pageNumber) { return pageNumber == 1; }
  virtual void PrintPage(int page, TRect& rect, unsigned flags) {}
  virtual void EndDocument() {}
  virtual void EndPrinting() {}

  const std::string& GetTitle() const { return Title; }
  TPrintDC* GetPrintDC() const { return DC; }
  TSize GetPageSize() const { return PageSize; }

 protected:
  std::string Title;
  TPrintDC* DC = nullptr;
  TSize PageSize;
};
