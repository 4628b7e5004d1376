#pragma once
// A level row of the season pass table "PuzzlePass": the season (`type`), the level it gives, the
// collect items it costs from the level below, and its free and golden rewards. A reward kind of 0 is
// none, 1 an item (`reward_id_*` the item id as text), any other an `EMoreRewardType` special reward
// whose id text holds two integers "a;b" (a skin: slot and skin; a character: the NPC id).
// The claim states and the parsed rewards live on the row while the game runs; they are not in the table.
#include <cstdint>
#include <optional>
#include <string>

#include "activities/AMoreRewardData.h"
#include "engine/scene/Fields.h"
#include "player/ItemVO.h"

class IPuzzlePassVO {
 public:
  int32_t id = 0;
  int32_t type = 0;
  int32_t level = 0;
  int32_t exp = 0;
  int32_t reward_type_n = 0;
  std::string reward_id_n;
  int32_t reward_number_n = 0;
  int32_t reward_type_p = 0;
  std::string reward_id_p;
  int32_t reward_number_p = 0;
  int32_t is_special = 0;

  // Run time: 0 open, 1 claimed.
  int32_t freeRewardClaimStatus = 0;
  int32_t goldenRewardClaimStatus = 0;

  // The item reward of a track (none unless its kind is 1) and its special reward (none for kinds 0
  // and 1), parsed on first use and kept.
  const std::optional<ItemVO>& GetFreeItemReward();
  const std::optional<ItemVO>& GetGoldenItemReward();
  const std::optional<AMoreRewardData>& GetFreeSpecialReward();
  const std::optional<AMoreRewardData>& GetGoldenSpecialReward();

  YELVO_RECORD(IPuzzlePassVO, id, type, level, exp, reward_type_n, reward_id_n, reward_number_n,
               reward_type_p, reward_id_p, reward_number_p, is_special)

 private:
  struct Parsed {
    bool done = false;
    std::optional<ItemVO> item;
    std::optional<AMoreRewardData> special;
  };
  static void Parse(Parsed& out, int32_t kind, const std::string& idText, int32_t number);
  Parsed free_, golden_;
};
