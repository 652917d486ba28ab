// Desktop services for tests: prompts are answered from a queue in order,
// every call is recorded, and a prompt the script did not expect (or whose
// text differs from the expected one) is reported through OnUnexpected and
// answered Cancel. With the queue empty, a Responder (when set) answers any
// prompt instead: a user who answers whatever is asked.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/services.h"

class TScriptedServices : public TDesktopServices {
 public:
  enum class Kind { MessageBox, Beep, Input, Help, SetClipboard, GetClipboard, OpenFile, SaveFile };

  struct Call {
    Kind kind;
    std::string text;     // box text, prompt, help file, clipboard text
    std::string caption;  // box or prompt caption
    unsigned flags = 0;   // box flags, beep type, help command
    uint32_t data = 0;    // help data
  };

  // Installs itself; the destructor restores the previous services.
  TScriptedServices();
  ~TScriptedServices() override;

  // Script a message box answer. Non-empty expectations must match exactly.
  TScriptedServices& AnswerBox(int answer, std::string expectText = {}, std::string expectCaption = {});
  // Script an input prompt: IDOK with the text typed (replacing the initial
  // text), or IDCANCEL.
  TScriptedServices& AnswerInput(int answer, std::string typed = {}, std::string expectPrompt = {});
  // Script a file choice: a path, or nothing for Cancel.
  TScriptedServices& AnswerFile(std::optional<std::string> path);

  // Prompts still waiting to be asked.
  size_t Pending() const { return answers_.size(); }
  const std::vector<Call>& Calls() const { return calls_; }
  // Only the calls of one kind.
  std::vector<Call> CallsOf(Kind kind) const;
  void ClearCalls() { calls_.clear(); }

  // What a Responder answers: the button (IDOK, IDCANCEL, IDYES, IDNO), the
  // text typed into an input prompt, the file chosen (nothing: Cancel).
  struct Response {
    int id = IDCANCEL;
    std::string text;
    std::optional<std::string> path;
  };
  // Answers a prompt (message box, input prompt, file choice) that finds the
  // queue empty; the call is recorded before it is asked.
  std::function<Response(const Call&)> Responder;

  // Receives a description of every unexpected prompt. Tests make it fail.
  std::function<void(const std::string&)> OnUnexpected;
  std::vector<std::string> unexpected;
  // Called with each message box as it is asked, before it is answered.
  std::function<void(const Call&)> OnMessageBox;

  // Clipboard contents and behaviour.
  std::string clipboard;
  bool clipboardFails = false;
  // Result of help requests.
  int helpResult = 0;

  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  void MessageBeep(unsigned type) override;
  int InputLine(const std::string& caption, const std::string& prompt, std::string& text, size_t size) override;
  int WinHelp(const std::string& file, unsigned command, uint32_t data) override;
  bool SetClipboardText(const std::string& bytes) override;
  std::string GetClipboardText() override;
  std::optional<std::string> ChooseOpenFile(const TFileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const TFileChoice& choice) override;

 private:
  struct Answer {
    Kind kind = Kind::MessageBox;
    int id = IDCANCEL;
    std::string text;
    std::string expectText;
    std::string expectCaption;
    std::optional<std::string> path;
  };
  std::optional<Answer> Take(Kind kind, const std::string& text, const std::string& caption);
  std::optional<Answer> Respond(Kind kind);
  void Unexpected(const std::string& what);

  std::deque<Answer> answers_;
  std::vector<Call> calls_;
  TDesktopServices* previous_ = nullptr;
};
