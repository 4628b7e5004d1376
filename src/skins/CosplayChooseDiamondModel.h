#pragma once
// The diamond gift offer of the skin chooser: the offered product (the catalogue's first of type 23),
// the four numbers of "CosplayDiamondGift" (lowest main-line stage, diamond ceiling, whether the
// chooser's advert box stays, offer periods per day), the timed offer period and the periods started
// per day, saved under "CosplayChooseDiamondModelKey". The chooser starts a period when the offer may
// open; GetStatus ends it once its time is up.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityDataVO.h"
#include "core/BaseModel.h"
#include "core/BaseVO.h"
#include "engine/scene/Fields.h"

class ShopVO;

class CosplayChooseDiamondModelDataVO : public Orv::BaseVO {
 public:
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::vector<int32_t> todayInterstitialCount = {19851012, 0};  // [day id yyyyMMdd, periods started]

  YELVO_FIELDS(CosplayChooseDiamondModelDataVO, Orv::BaseVO, startTime, endTime, todayInterstitialCount)
};

class CosplayChooseDiamondModel : public Orv::BaseModel {
 public:
  static constexpr const char* kDefaultConfig = "10|240|1|1";

  CosplayChooseDiamondModel();
  ~CosplayChooseDiamondModel() override;

  std::string cacheDataKey = "CosplayChooseDiamondModelKey";
  std::unique_ptr<ShopVO> curDiamondPro;
  CosplayChooseDiamondModelDataVO userCosplayDiamondModelData;
  int32_t openLimitLevel = 0;
  int32_t diamondLimitValue = 0;
  int32_t adRewardIsShow = 0;  // 1: the chooser's advert reward box stays while the offer shows
  int32_t everyDayOpenCount = 0;

  void InitModel() override;
  virtual ActivityStatus GetStatus();
  // The product exists, the main line reached openLimitLevel, fewer diamonds than diamondLimitValue and
  // fewer periods started today than everyDayOpenCount.
  bool CosplayDiamondGiftIsOpen();
  const ShopVO* GetCurDinmondProduct();
  void ResetDinmondProduct();
  void OpenNewDiamondActivity();
  void ClearOldActivityData();
  // Seconds left of a running period; 0 when none runs. DEFAULE_PARAM asks the status now.
  int64_t GetCountDownTime(ActivityStatus status = ActivityStatus::DEFAULE_PARAM);
  int GetTodayOpenCount() const;
  void SaveUserData();
  // Reads "CosplayDiamondGift"; a value without exactly four "|" parts switches the offer off.
  void ReadConfig();
};
