#pragma once
// The challenge tests' home: the data pack's tables and conditions, the inventory, a main-line progress
// record, a challenge A/B group and the challenge model started, in a UTC zone on the home tests' clock.
#include <memory>
#include <string>

#include "activities/CommonActivityGiftBaseModel.h"
#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/TimeManager.h"
#include "engine/scene/RectTransform.h"
#include "core/ConditionCtrl.h"
#include "home/HomeTest.h"
#include "platform/ABTestManager.h"
#include "platform/UserTagModel.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "shop/ShopDataMode.h"
#include "shop/UserADDataModel.h"
#include "support/IceGiftSetup.h"
#include "support/NoAdsGiftSetup.h"

namespace yelvo::test {

class ChallengeTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    {
      ExpectErrors quiet;
      StaticDataManager::GetInstance().LoadAllStaticData();
    }
    ConditionCtrl::Init();
    Models().itemDataModel->InitModel();
    GameDataModel& progress = *Models().gameDataModel;
    if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
    ABTestManager::SetChallengeABTestTag(1);
  }
  static ChallengeLevelModel& Model() { return *Models().challengeLevelModel; }
  static ItemDataModel& Items() { return *Models().itemDataModel; }
  static void AtMainLevel(int stage) {
    Models().gameDataModel->gameDataVO->stage = stage;
    Models().gameDataModel->gameDataVO->level_id = stage;
  }
  // The bottom and top edges (world y) of a view's "Backdrop" picture and of the canvas it is drawn on.
  struct Edges {
    float backdropBottom, backdropTop, canvasBottom, canvasTop, layerBottom;
  };
  static Edges EdgesOf(engine::GameObject& view) {
    engine::Vector3 back[4], canvas[4], layer[4];
    auto* backdrop = view.transform().Find("Backdrop");
    auto* root = view.transform().root();
    auto* host = view.transform().parent();
    if (!backdrop || !root || !host) return {};
    auto* b = dynamic_cast<engine::RectTransform*>(backdrop);
    auto* c = dynamic_cast<engine::RectTransform*>(root);
    auto* l = dynamic_cast<engine::RectTransform*>(host);
    if (!b || !c || !l) return {};
    b->GetWorldCorners(back);
    c->GetWorldCorners(canvas);
    l->GetWorldCorners(layer);
    return {back[0].y, back[1].y, canvas[0].y, canvas[1].y, layer[0].y};
  }
  // A full-screen map: its picture reaches past the layer's banner margin to the canvas's edges.
  static void ExpectCoversTheScreen(engine::GameObject& view) {
    const Edges e = EdgesOf(view);
    const float band = e.layerBottom - e.canvasBottom;
    ASSERT_GT(band, 0.0f) << "the layer stops short of the advert banner";
    EXPECT_NEAR(e.backdropBottom, e.canvasBottom, band * 0.01f) << "no band of town below the map";
    EXPECT_NEAR(e.backdropTop, e.canvasTop, band * 0.01f);
  }
  // Every offer of the maps' right column running at once: the ice-breaker gift, the four gift packs
  // and the limited remove-ads gift (the rule tests then see what each map version leaves out).
  static void RunEverySideGift() {
    const int64_t now = Orv::TimeManager::GetTimeStamp(true);
    ShopVO ice;
    ice.id = 9903;
    ice.type = 1;
    ice.timer = 3600;
    testsupport::SetIceGift(true, ice, now);
    StaticDataManager::GetInstance().IsLoadFinish(true);
    int product = 9910;
    for (CommonActivityGiftBaseModel* pack : {static_cast<CommonActivityGiftBaseModel*>(Models().commonGoldGiftModel.get()),
                                              static_cast<CommonActivityGiftBaseModel*>(Models().commonDiamondGiftModel.get()),
                                              static_cast<CommonActivityGiftBaseModel*>(Models().commonPropGiftModel.get()),
                                              static_cast<CommonActivityGiftBaseModel*>(Models().commonMixtureGiftModel.get())}) {
      pack->activityDataVo.activitySoleId = std::to_string(product);
      pack->activityDataVo.beginTime = now - 10;
      pack->activityDataVo.endTime = now + 3600;
      pack->activityDataVo.showTime = now + 7200;
      pack->activityDataVo.countdown = 1;
      ShopVO offer;
      offer.id = product++;
      pack->curComGiftProduct = offer;
    }
    testsupport::RunLimitedNoAdsGift(now + 3600);
  }
  static void SetCount(int item, int n) {
    const int diff = n - Items().GetItemNum(item);
    if (diff != 0) Items().ChangeItemNum(item, diff, EItemChgReason::None, false);
  }
};

}  // namespace yelvo::test
