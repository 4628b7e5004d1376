#pragma once
// One cell of the shop list: a product or a marker row, drawn on one of eight backgrounds (the
// limited-time gift, the daily pack, a gift pack, a coin or gem pack, remove-ads, the "more" button,
// the restore button and the banner of offers). Children are found by name below the chosen
// background; the banner turns its pages every "BannerConfig" seconds while it holds two or more
// offers and is not being dragged.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopVO.h"
#include "ui/IListItem.h"
#include "ui/NestPageListView.h"

class ShopViewLogic;

class ShopItemLogic : public engine::Component, public Orv::IListItem<ShopVO, engine::Handle<ShopViewLogic>> {
 public:
  // The reward child of an item: 1001 "goldNode", 1004 "diamondsNode", 2001 "fireNode", 2002
  // "dengpaoNode", 2003 "shouzhiNode"; none for any other item.
  static engine::GameObject* GetRewardItemNodeByItemId(engine::GameObject* parent, int itemId);
  // The limited-time gift's look by the running ice-breaker offer: quality 1 the normal gold icon (none
  // with lightning) and the dog's "03shop_idle"; a higher quality "03shop_idle2", the blue discount
  // sign, the high icon (lightning or gold), no title backdrop, the high backdrop and the title 15 units
  // below its laid-out height (`titleBaseY`, noted on the first move). Pictures go through `setSprite`.
  struct LimitedTimeFace {
    engine::Image *rewardIcon, *nodeBg, *titleBg, *discountSign;
    engine::Text* title;
    engine::skeletal::SkeletonGraphic *dogBody, *dogHand;
  };
  static void ShowLimitedTimeStyle(const LimitedTimeFace& face, const std::function<void(engine::Image*, const std::string&)>& setSprite,
                                   bool& titleMoved, float& titleBaseY);
  // The background index of a row, or -1 for a product kind without one (it keeps the one before).
  static int BackgroundIndex(const ShopVO& row);

  std::vector<engine::Handle<engine::GameObject>> bgNodeList;
  engine::Handle<engine::GameObject> curBgNode;
  engine::Handle<engine::RectTransform> node;
  std::vector<engine::Handle<engine::GameObject>> EffectNodeList;
  engine::Handle<engine::Text> countDownTime, moreBtnText, reStoreBtnText, LimitedTimePackTitleText,
      EveryDayPackTitleText, OnlyBuyOneText, RemoveAdTitle, RemoveAdTimeText;
  engine::Handle<engine::Image> LimitedTimeNodeBg, LimitedTimeTitleBg, LimitedTimeRewardIcon;
  engine::Handle<engine::skeletal::SkeletonGraphic> dogBody, dogHand;
  engine::Handle<Orv::NestPageListView> pageListView;
  std::vector<ShopVO> topBannerList;
  bool moreBtnEnable = false;
  int _configFilpPageTime = 5;
  static bool _autoFilpPage;
  static int _autoFilpPageTime;

  void Init() override;
  void UpdateView();
  void SetLocalization();
  void OnClickBuyBtn();
  void OnClickMoreBtn();
  void OnClickreStoreBtn();
  void PlayItemAnimation(bool enter, engine::Action finish);
  void SetCurBgNodeActive();
  void OnEffectActive(int tag, const engine::EventData& data);
  void OnTimer(int tag, const engine::EventData& data);
  // The count-down of a limited-time row; true when it ran out (the shop list is rebuilt).
  bool RefreshCountDown();

  YELVO_FIELDS(ShopItemLogic, engine::Component, bgNodeList, node, EffectNodeList, countDownTime, moreBtnText,
               reStoreBtnText, LimitedTimePackTitleText, EveryDayPackTitleText, OnlyBuyOneText, RemoveAdTitle,
               RemoveAdTimeText, LimitedTimeNodeBg, LimitedTimeTitleBg, LimitedTimeRewardIcon, dogBody, dogHand,
               pageListView)

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::GameObject* Child(const char* name) const;
  engine::Text* ChildText(const char* name) const;
  void SetSprite(engine::Image* image, const std::string& name, bool nativeSize);
  void ShowProduct();
  void ShowRewards();
  void ListenTimer(bool on);
  bool listeningTimer_ = false;
  bool titleMoved_ = false;
  float titleBaseY_ = 0;
};
