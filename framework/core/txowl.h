// The framework's exception types: xmsg is the base every error derives from,
// TXOwl the one the application raises with a text.
#pragma once

#include <exception>
#include <string>

class xmsg : public std::exception {
 public:
  explicit xmsg(std::string text) : text_(std::move(text)) {}
  const std::string& why() const { return text_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

class TXOwl : public xmsg {
 public:
  explicit TXOwl(std::string text, unsigned resId = 0) : xmsg(std::move(text)), resId_(resId) {}
  unsigned ResId() const { return resId_; }

 private:
  unsigned resId_;
};
