#include "framework/gui/modal_runner.h"

#include <QDialog>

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

}  // namespace arvel
