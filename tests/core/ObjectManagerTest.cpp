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
#include "minigames/diceboard/RichManGiftModel.h"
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

// The start order of the first group, which every build starts.
const std::vector<std::string> kFirstGroup = {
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
    "SpecialGiftModel.InitModel",
    "ExchangeModel.InitModel",
    "MailModel.InitModel",
    "FacebookModel.InitModel",
    "WheelModel.InitModel",
    "WeekendGoLevelModel.InitModel",
    "AreaStoryModel.InitModel",
};

// The second group, which only the main build starts, after the first. The chat-story model (step 27)
// keeps the empty base start-up, so it leaves no trace; the sign-in model is never started here. The
// dice board's gift model (between the slot machine and the dice board) is seen by the record it reads.
const std::vector<std::string> kSecondGroup = {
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
    "RichmanModel.InitModel",
    "CosplayChooseDiamondModel.InitModel",
};

std::vector<std::string> MainBuild() {
  std::vector<std::string> out = kFirstGroup;
  out.insert(out.end(), kSecondGroup.begin(), kSecondGroup.end());
  return out;
}

// A stored dice board gift record from an older build, without the day's video count.
constexpr const char* kStoredGift =
    R"({"richmanGiftPeriodID":"P7","DoubleDiceConfig":"3,45","doubleDiceEndtime":900,"goldRoadPeriodID":"P7","todayWatchVideoNum":[20231115]})";

void StoreGiftRecord() {
  RichManGiftModel& gifts = *ObjectManager::GetInstance().richManGiftModel;
  gifts.SaveItem(gifts.richManGiftKey, std::string(kStoredGift));
}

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
  StoreGiftRecord();
  ObjectManager::GetInstance().InitModel();
  EXPECT_EQ(Started(), MainBuild());
  const RichManGiftVO& gift = ObjectManager::GetInstance().richManGiftModel->richManGiftVO;
  EXPECT_EQ(gift.richmanGiftPeriodID, "P7");
  EXPECT_EQ(gift.DoubleDiceConfig, "3,45");
  EXPECT_EQ(gift.doubleDiceEndtime, 900);
  EXPECT_EQ(gift.todayWatchVideoNum, (std::vector<int32_t>{20231115, 0})) << "the missing count is made up";
}

TEST_F(ObjectManagerTest, WordGameOnlyBuildStartsTheFirstGroupOnly) {
  GameConst::GAME_TYPE = GameConstType::SUB;
  StoreGiftRecord();
  ObjectManager::GetInstance().InitModel();
  EXPECT_EQ(Started(), kFirstGroup);
  EXPECT_EQ(ObjectManager::GetInstance().richManGiftModel->richManGiftVO.richmanGiftPeriodID, "")
      << "the dice board's gift record stays unread";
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
