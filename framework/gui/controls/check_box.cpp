/*
 * The check state lives in the QAbstractButton once it exists and in pending_ before that.
 * Transfer moves it as an int: 1 for checked, 0 otherwise.
 */
#include "framework/gui/controls/check_box.h"

#include <QAbstractButton>
#include <cstring>

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TGroupBox* group, TModule* module)
    : TButton(parent, resourceId, module), Group(group) {
  // Makes the box take part in data transfer.
  EnableTransfer();
}

TCheckBox::TCheckBox(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h, TGroupBox* group,
                     TModule* module)
    : TButton(parent, id, title, x, y, w, h, false, module), Group(group) {
  EnableTransfer();
}

int TCheckBox::GetCheck() const {
  if (auto* b = dynamic_cast<QAbstractButton*>(GetHandle())) return b->isChecked() ? BF_CHECKED : BF_UNCHECKED;
  return pending_;
}

void TCheckBox::SetCheck(int check) {
  // Any value other than BF_CHECKED is stored as unchecked.
  pending_ = check == BF_CHECKED ? BF_CHECKED : BF_UNCHECKED;
  if (auto* b = dynamic_cast<QAbstractButton*>(GetHandle())) b->setChecked(pending_ == BF_CHECKED);
}

size_t TCheckBox::Transfer(void* buffer, TTransferDirection direction) {
  int value = 0;
  if (direction == tdGetData) {
    value = GetCheck() == BF_CHECKED ? 1 : 0;
    std::memcpy(buffer, &value, sizeof value);
  } else if (direction == tdSetData) {
    std::memcpy(&value, buffer, sizeof value);
    // Only exactly 1 checks the box; any other int unchecks it.
    SetCheck(value == 1 ? BF_CHECKED : BF_UNCHECKED);
  }
  // The int's size is returned for every direction, including those that copy nothing.
  return sizeof(int);
}
