// The print preview's tool-bar glyphs, 16 by 16, one per command: previous
// page (24500), next page (24501), one page (24502) and two pages (24503).
// The print button uses the main tool bar's glyph of its command.
#pragma once

namespace arvel::resources {

// Registers them; later calls do nothing.
void RegisterPreviewBitmaps();

}  // namespace arvel::resources
