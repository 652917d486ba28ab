/*
 * Records a frame's decorations with their sides and lays them out around the client window,
 * building a new central widget each time one is inserted after the frame exists. It feeds the
 * first message bar with command hints, from menu highlighting when tracking is on, and passes
 * idle time to each created gadget-window decoration.
 */
#include "framework/gui/frame/decorated_frame.h"

#include <QBoxLayout>
#include <QMainWindow>

#include "framework/gui/frame/gadget_window.h"
#include "framework/gui/frame/message_bar.h"
#include "framework/gui/string_table.h"

namespace {

// Hint texts are read up to 127 characters.
constexpr size_t kHintSize = 128;

}  // namespace

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const std::string& title, TWindow* clientWnd,
                                 bool trackMenuSelection, TModule* module)
    : TFrameWindow(parent, title, clientWnd, false, module), TrackMenuSelection(trackMenuSelection) {}

void TDecoratedFrame::Insert(TWindow& decoration, TLocation location) {
  decoration.SetParent(this);
  decorations_.emplace_back(&decoration, location);
  // Before the frame has a window the decoration is only recorded.
  if (IsWindow()) {
    if (!decoration.IsWindow()) decoration.Create();
    PlaceClient();
  }
}

TMessageBar* TDecoratedFrame::GetMessageBar() const {
  for (const auto& [window, location] : decorations_)
    if (auto* bar = dynamic_cast<TMessageBar*>(window)) return bar;
  return nullptr;
}

void TDecoratedFrame::SetHintCommand(int id) {
  TMessageBar* bar = GetMessageBar();
  if (!bar) return;
  // Zero and negative ids, such as the -1 of a button left, clear the hint.
  if (id <= 0) {
    bar->SetHintText(nullptr);
    return;
  }
  std::string hint = arvel::LoadResourceString(static_cast<unsigned>(id), kHintSize);
  bar->SetHintText(hint.c_str());
}

bool TDecoratedFrame::IdleAction(long idleCount) {
  bool more = TFrameWindow::IdleAction(idleCount);
  for (const auto& [window, location] : decorations_)
    if (auto* bar = dynamic_cast<TGadgetWindow*>(window); bar && bar->IsWindow()) more |= bar->IdleAction(idleCount);
  return more;
}

void TDecoratedFrame::MenuItemHighlighted(QAction* action) {
  if (!TrackMenuSelection) return;
  // A popup's title and a separator have no hint.
  int id = arvel::MenuCommand(action);
  SetHintCommand(id > 0 ? id : 0);
}

void TDecoratedFrame::MenuClosed() {
  // Closing a menu clears the hint only when tracking is on.
  if (TrackMenuSelection) SetHintCommand(0);
}

void TDecoratedFrame::PlaceClient() {
  auto* main = dynamic_cast<QMainWindow*>(GetHandle());
  if (!main) return;
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto add = [&](TLocation where, auto&& put) {
    for (const auto& [window, location] : decorations_)
      if (location == where && window->GetHandle()) put(window->GetHandle());
  };
  add(Top, [&](QWidget* w) { column->addWidget(w); });
  add(Left, [&](QWidget* w) { row->addWidget(w); });
  // Stretch 1 gives the client all spare width in the row, and the row all spare height in the
  // column.
  if (ClientWnd && ClientWnd->GetHandle()) row->addWidget(ClientWnd->GetHandle(), 1);
  add(Right, [&](QWidget* w) { row->addWidget(w); });
  column->addLayout(row, 1);
  // The bottom decorations: the first inserted is the outermost.
  std::vector<QWidget*> bottom;
  add(Bottom, [&](QWidget* w) { bottom.push_back(w); });
  // Bottom bars A then B are added as B, A, leaving A lowest.
  for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) column->addWidget(*it);
  // Widgets moved into the new body are shown explicitly, as reparenting in Qt leaves them hidden.
  for (const auto& [window, location] : decorations_)
    if (window->GetHandle()) window->GetHandle()->show();
  if (ClientWnd && ClientWnd->GetHandle()) ClientWnd->GetHandle()->show();
  main->setCentralWidget(body);  // the previous body goes; its widgets moved here
}
