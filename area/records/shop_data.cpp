/*
 * Compares shops field by field and names a shop by its keeper's mobile line.
 */
#include "area/records/shop_data.h"

#include "area/area_document.h"
#include "area/records/mobile.h"
#include "framework/core/text.h"

bool TShopData::operator==(const TShopData& other) const {
  if (keeper != other.keeper || profit_buy != other.profit_buy ||
      profit_sell != other.profit_sell || open_hour != other.open_hour ||
      close_hour != other.close_hour || comment != other.comment)
    return false;
  // All five buy slots are compared, empty ones (0) included.
  for (int i = 0; i < 5; ++i)
    if (buy_type[i] != other.buy_type[i]) return false;
  return true;
}

void TShopData::GetName(char* buffer, int length) const {
  // With no document or no mobile of that vnum, keeper 3000 shows as "#3000 (Shopkeeper is not a
  // member of this zone)".
  if (TMobile* mobile = AreaDoc ? AreaDoc->get_mob_index(keeper) : nullptr) {
    mobile->GetName(buffer, length);
    return;
  }
  PutLine(buffer, length,
          arvel::StrFormat("#%d (Shopkeeper is not a member of this zone)", keeper));
}
