// An automatic check box: a click toggles it and reaches the parent as
// BN_CLICKED. Its transfer member is an int, 1 when checked.
#pragma once

#include "framework/gui/controls/button.h"

class TGroupBox;

class TCheckBox : public TButton {
 public:
  TCheckBox(TWindow* parent, int resourceId, TGroupBox* group = nullptr, TModule* module = nullptr);
  TCheckBox(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h, TGroupBox* group = nullptr,
            TModule* module = nullptr);

  // BF_CHECKED or BF_UNCHECKED.
  int GetCheck() const;
  // Sets this button's state only (no notification).
  void SetCheck(int check);
  void Check() { SetCheck(BF_CHECKED); }
  void Uncheck() { SetCheck(BF_UNCHECKED); }
  void Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }
  TGroupBox* GetGroup() const { return Group; }

  size_t Transfer(void* buffer, TTransferDirection direction) override;
  size_t TransferSize() const override { return sizeof(int); }
  size_t TransferAlign() const override { return alignof(int); }

 protected:
  TControlKind Kind() const override { return TControlKind::CheckBox; }
  TGroupBox* Group;

 private:
  int pending_ = BF_UNCHECKED;  // the state set before the widget exists
};
