// A command enabler: the question "is this command available now?" put to
// the command chain for a menu item, a tool-bar button or anything else that
// gives the command. A handler of the command answers through Enable (and may
// check the item or change its text); what nobody answers is disabled.
#pragma once

#include <optional>
#include <string>

class TWindow;

class TCommandEnabler {
 public:
  enum { Unchecked = 0, Checked = 1, Indeterminate = 2 };

  explicit TCommandEnabler(int id, TWindow* receiver = nullptr) : id_(id), receiver_(receiver) {}
  virtual ~TCommandEnabler() = default;

  int GetId() const { return id_; }
  TWindow* GetReceiver() const { return receiver_; }
  virtual void Enable(bool enable = true) {
    handled_ = true;
    enabled_ = enable;
  }
  virtual void SetCheck(int state) { check_ = state; }
  virtual void SetText(const std::string& text) { text_ = text; }

  // Whether some object answered, and what it said.
  bool GetHandled() const { return handled_; }
  bool IsEnabled() const { return enabled_; }
  std::optional<int> GetCheck() const { return check_; }
  const std::optional<std::string>& GetText() const { return text_; }

 private:
  int id_;
  TWindow* receiver_;
  bool handled_ = false;
  bool enabled_ = false;
  std::optional<int> check_;
  std::optional<std::string> text_;
};
