// The main window's resources, registered once at start-up: menu and
// accelerator table 100, the hint strings of its commands, the view icons
// 1002 to 1009, the tool-bar glyphs (one per command number) and the
// context-help pointer 24000.
#pragma once

namespace arvel::resources {

void RegisterMainMenu();
void RegisterAppImages();

}  // namespace arvel::resources
