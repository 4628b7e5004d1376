#pragma once
// The base of a conversion event: a server-listed activity during which the player gathers an event
// currency, unlocks a row of milestones by the amount gathered and claims them in order, and after which
// what is left of the currency converts into another item. On top of the activity base it reads the
// event's settings from the period's parameters ("ClearanceReward", "RewardConfig", "Ratio", "Shopid"),
// keeps the progress under "DATA_KEY_CONVERSION_" + type id and adds the REWARD phase: after the show
// time the event stays open while leftover currency still converts into at least one item.
//
// A derived model's InitData sets activityTypeId and then calls this class's InitData; it sets
// m_ConversionCurrencyId (or overrides GetConversionCurrencyId) and, to react to town taps,
// m_HaveSceneListener. Parsed settings are cached until the period is cleared. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityBaseDataModel.h"
#include "activities/CommonConversionBaseData.h"
#include "activities/CommonConversionRewardItem.h"
#include "activities/CommonConversionSettlementReward.h"
#include "player/ItemVO.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ShopVO;

class CommonConversionBaseModel : public ActivityBaseDataModel {
 public:
  ~CommonConversionBaseModel() override;

  std::string saveDataBaseKey = "DATA_KEY_CONVERSION_";
  std::string saveDataKey;
  CommonConversionBaseData modelDataVO;
  int32_t m_ConversionCurrencyId = 0;
  std::string m_SettlementReward;
  std::optional<std::vector<CommonConversionSettlementReward>> m_SettlementRewardList;
  int32_t m_GiftId = -1;
  std::string m_Ratio;
  int32_t m_OverRatio = 0;
  int32_t m_OverItemId = 0;
  std::optional<std::vector<CommonConversionRewardItem>> m_RewardItemList;
  bool m_HaveEndConvertItem = false;
  bool m_HaveSceneListener = false;

  // ---- the activity base's hooks
  void InitModel() override;
  void InitData() override;
  void InitNewActivityData(const ActivityVO& record) override;
  using ActivityBaseDataModel::InitNewActivityData;
  void ClearOldActivityData() override;
  void SaveUserPBData() override;
  bool CheckIsOverdue(const ActivityVO& record, const std::vector<ActivityVO>& list) override;
  ActivityStatus GetStatus(bool judgeLoadFinish) override;

  // ---- hooks of a conversion event
  virtual void InitModelChild();
  virtual bool CheckOpen();
  virtual int32_t GetConversionCurrencyId() { return m_ConversionCurrencyId; }
  virtual bool CheckBackMainUIAutoPop() { return false; }
  virtual bool CheckSettlementAutoPop() { return false; }
  // The currency a finished level adds: {currency, count}, or {0, 0} outside PLAYING or without a range.
  virtual ItemVO GetSettlementAddItemVoData(int32_t levelNum);
  virtual void EventOnTouchMould(int tag, const engine::EventData& data) { (void)tag, (void)data; }
  virtual void EventDotMethod(const std::string& name, int eventType, const std::string& data) {
    (void)name, (void)eventType, (void)data;
  }
  // Sets the text to the count-down, or hides the object when there is none to show.
  virtual void UpdateIconViewUI(engine::GameObject* object, engine::Text* text);
  virtual int32_t GetGiftDataId();
  virtual int32_t GetGiftDataType() { return -1; }
  // What the leftover currency converts into: one item per started ratio units; {0, 0} without a ratio.
  virtual ItemVO GetOverSettlement();

  void SetSaveDataKey(const std::string& typeId);
  const std::string& GetSaveDataKey() const;
  // The period's parameter of that name as text ("" when there is none).
  std::string GetParametersProperty(const std::string& key) const;
  // The icon's text: the count-down while PLAYING, "Level_Done" in SHOW and REWARD, else "".
  std::string GetCountDownShow();
  // The event's gift product while not bought yet, else null.
  const ShopVO* GetGiftProduct();
  const std::vector<CommonConversionRewardItem>& getRewardItemList();
  void SetUnLockNum(int32_t addNum);
  int32_t GetUnLockNum() const { return modelDataVO.m_UnLockNum; }
  int32_t GetUnLockCosplayNum();
  void SetRewardState(int32_t idx, int32_t state);
  // 0 locked, 1 claimable, 2 claimed (stored states win over the unlock count).
  int32_t GetRewardState(int32_t idx) const;
  // As GetRewardState, but with isOnly an unlocked milestone whose predecessor is not claimed yet is 3.
  int32_t GetCurrentCanClamState(int32_t idx, int32_t maxCount, bool isOnly) const;
  int32_t GetCurrentCanClamIdx(int32_t maxCount) const;
  int32_t GetCurrentNeedItemNum();

 private:
  void WriteProgress();
  bool sceneListening_ = false;
};
