// One shop.
#pragma once

#include <cstdint>
#include <string>

#include "area/records/merc_obj.h"

class TShopData : public TMercObj {
 public:
  explicit TShopData(TAreaDocument* doc) : TMercObj(doc) {}
  TShopData(const TShopData&) = default;
  TShopData& operator=(const TShopData&) = default;
  bool operator==(const TShopData& other) const;

  // The keeper's own line when the keeper is in this area.
  void GetName(char* buffer, int length) const override;

  int16_t keeper = -1;       // vnum of the shopkeeper
  int16_t buy_type[5] = {};  // item types bought; 0 an empty slot
  int16_t profit_buy = 100;
  int16_t profit_sell = 100;
  int16_t open_hour = 0;
  int16_t close_hour = 23;
  std::string comment;  // the rest of the shop's line
};
