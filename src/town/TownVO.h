#pragma once
// One town (map) of the player: its flags and its open map parts (template name, area id) in the order
// they were recorded; mapParts is absent until the first part is recorded. The town list is written as a
// JSON array of these ({"townID","isCanOpen","isUnLock","unLockAnimFinish","mapParts":[{"k","v"}] or null}).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

// A map part of a town: k the part's template name, v its area id.
struct TKV {
  std::string k;
  int32_t v = 0;
  bool operator==(const TKV&) const = default;
};

class TownVO {
 public:
  int32_t townID = 2;
  bool isCanOpen = false;
  bool isUnLock = false;
  bool unLockAnimFinish = false;
  std::optional<std::vector<TKV>> mapParts;

  engine::json::Value ToValue() const;
  // Fills the fields the object names; others keep their values (a record without "townID" stays town 2).
  void FromValue(const engine::json::Value& v);
};
