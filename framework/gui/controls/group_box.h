// A group box: the frame and title drawn around a group of controls.
#pragma once

#include <string>

#include "framework/gui/controls/control.h"

class TGroupBox : public TControl {
 public:
  TGroupBox(TWindow* parent, int resourceId, TModule* module = nullptr);
  TGroupBox(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h, TModule* module = nullptr);

  void SetWindowText(const std::string& text) override;
  std::string GetWindowText() const override;

 protected:
  TControlKind Kind() const override { return TControlKind::GroupBox; }
};
