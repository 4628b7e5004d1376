#pragma once
// The month card: three grades (low, middle, high: the first three month-card products of the shop list,
// cheapest first), each valid for a number of days from "MonthlyCardConfig" and paying a daily reward
// once per local calendar day of the server time. Each grade's two times are kept as a server item
// ("MONTHCARD_LOW/MIDDLE/HEIGHT_ITEM_DATA_KEY", "claim;finish"), so the card survives a change of
// device, and as a local record ("MONTHCARD_DB_SAVE_ITEM_KEY" + grade).
//
// Claim states: 1 not valid, 2 valid and not claimed today, 3 valid and claimed today.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "core/CallTrace.h"
#include "engine/scene/Object.h"
#include "shop/MonthCardItemData.h"
#include "shop/MonthCardReceiveRewardsViewData.h"
#include "shop/ShopVO.h"
#include "shop/VerifiedOrderLog.h"

namespace Orv {
class BaseViewLogic;
}

class MonthCardModel : public Orv::BaseModel {
 public:
  static constexpr const char* MonthCardLowItemKey = "MONTHCARD_LOW_ITEM_DATA_KEY";
  static constexpr const char* MonthCardMiddleItemKey = "MONTHCARD_MIDDLE_ITEM_DATA_KEY";
  static constexpr const char* MonthCardHeightItemKey = "MONTHCARD_HEIGHT_ITEM_DATA_KEY";
  static constexpr const char* MonthCardDBSaveDataKey = "MONTHCARD_DB_SAVE_ITEM_KEY";
  static constexpr int kDefaultDays = 30;

  void InitModel() override;
  void ParseDataFromDB() override;
  // Reads the server items again (also after a server save replaced the local data). A value that is
  // not two whole numbers joined by ";" leaves its card unchanged (logged).
  void parseDataFromServer();

  // The month-card products in grade order (cached until ResetMonthCardShopVoList).
  const std::vector<ShopVO>& GetMonthCardShopList();
  void ResetMonthCardShopVoList() { monthCardShopVoList.clear(); }
  int JudgeMonthCardProGrade(const ShopVO& product);
  // The card of the product's grade; none for a product outside the month-card list.
  MonthCardItemData* GetMonthCardItemDataByShopVO(const ShopVO& product);
  bool JudgeMonthCardIsValid(const MonthCardItemData& card) const;
  int JudgeIntradayIsGetReward(const MonthCardItemData& card) const;
  int GetMonthCardRemainDays(const MonthCardItemData& card) const;
  bool JudgeMonthCardSysOpen() { return !GetMonthCardShopList().empty(); }
  bool JudgeHaveCanCliamReward();
  bool JudgeUserHadBuyMonthCard();
  // Display order: claimable first, then not owned, then claimed today; by grade within a state.
  std::vector<ShopVO> GetMonthCardViewShopList();

  void SetClaimTime(MonthCardItemData& card);
  void SetFinishTime(MonthCardItemData& card);
  void SaveServerUserData(const MonthCardItemData& card);
  void SaveUserDBData(const MonthCardItemData& card);
  // The days of a grade from "MonthlyCardConfig" ("30;30;30" when missing); an entry that is missing or
  // not a whole number counts 30 days (logged).
  static int ValidDays(int grade);

  // Every verified month-card order (not one the server had verified already): a live order opens the
  // receive view; a replayed one pays the daily reward (when the card was not valid), sends the make-up
  // mail and gives the first not-owned skin. Either way a card that was not valid counts today as
  // claimed, and the card is extended.
  void VerifyOrderCallback(bool isReplay, const ShopVO& product);
  VerifiedOrderLog verifiedOrders;
  // The daily claim of a card in state 2: the claim time, the count, the daily items, a refresh of every
  // card cell (MONTH_CARD_UPDATE_ITEM_SHOW) and the claim's analytics. False (nothing done) in another state.
  bool ClaimDailyReward(const ShopVO& product);
  // Opens the receive view of a live purchase; its opening grants the daily reward (when asked) and
  // the first not-owned skin of the product.
  void ShowMonthCardRewardView(const MonthCardReceiveRewardsViewData& data);
  void EventDot(MonthCardItemData& card, const ShopVO& product);
  // The first skin reward of the product whose skin its slot does not own.
  static std::optional<ItemRewardVO> FirstNotOwnedSkin(const ShopVO& product);
  // Credits the product's daily reward items (source MonthCard).
  static void GrantDailyRewards(const ShopVO& product);

  MonthCardItemData monthCardLowItemData, monthCardMiddleItemData, monthCardHeightItemData;
  std::array<MonthCardItemData*, 3> monthCardDataList{&monthCardLowItemData, &monthCardMiddleItemData,
                                                      &monthCardHeightItemData};
  engine::Handle<Orv::BaseViewLogic> buyFormViewLogic;
  // The receive views asked for, newest last.
  std::vector<MonthCardReceiveRewardsViewData> shownRewardViews;

 private:
  static const char* ServerKey(int grade);
  std::vector<ShopVO> monthCardShopVoList;
};
