/*
 * Installs this object as the print dialog runner for its lifetime and answers each dialog with
 * the next queued script. Every opened dialog's kind is recorded. Scripts are consumed first in,
 * first out. A dialog with no script left, or of the wrong kind, is added to unexpected, passed to
 * OnUnexpected and answered IDCANCEL.
 */
#include "framework/gui/testing/scripted_print_dialogs.h"

#include "framework/core/services.h"

namespace {

const char* Name(TScriptedPrintDialogs::Kind kind) {
  return kind == TScriptedPrintDialogs::Kind::Setup ? "print setup dialog" : "print dialog";
}

}  // namespace

// Keeps the runner that SetPrintDialogRunner hands back so the destructor can reinstall it.
TScriptedPrintDialogs::TScriptedPrintDialogs() { previous_ = arvel::SetPrintDialogRunner(this); }

TScriptedPrintDialogs::~TScriptedPrintDialogs() { arvel::SetPrintDialogRunner(previous_); }

TScriptedPrintDialogs& TScriptedPrintDialogs::ExpectPrint(Script script) {
  scripts_.push_back({Kind::Print, std::move(script)});
  return *this;
}

TScriptedPrintDialogs& TScriptedPrintDialogs::ExpectSetup(Script script) {
  scripts_.push_back({Kind::Setup, std::move(script)});
  return *this;
}

void TScriptedPrintDialogs::Unexpected(const std::string& what) {
  unexpected.push_back(what);
  if (OnUnexpected) OnUnexpected(what);
}

int TScriptedPrintDialogs::Run(TPrintDialog& dialog) {
  Kind kind = dialog.IsSetup() ? Kind::Setup : Kind::Print;
  opened_.push_back(kind);
  if (scripts_.empty()) {
    Unexpected(std::string("unexpected ") + Name(kind));
    return IDCANCEL;
  }
  Expected next = std::move(scripts_.front());
  scripts_.pop_front();
  // The mismatched script has already been popped, so it is dropped rather than kept for a later
  // dialog.
  if (next.kind != kind) {
    Unexpected(std::string("expected a ") + Name(next.kind) + ", got a " + Name(kind));
    return IDCANCEL;
  }
  // An empty Script counts as the user cancelling.
  return next.script ? next.script(dialog) : IDCANCEL;
}
