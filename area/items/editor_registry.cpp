/*
 * Keeps one editor function per record kind in a map created on first use. Registering hands back
 * the editor it replaces. A pointer from FindEditor stays valid until that kind is registered
 * again or removed.
 */
#include "area/items/editor_registry.h"

#include <map>

namespace {

std::map<int, TItemEditor>& Editors() {
  static std::map<int, TItemEditor> editors;
  return editors;
}

}  // namespace

TItemEditor RegisterEditor(int nWhich, TItemEditor editor) {
  auto& editors = Editors();
  TItemEditor previous;
  auto found = editors.find(nWhich);
  if (found != editors.end()) {
    previous = std::move(found->second);
    editors.erase(found);
  }
  if (editor) editors.emplace(nWhich, std::move(editor));
  return previous;
}

void UnregisterEditor(int nWhich) { Editors().erase(nWhich); }

const TItemEditor* FindEditor(int nWhich) {
  auto& editors = Editors();
  auto found = editors.find(nWhich);
  return found == editors.end() ? nullptr : &found->second;
}
