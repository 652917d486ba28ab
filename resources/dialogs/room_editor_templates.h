// The dialog templates of the room editor and the editors it opens: each call
// registers its template (and the icons it shows) once; later calls do
// nothing.
#pragma once

namespace arvel::templates {

void RegisterRoomDialogTemplate();       // 23000 "Room"
void RegisterExitDialogTemplate();       // 23007 "Exit"
void RegisterContainerDialogTemplate();  // 2 "Container"
void RegisterMobResetDialogTemplate();   // 23004 "Mob Reset"

// The sector, door and container icons those dialogs show.
void RegisterRoomEditorIcons();

}  // namespace arvel::templates
