// Files dragged onto a window that accepts them (a frame or an MDI client):
// a drag of file names is taken while the window accepts files, and a drop
// reaches the window's EvDropFiles.
#pragma once

#include <QDropEvent>
#include <QMimeData>

#include "framework/gui/drop_info.h"
#include "framework/gui/error_report.h"

namespace arvel {

// A drag entering or moving over the window's widget.
template <class Window>
void AnswerFileDrag(QDropEvent* e, Window* window) {
  if (window && window->AcceptsFiles() && e->mimeData() && e->mimeData()->hasUrls())
    e->acceptProposedAction();
  else
    e->ignore();
}

// A drop on the window's widget.
template <class Window>
void DropFiles(QDropEvent* e, Window* window) {
  if (!window || !window->AcceptsFiles() || !e->mimeData()) return;
  e->acceptProposedAction();
  TDropInfo drop = TDropInfo::FromMimeData(*e->mimeData());
  GuardedCall([&] { window->EvDropFiles(drop); });
}

}  // namespace arvel
