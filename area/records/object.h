// One object prototype with its extra descriptions and applies.
#pragma once

#include <cstdint>
#include <string>

#include "area/records/affect.h"
#include "area/records/extra_descr.h"
#include "area/records/owned_list.h"
#include "area/records/vnum_obj.h"

class TObject : public TVNumObj {
 public:
  explicit TObject(TAreaDocument* doc) : TVNumObj(doc) {}
  // Owns copies of the extra descriptions and applies.
  TObject(const TObject& other);
  TObject& operator=(const TObject& other);
  ~TObject() override;
  // vnum and the type name are not compared.
  bool operator==(const TObject& other) const;

  void GetName(char* buffer, int length) const override;
  // Appends the object's plain text: short and long description, extra
  // descriptions.
  void ObjToText(std::string& text) const;

  TOwnedList<TExtraDescr> extra_descr;  // file order
  TOwnedList<TAffect> affected;         // file order
  std::string name;                       // namelist
  std::string short_descr;
  std::string description;  // the line seen when it lies in a room
  int16_t item_type = 0;
  int32_t extra_flags = 0;
  int32_t wear_flags = 0;
  int32_t count = 100;  // limit of its 'G' and 'E' lines
  int32_t weight = 0;
  int32_t cost = 0;
  std::string value[5];  // the values as text, by the slot kinds of strType
  std::string strType;   // the type's name in the type library

 private:
  void TakeData(const TObject& other);
};
