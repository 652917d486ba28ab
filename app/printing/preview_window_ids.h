// The command ids of the print preview's tool bar and the id of its page text,
// shared by the preview and its tool-bar glyphs.
#pragma once

struct PreviewWindowIds {
  enum Id : int {
    CM_PREVIOUS = 24500,
    CM_NEXT = 24501,
    CM_ONEUP = 24502,
    CM_TWOUP = 24503,
    ID_CURRPAGE = 24504,  // the page text
  };
};
