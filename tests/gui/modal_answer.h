// Answers the next real Qt modal window (a message box, a file dialog, a
// dialog in the Qt loop) once it shows, for tests of the Qt paths.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(QWidget*)> act) : timer_(std::make_unique<QTimer>()) {
    timer_->setInterval(5);
    QObject::connect(timer_.get(), &QTimer::timeout, [this, act = std::move(act)] {
      if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
        timer_->stop();
        seen = true;
        act(modal);
      } else if (++tries_ > 2000) {
        timer_->stop();  // nothing showed within ten seconds
      }
    });
    timer_->start();
  }
  ~ModalAnswer() { timer_->stop(); }
  bool seen = false;

 private:
  std::unique_ptr<QTimer> timer_;
  int tries_ = 0;
};
