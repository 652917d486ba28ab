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

// The keyboard after a modal window: window managers hand it back on their
// own time, and may leave it with a window that has gone when two modal
// windows end together (a box, then the dialog that asked it). So once the
// modal windows that end together have gone, the window under them asks to
// be active: the top modal window left, else the nearest shown owner of the
// last one to end, else the main window. It asks again, a few times, while
// the keyboard is with no window or with one that a modal window blocks, and
// leaves the keyboard where it is once a window of the program that takes
// input has it, or once it has left the program. Only a modal window that
// had the keyboard gives it back; Qt's own boxes count too. And whenever
// the keyboard lands on a window that a modal window blocks, the modal
// window asks for it. The application object starts the watch, and so does
// every modal window the framework shows.
void WatchModalEnds();
// The window a new modal window belongs to, so that it stays above the
// window under it and gives the keyboard back to it: the top modal window,
// else the active window, else the window being given the keyboard, else
// the main window; null when none is shown.
QWidget* ModalOwner();
// Drops a give-back under way, for tests that run one after another.
void ResetModalEndsForTesting();

}  // namespace arvel
