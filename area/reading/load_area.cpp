// The #AREA and #HELPS sections.
#include <memory>
#include <string>

#include "area/area_document.h"
#include "area/records/help_data.h"
#include "framework/core/text.h"

// Reads only the zone name; setting AreaSectionRead is what lets load_rooms and load_resets read
// their sections, so #AREA must come first in the file.
void TAreaDocument::load_area(TByteInStream& in) {
  name = fread_string(in, "Reading zone name");
  AreaSectionRead = true;
}

void TAreaDocument::load_helps(TByteInStream& in) {
  for (;;) {
    auto help = std::make_unique<THelpData>(this);
    help->level = fread_number16(in, "Reading help level");
    help->keyword = fread_string(in, "Reading help keyword");
    // Any keyword beginning with "$" is the section's end marker.
    if (!help->keyword.empty() && help->keyword[0] == '$') return;
    help->text = fread_string(in, "Reading help text");
    TheHelps.push_back(help.get());
    // Ownership leaves the unique_ptr only after push_back succeeds, so a throwing push_back still
    // frees the help. The "$" record is freed the same way when the function returns.
    THelpData* stored = help.release();
    SetLastSuccess(stored->keyword);
  }
}
