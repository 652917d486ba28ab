#include "dialogs/dialog_resources.h"

namespace arvel::resources {

// Each file's own registration function, defined beside its template or
// drawings.
void RegisterApplyDialogTemplate();
void RegisterContainerDialogTemplate();
void RegisterCustObjectDialogTemplate();
void RegisterExitDialogTemplate();
void RegisterExtraDialogTemplate();
void RegisterFlagDialogTemplate();
void RegisterHelpDialogTemplate();
void RegisterMobDialogIcons();
void RegisterMobDialogTemplate();
void RegisterMobProgDiaTemplate();
void RegisterMobResetDialogTemplate();
void RegisterObjDialogTemplate();
void RegisterObjectIcons();
void RegisterObjectListDialogTemplate();
void RegisterResetRoomDialogTemplate();
void RegisterRoomDialogTemplate();
void RegisterRoomEditorIcons();
void RegisterShopDialogTemplate();

void RegisterDialogResources() {
  RegisterApplyDialogTemplate();
  RegisterContainerDialogTemplate();
  RegisterCustObjectDialogTemplate();
  RegisterExitDialogTemplate();
  RegisterExtraDialogTemplate();
  RegisterFlagDialogTemplate();
  RegisterHelpDialogTemplate();
  RegisterMobDialogTemplate();
  RegisterMobProgDiaTemplate();
  RegisterMobResetDialogTemplate();
  RegisterObjDialogTemplate();
  RegisterObjectListDialogTemplate();
  RegisterResetRoomDialogTemplate();
  RegisterRoomDialogTemplate();
  RegisterShopDialogTemplate();
  // Icon drawings keep a picture an icon number already has: the object
  // editor's come first, so its container (711) is the one the room
  // editor's container dialog shows too.
  RegisterObjectIcons();
  RegisterRoomEditorIcons();
  RegisterMobDialogIcons();
}

}  // namespace arvel::resources
