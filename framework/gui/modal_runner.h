// The seam through which TDialog::Execute runs a dialog. The program runs
// the Qt modal loop; tests install TScriptedDialogs, whose scripts act on the
// live dialog as a user would.
#pragma once

class QWidget;
class TDialog;

class TModalRunner {
 public:
  virtual ~TModalRunner() = default;
  // Runs `dialog` (created and set up, its controls transferred) until it
  // ends; returns the value it ended with.
  virtual int Run(TDialog& dialog) = 0;
};

namespace arvel {

TModalRunner& ModalRunner();
// Installs `runner` (not owned); null restores the Qt modal loop. Returns the
// previous installation.
TModalRunner* SetModalRunner(TModalRunner* runner);

// Every modal window of the framework shows and ends through these. Qt takes
// a window's modality only when it shows or hides the window: a change while
// it is shown leaves the windows it blocks blocked after it has gone. So the
// modality changes only while the window is hidden.
// Shows the top-level `window` application modal (hiding it first if shown).
void ShowModal(QWidget* window);
// Hides `window`, then makes it non-modal: the windows it blocked take
// input again.
void EndModalShow(QWidget* window);

}  // namespace arvel
