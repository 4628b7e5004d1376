#pragma once
// The dice board's gift pop-up: three rows, double dice for a rewarded video (advert scene "21", a few a
// day), the gold road (store product type 19, once per period) and a pack of gold dice (type 20), with
// the remaining double-dice time above them. Its close callback runs on the close button and the back key.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "shop/ShopVO.h"
#include "ui/AniButton.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

enum class RichmanGiftType : int { Gift_DoubleDice = 0, Gift_GoldRoad = 1, Gift_GoldDice = 2 };

class RichmanGiftViewData : public Orv::ViewData {
 public:
  engine::Action closeCall;
};

class RichmanGiftItemData : public Orv::ViewData {
 public:
  RichmanGiftType giftType = RichmanGiftType::Gift_DoubleDice;
};

class RichmanGiftItemLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Richman/RichmanGiftItem")

 public:
  static constexpr const char* kVideoScene = "21";

  engine::Handle<engine::GameObject> bg_doubleDice, bg_goldRoad, bg_goldDice;
  engine::Handle<engine::Text> lbTitleDoubleDice, lbTitleGoldRoad, lbTitleGoldDice, lbTips, lbAD, lbVideoNum, lbPrice;
  engine::Handle<Orv::AniButton> btnVideo, btnBuy;
  std::shared_ptr<RichmanGiftItemData> Data;
  // A copy: the catalogue list the lookup reads may be rebuilt while the view is open.
  std::optional<ShopVO> giftShopVO;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void InitData();
  void InitView();
  void UpdateDoubleDice();
  void UpdateGoldRoad(int tag = 0, const engine::EventData& data = {});
  void OnClickVideo();
  void VideoReward();
  void OnClickBuy();
  bool Buyable() const;

  YELVO_FIELDS(RichmanGiftItemLogic, Orv::BaseViewLogic, bg_doubleDice, bg_goldRoad, bg_goldDice, lbTitleDoubleDice,
               lbTitleGoldRoad, lbTitleGoldDice, lbTips, lbAD, lbVideoNum, lbPrice, btnVideo, btnBuy)
};

class RichmanGiftViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Richman/RichmanGiftView")

 public:
  // No top-bar item while the gift is open; the add buttons of coins and gems are switched off.
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> TopSubAddArr;

  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::GameObject> ListContent;
  engine::Handle<engine::Text> lbTitle, lbDoubleDiceTime;
  std::shared_ptr<RichmanGiftViewData> Data;
  std::vector<engine::Handle<RichmanGiftItemLogic>> rows;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override {}
  bool OnBackPressed() override;
  void InitView();
  void OnUpdateTime(int tag = 0, const engine::EventData& data = {});
  void OnClickClose();

  YELVO_FIELDS(RichmanGiftViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, ListContent, lbTitle, lbDoubleDiceTime)
};
