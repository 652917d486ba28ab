// The main window's resources: menu and accelerator table 100, the hint
// strings of its commands, the view icons, the tool-bar glyphs, the
// context-help pointer, the print preview's glyphs, the map view's icon
// strips, and the templates and pictures of the About box, the File Format
// dialog and the control panel.
#pragma once

namespace arvel::resources {

// Registers all of them; the program and the test programs call it once at
// start-up, before any window is made.
void RegisterAppResources();

}  // namespace arvel::resources
