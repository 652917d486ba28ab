// The application's own command numbers (menu 100, its hints and tool-bar
// buttons); the framework's File, Edit, Search and Window commands are in
// framework/gui/commands.h.
#pragma once

enum : int {
  CM_HELPCONTENTS = 2001,
  CM_HELPUSING = 2002,
  CM_HELPMERC = 2003,
  CM_HELPENVY = 2004,  // nothing answers it: always disabled
  CM_HELPCREDITS = 2005,
  CM_EDITITEM = 2006,
  CM_FILEFORMAT = 2007,
  CM_HELPABOUT = 2009,
};

// The application's resource numbers.
enum : int {
  IDM_MAIN = 100,          // menu and accelerator table of the main window
  IDI_VIEW = 1002,         // a view of no other kind
  IDI_ROOMS = 1003,        // the rooms list and the map
  IDI_ARVEL = 1004,        // the program; the two reset lists
  IDI_MOBILES = 1005,
  IDI_OBJECTS = 1006,
  IDI_HELPS = 1007,
  IDI_DIALOGVIEW = 1008,   // a view that is a dialog (the control panel)
  IDI_SHOPS = 1009,
  IDC_CONTEXTHELP = 24000, // the pointer of context-help mode
};
