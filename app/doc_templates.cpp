#include "app/doc_templates.h"

#include <string>

#include "area/area_document.h"
#include "framework/core/doc_manager.h"
#include "framework/core/doc_template.h"

namespace {

// The document goes with its last view and opens when it is made; the file
// dialog's folder is remembered; Save As asks before replacing a file.
constexpr long kShown = dtAutoDelete | dtAutoOpen | dtUpdateDir | dtOverwritePrompt;
[[maybe_unused]] constexpr long kHidden = kShown | dtHidden;

[[maybe_unused]] TDocument* NewArea(TDocument* parent) { return new TAreaDocument(parent); }

template <class View>
[[maybe_unused]] TDocTemplate* Template(const char* viewName, long flags) {
  return new TDocTemplate("Area Files (*.are)", "*.are", "", "ARE", flags, viewName, &NewArea,
                          [](TDocument& doc) -> TView* { return new View(static_cast<TAreaDocument&>(doc)); });
}

std::vector<TDocTemplate*> MakeTemplates() {
  std::vector<TDocTemplate*> templates;
  return templates;
}

}  // namespace

const std::vector<TDocTemplate*>& AreaDocTemplates() {
  static const std::vector<TDocTemplate*> templates = MakeTemplates();
  return templates;
}

void AddAreaDocTemplates(TDocManager& manager) {
  for (TDocTemplate* tpl : AreaDocTemplates()) manager.AddTemplate(*tpl);
}
