// A control: either attached by id to a widget of its window's dialog
// template, or (made with a position and size) given a widget of its own.
// Its notifications go to its parent by id; OnNotifyAtChild lets the control
// answer one itself first.
#pragma once

#include <map>
#include <string>

#include "framework/gui/dialog_template.h"
#include "framework/gui/window.h"

class TControl : public TWindow {
 public:
  // Attaches to the template control `resourceId` of the parent dialog.
  TControl(TWindow* parent, int resourceId, TModule* module = nullptr);
  // Makes its own widget at x, y (pixels) of size w by h.
  TControl(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h, TModule* module = nullptr);
  ~TControl() override;

  bool Create() override;
  bool IsFromResource() const { return fromResource_; }

  void OnNotifyAtChild(int code, THandler handler) { atChild_[code] = std::move(handler); }
  template <class T>
  void OnNotifyAtChild(int code, void (T::*handler)()) {
    OnNotifyAtChild(code, [this, handler] { (static_cast<T*>(this)->*handler)(); });
  }
  bool EvNotifyAtChild(int code) override;

 protected:
  virtual TControlKind Kind() const = 0;
  virtual bool AcceptsKind(TControlKind kind) const { return kind == Kind(); }
  void WidgetGone() override;

 private:
  bool fromResource_;
  std::map<int, THandler> atChild_;
};
