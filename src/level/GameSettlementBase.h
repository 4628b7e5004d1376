#pragma once
// The hand-off from a won level to its results: the level screen's exit animation, the board's cells
// flying out, closing the level views and opening the results screen with the level's rewards (plus
// the season-pass, pizza and dice items of a main-line win). On the challenge line the end-bonus score
// animation plays first.
//
// Made by the ending state; it lives as long as the timers that hold it (shared pointers in their
// actions) and keeps nothing between levels.
#include <memory>
#include <vector>

#include "engine/text/OrderedDict.h"
#include "player/ItemVO.h"

class GameViewLogic;

class GameSettlementBase {
 public:
  virtual ~GameSettlementBase() = default;

  static void PlayLevelEndAinm(const std::shared_ptr<GameSettlementBase>& self, GameViewLogic* logic);
  static void PlayChallengeScoreAnim(const std::shared_ptr<GameSettlementBase>& self, GameViewLogic* logic);
  void DoMainLineGameOverLogic();
  // Currency first (star, coin, diamonds), then activity items, cookbooks and dishes, then the other
  // kinds in the order first met; one item per id (the first).
  static std::vector<ItemVO> SortItem(const std::vector<ItemVO>& list);
  static void FilterItem(std::vector<ItemVO>& tempList, engine::OrderedDict<int, ItemVO>& tempSubDic,
                         const std::vector<int>& idList);

  static constexpr float kExitDelay = 1.2f;
};
