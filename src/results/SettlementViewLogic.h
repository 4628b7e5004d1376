#pragma once
// The results screen of the word-game-only build. For now the least form: it takes its rewards and
// notes "SettlementViewLogic.OnEnter(<reward count>)" in Orv::CallTrace; it has no layout yet, so the
// level flow opens it only in that build.
#include <memory>
#include <vector>

#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class SettlementViewData : public Orv::ViewData {
 public:
  std::vector<ItemVO> rewardList;
};

class SettlementViewLogic : public Orv::BaseViewLogic {
 public:
  static void Open(std::shared_ptr<SettlementViewData> data);

  YELVO_NO_FIELDS(SettlementViewLogic, Orv::BaseViewLogic)
};
