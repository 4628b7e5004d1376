#pragma once
// One entry of a challenge level's rank list: a computed rival (userId 0..5) or the player (-1).
// Saved as the entry string "userId,headId,userName,initialScore,createTime,scoreIncrement,scoreMax".
#include <cstdint>
#include <string>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"

class ChallengeRankVO : public Orv::BaseVO {
 public:
  int32_t userId = 0;
  int32_t rank = 0;  // place in the sorted list, not saved
  int32_t headId = 0;
  std::string userName;
  int32_t initialScore = 0;
  int64_t createTime = 0;
  int32_t scoreIncrement = 0;
  int32_t currentScore = 0;  // computed, not saved
  int32_t scoreMax = 0;

  // A "," in the name would split the entry, so it is written as a space.
  std::string GetDataStr() const;
  // Exactly seven fields fill the entry (numbers that do not parse give 0); any other count leaves
  // every field at its default.
  void InitData(const std::string& entry);
  // The score shown at `now`: the initial score grown by the increment per whole hour since creation,
  // up to the ceiling; the initial score while the creation lies in the future.
  int32_t ScoreAt(int64_t now) const;

  YELVO_FIELDS(ChallengeRankVO, Orv::BaseVO, userId, rank, headId, userName, initialScore, createTime, scoreIncrement,
               currentScore, scoreMax)
};
