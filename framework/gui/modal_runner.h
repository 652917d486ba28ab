// The seam through which TDialog::Execute runs a dialog. The program runs
// the Qt modal loop; tests install TScriptedDialogs, whose scripts act on the
// live dialog as a user would.
#pragma once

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

}  // namespace arvel
