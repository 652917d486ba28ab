#include "framework/gui/modal_runner.h"

#include <QDialog>
#include <QWidget>

#include "framework/core/services.h"
#include "framework/gui/dialog.h"

namespace arvel {
namespace {

class TQtModalRunner : public TModalRunner {
 public:
  int Run(TDialog& dialog) override {
    QDialog* widget = dialog.GetDialogWidget();
    if (!widget) return IDCANCEL;
    widget->exec();
    // A loop left without an end (the application quits) counts as Cancel.
    return dialog.IsEnded() ? dialog.GetResult() : IDCANCEL;
  }
};

TModalRunner* g_runner = nullptr;

}  // namespace

TModalRunner& ModalRunner() {
  static TQtModalRunner qt;
  return g_runner ? *g_runner : qt;
}

TModalRunner* SetModalRunner(TModalRunner* runner) {
  TModalRunner* previous = g_runner;
  g_runner = runner;
  return previous;
}

void ShowModal(QWidget* window) {
  if (!window) return;
  if (window->isVisible()) window->hide();
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
}

void EndModalShow(QWidget* window) {
  if (!window) return;
  window->hide();
  window->setWindowModality(Qt::NonModal);
}

}  // namespace arvel
