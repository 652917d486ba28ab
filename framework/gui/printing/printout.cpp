/*
 * Gives printouts a default one-page range with no selection, and keeps the drawing context and
 * page size that the printer passes in.
 */
#include "framework/gui/printing/printout.h"

// A null title becomes an empty one.
TPrintout::TPrintout(const char* title) : Title(title ? title : "") {}

TPrintout::~TPrintout() = default;

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 1;
  maxPage = 1;
  selFromPage = selToPage = 0;
}

void TPrintout::SetPrintParams(TPrintDC* dc, TSize pageSize) {
  DC = dc;
  PageSize = pageSize;
}
