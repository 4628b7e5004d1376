/*
 * Carries a finished level through a chain of timers and callbacks to its results screen.
 * PlayChallengeScoreAnim is the entry that picks the path by the played line, PlayLevelEndAinm
 * runs the exit animations and closes the level, and DoMainLineGameOverLogic gathers the rewards
 * and chooses which screen shows them. SortItem and FilterItem are pure list helpers that set the
 * order of display. The shared pointer passed along as self keeps the object alive between the
 * steps.
 */
#include "level/GameSettlementBase.h"

#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "minigames/diceboard/RichmanModel.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/EItemType.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "results/SettlementViewLogic.h"
#include "results/SuccessViewLogic.h"
#include "seasonevents/PuzzlePassModel.h"
#include "shop/PiggyBankModel.h"
#include "shop/PiggyBankSettlementViewLogic.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/ScoreType.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
}

// The main line goes straight to the exit animation and the challenge line waits first. For other
// lines the call does nothing.
void GameSettlementBase::PlayChallengeScoreAnim(const std::shared_ptr<GameSettlementBase>& self, GameViewLogic* logic) {
  const GameCSVType line = level::PlayedLine();
  if (line == GameCSVType::MainLine) {
    PlayLevelEndAinm(self, logic);
    return;
  }
  if (line != GameCSVType::Challenge) return;
  const int* bonus = level::RunningLevel().ScoreAddMap.get(4);
  float wait = 1;
  // A missing entry and a value below 1 both mean no bonus. A bonus starts the score animation and
  // lengthens the wait from 1 to 2 so that it can be seen before the board leaves.
  if (bonus && *bonus >= 1) {
    level::Raise(Ev::PlayChallengeScoreAnim);
    wait = 2;
  }
  // The screen can be closed during the wait. The handle then yields null, which PlayLevelEndAinm
  // accepts and returns on.
  const engine::Handle<GameViewLogic> view(logic);
  Orv::TimeManager::Instance().Schedule(
      self.get(),
      Orv::ScheduleAction::Forever([self, view](float) { PlayLevelEndAinm(self, view.Get()); },
                                   "GameSettlementBase.ScoreAnim"),
      wait, 1, -1);
}

// Works in two stages: the screen's widgets leave first, and after kExitDelay the board's cells
// follow. Without a current board it returns before raising anything, so no results open either.
void GameSettlementBase::PlayLevelEndAinm(const std::shared_ptr<GameSettlementBase>& self, GameViewLogic* logic) {
  Plane* plane = logic ? logic->GetNowPlane() : nullptr;
  if (!plane) return;
  level::Raise(Ev::PlayUIExitAnim);
  const engine::Handle<Plane> board(plane);
  Orv::TimeManager::Instance().Schedule(
      plane,
      Orv::ScheduleAction::Owned(plane, "GameSettlementBase.ExitDelay",
                                 [self, board](float) {
                                   Plane* p = board.Get();
                                   // The board may be destroyed during the delay; the chain then
                                   // ends here without closing the level or showing results.
                                   if (!p) return;
                                   level::Raise(Ev::PlayLevelEndAnim);
                                   p->PlayLevelEndAnim([self] {
                                     // Runs once the cells have left. The touch mask comes off and
                                     // the level is closed before a results view opens, so the new
                                     // view is not opened over a running level.
                                     Orv::ViewManager::Instance().SetTouchMaskVisible(false);
                                     level::Raise(Ev::CLOSE_GAME);
                                     level::Raise(Ev::UnLockUI);
                                     // The line is read after CLOSE_GAME has been raised, so
                                     // handlers of that event must leave the played line as it
                                     // was.
                                     const GameCSVType line = level::PlayedLine();
                                     if (line == GameCSVType::Challenge) {
                                       // The challenge results open with empty view data; no
                                       // reward list is built on this path.
                                       Orv::ViewManager::Instance().ShowView<SuccessViewLogic>(
                                           std::make_shared<SuccessViewData>(), Orv::ViewManager::ViewLayer::NORMAL,
                                           false);
                                     } else if (line == GameCSVType::MainLine) {
                                       self->DoMainLineGameOverLogic();
                                     }
                                   });
                                 }),
      kExitDelay, 1, -1);
}

// Builds the reward list, then opens one of three screens: the settlement view for the SUB game
// type, the piggy bank view, or the success view directly.
void GameSettlementBase::DoMainLineGameOverLogic() {
  std::vector<ItemVO> rewards;
  // This is a local copy, so adding the coins already paid changes what is listed and not the
  // level's own totals. They must be merged before SortItem, which drops a second entry with the
  // same id instead of summing it.
  auto total = level::RunningLevel().GetTotalReward();
  // The coins the level paid as it was played stand in the coins' cell with its win coins, so the
  // results list every coin the level brought; the results screen counts them as paid.
  if (const int paid = level::RunningLevel().InLevelCoins(); paid > 0)
    PlaneLogicData::TryAddReward(total, static_cast<int>(EItemID::Coin), paid);
  for (const auto& [id, item] : total) rewards.push_back(item);
  rewards = SortItem(rewards);
  // This game type ends here, before the season pass, pizza, dice and piggy bank are looked at.
  if (GameConst::GAME_TYPE == GameConstType::SUB) {
    Orv::AudioManager::Instance().PlayEffect("sound_game_win");
    auto data = std::make_shared<SettlementViewData>();
    data->rewardList = rewards;
    SettlementViewLogic::Open(data);
    return;
  }
  ObjectManager& models = ObjectManager::GetInstance();
  PuzzlePassModel& pass = *models.puzzlePassModel;
  const ItemVO passItem = pass.GetPuzzlePassCollectItem();
  // The pass item is granted right here as well as listed, while the pizza and dice items below
  // are only listed. It is added after the sort, so it stands behind the level's own rewards. At
  // the top pass level it is neither granted nor shown.
  if (!pass.JudgeIsMaxLevel() && passItem.num >= 1) {
    pass.playIconCollectAnim = true;
    rewards.push_back(passItem);
    models.itemDataModel->ChangeItemNum(passItem.id, passItem.num, EItemChgReason::RewardGameOver, false);
  }
  // The progress id is one past the stage just won: with 58 stored, the pizza model is asked about
  // stage 57.
  const int32_t won = level::Progress().GetStageId(GameCSVType::MainLine) - 1;
  if (auto pizza = models.takeawayModel->GetSettlementNeedAddItemData(won); pizza && pizza->num >= 1)
    rewards.push_back(*pizza);
  if (auto dice = models.richmanModel->GetSettlementNeedAddItemData(0); dice && dice->num >= 1) rewards.push_back(*dice);
  auto data = std::make_shared<SuccessViewData>();
  data->rewardList = rewards;
  // A closed or full bank is skipped and the results open at once.
  if (level::PlayedLine() == GameCSVType::MainLine && models.piggyBankModel->judgePiggyBankOpen() &&
      !models.piggyBankModel->judgeCurPiggyBankStateIsFull()) {
    // The bank collects this level's coins first, then hands the same results data on.
    auto wrapper = std::make_shared<PiggyBankSettlementViewData>();
    wrapper->successViewData = data;
    Orv::ViewManager::Instance().ShowView<PiggyBankSettlementViewLogic>(wrapper, Orv::ViewManager::ViewLayer::NORMAL, false);
    return;
  }
  Orv::ViewManager::Instance().ShowView<SuccessViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
}

// Groups the items by kind, then empties the groups in a fixed order. For example, coin 20, a
// dish, star 1, coin 5 comes out as star 1, coin 20, dish; the later coin 5 is dropped, not added.
std::vector<ItemVO> GameSettlementBase::SortItem(const std::vector<ItemVO>& list) {
  engine::OrderedDict<int, engine::OrderedDict<int, ItemVO>> kinds;
  for (const ItemVO& item : list) {
    auto& ofKind = kinds[static_cast<int>(ItemVO::GetItemType(item.id))];
    if (!ofKind.contains(item.id)) ofKind[item.id] = item;
  }
  std::vector<ItemVO> out;
  // A kind is erased once it is written out, so the closing loop over the remaining kinds cannot
  // list it twice. A kind that is absent is passed over.
  const auto take = [&](EItemType kind, const std::vector<int>& order) {
    if (auto* ofKind = kinds.get(static_cast<int>(kind))) {
      FilterItem(out, *ofKind, order);
      kinds.erase(static_cast<int>(kind));
    }
  };
  take(EItemType::Currency,
       {static_cast<int>(EItemID::Star), static_cast<int>(EItemID::Coin), static_cast<int>(EItemID::Money)});
  take(EItemType::ActivityItem, {});
  take(EItemType::Cookbook, {});
  take(EItemType::CookFood, {});
  for (const auto& [kind, ofKind] : kinds)
    for (const auto& [id, item] : ofKind) out.push_back(item);
  return out;
}

// Appends the items named in idList in that order, then the rest in the dictionary's order. Ids
// without an item are skipped, and an empty idList keeps the dictionary's order. Named items are
// erased from the caller's dictionary so that the second loop does not repeat them; the others
// stay in it. With idList {1, 2, 3} and items 3, 9, 1 the result is 1, 3, 9.
void GameSettlementBase::FilterItem(std::vector<ItemVO>& tempList, engine::OrderedDict<int, ItemVO>& tempSubDic,
                                    const std::vector<int>& idList) {
  for (int id : idList) {
    if (const ItemVO* item = tempSubDic.get(id)) {
      tempList.push_back(*item);
      tempSubDic.erase(id);
    }
  }
  for (const auto& [id, item] : tempSubDic) tempList.push_back(item);
}
