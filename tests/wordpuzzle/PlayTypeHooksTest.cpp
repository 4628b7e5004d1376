// The level screen's key-and-lock effect and its idle offers (the ice-breaker gift and the in-level
// lucky wheel) with their gates, on a fixed Unix clock and fixed frames.
#include <gtest/gtest.h>

#include "activities/IceBreakerGiftModel.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "minigames/wheel/WheelModel.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "platform/UserTagModel.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "ui/FxEffectManager.h"
#include "ui/FxEffectManagerHelper.h"
#include "ui/ParticlePlayHelper.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/PlayKeyFxData.h"
#include "wordpuzzle/StageLogicData.h"
#include "wordpuzzle/WheelTest.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;
constexpr int64_t kNow = 1700000000;

class PlayTypeHooksTest : public WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    engine::Clock::SetNowMillis(kNow * 1000, false);
    Orv::FxEffectManagerHelper::PreloadLevelFx(nullptr);
  }
  static void Coins(int n) {
    ItemVO coins;
    coins.id = 1001;
    coins.num = n;
    ObjectManager::GetInstance().itemDataModel->itemMap.insert_or_assign(1001, coins);
  }
  static void Run(float seconds) { Step(static_cast<int>(seconds / 0.02f + 0.5f)); }
  int WheelOffers() const { return static_cast<int>(std::count(events.begin(), events.end(), "98:")); }
  // Offers opened by the trigger so far: each opening is counted and the chain set back to never
  // offered, so that the trigger may fire again and its timing shows.
  int IceOffers() {
    SpecialGiftModel& gift = *ObjectManager::GetInstance().specialGiftModel;
    if (gift.iceSpecialGiftVO.isOpen) {
      ++iceOpened;
      gift.iceSpecialGiftVO = SpecialGiftVO();
    }
    return iceOpened;
  }
  int iceOpened = 0;
  static engine::GameObject* Fx(const std::string& name, engine::Transform* under) {
    return Orv::FxEffectManager::Instance().PlayFxAtTarget(name, under, 1e9f, FxEffectType::InGame);
  }
  // The shown effects of that name right under `parent`.
  static std::vector<engine::GameObject*> Named(const engine::Transform& parent, const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (size_t i = 0; i < parent.childCount(); ++i) {
      engine::GameObject& g = parent.GetChild(i)->gameObject();
      const auto* fx = g.GetComponent<Orv::ParticlePlayHelper>();
      if (fx && fx->FxName == name && g.activeSelf()) out.push_back(&g);
    }
    return out;
  }
};

// The trigger letters' keys and the big key are drawn as the key picture, the small one within its
// letter's corner (a pale disc of 70 px stood out behind the board's cells as a stray spot).
TEST_F(PlayTypeHooksTest, TheKeysAreDrawnAsKeysAndTheSmallOneFitsItsCellsCorner) {
  engine::GameObject& cell = engine::GameObject::Create("Cell", &view->transform(), true);
  const struct {
    const char* fx;
    const char* drawn;  // the part that draws the picture
    float widest;
  } cases[] = {{"Effect_ui_key_min", "", 48.0f}, {"Effect_ui_key_max", "key", 200.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fx);
    engine::GameObject* fx = Fx(c.fx, &cell.transform());
    ASSERT_NE(fx, nullptr);
    engine::Transform* part = *c.drawn ? fx->transform().Find(c.drawn) : &fx->transform();
    ASSERT_NE(part, nullptr);
    const auto* img = part->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(img, nullptr);
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite.name(), "ui_fx_key");
    const auto* rect = dynamic_cast<const engine::RectTransform*>(part);
    ASSERT_NE(rect, nullptr);
    EXPECT_LE(rect->sizeDelta().x, c.widest);
  }
}

TEST_F(PlayTypeHooksTest, KeysGatherIntoABigKeyThatOpensEachLock) {
  engine::GameObject& board = engine::GameObject::Create("Board", &view->transform(), true);
  PlayKeyFxData data;
  std::vector<GeneralLetter*> cells;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& c = engine::GameObject::Create("Cell" + std::to_string(i), &board.transform(), true);
    GeneralLetter& cell = c.AddComponent<GeneralLetter>();
    cell.LitterKey = engine::Handle<engine::GameObject>(Fx("Effect_ui_key_min", &c.transform()));
    ASSERT_NE(cell.LitterKey.Get(), nullptr);
    cells.push_back(&cell);
    data.letters.emplace_back(&cell);
  }
  std::vector<engine::GameObject*> locks, frames;
  for (int j = 0; j < 2; ++j) {
    engine::GameObject& moving = engine::GameObject::Create("Moving" + std::to_string(j), &board.transform(), true);
    locks.push_back(Fx("Effect_ui_lock", &moving.transform()));
    frames.push_back(Fx("lock_frame_dark", &moving.transform()));
    data.lockFxList.emplace_back(locks.back());
    data.lockFrameList.emplace_back(frames.back());
  }
  std::vector<engine::GameObject*> smallKeys;
  for (GeneralLetter* c : cells) smallKeys.push_back(c->LitterKey.Get());

  Orv::EventManager::Instance().DispatchEvent(Ev::PlayKeyFx, data.ToEventData());
  for (engine::GameObject* k : smallKeys) {
    EXPECT_EQ(k->transform().parent(), &view->transform()) << "the keys leave their cells";
    EXPECT_TRUE(k->transform().Find("Trail")->gameObject().activeSelf());
  }
  Run(0.36f);
  for (engine::GameObject* k : smallKeys) EXPECT_FALSE(k->activeSelf()) << "gathered and back in the pool";
  EXPECT_TRUE(Named(view->transform(), "Effect_ui_key_max").empty());
  Run(0.2f);  // 0.56 s
  auto big = Named(view->transform(), "Effect_ui_key_max");
  ASSERT_EQ(big.size(), 1u) << "one big key at 0.5 s";
  EXPECT_EQ(sounds.back(), "sound_level_teshu1_yaoshihecheng");
  Run(0.8f);  // 1.36 s
  EXPECT_EQ(sounds.back(), "sound_level_teshu1_kaisuo");
  EXPECT_EQ(big[0]->transform().parent(), &locks[0]->transform()) << "the big key goes into lock 0";
  ASSERT_EQ(Named(locks[1]->transform(), "Effect_ui_key_max").size(), 1u) << "a second big key for lock 1";
  Run(0.34f);  // arrived
  for (int j = 0; j < 2; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(locks[static_cast<size_t>(j)]->transform().parent(), &board.transform()) << "opened locks stay put";
    EXPECT_EQ(frames[static_cast<size_t>(j)]->transform().parent(), &board.transform());
    EXPECT_TRUE(Named(locks[static_cast<size_t>(j)]->transform(), "Effect_ui_key_max").empty());
  }
  // An opened lock plays its opening and shrinks away: nothing of it stays over the square the letter
  // comes to (a rotating word's locks stay listed until the board goes).
  Run(0.45f);
  for (int j = 0; j < 2; ++j) {
    SCOPED_TRACE(j);
    EXPECT_LT(locks[static_cast<size_t>(j)]->transform().localScale().x, 0.01f) << "the lock is gone from sight";
  }
}

TEST_F(PlayTypeHooksTest, TheIceBreakerOfferWaitsForIdlenessBelowTheCoinLimit) {
  SpecialGiftModel& gift = *ObjectManager::GetInstance().specialGiftModel;
  // One offer of order 1 for the player's tag, so that the trigger can open it.
  ShopVO offer;
  offer.id = 6301;
  offer.type = static_cast<int>(ProductType::LIMITEDTIME);
  offer.order = 1;
  offer.timer = 3600;
  offer.userTag = ObjectManager::GetInstance().userTagModel->GetUserTag();
  ObjectManager::GetInstance().shopDataModel->GetAllShopList().push_back(offer);
  gift.iceShopVos = SpecialGiftModel::GetIceShopVos();
  gift.iceSpecialGiftVO = SpecialGiftVO();
  gift.minLevelLimit = 1;
  gift.maxLevelLimit = 10;
  gift.coinLimit = 100;
  gift.timeLimit = 10;
  auto row = std::make_shared<GameCsvData>();
  row->level_id = 3;
  GameViewLogicData::Instance().m_stageData->m_mainStage = row;
  view->wheelModel = nullptr;
  Coins(50);
  view->lastSpecialGiftTime = engine::Time::timeSinceLevelLoad();
  Run(9.9f);
  EXPECT_EQ(IceOffers(), 0);
  Run(0.2f);
  EXPECT_EQ(IceOffers(), 1);
  Run(9.8f);
  EXPECT_EQ(IceOffers(), 1) << "at most once per ten idle seconds";
  Run(0.4f);
  EXPECT_EQ(IceOffers(), 2);
  // A touch starts the idle time again.
  Run(8.0f);
  Touch({5, 5}, engine::TouchPhase::Began);
  Run(4.0f);
  EXPECT_EQ(IceOffers(), 2);

  Coins(100);
  Run(30.0f);
  EXPECT_EQ(IceOffers(), 2) << "not at the coin limit";
  Coins(50);
  row->level_id = 11;
  Run(30.0f);
  EXPECT_EQ(IceOffers(), 2) << "not past the level range";
}

TEST_F(PlayTypeHooksTest, TheGameWheelIsOfferedAfterItsPauseForIdlenessOrWrongWords) {
  WheelModel& wheel = *ObjectManager::GetInstance().wheelModel;
  wheel.wheelCondition = {60, 100, 1, 1, 1, 3, 5};  // CD, gold, level, per level, per day, errors, idle
  view->giftModel = nullptr;
  ObjectManager::GetInstance().gameDataModel->InitGameVO();  // the main-line record, at level 1
  view->gameIdleTime = wheel.GetGameIdleTime();
  Listen({static_cast<int>(Ev::ShowGameWheel)});
  struct Case {
    const char* what;
    int64_t sinceLastOffer;  // seconds
    int coins;
    int errors;
    float seconds;  // frames without a touch
    bool offered;
    bool levelOpen = true;
  } cases[] = {
      {"pause not over, idle", 30, 50, 0, 6, false},
      {"pause not over, wrong words", 30, 50, 3, 1, false},
      {"idle", 61, 50, 0, 6, true},
      {"wrong words below the coin limit", 61, 50, 3, 1, true},
      {"wrong words with more coins than the limit", 61, 150, 3, 1, false},
      {"idle with more coins than the limit", 61, 150, 0, 6, true},
      {"too few wrong words", 61, 50, 2, 1, false},
      {"level not open", 61, 50, 3, 6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    wheel.LastShowGameWheelBtnTime = kNow - c.sinceLastOffer;
    wheel.ErrorTime = c.errors;
    wheel.wheelCondition.OpenLevelId = c.levelOpen ? 1 : 2;
    Coins(c.coins);
    view->lastTouchTime = engine::Time::timeSinceLevelLoad();
    Run(c.seconds);
    EXPECT_EQ(WheelOffers(), c.offered ? 1 : 0);
    if (c.offered) {
      EXPECT_EQ(wheel.LastShowGameWheelBtnTime, kNow);
    }
    if (c.offered && c.errors >= 3 && c.seconds < 5) {
      EXPECT_EQ(wheel.ErrorTime, 0) << "the wrong words are counted afresh";
    }
  }
  wheel.CanCheckWheel = false;
  wheel.LastShowGameWheelBtnTime = 0;
  events.clear();
  Run(6.0f);
  EXPECT_EQ(WheelOffers(), 0) << "switched off";
}

}  // namespace
}  // namespace yelvo::test
