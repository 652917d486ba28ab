// Deleting a list box line as a Windows list box does it: when the line
// deleted was the selected one, no line is selected afterwards.
#pragma once

#include "framework/gui/controls/list_box.h"

namespace arvel::dialogs {

inline void DeleteListLine(TListBox& list, int index) {
  bool selected = list.GetSelIndex() == index;
  list.DeleteString(index);
  if (selected) list.SetSelIndex(-1);
}

}  // namespace arvel::dialogs
