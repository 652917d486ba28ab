// Dialog templates: each dialog resource is a table of its controls in
// creation order, with geometry in dialog units. The dialog builds its Qt
// widgets from the table and its control objects attach to them by id.
//
// Styles are the Windows ones (win_defs.h): WS_DISABLED, WS_HIDDEN (starts
// hidden), WS_GROUP (starts a group: radio buttons are exclusive within it),
// WS_TABSTOP, WS_VSCROLL/WS_HSCROLL; ES_MULTILINE, ES_WANTRETURN (Enter makes a
// new line instead of pressing the default button), ES_AUTOHSCROLL (no word
// wrap in a multi-line edit), ES_READONLY; LBS_SORT, LBS_MULTIPLESEL,
// LBS_EXTENDEDSEL, LBS_USETABSTOPS and LBS_NOTIFY (a list box sends selection
// changes and double clicks only with it); CBS_DROPDOWNLIST (a list to choose
// from) or CBS_DROPDOWN (an editable combo), CBS_SORT; BS_DEFPUSHBUTTON; SS_LEFT,
// SS_CENTER, SS_RIGHT, SS_NOPREFIX. A combo box's height includes its dropped
// list, as on Windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/gui/win_defs.h"

enum class TControlKind { PushButton, CheckBox, RadioButton, GroupBox, Static, Icon, Edit, ListBox, ComboBox };

struct TControlTemplate {
  TControlKind kind = TControlKind::Static;
  int id = IDC_STATIC;
  std::string text;  // Windows-1252 bytes; '&' marks the mnemonic
  uint32_t style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  TResId icon = 0;                   // the icon of an Icon control
};

struct TDialogTemplate {
  TResId id = 0;
  std::string caption;
  std::string face = "MS Sans Serif";
  int pointSize = 8;
  int cx = 0, cy = 0;  // client size in dialog units
  uint32_t style = 0;  // WS_CHILD: a dialog shown inside another window
  std::vector<TControlTemplate> controls;
};

namespace arvel {

// Registers (or replaces) the template of its resource number.
void RegisterDialogTemplate(TDialogTemplate dialogTemplate);
// The registered template, or null.
const TDialogTemplate* FindDialogTemplate(TResId id);

// The framework's own dialogs register their templates when the first of
// them is made: `make` builds the template of `id` when none is registered.
template <class Make>
void RegisterDialogTemplateOnce(TResId id, Make make) {
  if (!FindDialogTemplate(id)) RegisterDialogTemplate(make());
}

}  // namespace arvel
