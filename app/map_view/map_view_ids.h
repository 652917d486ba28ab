// The bitmaps of the map view's icon row, shared by the view and its
// pictures.
#pragma once

struct TMapViewIds {
  enum Bitmap : int {
    kRoomFlagsBitmap = 5000,    // 16 icons of 16 by 16: room-flag bits 0 to 15
    kSectorTypesBitmap = 5001,  // 11 icons of 16 by 16: sector types 0 to 10
  };
};
