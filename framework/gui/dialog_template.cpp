/*
 * Keeps dialog templates in one process-wide map keyed by resource number, each owned through a
 * unique_ptr so its address stays fixed. Registering an id that is already present overwrites that
 * object in place instead of replacing the pointer.
 */
#include "framework/gui/dialog_template.h"

#include <map>
#include <memory>

namespace arvel {
namespace {

std::map<TResId, std::unique_ptr<TDialogTemplate>>& Registry() {
  static std::map<TResId, std::unique_ptr<TDialogTemplate>> registry;
  return registry;
}

}  // namespace

void RegisterDialogTemplate(TDialogTemplate dialogTemplate) {
  TResId id = dialogTemplate.id;
  auto& slot = Registry()[id];
  if (slot)
    *slot = std::move(dialogTemplate);  // dialogs holding the old table keep a valid one
  else
    slot = std::make_unique<TDialogTemplate>(std::move(dialogTemplate));
}

const TDialogTemplate* FindDialogTemplate(TResId id) {
  auto it = Registry().find(id);
  // Returns a pointer into the map, so it stays valid across later registrations of the same id.
  return it == Registry().end() ? nullptr : it->second.get();
}

}  // namespace arvel
