#pragma once
// The unlock-condition asset ("Condition", or an experiment's variant whose name begins with
// "Condition"): a JSON text {"conditionList":[{"Id":…,"DisappearNext":…,"LogicType":…,
// "contentList":[{"ConditionType":…,"Operation":…,"Param":…}]}]}.
#include <optional>
#include <string>
#include <vector>

#include "core/ConditionItem.h"

class ConditionAsset {
 public:
  std::vector<ConditionItem> conditionList;
  bool hasList = false;

  // The asset from its text; none when it does not parse (logged).
  static std::optional<ConditionAsset> Parse(const std::string& text, const std::string& name);
};
