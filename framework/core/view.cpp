/*
 * Views register with their document for their lifetime; closing asks the document only when this
 * is its last view.
 */
#include "framework/core/view.h"

#include "framework/core/document.h"

TView::TView(TDocument& doc) : Doc(&doc) { doc.AttachView(this); }

TView::~TView() {
  if (Doc) Doc->DetachView(this);
}

bool TView::CanClose() { return !Doc || Doc->ViewCount() > 1 || Doc->CanClose(); }

// One counter serves all views; ids start at 1.
int TView::NextViewId() {
  static int next = 0;
  return ++next;
}
