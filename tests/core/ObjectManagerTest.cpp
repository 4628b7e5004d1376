#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "player/UserDataModel.h"
#include "seasonevents/SignInModel.h"
#include "core/UserEventType.h"
#include "shop/PiggyBankModel.h"
#include "tasks/MsgStoryModel.h"

namespace {

class ObjectManagerTest : public yelvo::test::CoreTest {
 protected:
  // The start-up notes of the models, in order (started models also note other calls).
  static std::vector<std::string> Started() {
    std::vector<std::string> out;
    for (const auto& c : Orv::CallTrace::Calls())
      if (c.ends_with(".InitModel")) out.push_back(c);
    return out;
  }
};

// The start order of the main build. The chat-story model (step 27) keeps the empty base start-up,
// so it leaves no trace; the sign-in model is never started here.
const std::vector<std::string> kMainBuild = {
      "UserTagModel.InitModel",
      "AnalyticsModel.InitModel",
      "UserDataModel.InitModel",
      "UserADDataModel.InitModel",
      "ActivityUserDataModel.InitModel",
      "ABTestModel.InitModel",
      "GameDataModel.InitModel",
      "ItemDataModel.InitModel",
      "ShopDataMode.InitModel",
      "MainPopModel.InitModel",
      "PiggyBankModel.InitModel",
      "GiftOfferModel.InitModel",
      "ExchangeModel.InitModel",
      "MailModel.InitModel",
      "FacebookModel.InitModel",
      "WheelModel.InitModel",
      "WeekendGoLevelModel.InitModel",
      "AreaStoryModel.InitModel",
      "RoleClothModel.InitModel",
      "CharacterModel.InitModel",
      "CosplayDataModel.InitModel",
      "TownModel.InitModel",
      "TownTaskModel.InitModel",
      "CookBookModel.InitModel",
      "AlbumCollectionModel.InitModel",
      "VxStoryModel.InitModel",
      "PushNoticeModel.InitModel",
      "NpcModel.InitModel",
      "NPCStoryModel.InitModel",
      "NPCEmployModel.InitModel",
      "FurnitureModel.InitModel",
      "CommonGoldGiftModel.InitModel",
      "CommonDiamondGiftModel.InitModel",
      "CommonPropGiftModel.InitModel",
      "CommonMixtureGiftModel.InitModel",
      "DiningCarModel.InitModel",
      "SceneEventModel.InitModel",
      "PuzzlePassModel.InitModel",
      "CommonStrategyGiftDiamondModel.InitModel",
      "CommonStrategyGiftGoldModel.InitModel",
      "MonthCardModel.InitModel",
      "ChallengeLevelModel.InitModel",
      "MoneyForSkinModel.InitModel",
      "TakeawayModel.InitModel",
      "SlotMachineModel.InitModel",
      "RichManGiftModel.InitModel",
      "RichmanModel.InitModel",
      "CosplayChooseDiamondModel.InitModel",
};

const std::vector<std::string> kWordGameOnly = {
      "UserTagModel.InitModel",
      "AnalyticsModel.InitModel",
      "UserDataModel.InitModel",
      "UserADDataModel.InitModel",
      "ActivityUserDataModel.InitModel",
      "ABTestModel.InitModel",
      "GameDataModel.InitModel",
      "ItemDataModel.InitModel",
      "ShopDataMode.InitModel",
      "MainPopModel.InitModel",
      "PiggyBankModel.InitModel",
      "GiftOfferModel.InitModel",
      "ExchangeModel.InitModel",
      "MailModel.InitModel",
      "FacebookModel.InitModel",
      "WheelModel.InitModel",
      "WeekendGoLevelModel.InitModel",
      "AreaStoryModel.InitModel",
};

TEST_F(ObjectManagerTest, OneRegistryWhoseModelsAreMadeOnce) {
  ObjectManager& first = ObjectManager::GetInstance();
  UserDataModel* user = first.userDataModel.get();
  ObjectManager& second = ObjectManager::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.userDataModel.get(), user);
  // The piggy bank's, the ice-breaker gift's and the shop's constructors register their listeners (the
  // bank's and the gift's of the reward screen's purchase event; the shop's four: login, purchase, verification, catalogue): once each, as
  // each is made once.
  auto& bus = Orv::EventManager::Instance();
  EXPECT_EQ(bus.ListenerCount(static_cast<int>(UserEventType::OPEN_RECEIVE_REWARD)), 2);
  EXPECT_EQ(bus.ListenerCount(Orv::EventManager::EVENT_PURCHASE_COMPLETE), 1);
  EXPECT_EQ(bus.ListenerCount(static_cast<int>(UserEventType::LOGIN_GAME_SERVER_SUCCEED)), 1);
  EXPECT_EQ(bus.ListenerCount(static_cast<int>(UserEventType::IPA_VERIFY_ORDER_EVENT)), 1);
  EXPECT_EQ(bus.ListenerCount(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST), 1);
  EXPECT_TRUE(Started().empty());  // construction reads and starts nothing
}

TEST_F(ObjectManagerTest, GetFindsModelsByType) {
  ObjectManager& om = ObjectManager::GetInstance();
  EXPECT_EQ(om.Get<UserDataModel>(), om.userDataModel.get());
  EXPECT_EQ(om.Get<MsgStoryModel>(), om.msgStoryModel.get());
  EXPECT_EQ(om.Get<Orv::BaseModel>(), nullptr);
}

TEST_F(ObjectManagerTest, MainBuildStartsBothGroupsInOrder) {
  ASSERT_EQ(GameConst::GAME_TYPE, GameConstType::MAIN);
  ObjectManager::GetInstance().InitModel();
  EXPECT_EQ(Started(), kMainBuild);
}

TEST_F(ObjectManagerTest, WordGameOnlyBuildStartsTheFirstGroupOnly) {
  GameConst::GAME_TYPE = GameConstType::SUB;
  ObjectManager::GetInstance().InitModel();
  EXPECT_EQ(Started(), kWordGameOnly);
  EXPECT_NE(ObjectManager::GetInstance().townModel, nullptr);  // made all the same
}

TEST_F(ObjectManagerTest, SignInStartsOnlyWhenItsViewAsks) {
  ObjectManager& om = ObjectManager::GetInstance();
  om.InitModel();
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("SignInModel").empty());
  om.signInModel->InitModel();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("SignInModel"), std::vector<std::string>{"SignInModel.InitModel"});
}

}  // namespace
