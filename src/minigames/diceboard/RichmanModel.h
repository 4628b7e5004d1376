#pragma once
// The dice board (activity 1023): every won main-line level gives general dice (counted here, not in the
// inventory); a die moves the token forward over the reward table's cells by a weighted roll and the
// landing cell pays. Gold dice (inventory item 1019) choose their steps. During the show time the
// remaining general dice convert into one item reward. The boosts (double dice, gold road) live in
// RichManGiftModel. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityBaseDataModel.h"
#include "minigames/diceboard/RichmanModelDataVO.h"
#include "player/ItemVO.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class RichmanRewardVO;

class RichmanModel : public ActivityBaseDataModel {
 public:
  static constexpr int kGoldDiceId = 1019;
  static constexpr int kGeneralDiceId = 1021;

  std::string saveDataKey = "KEY_RICHMAN_DATA";
  RichmanModelDataVO modelDataVO;
  mutable int32_t m_LevelLimit = 0;  // read from the period on first use; 0 = not read
  RichmanModelConversionData m_ConversionData;
  bool conversionRead = false;
  int32_t m_OldGridIdx = 0;  // the cell the board shows the token on (behind currentIdx during a walk)

  // ---- the base's hooks
  void InitModel() override;
  void InitData() override;
  void InitNewActivityData(const ActivityVO& record) override;
  void ClearOldActivityData() override;
  void ClearOldServerData() override;
  void SaveUserPBData() override;
  int32_t GetPassStageLimit() const override;

  // ---- reading
  // PLAYING, SHOW or REWARD: the home icon and the pop-up queue show the board.
  bool CheckOpen();
  int32_t GetOwnGeneralItemCount() const { return modelDataVO.countGeneral; }
  int32_t GetDiceGoldCount() const;
  // The token's cell; with isAnim the cell the board shows during a walk.
  int32_t GetGirdIdx(bool isAnim) const;
  bool CheckRecordListByIdx(int32_t idx) const;
  const RichmanModelDataVO& GetData() const { return modelDataVO; }
  bool CheckGirdHaveAnim() const { return m_OldGridIdx != modelDataVO.currentIdx; }
  std::string _GetParametersByKey(const std::string& key) const;
  // The weighted roll over the (at most six) cells ahead of `startStep`; 0 when none is ahead.
  int32_t GetRandomStepCount(int32_t startStep) const;
  ItemVO GetOverConversionItemData();
  std::string GetCountDownShow();
  bool CheckRedPointState();
  // True while the board's tutorial is not finished; with isShow it is asked to start.
  bool CheckGuideRichman(bool isShow) const;

  // ---- changing (each saves)
  void AddOwnGeneralItemCount(int32_t addNum);
  void SetGirdIdx(int32_t girdIdx);
  void SetGirdOldIdx(int32_t girdIdx) { m_OldGridIdx = girdIdx; }
  // Adds `num` gold dice to the inventory (negative uses them).
  void SetDiceGoldCount(int32_t num);
  // Dice for a won level (two while the double-dice time runs), owned at once; none unless PLAYING.
  std::optional<ItemVO> GetSettlementNeedAddItemData(int32_t levelNum);
  // The results screen's automatic pop-up; false while the board is not open.
  bool CheckSettlementAutoPop();
  void UpdateIconViewUI(engine::GameObject* gameObj, engine::Text* timeText);
  void EventDotRichman(int32_t eventType, const std::vector<std::string>& data);

  // ---- one move, committed before the board animates it
  struct Move {
    int32_t start = 0;
    int32_t target = 0;
    int32_t steps = 0;
    std::vector<ItemVO> rewardList;  // the landing cell's reward, already added
  };
  // Moves `walkCount` (≥ 1) cells, clipped at the destination: position and landing saved, the landing
  // cell's reward (gold with the gold road) added, the die spent. Nothing (steps 0) below 1 step or
  // without a cell ahead.
  Move CommitMove(int32_t walkCount, bool isGold);
  // The items of a cell's reward text (gold with the gold road); with `add` each is added.
  static std::vector<ItemVO> GetRewardList(const RichmanRewardVO& row, bool add);
  // Items of a reward text "id|count,id|count"; malformed entries are left out with an error.
  static std::vector<ItemVO> ParseRewardText(const std::string& text);
  static int32_t RewardCount();
};
