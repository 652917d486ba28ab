#include "dialogs/register_editors.h"

#include "area/items/editor_registry.h"

// Each editor's own registration function, defined beside its dialog.
void RegisterHelpEditor();
void RegisterShopEditor();
void RegisterMobileEditor();
void RegisterRoomEditor();
void RegisterMobResetEditor();
void RegisterObjectEditor();

void RegisterEditors() {
  RegisterHelpEditor();
  RegisterShopEditor();
  RegisterMobileEditor();
  RegisterRoomEditor();
  RegisterMobResetEditor();
  RegisterObjectEditor();
}
