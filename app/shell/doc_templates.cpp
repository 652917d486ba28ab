/*
 * Builds nine document templates, each pairing the area document with a different view. It keeps
 * them alive in function-local statics for the whole run and hands them to a document manager.
 * MakeTemplates makes and owns them, AreaDocTemplates exposes plain pointers in the same order,
 * and AddAreaDocTemplates registers them with a manager in that order.
 */
#include "app/shell/doc_templates.h"

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "app/control_panel/pandel_dialog.h"
#include "app/list_views/help_list_view.h"
#include "app/list_views/mob_reset_list_view.h"
#include "app/list_views/mobile_list_view.h"
#include "app/list_views/object_list_view.h"
#include "app/list_views/reset_list_view.h"
#include "app/list_views/room_list_view.h"
#include "app/list_views/shop_list_view.h"
#include "app/map_view/map_view.h"
#include "area/area_document.h"
#include "framework/core/doc_manager.h"
#include "framework/core/doc_template.h"

namespace {

// The document goes with its last view and opens when it is made; the file
// dialog's folder is remembered; Save As asks before replacing a file.
constexpr long kShown = dtAutoDelete | dtAutoOpen | dtUpdateDir | dtOverwritePrompt;
// The hidden templates differ from the shown one only by dtHidden, so they stay out of the New and
// Open choices but keep every other flag.
constexpr long kHidden = kShown | dtHidden;

TDocument* NewArea(TDocument* parent) { return new TAreaDocument(parent); }

// Each view is made on its document with no parent window; the frame's
// MDI child takes it in.
template <class View>
TView* NewView(TDocument& doc) {
  // The cast assumes the document is an area document, which holds because every template here
  // makes its document with NewArea.
  return new View(static_cast<TAreaDocument&>(doc));
}

TView* NewPanel(TDocument& doc) {
  return new TPandelDialog(static_cast<TAreaDocument&>(doc), nullptr, TPandelDialog::kResId);
}

std::unique_ptr<TDocTemplate> Template(const char* viewName, long flags, TDocTemplate::ViewFactory makeView) {
  return std::make_unique<TDocTemplate>("Area Files (*.are)", "*.are", "", "ARE", flags, viewName, &NewArea,
                                        std::move(makeView));
}

std::vector<std::unique_ptr<TDocTemplate>> MakeTemplates() {
  std::unique_ptr<TDocTemplate> templates[] = {
      Template("Rooms", kShown, &NewView<TRoomListView>),
      Template("Objects", kHidden, &NewView<TObjectListView>),
      Template("Mobiles", kHidden, &NewView<TMobileListView>),
      Template("Helps", kHidden, &NewView<THelpListView>),
      Template("Shops", kHidden, &NewView<TShopListView>),
      Template("Resets", kHidden, &NewView<TResetListView>),
      Template("Mob Resets", kHidden, &NewView<TMobResetListView>),
      Template("Map", kHidden, &NewView<TMapView>),
      Template("Control Panel", kHidden, &NewPanel),
  };
  // Moves each template out of the array into the vector, keeping the array's order.
  return {std::make_move_iterator(std::begin(templates)), std::make_move_iterator(std::end(templates))};
}

}  // namespace

const std::vector<TDocTemplate*>& AreaDocTemplates() {
  static const std::vector<std::unique_ptr<TDocTemplate>> owned = MakeTemplates();
  // This list is built after owned, so each pointer refers to a template that outlives the
  // returned list.
  static const std::vector<TDocTemplate*> templates = [] {
    std::vector<TDocTemplate*> list;
    for (const auto& tpl : owned) list.push_back(tpl.get());
    return list;
  }();
  return templates;
}

void AddAreaDocTemplates(TDocManager& manager) {
  for (TDocTemplate* tpl : AreaDocTemplates()) manager.AddTemplate(*tpl);
}
