// Menu 100, accelerator table 100 and the hints of the main window's
// commands. A hint's text after its newline is the tool tip of the command's
// tool-bar button.
#include "app/shell/app_commands.h"
#include "framework/gui/accel_table.h"
#include "framework/gui/commands.h"
#include "framework/gui/menu_template.h"
#include "framework/gui/string_table.h"

namespace arvel::resources {

// Registers the main window's menu, its accelerator table and the hint strings, the first two
// under IDM_MAIN, the id the main frame loads its menu and accelerators from.
void RegisterMainMenu() {
  // Items flagged MF_GRAYED start disabled, and command enablers such as the MDI client's print
  // ones turn them on. The text after a tab is only the shortcut label shown at the right of the
  // item; the keys themselves come from the accelerator table below. An ampersand marks the letter
  // underlined for keyboard access.
  RegisterMenuTemplate(TMenuTemplate{
      IDM_MAIN,
      {MenuPopup("&File", {MenuItem("&New", CM_FILENEW),
                           MenuItem("&Open...", CM_FILEOPEN),
                           MenuItem("&Close", CM_FILECLOSE),
                           MenuSeparator(),
                           MenuItem("&Save\tCtrl-S", CM_FILESAVE, MF_GRAYED),
                           MenuItem("Save &As...", CM_FILESAVEAS, MF_GRAYED),
                           MenuSeparator(),
                           MenuItem("&File Format", CM_FILEFORMAT),
                           MenuSeparator(),
                           MenuItem("Print Pre&view...", CM_FILEPRINTPREVIEW, MF_GRAYED),
                           MenuItem("&Print...", CM_FILEPRINT, MF_GRAYED),
                           MenuItem("P&rint Setup...", CM_FILEPRINTERSETUP, MF_GRAYED),
                           MenuSeparator(),
                           MenuItem("E&xit\tAlt+F4", CM_EXIT)}),
       MenuPopup("&Edit", {MenuItem("Cu&t\tShift+Del", CM_EDITCUT, MF_GRAYED),
                           MenuItem("&Copy\tCtrl+Ins", CM_EDITCOPY, MF_GRAYED),
                           MenuSeparator(),
                           MenuItem("Edit &Item\tEnter", CM_EDITITEM, MF_GRAYED),
                           MenuItem("&Add\tIns", CM_EDITADD, MF_GRAYED),
                           MenuSeparator(),
                           MenuItem("&Delete\tDel", CM_EDITDELETE, MF_GRAYED),
                           MenuSeparator()}),
       MenuPopup("&Search", {MenuItem("&Find...", CM_EDITFIND, MF_GRAYED),
                             MenuItem("&Next\tF3", CM_EDITFINDNEXT, MF_GRAYED)}),
       MenuPopup("&Window", {MenuItem("&Cascade", CM_CASCADECHILDREN),
                             MenuItem("&Tile", CM_TILECHILDREN),
                             MenuItem("Arrange &Icons", CM_ARRANGEICONS),
                             MenuItem("C&lose All", CM_CLOSECHILDREN),
                             MenuItem("&Add List", CM_VIEWCREATE)}),
       MenuPopup("&Help", {MenuItem("&Contents", CM_HELPCONTENTS),
                           MenuItem("&Using help", CM_HELPUSING),
                           MenuSeparator(),
                           MenuItem("C&redits", CM_HELPCREDITS),
                           MenuItem("&Merc", CM_HELPMERC),
                           MenuItem("&Envy", CM_HELPENVY),
                           MenuSeparator(),
                           MenuItem("&About...", CM_HELPABOUT)})}});

  // Enter and Ins do not flash the menu bar; Ctrl+S is the typed character 19.
  RegisterAccelTemplate(TAccelTemplate{IDM_MAIN,
                                       {{FVIRTKEY | FSHIFT, VK_DELETE, CM_EDITCUT},
                                        {FVIRTKEY | FCONTROL, VK_INSERT, CM_EDITCOPY},
                                        {FVIRTKEY, VK_F3, CM_EDITFINDNEXT},
                                        {FVIRTKEY | FNOINVERT, VK_RETURN, CM_EDITITEM},
                                        {FVIRTKEY | FNOINVERT, VK_INSERT, CM_EDITADD},
                                        {0, 19, CM_FILESAVE}}});

  // Each string is keyed by its command id and becomes that command's hint. The status bar shows
  // the part before the newline, and the part after it becomes the tool tip, but only for hints
  // raised while the pointer moves over the tool bar. So "Saves this zone\nSave File" shows "Saves
  // this zone" in the status bar and "Save File" as the Save button's tip. A hint with no newline,
  // such as Close's, gives an empty tip, which hides any tip that is up. Hints are cut to 127
  // characters, and tips to 49 when drawn.
  RegisterStrings({
      {CM_FILENEW, "Creates a new zone\nNew Zone"},
      {CM_FILEOPEN, "Opens an existing zone\nOpen File"},
      {CM_FILECLOSE, "Close this zone"},
      {CM_FILESAVE, "Saves this zone\nSave File"},
      {CM_FILESAVEAS, "Saves this zone with a new name"},
      {CM_FILEFORMAT, "Toggle between Merc, Thornvale and Envy Formats"},
      {CM_FILEPRINTPREVIEW, "Display what print will look like\nPrint Preview"},
      {CM_FILEPRINT, "Print this view\nPrint"},
      {CM_FILEPRINTERSETUP, "Setup print characteristics"},
      {CM_EXIT, "Quits Arvel and prompts to save the zones"},
      {CM_EDITCUT, "Cuts the selection and puts it on the Clipboard\nCut"},
      {CM_EDITCOPY, "Copies the selection and puts it on the Clipboard\nCopy"},
      {CM_EDITITEM, "Edit this item"},
      {CM_EDITADD, "Insert a new thing\nNew Thing"},
      {CM_EDITDELETE, "Deletes the selection"},
      {CM_EDITFIND, "Finds the specified text\nSearch"},
      {CM_EDITFINDNEXT, "Finds the next match\nContinue Search"},
      {CM_CASCADECHILDREN, "Cascades open windows"},
      {CM_TILECHILDREN, "Tiles open windows"},
      {CM_ARRANGEICONS, "Arranges iconic windows along bottom"},
      {CM_CLOSECHILDREN, "Closes all open windows"},
      {CM_VIEWCREATE, "Create a new list for this zone\nAdd List"},
      {CM_HELPCONTENTS, "Arvel Help table of contents\nArvel Help"},
      {CM_HELPUSING, "Help on using online Help"},
      {CM_HELPCREDITS, "Information about Diku Mud"},
      {CM_HELPMERC, "Information about Merc Mud"},
      {CM_HELPENVY, "Information about EnvyMud"},
      {CM_HELPABOUT, "About the tallow application"},
  });
}

}  // namespace arvel::resources
