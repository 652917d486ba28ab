// A view that is a plain window: it paints its document in Paint and takes
// the document's title into its frame's caption. It may close when its
// window may and, as the last view of a changed document, the document
// agrees.
#pragma once

#include "framework/core/view.h"
#include "framework/gui/drawing/color.h"
#include "framework/gui/window.h"

// The item of vnIsWindow: is this window (or one inside it) the view's?
struct TWindowNotice : TNotice {
  explicit TWindowNotice(const TWindow* w) : window(w) {}
  const TWindow* window;
};

class TWindowView : public TWindow, public TView {
 public:
  explicit TWindowView(TDocument& doc, TWindow* parent = nullptr);

  static const char* StaticName() { return "Window View"; }
  const char* GetViewName() const override { return StaticName(); }
  TWindow* GetWindow() { return this; }
  bool SetDocTitle(const std::string& docname, int index) override { return TWindow::SetDocTitle(docname, index); }
  bool CanClose() override { return TWindow::CanClose() && TView::CanClose(); }
  // vnIsWindow: true for the view's own window and the windows inside it.
  bool Notify(int event, const TNotice* item) override;
  bool IsOwnWindow(const TWindow* window) const;

 protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;

  // The colour the window is erased with before it paints.
  TColor BkgndColor = TColor::White;
};
