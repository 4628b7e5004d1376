// The slot machine's screen on its layout at 60 frames a second, the reels on the engine's fixed steps:
// the buttons and the free spin's count-down, the free, single and ten-spin spins and what each costs
// (one charge for a whole series, nothing for a resumed one), the series dialog's two answers, coins
// short opening the shop whose closing closes the machine, the reel targets of each result level, the
// result shown only after reel 3, the back key, the closing clip and the analytics of a draw.
#include "minigames/slotmachine/SlotMachineViewLogic.h"

#include <gtest/gtest.h>

#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RectTransform.h"

#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "activities/ActivityVO.h"
#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "home/CommonRewardViewLogic.h"
#include "home/MainPopManager.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/RedPoint.h"
#include "home/RedPointConditionType.h"
#include "home/TopUIViewLogic.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineProbVO.h"
#include "minigames/slotmachine/SlotMachineReawrdEntity.h"
#include "minigames/slotmachine/SlotMachineRewardItem.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineTurnItem.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/ShopTest.h"
#include "support/SpritePixels.h"
#include "shop/ShopViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
using T = SlotMachineRewardType;
using L = SlotMachineRewardLevel;
using Layer = Orv::ViewManager::ViewLayer;
constexpr float kFrame = 1.0f / 60;

class SlotMachineViewTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    // Diamonds only, so that the coins change by what the spins cost and nothing else; every draw
    // gives three different rewards unless a test says otherwise.
    Rewards({{1, T::Currency, 1004, 2}, {2, T::Currency, 1004, 3}, {3, T::Currency, 1004, 4}});
    Probs({{1, 1, 0}});
    Model().InitModel();
    StartPeriod({});
    SetCoins(1000);
  }
  void TearDown() override {
    engine::Random::Inject({});
    ShopTest::TearDown();
  }
  struct RewardRow {
    int32_t id;
    T type;
    int32_t itemId, num;
  };
  struct ProbRow {
    int32_t grade, type, rewardId;
  };
  static void Rewards(const std::vector<RewardRow>& rows) {
    auto& list = StaticDataManager::GetInstance().SlotMachineRewardMap.list;
    list.clear();
    for (const RewardRow& r : rows) {
      SlotMachineRewardVO vo;
      vo.id = r.id;
      vo.type = r.type;
      vo.itemId = r.itemId;
      vo.num = r.num;
      vo.weight = 10;
      list.push_back(vo);
    }
  }
  static void Probs(const std::vector<ProbRow>& rows) {
    auto& list = StaticDataManager::GetInstance().SlotMachineProbList.list;
    list.clear();
    int32_t id = 0;
    for (const ProbRow& r : rows) {
      SlotMachineProbVO p;
      p.id = ++id;
      p.grade = r.grade;
      p.type = r.type;
      p.rewardId = r.rewardId;
      for (float* c : p.Columns()) *c = 10;
      list.push_back(p);
    }
  }
  static SlotMachineModel& Model() { return *Models().slotMachineModel; }
  static void StartPeriod(const Json& params) {
    ActivityVO record;
    record.id = "S" + std::to_string(++periods);
    record.activityId = "1024";
    record.type = 1;
    record.countdown = 1;
    record.show = 1;
    const int64_t now = Orv::TimeManager::GetTimeStamp(true);
    record.beginTime = now - 10;
    record.endTime = now + 86400;
    record.showTime = now + 90000;
    record.parameters = std::make_shared<const Json>(params);
    Model().SetNewActivityData(record);
  }
  static inline int periods = 0;
  // A pair's spin draws its two rows (the pair first), then the odd symbol's place: the third draw.
  // The draws walk on after that, so that no draw of distinct rows can repeat for ever.
  static void InjectPairDraws(uint32_t oddPlace) {
    auto queue = std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t>{0, 0, oddPlace});
    auto walk = std::make_shared<uint32_t>(0);
    engine::Random::Inject([queue, walk] {
      if (queue->empty()) return (*walk += 7);
      const uint32_t n = queue->front();
      queue->erase(queue->begin());
      return n;
    });
  }
  static void SetCoins(int n) { Models().itemDataModel->itemMap[1001] = ItemVO(1001, n); }
  static int Coins() { return Models().itemDataModel->GetItemNum(1001); }
  static void Frames(int n) { Step(n, kFrame); }
  // The free spin of today is used (the single-spin button shows).
  static void FreeSpinUsed() { Model().modelDataVO.freeTime = static_cast<double>(engine::Clock::UnixMillis()); }
  SlotMachineViewLogic* Open() {
    Orv::ViewManager::Instance().ShowView<SlotMachineViewLogic>(nullptr, Layer::NORMAL, false);
    Frames(1);
    return Find<SlotMachineViewLogic>();
  }
  static bool Shown(const engine::Handle<engine::GameObject>& part) {
    return part.Get() && part->transform().localPosition().x > -999;
  }
  // Frames until the spin's panel has hidden again (or a limit passes).
  static int UntilIdle(SlotMachineViewLogic& v, int limit = 1200) {
    engine::Handle<SlotMachineViewLogic> h(&v);
    int n = 0;
    while (n < limit && h && h->isPlayAnimation) {
      Frames(1);
      ++n;
    }
    return n;
  }
  static std::vector<std::string> Draws() {
    std::vector<std::string> out;
    for (const auto& c : Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_slotMachine,"))
      if (c.find("g_draw") != std::string::npos) out.push_back(c);
    return out;
  }
};

// Every symbol fits its reel: a coin (drawn 1.4 times an item's size) as well as a gem, narrower than the
// reel's window and lower than the step between two cells, so neighbours never touch.
TEST_F(SlotMachineViewTest, EverySymbolFitsItsReelAndLeavesRoomToItsNeighbours) {
  Rewards({{1, T::Currency, 1001, 5}, {2, T::Currency, 1004, 2}, {3, T::Currency, 1001, 3}, {4, T::Currency, 1004, 4}});
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  engine::Canvas::ForceUpdateCanvases();
  for (const auto* reel : {v->turn1.Get(), v->turn2.Get(), v->turn3.Get()}) {
    ASSERT_NE(reel, nullptr);
    engine::Vector3 r[4];
    reel->gameObject().rectTransform()->GetWorldCorners(r);
    const float unit = reel->transform().lossyScale().y;
    ASSERT_FALSE(reel->itemList.empty());
    for (const SlotMachineTurnItemEntity* cell : reel->itemList) {
      const engine::Image* picture = cell->main.Get();
      ASSERT_NE(picture, nullptr);
      engine::Vector3 c[4];
      picture->rectTransform()->GetWorldCorners(c);
      SCOPED_TRACE("reward " + std::to_string(cell->curId));
      ASSERT_GT(c[2].x - c[0].x, 0) << "the symbol has its picture's size";
      EXPECT_LT(c[2].x - c[0].x, 0.8f * (r[2].x - r[0].x)) << "as wide as its reel";
      EXPECT_LT(c[2].y - c[0].y, 0.85f * reel->distance * unit) << "touches the cells above and below";
    }
  }
}

TEST_F(SlotMachineViewTest, TheFreeSpinButtonOrThePricedButtonWithItsCountDown) {
  {
    SlotMachineViewLogic* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Shown(v->spinfreeBtn));
    EXPECT_FALSE(Shown(v->onceBtn));
    EXPECT_EQ(v->tenNum->text, "450");
    v->CloseView();
    Frames(1);
  }
  // The free spin used at 10:00:00 local time; the clock moves by whole seconds here.
  const int64_t tenOClock = (Orv::TimeManager::GetTimeStamp(true) / 86400) * 86400 + 10 * 3600;
  engine::Clock::SetNowMillis(tenOClock * 1000, false);
  Model().modelDataVO.freeTime = static_cast<double>(tenOClock * 1000);
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(Shown(v->spinfreeBtn));
  EXPECT_TRUE(Shown(v->onceBtn));
  EXPECT_EQ(v->onceBtn->transform().localPosition(), SlotMachineViewLogic::kButtonPos);
  EXPECT_EQ(v->onceNum->text, "50");
  engine::Clock::AddMillis(1000);
  Frames(61);
  EXPECT_EQ(v->time->text, "23:59:59") << "the next tick";
  // The count-down passes zero: the free-spin button is back within a second.
  engine::Clock::AddMillis(86399 * 1000 + 1);
  Frames(61);
  EXPECT_TRUE(Shown(v->spinfreeBtn));
  EXPECT_FALSE(Shown(v->onceBtn));
}

// The reels at rest, as a player reads them: every amount shown in a reel's window stands on the window's
// plain cream, clear of the shaded strips along its top and bottom edges (the bottom row's "x3" ran into
// the lower strip and read as cut off).
TEST_F(SlotMachineViewTest, TheAmountsOnTheReelsStandClearOfTheWindowsEdges) {
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  int checked = 0;
  for (const auto* turn : {v->turn1.Get(), v->turn2.Get(), v->turn3.Get()}) {
    ASSERT_NE(turn, nullptr);
    const engine::Image* window = turn->gameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(window && window->sprite.IsKnown());
    const engine::SpriteInfo* info = window->sprite.info();
    const auto picture = engine::Texture2D::FromFile(info->texture);
    ASSERT_NE(picture, nullptr) << info->texture;
    const engine::Rect box = turn->gameObject().rectTransform()->rect();
    const engine::Color32 cream = picture->GetPixel32(static_cast<int>(info->textureRect.x + info->textureRect.width / 2),
                                                      static_cast<int>(info->textureRect.y + info->textureRect.height / 2));
    for (const SlotMachineTurnItemEntity* cell : turn->itemList) {
      const engine::Text* amount = cell->text.Get();
      const float y = cell->gameObject().transform().localPosition().y;
      if (!amount || y < box.yMin() || y > box.yMax()) continue;  // a cell outside the window is not seen
      engine::Vector3 corners[4];
      amount->gameObject().rectTransform()->GetWorldCorners(corners);
      for (const engine::Vector3& corner : corners) {
        const engine::Vector3 local = turn->gameObject().transform().InverseTransformPoint(corner);
        const float u = (local.x - box.xMin()) / box.width * info->textureRect.width;
        const float w = (local.y - box.yMin()) / box.height * info->textureRect.height;
        ASSERT_TRUE(u >= 0 && w >= 0 && u < info->textureRect.width && w < info->textureRect.height) << "an amount outside its window";
        const engine::Color32 p = picture->GetPixel32(static_cast<int>(info->textureRect.x + u), static_cast<int>(info->textureRect.y + w));
        EXPECT_TRUE(p.r == cream.r && p.g == cream.g && p.b == cream.b && p.a == cream.a)
            << "an amount of the row at " << y << " reaches the window's edge strip";
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, 3 * 3 * 4) << "three rows of amounts in each reel's window";
}

// The words of the single and ten-spin buttons stand above their price bubbles, with a gap: "Spin" sat on
// the top of its price pill.
TEST_F(SlotMachineViewTest, TheSpinButtonsWordsStandClearOfTheirPriceBubbles) {
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  auto box = [](const engine::GameObject& go) {
    engine::Vector3 c[4];
    go.rectTransform()->GetWorldCorners(c);
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  struct Case {
    const char* name;
    engine::Text* words;
    engine::Text* price;
  } cases[] = {{"single", v->onceText.Get(), v->onceNum.Get()}, {"ten", v->tenText.Get(), v->tenNum.Get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.words && c.price);
    const engine::Rect words = box(c.words->gameObject());
    const engine::Rect bubble = box(c.price->transform().parent()->gameObject());
    const float gap = words.yMin() - bubble.yMax();
    EXPECT_GE(gap, bubble.height / 10) << "the words' box ends " << gap << " above the bubble";
    // In the bubble the coin stands beside the price's digits, not over the first of them.
    engine::Transform* coin = c.price->transform().parent()->Find("Coin");
    ASSERT_NE(coin, nullptr);
    const float apart = box(c.price->gameObject()).xMin() - box(coin->gameObject()).xMax();
    EXPECT_GE(apart, bubble.width / 30) << "the digits start " << apart << " right of the coin";
  }
}

// The title reads clearly on its pill.
TEST_F(SlotMachineViewTest, TheTitleStandsOutFromItsPill) {
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->titleText.Get());
  engine::Transform* pill = v->titleText->transform().parent();
  const engine::Image* face = pill ? pill->gameObject().GetComponent<engine::Image>() : nullptr;
  ASSERT_NE(face, nullptr);
  ASSERT_GT(SpriteLuminance(face->sprite.name()), 0.0f) << "the pill's picture is found";
  EXPECT_GE(ContrastRatio(v->titleText->color, TintedGround(face->sprite.name(), face->color)), 4.5f);
}

TEST_F(SlotMachineViewTest, CountDownTextHasNoLeadingZeros) {
  struct Case {
    int64_t ms;
    const char* text;
  };
  const Case cases[] = {{(23 * 3600 + 5 * 60 + 9) * 1000LL, "23:5:9"}, {999, "0:0:0"}, {-5, "0:0:0"},
                        {(10 * 3600 + 59) * 1000LL + 500, "10:0:59"},
                        // the wait right after a free spin: a whole day, read as its last second
                        {24 * 3600 * 1000LL, "23:59:59"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SlotMachineViewLogic::FreeTimeText(c.ms), c.text);
  }
}

TEST_F(SlotMachineViewTest, EachKindOfSpinCostsWhatItShowsAndIsCountedWhenItStarts) {
  struct Case {
    const char* name;
    bool freeUsed;
    int tapsOnce, tapsTen;
    int coinsTaken, spins;
  };
  // A series is one charge of tenCoinKey for its ten spins.
  const Case cases[] = {{"free spin", false, 0, 0, 0, 1}, {"single spin", true, 1, 0, 50, 1}, {"ten spins", true, 0, 1, 450, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model().modelDataVO.Clear();
    if (c.freeUsed) FreeSpinUsed();
    SetCoins(1000);
    Orv::CallTrace::Clear();
    SlotMachineViewLogic* v = Open();
    ASSERT_NE(v, nullptr);
    const engine::Handle<SlotMachineViewLogic> h(v);
    if (!c.freeUsed) v->OnClickSpinFree();
    if (c.tapsOnce) v->OnClickOnceSpin(false);
    if (c.tapsTen) v->OnClickTenSpin();
    EXPECT_EQ(Coins(), 1000 - c.coinsTaken) << "taken when the spin starts";
    EXPECT_TRUE(v->isPlayAnimation);
    // A series runs its steps one after the other; the machine is idle again after the last.
    for (int n = 0; n < 60 * 120 && h && (h->isPlayAnimation || Model().modelDataVO.tenTimes != 0); ++n) Frames(1);
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->isPlayAnimation);
    EXPECT_EQ(Coins(), 1000 - c.coinsTaken) << "diamond wins leave the coins alone";
    EXPECT_EQ(Model().modelDataVO.totalTimes, c.spins);
    EXPECT_EQ(Model().modelDataVO.totalMoney, c.coinsTaken);
    EXPECT_EQ(Model().modelDataVO.tenTimes, 0) << "no series left open";
    EXPECT_EQ(Draws().size(), static_cast<size_t>(c.spins));
    h->CloseView();
    Frames(1);
  }
}

TEST_F(SlotMachineViewTest, AnInterruptedSeriesIsOfferedAgainAndGoesOnWithoutACharge) {
  struct Case {
    const char* name;
    bool confirm;
  };
  for (const Case& c : {Case{"confirmed", true}, Case{"dropped", false}}) {
    SCOPED_TRACE(c.name);
    FreeSpinUsed();
    Model().modelDataVO.tenTimes = 4;
    Model().modelDataVO.totalTimes = 4;
    SetCoins(0);
    SlotMachineViewLogic* v = Open();
    ASSERT_NE(v, nullptr);
    const engine::Handle<SlotMachineViewLogic> h(v);
    EXPECT_EQ(Find<QuitGameAlertViewLogic>(), nullptr) << "the dialog waits for the second frame";
    Frames(1);
    QuitGameAlertViewLogic* dialog = Find<QuitGameAlertViewLogic>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->data->content, LocalizedLang::GetUIValueByKey(std::string("tenContiune_Context")));
    if (c.confirm) {
      dialog->OnConfirm();
      EXPECT_EQ(Model().modelDataVO.tenTimes, 5);
      EXPECT_EQ(Model().modelDataVO.totalTimes, 5) << "step 5 spins at once";
      EXPECT_EQ(Find<ShopViewLogic>(), nullptr) << "with no coins: the series is paid already";
      for (int n = 0; n < 60 * 120 && h && (h->isPlayAnimation || Model().modelDataVO.tenTimes != 0); ++n) Frames(1);
      ASSERT_TRUE(h);
      EXPECT_EQ(Model().modelDataVO.totalTimes, 10) << "steps 5 to 10";
      EXPECT_EQ(Coins(), 0);
      h->CloseView();
    } else {
      dialog->OnCancel();
      EXPECT_EQ(Model().modelDataVO.tenTimes, 0);
      Frames(60);
      EXPECT_FALSE(h) << "the machine closes";
    }
    Frames(1);
    Model().modelDataVO.Clear();
  }
}

TEST_F(SlotMachineViewTest, CoinsShortOpenTheShopAndClosingTheShopClosesTheMachine) {
  struct Case {
    const char* name;
    int coins;
    bool ten;
  };
  const Case cases[] = {{"single spin", 49, false}, {"ten spins", 449, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeSpinUsed();
    SetCoins(c.coins);
    SlotMachineViewLogic* v = Open();
    ASSERT_NE(v, nullptr);
    const engine::Handle<SlotMachineViewLogic> h(v);
    if (c.ten)
      v->OnClickTenSpin();
    else
      v->OnClickOnceSpin(false);
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(Model().modelDataVO.totalTimes, 0);
    EXPECT_EQ(Model().modelDataVO.tenTimes, 0) << "a series short of coins never starts";
    EXPECT_FALSE(v->isPlayAnimation);
    EXPECT_FALSE(v->gameObject().activeSelf()) << "the machine is hidden behind the shop";
    ShopViewLogic* shop = Find<ShopViewLogic>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Data->enterWay, EnterShopViewWay::CoinNotEnough);
    shop->shopCloseView();
    Frames(120);
    EXPECT_EQ(Find<ShopViewLogic>(), nullptr);
    EXPECT_FALSE(h) << "closing the shop closes the machine";
  }
}

// The win panel's amount sits on its picture's lower right corner: the coin heap keeps inside its cell, so
// the amount lies on its corner and not across the heap, and the amount is written light with a dark rim,
// so it reads on the gold coins and on the gems.
TEST_F(SlotMachineViewTest, TheWinPanelsAmountReadsOnTheCornerOfAHeapThatFitsItsCell) {
  Rewards({{1, T::Currency, 1001, 5}, {2, T::Currency, 1004, 3}, {3, T::Currency, 1001, 8}});
  Model().InitModel();
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  SlotMachineReawrdEntity& panel = *v->reawrdEntity;
  auto row = [](int32_t id) { return Model().rewardDic.find(id)->second; };
  Model().resultRewardlist = {row(1), row(2), row(3)};
  Model().resultLevel = L::ONE;
  panel.CalculationReward();
  ASSERT_EQ(panel.rewardCount, 2) << "the coins share one cell, the gems have the other";
  const engine::Image* ground = panel.gameObject().GetComponent<engine::Image>();
  ASSERT_TRUE(ground && SpriteLuminance(ground->sprite.name()) > 0) << "the panel's picture is found";
  for (int k = 0; k < 2; ++k) {
    SlotMachineRewardItem* cell = panel.mainList[static_cast<size_t>(k)];
    SCOPED_TRACE(k == 0 ? "coins" : "gems");
    engine::Text* amount = cell->rewardNum.Get();
    ASSERT_TRUE(amount && amount->gameObject().activeSelf());
    EXPECT_EQ(amount->text, k == 0 ? "x13" : "x3");
    // The amount lies on the picture's corner and half on the panel's cream around it: its letters read
    // on both grounds (a white amount with a thin dark rim vanished on the cream).
    EXPECT_GE(ContrastRatio(amount->color, TintedGround(ground->sprite.name(), ground->color)), 4.5f) << "on the panel";
    if (k == 0) {
      EXPECT_GE(ContrastRatio(amount->color, SpriteMeanColour(cell->rewardImg->sprite.name())), 3.0f) << "on the heap";
    }
    if (k == 0) {
      const float scale = cell->rewardImg->transform().localScale().x;
      const engine::Rect heap = cell->rewardImg->rectTransform()->rect();
      const engine::Rect room = cell->gameObject().GetComponent<engine::RectTransform>()->rect();
      EXPECT_LE(heap.width * scale, room.width) << "the heap is wider than its cell: the amount lies across it";
      EXPECT_LE(heap.height * scale, room.height);
    }
  }
}

// A pair of coins: the panel shows one cell, the coin heap with the pair's square on its corner, seen
// whole on the machine; then a heap of coins (not of gems) flies to the coin counter with that amount.
TEST_F(SlotMachineViewTest, APairOfCoinsShowsItsHeapAndFliesCoins) {
  Rewards({{1, T::Currency, 1001, 5}, {2, T::Currency, 1004, 2}, {3, T::Currency, 1001, 3}});
  Probs({{2, 1, 1}, {2, 1, 2}});
  Model().InitModel();
  ASSERT_NE(Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Layer::POP, false), nullptr)
      << "the top bar the coins fly to";
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  const engine::Handle<SlotMachineViewLogic> h(v);
  InjectPairDraws(2);
  const int before = Coins();
  v->OnClickSpinFree();
  engine::Random::Inject({});
  ASSERT_EQ(Model().resultLevel, L::TWO);
  EXPECT_EQ(Coins(), before + 25) << "a pair of 5 coins pays 5 x 5";
  SlotMachineReawrdEntity& panel = *v->reawrdEntity;
  for (int n = 0; n < 900 && h && !(panel.show && panel.time > 0.6f); ++n) Frames(1);
  ASSERT_TRUE(panel.show && panel.time > 0.6f) << "the panel's show started";
  ASSERT_EQ(panel.rewardCount, 1);
  SlotMachineRewardItem* cell = panel.mainList[0];
  EXPECT_TRUE(cell->gameObject().activeInHierarchy()) << "the win cell is shown";
  ASSERT_NE(cell->rewardImg.Get(), nullptr);
  EXPECT_TRUE(cell->rewardImg->gameObject().activeInHierarchy());
  EXPECT_EQ(cell->rewardImg->sprite.name(), SlotMachineReawrdEntity::coinHeap);
  EXPECT_EQ(cell->transform().localPosition().x, 0);
  ASSERT_NE(cell->rewardNum.Get(), nullptr);
  EXPECT_TRUE(cell->rewardNum->gameObject().activeInHierarchy());
  EXPECT_EQ(cell->rewardNum->text, "x25");
  CommonRewardViewLogic* fly = nullptr;
  for (int n = 0; n < 300 && h && !fly; ++n) {
    Frames(1);
    fly = Find<CommonRewardViewLogic>();
  }
  ASSERT_NE(fly, nullptr) << "the win flies to its counter";
  EXPECT_EQ(fly->data->rewardVo.id, 1001);
  EXPECT_EQ(fly->data->rewardVo.num, 25);
  EXPECT_EQ(fly->data->rewardType, RewardType::HeapCoin);
  // A heap of coins keeps the picture of the template it flies as.
  const engine::GameObject* flown = fly->GetGoldPrefab(RewardType::HeapCoin);
  ASSERT_NE(flown, nullptr);
  const engine::Transform* icon = flown->transform().Find("awardContent/awardIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->gameObject().GetComponent<engine::Image>()->sprite.name(), "ui_common_BigGoldMore")
      << "a heap of coins flies to the coins";
  // The heap that flies off starts where the cell was, on the panel's cream, with the amount under it:
  // that amount reads on the cream as the cell's did.
  const engine::Handle<CommonRewardViewLogic> flight(fly);
  const engine::Text* label = nullptr;
  for (int n = 0; n < 60 && flight && !label; ++n) {
    for (size_t i = 0; i < flight->transform().childCount() && !label; ++i) {
      const engine::Transform* t = flight->transform().GetChild(i)->Find("awardContent/singleText");
      if (t && t->gameObject().activeInHierarchy()) label = t->gameObject().GetComponent<engine::Text>();
    }
    if (!label) Frames(1);
  }
  ASSERT_NE(label, nullptr) << "the flying heap shows its amount";
  EXPECT_EQ(label->text, "x25");
  engine::Vector3 corners[4];
  panel.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
  const engine::Vector3 at = label->transform().position();
  EXPECT_TRUE(at.x > corners[0].x && at.x < corners[2].x && at.y > corners[0].y && at.y < corners[2].y)
      << "the amount starts on the panel";
  const engine::Image* ground = panel.gameObject().GetComponent<engine::Image>();
  ASSERT_NE(ground, nullptr);
  EXPECT_GE(ContrastRatio(label->color, TintedGround(ground->sprite.name(), ground->color)), 4.5f)
      << "the flying amount on the panel's cream";
  ASSERT_LT(UntilIdle(*v), 1200);
  h->CloseView();
  Frames(1);
}

// The win panel is the cream its cells stand on: once they have flown off to their counters it goes
// with them, never left on the reels as an empty banner while the coins are on their way.
TEST_F(SlotMachineViewTest, TheWinPanelGoesWithItsCellsNeverStandingEmpty) {
  Rewards({{1, T::Currency, 1001, 5}, {2, T::Currency, 1004, 2}, {3, T::Currency, 1001, 3}});
  Probs({{2, 1, 1}, {2, 1, 2}});
  Model().InitModel();
  ASSERT_NE(Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Layer::POP, false), nullptr);
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  const engine::Handle<SlotMachineViewLogic> h(v);
  InjectPairDraws(2);
  v->OnClickSpinFree();
  engine::Random::Inject({});
  SlotMachineReawrdEntity& panel = *v->reawrdEntity;
  const engine::Image* ground = panel.gameObject().GetComponent<engine::Image>();
  ASSERT_NE(ground, nullptr);
  int shown = 0, empty = 0;
  for (int n = 0; n < 1200 && h && h->isPlayAnimation; ++n) {
    Frames(1);
    if (!panel.gameObject().activeInHierarchy() || !ground->enabled() || ground->color.a < 0.05f) continue;
    ++shown;
    bool cell = false;
    for (SlotMachineRewardItem* c : panel.mainList) cell = cell || c->gameObject().activeInHierarchy();
    if (!cell) ++empty;
  }
  EXPECT_GT(shown, 0) << "the panel showed the win";
  EXPECT_LE(empty * kFrame, 0.3f) << "the panel stood " << empty * kFrame << " s without a cell";
  h->CloseView();
  Frames(1);
}

// Every line the reels stop on shows what it pays: the panel's cells, one per item (two coin rewards
// share theirs) and one per chip, are seen with their amounts; each item flies to its counter, and once
// the machine is idle again the top bar counts what was paid, coins and gems alike.
TEST_F(SlotMachineViewTest, EveryLineShowsWhatItPaysAndTheTopBarCountsIt) {
  struct Case {
    const char* name;
    std::vector<RewardRow> line;
    std::vector<std::string> amounts;  // the item cells' amounts, sorted
    int chips, coins, gems;
  };
  const Case cases[] = {
      {"all coins", {{1, T::Currency, 1001, 3}, {2, T::Currency, 1001, 5}, {3, T::Currency, 1001, 2}}, {"x10"}, 0, 10, 0},
      {"coins and gems", {{1, T::Currency, 1001, 3}, {2, T::Currency, 1001, 5}, {3, T::Currency, 1004, 2}}, {"x2", "x8"}, 0, 8, 2},
      {"coins and a chip", {{1, T::Currency, 1001, 8}, {2, T::Currency, 1001, 3}, {3, T::Cosplay, 40, 2}}, {"x11"}, 1, 11, 0},
      {"coins, gems and a chip", {{1, T::Currency, 1001, 5}, {2, T::Cosplay, 40, 2}, {3, T::Currency, 1004, 2}}, {"x2", "x5"}, 1, 5, 2},
      {"gems only", {{1, T::Currency, 1004, 1}, {2, T::Currency, 1004, 2}, {3, T::Currency, 1004, 4}}, {"x7"}, 0, 0, 7},
  };
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  auto* top = vm.ShowView<TopUIViewLogic>(nullptr, Layer::POP, false)->GetComponent<TopUIViewLogic>();
  ASSERT_NE(top, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rewards(c.line);
    Model().InitModel();
    Model().modelDataVO.Clear();
    SetCoins(100);
    Models().itemDataModel->itemMap[1004] = ItemVO(1004, 10);
    top->RefreshCounters();
    SlotMachineViewLogic* v = Open();
    ASSERT_NE(v, nullptr);
    const engine::Handle<SlotMachineViewLogic> h(v);
    v->OnClickSpinFree();
    ASSERT_EQ(Model().resultLevel, L::ONE);
    EXPECT_EQ(Coins(), 100 + c.coins) << "paid when the spin starts";
    SlotMachineReawrdEntity& panel = *v->reawrdEntity;
    for (int n = 0; n < 900 && h && !(panel.show && panel.time > 0.6f); ++n) Frames(1);
    ASSERT_TRUE(h && panel.show && panel.time > 0.6f) << "the panel's show started";
    EXPECT_TRUE(panel.gameObject().activeInHierarchy()) << "the panel is seen";
    EXPECT_EQ(panel.rewardCount, static_cast<int>(c.amounts.size()) + c.chips);
    std::vector<std::string> shown;
    int chipCells = 0;
    for (int k = 0; k < panel.rewardCount; ++k) {
      SlotMachineRewardItem* cell = panel.mainList[static_cast<size_t>(k)];
      EXPECT_TRUE(cell->gameObject().activeInHierarchy()) << "cell " << k << " is seen";
      if (cell->rewardNum->gameObject().activeSelf()) shown.push_back(cell->rewardNum->text);
      else ++chipCells;
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, c.amounts);
    EXPECT_EQ(chipCells, c.chips);
    std::set<int> flown, labelled;
    const engine::Image* ground = panel.gameObject().GetComponent<engine::Image>();
    ASSERT_NE(ground, nullptr);
    for (int n = 0; n < 1200 && h && h->isPlayAnimation; ++n) {
      Frames(1);
      for (const auto& view : vm.GetViewLogicList()) {
        auto* fly = dynamic_cast<CommonRewardViewLogic*>(view.Get());
        if (!fly) continue;
        flown.insert(fly->data->rewardVo.id);
        // The flying picture and its amount under it, set off from the panel's cream: the amount reads
        // there and lies clear below the picture, whatever size the picture is drawn at.
        for (size_t i = 0; i < fly->transform().childCount(); ++i) {
          const engine::Transform* heap = fly->transform().GetChild(i);
          const engine::Transform* text = heap->Find("awardContent/singleText");
          const engine::Transform* pic = heap->Find("awardContent/awardIcon");
          if (!text || !pic || !heap->gameObject().activeSelf() || !labelled.insert(fly->data->rewardVo.id).second)
            continue;
          SCOPED_TRACE("the flight of item " + std::to_string(fly->data->rewardVo.id));
          const engine::Text* amount = text->gameObject().GetComponent<engine::Text>();
          EXPECT_GE(ContrastRatio(amount->color, TintedGround(ground->sprite.name(), ground->color)), 4.5f);
          engine::Vector3 a[4], b[4];
          text->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(a);
          pic->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(b);
          EXPECT_LE(a[1].y, b[0].y + 0.01f) << "the amount's top against the picture's foot";
        }
      }
    }
    EXPECT_EQ(labelled, flown) << "each flight is seen with its amount";
    ASSERT_TRUE(h && !h->isPlayAnimation) << "the machine is idle again";
    std::set<int> paid;
    if (c.coins) paid.insert(1001);
    if (c.gems) paid.insert(1004);
    EXPECT_EQ(flown, paid) << "each item paid flies to its counter";
    Frames(120);  // the counters' count-ups
    EXPECT_EQ(top->GoldText->text, ItemVO::GetItemFormat(100 + c.coins)) << "the coins counter";
    EXPECT_EQ(top->MoneyText->text, std::to_string(10 + c.gems)) << "the gems counter";
    h->CloseView();
    Frames(1);
  }
}

TEST_F(SlotMachineViewTest, ReelsGetTheResultAndItShowsOnlyAfterTheThirdReel) {
  // Rewards 1 and 2 pay diamonds; row 1 is a pair of 1 with 2 beside it, row 2 three of 3.
  Rewards({{1, T::Currency, 1004, 2}, {2, T::Currency, 1004, 3}, {3, T::Currency, 1004, 4}});
  struct Case {
    const char* name;
    std::vector<ProbRow> probs;
    L level;
  };
  const Case cases[] = {{"three different", {{1, 1, 0}}, L::ONE},
                        {"a pair", {{2, 1, 1}, {2, 1, 2}}, L::TWO},
                        {"three equal", {{3, 1, 3}}, L::THERR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Probs(c.probs);
    Model().InitModel();
    for (int insertAt = 0; insertAt < 3; ++insertAt) {
      SCOPED_TRACE(insertAt);
      Model().modelDataVO.Clear();
      SlotMachineViewLogic* v = Open();
      ASSERT_NE(v, nullptr);
      const engine::Handle<SlotMachineViewLogic> h(v);
      InjectPairDraws(static_cast<uint32_t>(insertAt));
      v->OnClickSpinFree();
      engine::Random::Inject({});
      ASSERT_EQ(Model().resultLevel, c.level);
      const auto& result = Model().resultRewardlist;
      const SlotMachineRewardVO* targets[3] = {v->turn1->curRewardVo, v->turn2->curRewardVo, v->turn3->curRewardVo};
      if (c.level == L::ONE) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(targets[i], result[static_cast<size_t>(i)]);
      }
      if (c.level == L::THERR) {
        for (const auto* t : targets) EXPECT_EQ(t, result[0]);
      }
      if (c.level == L::TWO) {
        EXPECT_EQ(targets[0], result[0]) << "reel 1 always shows the pair";
        EXPECT_EQ((targets[1] == result[1]) + (targets[2] == result[1]), 1) << "the odd symbol once, on reel 2 or 3";
      }
      // Reels 1 and 2 stop first; the panel starts its show only when reel 3 has stopped.
      bool reel3Seen = false;
      for (int n = 0; n < 600 && !reel3Seen; ++n) {
        Frames(1);
        if (v->startSpinTurn3) {
          EXPECT_FALSE(v->reawrdEntity->show) << "shown before reel 3";
          continue;
        }
        reel3Seen = true;
        EXPECT_FALSE(v->startSpinTurn1) << "reel 3 stops last";
        EXPECT_FALSE(v->startSpinTurn2) << "reel 3 stops last";
      }
      ASSERT_TRUE(reel3Seen);
      EXPECT_TRUE(v->reawrdEntity->show || v->reawrdEntity->time > 0);
      for (int i = 0; i < 3; ++i) {
        SlotMachineTurnItem* reel = i == 0 ? v->turn1.Get() : i == 1 ? v->turn2.Get() : v->turn3.Get();
        ASSERT_GE(reel->rewardIndex, 0);
        const auto* cell = reel->itemList[static_cast<size_t>(reel->rewardIndex)];
        EXPECT_LT(std::abs(cell->GetLocalPostion().y), 5.0f) << "reel " << i + 1 << " rests on the middle";
        EXPECT_EQ(cell->curId, targets[i]->id);
      }
      ASSERT_LT(UntilIdle(*v), 1200);
      h->CloseView();
      Frames(1);
    }
  }
}

// From a spin's start until its panel hides, the machine takes no tap: the close button and the ten-spin
// button under the player's finger neither close the machine before the win is shown nor start anything
// (a spin is paid when it starts, so closing then would pay without showing). Idle again, the close
// button closes it.
TEST_F(SlotMachineViewTest, DuringASpinTheMachinesButtonsTakeNoTapUntilThePanelHides) {
  if (!canvas->gameObject().GetComponent<engine::GraphicRaycaster>()) canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
  if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  const engine::Handle<SlotMachineViewLogic> h(v);
  Frames(30);  // the opening animation
  const auto tap = [this, &h](const char* path) {
    ASSERT_TRUE(h);
    const engine::Transform* button = h->transform().Find(path);
    ASSERT_NE(button, nullptr) << path;
    const engine::Vector2 at =
        engine::RectTransformUtility::WorldToScreenPoint(canvas->rootCanvas()->worldCamera.Get(), button->position());
    engine::Input::QueueMouseButton(0, true, at);
    Frames(1);
    engine::Input::QueueMouseButton(0, false, at);
    Frames(1);
  };
  v->OnClickSpinFree();
  ASSERT_TRUE(v->isPlayAnimation);
  for (const char* path : {"ContentBg/CloseBtn", "ContentBg/RightButton/TenBtn"}) {
    SCOPED_TRACE(path);
    tap(path);
    Frames(20);
    ASSERT_TRUE(h) << "the machine stays open while the reels run";
    EXPECT_EQ(Model().modelDataVO.totalTimes, 1) << "no other spin starts";
    EXPECT_EQ(Model().modelDataVO.tenTimes, 0);
  }
  SlotMachineReawrdEntity& panel = *v->reawrdEntity;
  for (int n = 0; n < 900 && h && !(panel.show && panel.time > 0.6f); ++n) Frames(1);
  ASSERT_TRUE(h && panel.show) << "the win is shown";
  tap("ContentBg/CloseBtn");
  ASSERT_TRUE(h) << "the machine stays open while the win is shown";
  ASSERT_LT(UntilIdle(*h), 1200);
  tap("ContentBg/CloseBtn");
  Frames(60);
  EXPECT_FALSE(h) << "idle again, the close button closes the machine";
}

TEST_F(SlotMachineViewTest, TheBackKeyIsSwallowedDuringASpinAndClosesTheIdleMachineWithItsClip) {
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  const engine::Handle<SlotMachineViewLogic> h(v);
  v->OnClickSpinFree();
  for (int n : {1, 100, 200}) {
    SCOPED_TRACE(n);
    Frames(n == 1 ? 1 : 100);
    if (!h->isPlayAnimation) break;
    EXPECT_TRUE(h->OnBackPressed());
    Frames(1);
    ASSERT_TRUE(h) << "still open";
    EXPECT_FALSE(h->closing);
  }
  UntilIdle(*v);
  EXPECT_TRUE(h->OnBackPressed());
  EXPECT_TRUE(h->closing);
  Frames(5);
  EXPECT_TRUE(h) << "the closing clip plays first";
  Frames(30);
  EXPECT_FALSE(h);
}

TEST_F(SlotMachineViewTest, ADrawIsReportedWithItsCostSeriesAndTotals) {
  FreeSpinUsed();
  SlotMachineViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  Orv::CallTrace::Clear();
  v->OnClickTenSpin();
  const auto first = Draws();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0].find("\"g_draw_type\":1"), std::string::npos) << first[0];
  EXPECT_NE(first[0].find("\"g_draw_serial\":1"), std::string::npos) << first[0];
  EXPECT_NE(first[0].find("\"g_draw_cost\":450"), std::string::npos) << "the series' charge, once: " << first[0];
  EXPECT_NE(first[0].find("\"g_draw_gear\":1"), std::string::npos) << first[0];
  EXPECT_NE(first[0].find("\"g_draw_cost_total\":450"), std::string::npos) << first[0];
  UntilIdle(*v);
  Frames(2);
  const auto second = Draws();
  ASSERT_GE(second.size(), 2u) << "the series' next step";
  EXPECT_NE(second[1].find("\"g_draw_cost\":0"), std::string::npos) << second[1];
  EXPECT_NE(second[1].find("\"g_draw_serial\":2"), std::string::npos) << second[1];
}

TEST_F(SlotMachineViewTest, TheHomeQueuesEntryAndRedPointAskTheRunningMachine) {
  MainPopManager& queue = MainPopManager::Instance();
  // Due while the period plays: the entry opens the machine itself.
  const MainPopCheckData due = queue.CheckPopIdValue(MainPopId::SLOTMACHINE, MainPopType::DEFALUT);
  ASSERT_EQ(due.popId, MainPopId::SLOTMACHINE);
  ASSERT_TRUE(queue.OpenPopView(due));
  Frames(1);
  SlotMachineViewLogic* v = Find<SlotMachineViewLogic>();
  ASSERT_NE(v, nullptr) << "the pop-up opens the real screen";
  EXPECT_NE(v->turn1->itemList.size(), 0u) << "with its reels filled";
  v->CloseView();
  Frames(1);
  struct Case {
    const char* name;
    int coins, tenTimes;
    bool dot;
  };
  const Case cases[] = {{"coins for a spin", 50, 0, true}, {"short of a spin", 49, 0, false}, {"a series open", 0, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCoins(c.coins);
    Model().modelDataVO.tenTimes = c.tenTimes;
    EXPECT_EQ(RedPoint::IsLit(RedPointConditionType::Condition_SlotMachineBtn), c.dot);
  }
  Model().modelDataVO.tenTimes = 0;
  // After the period the entry is no longer due.
  Model().activityDataVo.endTime = Orv::TimeManager::GetTimeStamp(true) - 1;
  EXPECT_EQ(queue.CheckPopIdValue(MainPopId::SLOTMACHINE, MainPopType::DEFALUT).popId, MainPopId::None);
}

}  // namespace
}  // namespace yelvo::test
