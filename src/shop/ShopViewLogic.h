#pragma once
// The shop screen: the show list of the catalogue as a vertical list of ShopItemLogic cells (products
// and the marker rows of the banner, the "more" button and, on iOS, the restore button). Opened on the
// NORMAL layer by the top bar's coin and gem buttons and by every feature short of coins or gems
// (ShopViewLogic::Open). A buy button starts a purchase; "more" switches to the full page; a purchase
// that removes a product rebuilds the list. Leaving without a purchase offers a coin video (advert
// scene "10") or, after a gem shortage, a scene event; after a purchase the view it came from shows
// again.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "home/TopViewSubCell.h"
#include "shop/ShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ListView.h"
#include "ui/ViewData.h"

enum class EnterShopViewWay : int { Initiative_Enter = 1, MoneyNotEnough = 2, CoinNotEnough = 3 };
// Where a shop opening comes from; `Task` marks the task line (no caller sets it yet).
enum class OpenSource : int { NONE = 1, Task = 2 };
enum class ShopViewItemAniStatus : int { NORMAL = 0, ENTER = 1, EXIT = 2 };

class ShopViewData : public Orv::ViewData {
 public:
  EnterShopViewWay enterWay = EnterShopViewWay::Initiative_Enter;
  engine::Handle<Orv::BaseViewLogic> fromViewLogic;
  engine::Action closeFormViewCallback;
  std::function<void(int)> closeViewParamsCallback;
  engine::Action closeUnifyCallback;
  ::OpenSource OpenSource = ::OpenSource::NONE;
};

class ShopItemLogic;
namespace Orv {
class AlertViewLogic;
}

class ShopViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Shop/ShopView")

 public:
  // Opens the shop on the NORMAL layer (the default data when none is given); the from-view, when
  // set, is hidden first.
  static engine::GameObject* Open(const std::shared_ptr<ShopViewData>& data = nullptr);

  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  engine::Handle<engine::Image> imgBg;
  engine::Handle<Orv::ListView> scrollView;
  engine::Handle<engine::RectTransform> content;
  engine::Handle<engine::RectTransform> scrollViewPanel;

  std::shared_ptr<ShopViewData> Data;
  bool curShowStatus = false;
  std::vector<ShopVO> shopList;
  bool hadPurchased = false;
  int remainTime = 0;
  int canvasOrder = 0;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackPressed() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void UpdateScrollViewList(ShopViewItemAniStatus aniStatus);
  void ShowMoreProduct();
  void PlayItemAnimation(ShopItemLogic* cell, bool enter, engine::Action finish);
  void PlayExitAnimation(engine::Action finish);
  void shopCloseView();
  void CloseCountCallBack() override;
  void SetCurShowStatus(bool more) { curShowStatus = more; }
  // The cells of the list in order.
  std::vector<ShopItemLogic*> Cells() const;

  void OnPurchaseComplete(int tag, const engine::EventData& data);
  void OnTimer(int tag, const engine::EventData& data);

  YELVO_FIELDS(ShopViewLogic, Orv::BaseViewLogic, imgBg, scrollView, content, scrollViewPanel)

 private:
  void BindList(ShopViewItemAniStatus aniStatus);
  void _showFromViewLogic();
  void _closeFromViewLogic(bool videoReady);
  void exitShowPopLogic();
  void adCoinLogic();
  // Until the coin video offer left behind on leaving has closed, the shop's count stays on the view
  // manager; then the home queue is told to go on.
  static void AwaitLeaveOffer(engine::Handle<Orv::AlertViewLogic> offer);
  static constexpr float kLeaveOfferPoll = 0.1f;
  bool closing_ = false;
  engine::Handle<Orv::AlertViewLogic> leaveOffer_;
};
