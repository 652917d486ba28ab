// One MOBprogram of a mobile; owned by the mobile whose list holds it.
#pragma once

#include <string>

#include "area/records/merc_obj.h"

class TMobProgData : public TMercObj {
 public:
  explicit TMobProgData(TAreaDocument* doc) : TMercObj(doc) {}
  TMobProgData(const TMobProgData&) = default;
  TMobProgData& operator=(const TMobProgData&) = default;
  bool operator==(const TMobProgData& other) const;

  void GetName(char* buffer, int length) const override;

  std::string type;     // the trigger word
  std::string arglist;  // the trigger's argument
  std::string comlist;  // the commands
  std::string MobFile;  // file it was read from; empty when inline
};
