#pragma once
// A row of the dining-car table "Icecream" (rows addressed by position; the event uses row 0 for the
// period it starts on the device). `icecreamID` is that period's id and stays at 999 or below, so that a
// server period (1001 and above) is told apart and merged into it. `durationTime` is "run|show" in
// seconds. The texts are the period parameters of the same names; `CoinReward` is not read.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IIcecreamVO {
 public:
  int32_t icecreamID = 0;
  std::string durationTime;
  int32_t levellimit = 0;
  std::string FoodConfig;
  std::string FoodReward;
  std::string WordLetter;
  std::string OrderReward;
  std::string StageConfig;
  std::string StageConfig_de;
  std::string StageConfig_fr;
  std::string StageConfig_ja;
  std::string StageConfig_es;
  std::string StageConfig_pt;
  std::string StageConfig_ru;
  std::string StageConfig_it;
  std::string StageConfig_idn;
  std::string StageConfig_da;
  std::string StageConfig_pl;
  std::string StageConfig_cs;
  std::string StageConfig_no;
  std::string StageConfig_sv;
  int32_t CoinReward = 0;

  YELVO_RECORD(IIcecreamVO, icecreamID, durationTime, levellimit, FoodConfig, FoodReward, WordLetter, OrderReward,
               StageConfig, StageConfig_de, StageConfig_fr, StageConfig_ja, StageConfig_es, StageConfig_pt,
               StageConfig_ru, StageConfig_it, StageConfig_idn, StageConfig_da, StageConfig_pl, StageConfig_cs,
               StageConfig_no, StageConfig_sv, CoinReward)
};
