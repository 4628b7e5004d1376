// Every pop-up of the home's queue, opened over the home as the queue opens it, with the data its opener
// builds: from a home with nothing prepared for it (no offer running), from a home whose limited offers
// run (the remove-ads gift's window, an ice-breaker offer), and from one whose offers run while their
// products are gone from the shop's catalogue. A pop-up with nothing to show logs why and leaves the home
// as it was; one that opens closes again; the game runs on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/IceBreakerGiftModel.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "e2e/TownRunTestFixture.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopId.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "shop/UserADDataModel.h"
#include "support/EngineTest.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class HomePopUpsRunTest : public TownRunTestFixture {
 protected:
  // The remove-ads gift's window and the first ice-breaker offer, both running for another hour.
  static void RunTheLimitedOffers() {
    const int64_t now = Orv::TimeManager::GetTimeStamp(true);
    ObjectManager::GetInstance().userADDataModel->userADDataVO.noAdsLimitedGiftCloseTime = now + 3600;
    SpecialGiftModel& ice = *ObjectManager::GetInstance().specialGiftModel;
    ice.iceSpecialGiftVO.isOpen = true;
    ice.iceSpecialGiftVO.openTime = now;
    ice.iceSpecialGiftVO.giftIndex = 1;
    ice.iceGiftShopVO = SpecialGiftModel::GetIceShopVo(1);
    ASSERT_TRUE(ice.iceGiftShopVO.has_value()) << "the catalogue has a first ice-breaker offer";
  }
};

TEST_F(HomePopUpsRunTest, EachQueuePopUpOpensOverTheHomeOrLogsWhyNotAndTheHomeStays) {
  WriteHome(ReadHome("task_line_home.json"));  // a player past the first film and stories
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  const size_t homeViews = views.GetViewLogicList().size();
  struct Situation {
    const char* name;
    std::function<void()> prepare;
    bool productsGone = false;  // the offers' pop-ups say they have nothing to sell
  };
  const Situation situations[] = {
      {"nothing prepared", [] {}},
      {"the limited offers running", [] { RunTheLimitedOffers(); }},
      {"the offers running without their products",
       [] {
         RunTheLimitedOffers();
         ObjectManager::GetInstance().specialGiftModel->iceGiftShopVO.reset();  // not found again
         std::erase_if(ProductModel::Instance().shopList, [](const ShopVO& p) { return p.type == 1 || p.type == 18 || p.type == 4; });
         ObjectManager::GetInstance().shopDataModel->ResetReload();
       },
       true},
  };
  for (const Situation& situation : situations) {
    situation.prepare();
    for (int state : {0, 1, 2}) {
      for (MainPopId id : MainPopManager::popOrder) {
        SCOPED_TRACE(std::string(situation.name) + ", " + MainPopIdName(id) + " state " + std::to_string(state));
        MainPopCheckData request(id);
        request.state = state;
        {
          ExpectErrors quiet;  // a pop-up with nothing to show says so
          MainPopManager::Instance().OpenPopView(request);
          Frames(40);
          if (situation.productsGone && (id == MainPopId::REMOVE_ADS_LimitedGift || id == MainPopId::REMOVE_ADS ||
                                         id == MainPopId::ICE_GIFT)) {
            EXPECT_GT(quiet.Count(), 0) << "the missing product is logged";
            EXPECT_EQ(views.GetViewLogicList().size(), homeViews) << "the offer closed as it opened";
          }
        }
        // What opened closes again, as its close button closes it.
        for (int guard = 0; guard < 8 && views.GetViewLogicList().size() > homeViews; ++guard) {
          Orv::BaseViewLogic* top = views.GetViewLogicList().back().Get();
          ASSERT_NE(top, nullptr) << "a view on the list is gone";
          views.CloseView(&top->gameObject(), true);
          Frames(30);
        }
        ASSERT_EQ(views.GetViewLogicList().size(), homeViews) << "the home is left as it was";
        ASSERT_NE(OpenView<MainUIViewLogic>(), nullptr) << "the home is still there";
      }
    }
  }
}

}  // namespace
}  // namespace yelvo::test
