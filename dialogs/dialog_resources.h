// The resources of the record editors and the dialogs they open: their
// dialog templates and icons.
#pragma once

namespace arvel::resources {

// Registers all of them; the program and the test programs call it once at
// start-up, before any editor opens.
void RegisterDialogResources();

}  // namespace arvel::resources
