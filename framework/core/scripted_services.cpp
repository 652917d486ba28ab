/*
 * A test double for the desktop services. Each prompt call is first appended to calls_, then Take
 * matches it against the front of the answer queue filled by AnswerBox, AnswerInput and
 * AnswerFile. A mismatch in kind, text or caption goes to Unexpected, and the caller gets Cancel
 * or no path. An empty queue falls to Responder when one is set. Construction installs the object
 * through SetServices and destruction reinstates whatever it replaced, so nested instances must
 * end in reverse order or the wrong services stay installed.
 */
#include "framework/core/scripted_services.h"

#include "framework/core/current_dir.h"

namespace {

// Gives the words used in Unexpected messages; "?" is reached only for a value outside the enum.
const char* KindName(TScriptedServices::Kind kind) {
  switch (kind) {
    case TScriptedServices::Kind::MessageBox: return "message box";
    case TScriptedServices::Kind::Beep: return "beep";
    case TScriptedServices::Kind::Input: return "input prompt";
    case TScriptedServices::Kind::Help: return "help request";
    case TScriptedServices::Kind::SetClipboard: return "clipboard set";
    case TScriptedServices::Kind::GetClipboard: return "clipboard get";
    case TScriptedServices::Kind::OpenFile: return "open-file choice";
    case TScriptedServices::Kind::SaveFile: return "save-file choice";
  }
  return "?";
}

}  // namespace

// The returned pointer is kept so the destructor can put it back.
TScriptedServices::TScriptedServices() { previous_ = SetServices(this); }

TScriptedServices::~TScriptedServices() { SetServices(previous_); }

TScriptedServices& TScriptedServices::AnswerBox(int answer, std::string expectText, std::string expectCaption) {
  Answer a;
  a.kind = Kind::MessageBox;
  a.id = answer;
  a.expectText = std::move(expectText);
  a.expectCaption = std::move(expectCaption);
  answers_.push_back(std::move(a));
  return *this;
}

TScriptedServices& TScriptedServices::AnswerInput(int answer, std::string typed, std::string expectPrompt) {
  Answer a;
  a.kind = Kind::Input;
  a.id = answer;
  a.text = std::move(typed);
  a.expectText = std::move(expectPrompt);
  answers_.push_back(std::move(a));
  return *this;
}

// Queued as OpenFile; Take maps SaveFile to OpenFile, so one scripted file answer serves either
// dialog.
TScriptedServices& TScriptedServices::AnswerFile(std::optional<std::string> path) {
  Answer a;
  a.kind = Kind::OpenFile;
  a.path = std::move(path);
  answers_.push_back(std::move(a));
  return *this;
}

std::vector<TScriptedServices::Call> TScriptedServices::CallsOf(Kind kind) const {
  std::vector<Call> result;
  for (const Call& c : calls_)
    if (c.kind == kind) result.push_back(c);
  return result;
}

void TScriptedServices::Unexpected(const std::string& what) {
  unexpected.push_back(what);
  if (OnUnexpected) OnUnexpected(what);
}

std::optional<TScriptedServices::Answer> TScriptedServices::Take(Kind kind, const std::string& text,
                                                                 const std::string& caption) {
  // A save dialog consumes an OpenFile answer, since no save-specific script exists; every other
  // kind must match exactly.
  Kind scripted = kind == Kind::SaveFile ? Kind::OpenFile : kind;
  std::string shown = std::string(KindName(kind)) + " \"" + text + "\" (caption \"" + caption + "\")";
  // The queue takes precedence: Responder is asked only once every scripted answer has been used.
  if (answers_.empty() && Responder) return Respond(kind);
  if (answers_.empty()) {
    Unexpected("unexpected " + shown);
    return std::nullopt;
  }
  // The answer is copied and not yet popped, so a kind mismatch leaves it queued for the next
  // call. A text or caption mismatch, checked after the pop, consumes it.
  Answer a = answers_.front();
  if (a.kind != scripted) {
    Unexpected("expected a " + std::string(KindName(a.kind)) + ", got " + shown);
    return std::nullopt;
  }
  answers_.pop_front();
  // An empty expectation accepts any text, so AnswerBox(IDYES) matches every message box.
  if (!a.expectText.empty() && a.expectText != text) {
    Unexpected("expected text \"" + a.expectText + "\", got " + shown);
    return std::nullopt;
  }
  if (!a.expectCaption.empty() && a.expectCaption != caption) {
    Unexpected("expected caption \"" + a.expectCaption + "\", got " + shown);
    return std::nullopt;
  }
  return a;
}

std::optional<TScriptedServices::Answer> TScriptedServices::Respond(Kind kind) {
  // Reads calls_.back(), so each caller must push its Call before calling Take; the answer keeps
  // the real kind, so SaveFile stays SaveFile here.
  Response response = Responder(calls_.back());
  Answer a;
  a.kind = kind;
  a.id = response.id;
  a.text = std::move(response.text);
  a.path = std::move(response.path);
  return a;
}

int TScriptedServices::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  calls_.push_back({Kind::MessageBox, text, caption, flags, 0});
  if (OnMessageBox) OnMessageBox(calls_.back());
  auto a = Take(Kind::MessageBox, text, caption);
  // Any failed match answers IDCANCEL, whatever buttons the flags offer.
  return a ? a->id : IDCANCEL;
}

// Beeps are only recorded and never consume a scripted answer.
void TScriptedServices::MessageBeep(unsigned type) { calls_.push_back({Kind::Beep, {}, {}, type, 0}); }

int TScriptedServices::InputLine(const std::string& caption, const std::string& prompt, std::string& text,
                                 size_t size) {
  // The buffer size is stored in the flags field of the record.
  calls_.push_back({Kind::Input, prompt, caption, static_cast<unsigned>(size), 0});
  auto a = Take(Kind::Input, prompt, caption);
  if (!a) return IDCANCEL;
  // Only IDOK writes the caller's text; IDCANCEL or any other id leaves the initial text.
  if (a->id == IDOK) {
    text = a->text;
    // Cut to size-1 characters: typing "abcdef" with size 4 gives "abc"; size 0 means no cut.
    if (size > 0 && text.size() > size - 1) text.resize(size - 1);
  }
  return a->id;
}

// Help requests never touch the queue; helpResult alone decides the outcome.
int TScriptedServices::WinHelp(const std::string& file, unsigned command, uint32_t data) {
  calls_.push_back({Kind::Help, file, {}, command, data});
  return helpResult;
}

bool TScriptedServices::SetClipboardText(const std::string& bytes) {
  calls_.push_back({Kind::SetClipboard, bytes, {}, 0, 0});
  // On failure the call is still recorded and clipboard keeps its earlier contents.
  if (clipboardFails) return false;
  clipboard = bytes;
  return true;
}

std::string TScriptedServices::GetClipboardText() {
  calls_.push_back({Kind::GetClipboard, {}, {}, 0, 0});
  return clipboard;
}

std::optional<std::string> TScriptedServices::ChooseOpenFile(const TFileChoice& choice) {
  calls_.push_back({Kind::OpenFile, choice.title, choice.filterPattern, 0, 0});
  auto a = Take(Kind::OpenFile, choice.title, choice.filterPattern);
  if (!a || !a->path) return std::nullopt;
  // A chosen path moves the current directory as the real dialog does; Cancel leaves it unchanged.
  arvel::SetCurrentDirToFolderOf(*a->path);
  return a->path;
}

std::optional<std::string> TScriptedServices::ChooseSaveFile(const TFileChoice& choice) {
  calls_.push_back({Kind::SaveFile, choice.title, choice.filterPattern, 0, 0});
  auto a = Take(Kind::SaveFile, choice.title, choice.filterPattern);
  if (!a || !a->path) return std::nullopt;
  arvel::SetCurrentDirToFolderOf(*a->path);
  return a->path;
}
