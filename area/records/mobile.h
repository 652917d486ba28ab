// One mobile prototype with its MOBprograms.
#pragma once

#include <cstdint>
#include <string>

#include "area/records/merc_pointer.h"
#include "area/records/mob_prog_data.h"
#include "area/records/owned_list.h"
#include "area/records/vnum_obj.h"

class TShopData;

class TMobile : public TVNumObj {
 public:
  explicit TMobile(TAreaDocument* doc) : TVNumObj(doc) {}
  // Owns copies of the MOBprograms; keeps no shop.
  TMobile(const TMobile& other);
  // The target keeps its shop.
  TMobile& operator=(const TMobile& other);
  ~TMobile() override;
  // The change test of the mobile store: vnum, shop and MOBprograms are not
  // compared.
  bool operator==(const TMobile& other) const;

  void GetName(char* buffer, int length) const override;
  // Appends the mobile's plain text: look and long description.
  void MobileToText(std::string& text) const;

  char complex_mob = 0;  // 1: the spell-level structure ('C'), 0: plain ('S')
  int16_t spell_level = 0;
  std::string spec_fun;      // special function name; empty for none
  std::string spec_comment;  // the rest of the special's line
  TMercPointer<TShopData> pShop;  // not owned
  std::string player_name;        // namelist
  std::string short_descr;
  std::string long_descr;   // the line seen when it stands in a room
  std::string description;  // what is seen looking at it
  int16_t sex = 1;          // 0 neutral, 1 male, 2 female
  int16_t level = 0;
  int32_t act = 0;
  int32_t affected_by = 0;
  int16_t alignment = 0;
  int32_t hitroll = 0;
  int32_t ac = 0;
  int32_t hitnodice = 0;
  int32_t hitsizedice = 0;
  int32_t hitplus = 0;
  int32_t damnodice = 0;
  int32_t damsizedice = 0;
  int32_t damplus = 0;
  int32_t gold = 0;
  TOwnedList<TMobProgData> mobprogs;  // in the order read

 private:
  void TakeData(const TMobile& other);
};
