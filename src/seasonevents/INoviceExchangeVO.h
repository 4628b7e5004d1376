#pragma once
// A row of the exchange table "exchange1": the phases' lengths ("running|showing" seconds), the task
// that must be done before trading, the collect item, the final conversion ("item|ratio"), the progress
// boxes, the three offers ("product;seconds" each), the pieces one level places ("least|most") and the
// skins to trade ("type|slot|skin|price" entries joined by ";").
//
// The values derived from the texts are parsed on first use and kept on the row; a field that is not a
// number reads 0 (with a logged data error), a missing one -1.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Fields.h"
#include "seasonevents/ExchangeRewardData.h"
#include "seasonevents/StageRewardVo.h"

class INoviceExchangeVO {
 public:
  int32_t exchangeID = 0;
  std::string exchangeTime;
  int32_t exchangeTask = 0;
  int32_t exchangeItem = 0;  // the item collected in levels and spent on the rewards
  std::string exchangeEnd;
  std::string StageReward;
  std::string ExchangeA;  // furniture offer
  std::string ExchangeB;  // double-collect offer
  std::string ExchangeC;  // leaf gift
  std::string exchangeCount;
  std::string exchangeReward;

  int64_t continuousTime() const { return Derived().continuousTime; }
  int64_t showTime() const { return Derived().showTime; }
  int32_t FurnitureId() const { return Derived().furniture.first; }
  int64_t FurnitureDuration() const { return Derived().furniture.second; }
  int32_t DoubleLeafId() const { return Derived().doubleLeaf.first; }
  int64_t DoubleLeafDuration() const { return Derived().doubleLeaf.second; }
  int32_t LeafId() const { return Derived().leaf.first; }
  int64_t LeafDuration() const { return Derived().leaf.second; }
  // [least, most]; [0, 0] for an empty text, most 0 when its field is missing.
  std::pair<int32_t, int32_t> GetExchangeStageLimit() const;
  // The final conversion's fields as text (item id, ratio); anything but two fields converts nothing.
  std::vector<std::string> GetExchangeEndChangeItemConfig() const;
  const std::vector<ExchangeRewardData>& GetRewardList() const;
  const std::vector<StageRewardVo>& GetStageRewardList() const;

  YELVO_RECORD(INoviceExchangeVO, exchangeID, exchangeTime, exchangeTask, exchangeItem, exchangeEnd, StageReward,
               ExchangeA, ExchangeB, ExchangeC, exchangeCount, exchangeReward)

 private:
  struct Cache {
    bool done = false;
    int64_t continuousTime = -1, showTime = -1;
    std::pair<int32_t, int64_t> furniture{-1, -1}, doubleLeaf{-1, -1}, leaf{-1, -1};
  };
  const Cache& Derived() const;
  mutable Cache cache_;
  mutable std::optional<std::vector<ExchangeRewardData>> rewards_;
  mutable std::optional<std::vector<StageRewardVo>> boxes_;
};
