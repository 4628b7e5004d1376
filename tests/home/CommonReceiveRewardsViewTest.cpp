// The reward-receive screen: what it grants and unlocks, its four arrangements of cells, the order of
// its closing events, the gem doubling, and the skin flow that holds the pop-up queue.
#include "home/CommonReceiveRewardsViewLogic.h"

#include <cmath>

#include "engine/scene/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "core/CallTrace.h"
#include "core/StoryDataManager.h"
#include "town/ITownMapArea.h"
#include "town/ITownSlotItem.h"
#include "home/CommonRewardViewLogic.h"
#include "home/MainPopEventData.h"
#include "home/RewardVO.h"
#include "home/RewardViewsTest.h"
#include "platform/SDKManager.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "town/TownModel.h"
#include "town/UISwitchMapSliderLogic.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

using Data = CommonReceiveRewardsViewData;
using View = CommonReceiveRewardsViewLogic;

// For a skin the id carries the town slot and the last argument the skin's number; the count is 1.
ItemRewardVO SkinOf(int slot, int skin) { return ItemRewardVO(slot, 1, ItemRewardType::Cosplay, skin); }

// Logs bus events and the screen's own callback into one vector, so a test can compare their order
// across both. OpenScreen supplies the callback; Targets and Box turn positions of cells and parts
// into plain numbers for comparison.
class CommonReceiveRewardsViewTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    auto& bus = Orv::EventManager::Instance();
    for (UserEventType t : {UserEventType::MAIN_AUTO_POP_SHOW, UserEventType::SHOP_EFFECT_ACTIVE_EVENT,
                            UserEventType::CLOSE_RECEIVE_REWARD, UserEventType::MAIN_POP_CLOSE_SHOW,
                            UserEventType::OPEN_RECEIVE_REWARD, UserEventType::UPDATE_SHOP_SHOW_LIST_EVENT})
      bus.AddEventListener(t, Orv::EventListener::Forever([this](int tag, const engine::EventData& d) {
                             // An entry is the event's number, a colon and its payload, so an
                             // event with an empty payload reads like "1064:".
                             events.push_back(std::to_string(tag) + ":" + d.ToString());
                           }, "test.order"));
  }
  View* OpenScreen(std::shared_ptr<Data> d) {
    // Overwrites any callback the test has set, so callBack is not free for a test's own use. The
    // data is shared, and a caller that kept its pointer can go on reading it.
    d->callBack = engine::Action::Forever([this] { events.push_back("callBack"); });
    ExpectErrors quiet;
    return Open<View>(std::move(d), Orv::ViewManager::ViewLayer::POP);
  }
  // The target of each cell in the local space of its container.
  static std::vector<engine::Vector2> Targets() {
    std::vector<engine::Vector2> out;
    // awardList is static and pairs a cell with the world point it is to jump to, so targets can
    // be read at once, before the cells arrive.
    for (const auto& [cell, world] : View::awardList) {
      const engine::Vector3 p = cell->transform().parent()->InverseTransformPoint(world);
      // Rounds to a tenth because the way through world space leaves float noise: -69.98 becomes
      // round(-699.8) / 10 = -70, which EXPECT_EQ can compare exactly.
      out.push_back({std::round(p.x * 10) / 10, std::round(p.y * 10) / 10});
    }
    return out;
  }
  // A part's rectangle in the world: left, bottom, right, top.
  static std::array<float, 4> Box(const engine::RectTransform& r) {
    engine::Vector3 c[4];
    r.GetWorldCorners(c);
    // Corners 0 and 2 lie opposite each other; taking the smaller and the larger of both keeps
    // left before right even for a mirrored part.
    return std::array<float, 4>{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                std::max(c[0].y, c[2].y)};
  }
  std::vector<std::string> events;
};

TEST_F(CommonReceiveRewardsViewTest, PlainItemsAreGrantedWithNoticeAndProsperityOnlyReported) {
  // The amounts are taken before the screen opens, since opening it is what grants the rewards.
  const int coins = Count(1001), prosperity = Count(1011), got = Items().itemGetMap[1011];
  auto d = std::make_shared<Data>();
  d->rewardList = {ItemVO(1001, 100), ItemVO(1011, 7)};
  d->from = InfoReportSource::HotReward;
  OpenScreen(d);
  EXPECT_EQ(Count(1001), coins + 100);
  // Item 1011 leaves the inventory as it was and adds its 7 only to itemGetMap; the update notice
  // names 1001 alone.
  EXPECT_EQ(Count(1011), prosperity);
  EXPECT_EQ(Items().itemGetMap[1011], got + 7);
  EXPECT_EQ(itemUpdates, std::vector<int>{1001});
}

// The title bar fades in under "Success!" and names what it shows; an empty bar read as a blank white strip.
TEST_F(CommonReceiveRewardsViewTest, TheTitleBarFadesInWithItsText) {
  auto d = std::make_shared<Data>();
  d->rewardList = {ItemVO(1001, 100)};
  View* v = OpenScreen(d);
  ASSERT_NE(v, nullptr);
  engine::Image* bar = v->imgTitle.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->color.a, 0) << "hidden until the intro";
  StepSeconds(1);
  EXPECT_EQ(bar->color.a, 1);
  const engine::Text* text = bar->gameObject().GetComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr) << "the bar carries no text";
  EXPECT_TRUE(text->gameObject().activeInHierarchy());
  EXPECT_EQ(text->text, "Rewards");
}

TEST_F(CommonReceiveRewardsViewTest, NothingIsGrantedOrUploadedWhenGrantingIsOff) {
  const int coins = Count(1001);
  auto d = std::make_shared<Data>();
  d->rewardList = {ItemVO(1001, 100)};
  d->itemRewardList = {SkinOf(40, 2)};
  d->changeReward = false;
  // Logs in and queues a change beforehand, so that an upload by the screen would have something
  // to send and would show as a request in flight.
  LogInToClosedServer();
  S().UpdateDataToServer("stage", "4");
  View* v = OpenScreen(d);
  EXPECT_EQ(Count(1001), coins);
  EXPECT_EQ(RequestInFlight(), "") << "no upload";
  EXPECT_EQ(View::awardList.size(), 2u) << "shown all the same";
  // slotDic stays unset, not merely empty: without granting, no skin was unlocked.
  EXPECT_FALSE(v->slotDic.has_value());
}

TEST_F(CommonReceiveRewardsViewTest, OnlyNotOwnedSkinsAreUnlockedAndTheFirstSkinOfASlotWins) {
  // Slot 12 already owns skin 1, so the first entry of the list below has nothing to unlock.
  Models().cosplayDataModel->SaveCosplaySlot(12, 1, true);
  TownSlotVO& slot = Models().townModel->slotVOdic[40];
  slot.id = 40;
  LogInToClosedServer();
  S().UpdateDataToServer("stage", "4");
  auto d = std::make_shared<Data>();
  // Traced through: (12, 1) is skipped as owned; (40, 2) is unlocked and recorded in slotDic; (40,
  // 3) is unlocked too, but slot 40 already has its entry, so slotDic keeps skin 2.
  d->itemRewardList = {SkinOf(12, 1), SkinOf(40, 2), SkinOf(40, 3)};
  View* v = OpenScreen(d);
  ASSERT_TRUE(v->slotDic.has_value());
  EXPECT_EQ(*v->slotDic, (std::vector<std::pair<int, int>>{{40, 2}}));
  EXPECT_EQ(Models().cosplayDataModel->GetSlotCosplayIdsBySplite(40), (std::vector<std::string>{"2", "3"})) << "both skins of the slot are owned";
  EXPECT_EQ(Models().cosplayDataModel->GetSlotCosplayIdsBySplite(12), std::vector<std::string>{"1"});
  EXPECT_EQ(slot.BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
  ASSERT_EQ(slot.cmdData.size(), 1u) << "each skin's static look replaces the last";
  EXPECT_EQ(slot.cmdData.front().actionCmd, SlotAtionCmd::Slot_CosplayStatic);
  // The slot ends up wearing the last skin applied, 3, although slotDic names the first, 2.
  EXPECT_EQ(slot.curCosplayId, 3);
  EXPECT_NE(RequestInFlight().find(testsupport::ClosedServerUrl()), std::string::npos)
      << "the change queue is uploaded at once";
}

TEST_F(CommonReceiveRewardsViewTest, TheFocusSlotIsTheEntrySlotOfTheFirstUnlockedSlotsArea) {
  // Town 2's areas 201 and 202 name their entry slots; slots of areas 201, 202, 209 (no map row) and none.
  StoryDataManager& story = StoryDataManager::GetInstance();
  // Copies the three tables of the shared story data, because the rows put in below are local
  // objects.
  const auto maps = story.townMapDic;
  const auto mapOfArea = story.townMapAiDic;
  const auto slotRows = story.slotId_townSlotMap;
  ITownMapArea area201, area202;
  area201.id = area202.id = 2;
  area201.aiAreaID = 201;
  area201.enterAreaPosSlotID = 2005;
  area202.aiAreaID = 202;
  area202.enterAreaPosSlotID = 2007;
  story.townMapDic.insert_or_assign(2, std::vector<ITownMapArea*>{&area201, &area202});
  story.townMapAiDic.insert_or_assign(201, 2);
  story.townMapAiDic.insert_or_assign(202, 2);
  ITownSlotItem slots[4];
  // Slot 2001 has area 0 and counts as having no area; 2002 belongs to 202, 2003 to 201, and 2004
  // to 209, which gets no entry in townMapAiDic.
  const int ids[4] = {2001, 2002, 2003, 2004}, areas[4] = {0, 202, 201, 209};
  for (int i = 0; i < 4; ++i) {
    slots[i].id = ids[i];
    slots[i].aiAreaID = areas[i];
    story.slotId_townSlotMap.insert_or_assign(ids[i], &slots[i]);
  }
  View* v = OpenScreen(std::make_shared<Data>());
  ASSERT_NE(v, nullptr);
  // Slots are tried in order until one has an area, and that slot settles the answer. In the third
  // case 2001 is passed over, 2002 gives area 202 and so its entry slot 2007, and 2003 does not
  // count. In the fourth, 2004 has area 209 without a map, so the result is 1131 although 2003
  // would have led to 2005. A single slot is returned as it is, even without an area.
  struct Case {
    const char* name;
    std::optional<std::vector<std::pair<int, int>>> slots;
    int focus;
  } cases[] = {
      {"no skins", std::nullopt, 1131},
      {"one slot", std::vector<std::pair<int, int>>{{2001, 2}}, 2001},
      {"the first slot of an area decides", std::vector<std::pair<int, int>>{{2001, 2}, {2002, 2}, {2003, 2}}, 2007},
      {"an area without a map row", std::vector<std::pair<int, int>>{{2004, 2}, {2003, 2}}, 1131},
      {"no slot of an area", std::vector<std::pair<int, int>>{{2001, 2}, {9999, 2}}, 1131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen was opened with empty lists; slotDic is written directly so that one open view
    // serves all the cases.
    v->slotDic = c.slots;
    EXPECT_EQ(v->GetFocusSlotID(), c.focus);
  }
  v->slotDic.reset();
  // Puts the tables back while the local areas and slot rows still exist, so that no later test
  // follows a pointer to them.
  story.townMapDic = maps;
  story.townMapAiDic = mapOfArea;
  story.slotId_townSlotMap = slotRows;
}

TEST_F(CommonReceiveRewardsViewTest, MixedListsAreCutIntoRowsOfOneClass) {
  // Skins come first, then the items from 1001 to 1012, then 2002, and a row is sorted by id
  // whatever the order given: 2002 is passed first and ends up last.
  const auto rows = View::MixedRows({SkinOf(40, 1), SkinOf(12, 1)},
                                    {ItemVO(2002, 1), ItemVO(1001, 100), ItemVO(1004, 5), ItemVO(1002, 3), ItemVO(1012, 2)});
  std::vector<std::vector<int>> ids;
  for (const auto& r : rows) {
    ids.emplace_back();
    for (const auto& e : r) ids.back().push_back(e.id);
  }
  EXPECT_EQ(ids, (std::vector<std::vector<int>>{{12, 40}, {1001, 1002, 1004, 1012}, {2002}}));
}

TEST_F(CommonReceiveRewardsViewTest, TheFourArrangementsPlaceTheirCells) {
  auto skins = [](int n) {
    std::vector<ItemRewardVO> out;
    for (int i = 0; i < n; ++i) out.push_back(SkinOf(100 + i, 1));
    return out;
  };
  {
    SCOPED_TRACE("three plain items: two up, one centred below");
    auto d = std::make_shared<Data>();
    d->rewardList = {ItemVO(1001, 1), ItemVO(1002, 1), ItemVO(2002, 1)};
    View* v = OpenScreen(d);
    // A cell's size plus its gap: 140 across and 180 down. The upper pair stands at -70 and 70,
    // half a step either side of the middle, and the third at (0, -180).
    const float sx = 110 + 30, sy = 130 + 50;
    EXPECT_EQ(Targets(), (std::vector<engine::Vector2>{{-sx / 2, 0}, {sx / 2, 0}, {0, -sy}}));
    // The light drops with the second row: 140 / 2 - 20 = 50 units below the panel's own y.
    EXPECT_FLOAT_EQ(v->beijing_light->localPosition().y, v->panelRewards->localPosition().y - sx / 2 + 20);
    v->CloseView();
    Step(1);
  }
  {
    SCOPED_TRACE("two plain items sit lower and the light stays");
    auto d = std::make_shared<Data>();
    d->rewardList = {ItemVO(1001, 1), ItemVO(1002, 1)};
    View* v = OpenScreen(d);
    // The step across is the same 140, so x is again -70 and 70, but a single row of two is set 38
    // lower.
    EXPECT_EQ(Targets(), (std::vector<engine::Vector2>{{-70, -38}, {70, -38}}));
    EXPECT_FALSE(v->m_MoveEffectPos);
    v->CloseView();
    Step(1);
  }
  {
    SCOPED_TRACE("six skins: five up, one below");
    auto d = std::make_shared<Data>();
    d->itemRewardList = skins(6);
    d->isAddExtendReward = false;
    View* v = OpenScreen(d);
    // Skins are 120 apart: five centred on 0 run from -240 to 240, and the sixth, alone in its
    // row, is centred again, 160 lower.
    EXPECT_EQ(Targets(), (std::vector<engine::Vector2>{{-240, 0}, {-120, 0}, {0, 0}, {120, 0}, {240, 0}, {0, -160}}));
    v->CloseView();
    Step(1);
  }
  {
    SCOPED_TRACE("eleven skins: the five-column scroll grid");
    auto d = std::make_shared<Data>();
    d->itemRewardList = skins(11);
    d->isAddExtendReward = false;
    View* v = OpenScreen(d);
    EXPECT_TRUE(v->ScrollView->gameObject().activeSelf());
    EXPECT_FALSE(v->panelRewards->gameObject().activeSelf());
    // Eleven cells at five a row need three rows, and 3 * 150 = 450 is the height of both the
    // scroll area and its content.
    EXPECT_FLOAT_EQ(v->ScrollView->sizeDelta().y, 450);
    EXPECT_FLOAT_EQ(v->ScrollViewContent->sizeDelta().y, 450);
    const auto t = Targets();
    ASSERT_EQ(t.size(), 11u);
    const float W = 600;
    // Cell i stands at x = 60 + 120 * (i % 5) and y = -75 - 150 * (i / 5), as a width of 600
    // leaves no side margin. Cell 6 is column 1, row 1: (180, -225); cell 10 is column 0, row 2:
    // (60, -375).
    EXPECT_EQ(t[0], (engine::Vector2{(W - 600) / 2 + 60, -75}));
    EXPECT_EQ(t[6], (engine::Vector2{(W - 600) / 2 + 180, -225}));
    EXPECT_EQ(t[10], (engine::Vector2{(W - 600) / 2 + 60, -375}));
    v->CloseView();
    Step(1);
  }
  {
    SCOPED_TRACE("mixed: rows of 180 in the scroll area");
    auto d = std::make_shared<Data>();
    d->itemRewardList = {SkinOf(40, 1)};
    d->rewardList = {ItemVO(1001, 1), ItemVO(1002, 1)};
    d->isAddExtendReward = false;
    d->isAddReward = false;
    View* v = OpenScreen(d);
    // Two rows of 180 make 360 of content, less than the 540 of the scroll area, which has room
    // for three rows.
    EXPECT_FLOAT_EQ(v->ScrollView->sizeDelta().y, 540);
    EXPECT_FLOAT_EQ(v->ScrollViewContent->sizeDelta().y, 360);
    // Plain cells are 105 wide here, and two of them leave (600 - 210) / 2 = 195 on each side, so
    // their centres are 247.5 and 352.5. The lone skin is centred at 300; -90 and -270 are the
    // middles of the two rows.
    const float w = 110 - 5;
    EXPECT_EQ(Targets(), (std::vector<engine::Vector2>{{300, -90}, {(600 - 2 * w) / 2 + w / 2, -270}, {(600 - 2 * w) / 2 + 1.5f * w, -270}}));
    v->CloseView();
    Step(1);
  }
}

// A panel shows everything it pays: once the cells have jumped into place, each lies inside the scroll
// area's visible window, and the cells are exactly the skins and the items the inventory gained.
TEST_F(CommonReceiveRewardsViewTest, EveryCellOfAMixedPanelIsInSightAndIsWhatThePanelPays) {
  struct Case {
    const char* name;
    std::vector<ItemRewardVO> skins;
    std::vector<ItemVO> items;
  } cases[] = {
      {"a look and a booster", {SkinOf(40, 1)}, {ItemVO(2001, 1)}},
      {"two looks and three items", {SkinOf(40, 1), SkinOf(12, 2)}, {ItemVO(1001, 50), ItemVO(1004, 5), ItemVO(2003, 2)}},
      {"a look and five items: three rows", {SkinOf(40, 1)},
       {ItemVO(1001, 5), ItemVO(1004, 2), ItemVO(2001, 1), ItemVO(2002, 3), ItemVO(2003, 1)}},
  };
  Step(2);  // the canvas is placed in the world, as it is long before any reward
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<int, int> before;
    for (const ItemVO& i : c.items) before[i.id] = Count(i.id);
    auto d = std::make_shared<Data>();
    d->itemRewardList = c.skins;
    d->rewardList = c.items;
    d->isAddExtendReward = false;  // the skins' slots are not in this town
    View* v = OpenScreen(d);
    ASSERT_NE(v, nullptr);
    // The cells jump to their targets over time; measured earlier, their corners would not be the
    // final ones.
    StepSeconds(1.5f);
    engine::Vector3 window[4];
    v->ScrollViewport->GetWorldCorners(window);
    std::vector<std::string> shown, paid;
    for (const auto& [cell, target] : View::awardList) {
      engine::Vector3 corners[4];
      cell->rectTransform()->GetWorldCorners(corners);
      // Corner 0 is the bottom left and corner 2 the top right, so two comparisons on each axis
      // place the whole cell; eps absorbs float noise at the edge.
      const float eps = 1e-3f;
      EXPECT_TRUE(corners[0].x >= window[0].x - eps && corners[0].y >= window[0].y - eps && corners[2].x <= window[2].x + eps &&
                  corners[2].y <= window[2].y + eps)
          << "a cell outside the visible window: " << cell->textNum->text;
      // A skin cell is known by its skinNode; a plain cell is described by picture and count, so a
      // wrong icon fails as surely as a wrong number.
      if (cell->skinNode->activeSelf())
        shown.push_back("look");
      else
        shown.push_back(cell->imgIcon->sprite.name() + " " + cell->textNum->text);
    }
    for (size_t i = 0; i < c.skins.size(); ++i) paid.push_back("look");
    for (const ItemVO& i : c.items) {
      // Ties the panel to the inventory: the gain must equal the amount in the data, and the same
      // amount must be written on a cell, as in " x50".
      EXPECT_EQ(Count(i.id), before[i.id] + i.num) << i.id;
      paid.push_back(RewardVO::getFileBigName(i.id).value_or("?") + " x" + std::to_string(i.num));
    }
    // MixedRows reorders the cells, so the two lists are compared sorted; duplicates still count.
    std::sort(shown.begin(), shown.end());
    std::sort(paid.begin(), paid.end());
    EXPECT_EQ(shown, paid);
    v->CloseView();
    Step(1);
  }
}

TEST_F(CommonReceiveRewardsViewTest, ClosingRaisesItsEventsInOrderAndRunsTheCallback) {
  auto d = std::make_shared<Data>();
  d->productBuyType = ProductBuyType::ICE_GIFT;
  // The id gives the purchase a recognisable payload, so an event that carried an empty purchase
  // would differ from pay.
  d->completePayData = std::make_shared<PayEventData>();
  d->completePayData->shopVO.id = 77;
  View* v = OpenScreen(d);
  // The purchase rides along as its JSON text, which the selling views and the piggy bank read.
  const std::string pay = d->completePayData->ToJson();
  EXPECT_EQ(events, (std::vector<std::string>{"1095:" + pay, "1056:False"}));
  events.clear();
  v->onClickClamBack();
  // The callback comes after the other closing events and before the last one, so a listener of
  // that last event can rely on the callback having run. The second entry carries a default
  // MainPopEventData.
  EXPECT_EQ(events, (std::vector<std::string>{"1057:" + pay, "1063:" + MainPopEventData().ToEventData().ToString(), "1056:True",
                                              "1096:" + pay, "callBack", "1064:"}));
  EXPECT_TRUE(Queue().CanPop) << "no skins, no hold";
}

TEST_F(CommonReceiveRewardsViewTest, BothListsEmptyCloseWithoutGrantOrUpload) {
  LogInToClosedServer();
  S().UpdateDataToServer("stage", "4");
  View* v = OpenScreen(std::make_shared<Data>());
  EXPECT_TRUE(View::awardList.empty());
  EXPECT_TRUE(v->OnBackPressed());
  // Back key and button are both used, yet each closing event appears once. Without a purchase the
  // 1057 and 1063 events of the paid close are absent, and 1096 has an empty payload.
  v->onClickClamBack();
  EXPECT_EQ(RequestInFlight(), "");
  EXPECT_EQ(events, (std::vector<std::string>{"1056:False", "1056:True", "1096:", "callBack", "1064:"}));
}

TEST_F(CommonReceiveRewardsViewTest, ASingleGemRewardDoublesAfterAVideoAndFliesToTheGemCounter) {
  SDKManager::Instance().rewardVideoReady = true;
  const int gems = Count(1004);
  auto d = std::make_shared<Data>();
  d->rewardList = {ItemVO(1004, 50)};
  d->checkVideoDouble = true;
  d->videoScene = 31;
  View* v = OpenScreen(d);
  EXPECT_TRUE(v->doubleNode->activeSelf());
  EXPECT_TRUE(v->m_HaveVideoDouble);
  v->OnClickDouble();
  ASSERT_EQ(Orv::CallTrace::CallsStartingWith("SDKManager.ShowRewardVdeo").back(), "SDKManager.ShowRewardVdeo(31)");
  SDKManager::Instance().FinishRewardVideo(true);
  // The 50 of the reward and 50 more for the video make 100; granting the doubled sum on top of
  // the first 50 would give 150.
  EXPECT_EQ(Count(1004), gems + 100);
  CommonRewardViewLogic* fly = Find<CommonRewardViewLogic>();
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->data->rewardType, RewardType::SingMoney);
  EXPECT_EQ(fly->moveTarget.Get(), money->transform().Find("MoneyIcon"));
  EXPECT_EQ(Find<View>(), nullptr) << "closed as on a claim";
}

TEST_F(CommonReceiveRewardsViewTest, DoublingIsOfferedOnlyForOneGemReward) {
  // With a video ready throughout, a refusal can only come from the rewards themselves. Gems
  // beside coins are refused, coins alone too, while a single gem entry counts even when it comes
  // through the typed list.
  SDKManager::Instance().rewardVideoReady = true;
  struct Case {
    const char* name;
    std::vector<ItemVO> plain;
    std::vector<ItemRewardVO> typed;
    bool offered;
  } cases[] = {{"gems and coins", {ItemVO(1004, 5), ItemVO(1001, 5)}, {}, false},
               {"coins", {ItemVO(1001, 5)}, {}, false},
               {"a plain typed gem entry", {}, {ItemRewardVO(1004, 5)}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = std::make_shared<Data>();
    d->rewardList = c.plain;
    d->itemRewardList = c.typed;
    d->checkVideoDouble = true;
    View* v = OpenScreen(d);
    EXPECT_EQ(v->m_HaveVideoDouble, c.offered);
    v->CloseView();
    Step(1);
  }
}

TEST_F(CommonReceiveRewardsViewTest, SkinFlowsHoldTheQueueUntilTheirEndStep) {
  // The first case opens the skin chooser and holds the queue for two seconds after it closes; the
  // second, with productType 11 and moreCreate, ends its flow at once, so the block on the hold is
  // passed over.
  struct Case {
    const char* name;
    bool moreCreate, unlockSlot;
    int productType;
    float holdSeconds;
    int cosplayCallbacks;
  } cases[] = {{"one slot with the chooser", false, true, 0, 2, 1},
               {"a holiday gift", true, true, 11, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    Orv::CallTrace::Clear();
    // Both cases unlock skin 2 of slot 40, so ownership and the slot are reset; left over from the
    // first case, the skin would count as owned and not be unlocked again.
    Models().cosplayDataModel->cosplayMap = {};
    Models().cosplayDataModel->ownCosplayList.clear();
    TownSlotVO& slot = Models().townModel->slotVOdic[40];
    slot = TownSlotVO();
    slot.id = 40;
    int cosplayCalls = 0;
    auto d = std::make_shared<Data>();
    d->itemRewardList = {SkinOf(40, 2)};
    d->isMoreCreate = c.moreCreate;
    d->centerSpecialId = 40;
    d->isGOUnLockSlot = c.unlockSlot;
    d->cosplayCallBack = engine::Action::Forever([&] { ++cosplayCalls; });
    if (c.productType) {
      d->completePayData = std::make_shared<PayEventData>();
      d->completePayData->shopVO.type = c.productType;
    }
    View* v = OpenScreen(d);
    v->onClickClamBack();
    if (c.holdSeconds > 0) {
      EXPECT_FALSE(Queue().CanPop);
      // lastData keeps the data the chooser was opened with, which lets the test check it and
      // later close the chooser through it.
      const CosplayChoseViewData* chooser = CosplayChoseViewLogic::lastData.get();
      ASSERT_NE(chooser, nullptr) << "the skin chooser opened";
      EXPECT_EQ(chooser->slotId, 40);
      EXPECT_EQ(chooser->selectCosplayIndex, 2);
      EXPECT_TRUE(chooser->isFocus);
      // The hold runs from the chooser's close, however long the player keeps it open.
      Step(static_cast<int>(c.holdSeconds / 0.1f) + 2);
      EXPECT_EQ(cosplayCalls, 0) << "the flow waits for the chooser";
      CosplayChoseViewLogic::lastData->CloseSelf();
      EXPECT_FALSE(Queue().CanPop);
      // At a tenth of a second a frame, two seconds are 20 frames: 22 pass with the chooser open
      // and nothing happens, 18 after its close are still too few, and the next 4 bring the total
      // to 22.
      Step(static_cast<int>(c.holdSeconds / 0.1f) - 2);
      EXPECT_EQ(cosplayCalls, 0) << "still inside the two seconds";
      Step(4);
    }
    EXPECT_TRUE(Queue().CanPop);
    EXPECT_EQ(cosplayCalls, c.cosplayCallbacks);
    EXPECT_EQ(std::count(events.begin(), events.end(), "1064:"), c.holdSeconds > 0 ? 3 : 2)
        << "the screen's close, the chooser's close where it opened, and the flow's end";
    EXPECT_FALSE(Models().cosplayDataModel->isCosplayLock(40, 2));
    EXPECT_EQ(slot.cmdData.empty(), c.productType != 0) << "a holiday gift owns the skin without a display command";
  }
}

TEST_F(CommonReceiveRewardsViewTest, TheOneByOneFlowHandsTheSkinsToTheTownAndHoldsTheQueue) {
  // switchMapSource is static, so it is set to None here to make the change visible, and set back
  // at the end for the tests that follow.
  UISwitchMapSliderLogic::switchMapSource = SwitchMapSource::None;
  int cosplayCalls = 0;
  auto d = std::make_shared<Data>();
  d->itemRewardList = {SkinOf(40, 2), SkinOf(12, 3)};
  d->cosplayCallBack = engine::Action::Forever([&] { ++cosplayCalls; });
  View* v = OpenScreen(d);
  v->onClickClamBack();
  Step(5);
  EXPECT_EQ(UISwitchMapSliderLogic::switchMapSource, SwitchMapSource::Exchang) << "the town's show of the skins began";
  EXPECT_FALSE(Queue().CanPop) << "held until the town has shown every skin";
  EXPECT_EQ(std::count(events.begin(), events.end(), "1064:"), 1) << "only the screen's close so far";
  EXPECT_EQ(cosplayCalls, 0);
  UISwitchMapSliderLogic::switchMapSource = SwitchMapSource::None;
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// The pop-up's board holds its rewards and the button that claims them, in every arrangement (the light
// behind the rewards moves with a second row and with the scroll area; the Claim stood below it).
TEST_F(CommonReceiveRewardsViewTest, TheClaimAndTheRewardsStandOnThePopUpsBoard) {
  SDKManager::Instance().rewardVideoReady = true;
  std::vector<ItemRewardVO> eleven;
  for (int i = 0; i < 11; ++i) eleven.push_back(ItemRewardVO(1001, 10 + i));
  struct Case {
    const char* name;
    std::vector<ItemVO> plain;
    std::vector<ItemRewardVO> typed;
    bool video;
  } cases[] = {{"a landing's coins", {ItemVO(1001, 20)}, {}, false},
               {"three plain items in two rows", {ItemVO(1001, 1), ItemVO(1002, 1), ItemVO(2002, 1)}, {}, false},
               {"eleven in the scroll grid", {}, eleven, false},
               {"one gem with its video double", {ItemVO(1004, 5)}, {}, true}};
  Step(2);  // the canvas is placed in the world, as it is long before any reward
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = std::make_shared<Data>();
    d->rewardList = c.plain;
    d->itemRewardList = c.typed;
    d->checkVideoDouble = c.video;
    d->isAddExtendReward = false;
    View* v = OpenScreen(d);
    ASSERT_NE(v, nullptr);
    StepSeconds(1.5f);  // the cells have jumped into place
    const engine::Transform* board = v->transform().Find("RewardsBoard");
    ASSERT_NE(board, nullptr);
    engine::Vector3 b[4];
    board->gameObject().rectTransform()->GetWorldCorners(b);
    auto inside = [&](engine::Vector3 p) { return p.x >= b[0].x && p.x <= b[2].x && p.y >= b[0].y && p.y <= b[2].y; };
    std::vector<const engine::GameObject*> buttons;
    // The screen has two sets of buttons: the video and claim pair while the double is offered,
    // otherwise the single btnClam. Only the set in use has to lie on the board.
    if (v->doubleNode->activeSelf()) {
      buttons = {&v->videoBtn->gameObject(), &v->claimBtn->gameObject()};
    } else {
      buttons = {&v->btnClam->gameObject()};
    }
    for (const engine::GameObject* btn : buttons) {
      ASSERT_TRUE(btn->activeInHierarchy());
      engine::Vector3 r[4];
      btn->rectTransform()->GetWorldCorners(r);
      for (const engine::Vector3& corner : r) EXPECT_TRUE(inside(corner)) << btn->name() << " off the board";
    }
    EXPECT_EQ(v->doubleNode->activeSelf(), c.video);
    for (const auto& [cell, target] : View::awardList) {
      engine::Vector3 r[4];
      cell->rectTransform()->GetWorldCorners(r);
      for (const engine::Vector3& corner : r) EXPECT_TRUE(inside(corner)) << "a reward off the board: " << cell->textNum->text;
      // The count is written under its picture, not across it (white on a coin pile reads badly).
      if (!cell->textNum->gameObject().activeSelf() || !cell->imgIcon->gameObject().activeSelf()) continue;
      engine::Vector3 icon[4];
      cell->imgIcon->rectTransform()->GetWorldCorners(icon);
      // Compares the count's pivot point with the picture's lower edge, not its whole box, so it
      // asks less than the test for a lone reward.
      EXPECT_LT(cell->textNum->transform().position().y, icon[0].y) << cell->textNum->text << " across its picture";
    }
    v->CloseView();
    Step(1);
  }
}

// A lone reward's count is written wholly under its picture, whatever the picture's native size: the line
// of the count starts where the picture ends (the coin pile and the gem heap reach lower than the cell's
// picture box and sat on the top of the count's line).
TEST_F(CommonReceiveRewardsViewTest, ALoneRewardsCountStandsWhollyUnderItsPicture) {
  struct Case {
    const char* name;
    std::vector<ItemVO> plain;
    std::vector<ItemRewardVO> typed;
  } cases[] = {
      {"the dice road's coins", {ItemVO(1001, 20)}, {}},
      {"gems", {ItemVO(1004, 5)}, {}},
      {"a hint", {ItemVO(2002, 1)}, {}},
      {"a lightning", {ItemVO(2001, 2)}, {}},
      {"a rocket", {ItemVO(2003, 1)}, {}},
      {"leaves", {ItemVO(1009, 3)}, {}},
      {"golden dice", {ItemVO(1019, 1)}, {}},
      {"ad-free days", {}, {ItemRewardVO(0, 1, ItemRewardType::Ads, 7)}},
      {"the pizza pack", {}, {ItemRewardVO(0, 1, ItemRewardType::TakeawayDouble, 0)}},
  };
  Step(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = std::make_shared<Data>();
    d->rewardList = c.plain;
    d->itemRewardList = c.typed;
    d->isAddReward = false;
    d->isAddExtendReward = false;
    View* v = OpenScreen(d);
    ASSERT_NE(v, nullptr);
    StepSeconds(1.5f);
    ASSERT_EQ(View::awardList.size(), 1u);
    const CommonReceiveRewardsItemLogic* cell = View::awardList.front().first.Get();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->textNum->gameObject().activeInHierarchy());
    ASSERT_TRUE(cell->imgIcon->gameObject().activeInHierarchy());
    const auto count = Box(*cell->textNum->rectTransform()), picture = Box(*cell->imgIcon->rectTransform());
    // count[3] is the top of the count's box and picture[1] the bottom of the picture's, so the
    // two may touch but not overlap.
    EXPECT_LE(count[3], picture[1] + 1e-3f) << cell->textNum->text << " on " << cell->imgIcon->sprite.name();
    v->CloseView();
    Step(1);
  }
}

// The board the rewards stand on hides what lies behind the pop-up (the town, its bubbles), and the
// counts drawn on it stand well apart from it in brightness: on both reward pop-ups.
TEST_F(CommonReceiveRewardsViewTest, TheRewardsStandOnAnOpaqueBoardTheirCountsReadOn) {
  struct Case {
    const char* layout;
    const char* board;
    const char* count;  // a count of the cell template
  } cases[] = {{"Prefab/Home/CommonReceiveRewardsView", "RewardsBoard", "m_Item/textNum"},
               {"Prefab/Common/TaskView_openbox_node", "beijing_light", "AwardItem/Num"}};
  // The weights add up to 1, so brightness runs from 0 to 1 like the colour parts. White text is
  // 1.0: a board at 0.55 passes with a gap of 0.45, one at 0.65 fails with 0.35.
  auto brightness = [](engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    // Reads the layout itself instead of an opened view, so the colours are those written in the
    // layout and no reward data is needed.
    const engine::GameObject* root = engine::Layout::Load(c.layout);
    ASSERT_NE(root, nullptr);
    const engine::Transform* board = root->transform().Find(c.board);
    const engine::Transform* count = root->transform().Find(c.count);
    ASSERT_TRUE(board && count);
    const engine::Image* image = board->gameObject().GetComponent<engine::Image>();
    const engine::Text* text = count->gameObject().GetComponent<engine::Text>();
    ASSERT_TRUE(image && text);
    EXPECT_GE(image->color.a, 0.99f) << "the board is opaque";
    EXPECT_GT(std::abs(brightness(image->color) - brightness(text->color)), 0.4f) << "the count reads on the board";
  }
}

// The reward pop-ups' counts are drawn as large as the level results' counts, in a dark rim: a small
// white "x2" over the light's pale rays was hard to make out.
TEST_F(CommonReceiveRewardsViewTest, TheCountsAreAsLargeAsTheResultsCountsInADarkRim) {
  const engine::GameObject* results = engine::Layout::Load("Prefab/Results/SuccessView");
  ASSERT_NE(results, nullptr);
  const engine::Transform* resultsCount = results->transform().Find("Infos/SettlementElement/Lb");
  ASSERT_NE(resultsCount, nullptr);
  // Takes the size from the results layout instead of a fixed number, so enlarging the results'
  // counts makes this test ask the same of the pop-ups.
  const int size = resultsCount->gameObject().GetComponent<engine::Text>()->fontSize;
  const std::pair<const char*, const char*> counts[] = {{"Prefab/Home/CommonReceiveRewardsView", "m_Item/textNum"},
                                                        {"Prefab/Common/TaskView_openbox_node", "AwardItem/Num"}};
  for (const auto& [layout, path] : counts) {
    SCOPED_TRACE(layout);
    const engine::GameObject* root = engine::Layout::Load(layout);
    ASSERT_NE(root, nullptr);
    const engine::Transform* count = root->transform().Find(path);
    ASSERT_NE(count, nullptr);
    const engine::Text& text = *count->gameObject().GetComponent<engine::Text>();
    EXPECT_GE(text.fontSize, size);
    // A larger font alone is not enough: the box must be at least as high as the font size.
    EXPECT_LE(text.fontSize, text.rectTransform()->rect().height) << "the count's box holds its line";
    const auto rims = count->gameObject().GetComponents<engine::Outline>();
    ASSERT_FALSE(rims.empty()) << "a rim";
    EXPECT_GE(ContrastRatio(rims.front()->effectColor, text.color), 7.0f) << "the rim is dark round the light count";
  }
}

// A count stands on the board and, in its rays, on the light laid over it: it reads on both.
TEST_F(CommonReceiveRewardsViewTest, TheCountReadsOnTheBoardAndOnTheLightsRays) {
  const engine::GameObject* root = engine::Layout::Load("Prefab/Home/CommonReceiveRewardsView");
  ASSERT_NE(root, nullptr);
  const engine::Transform* board = root->transform().Find("RewardsBoard");
  const engine::Transform* light = root->transform().Find("beijing_light");
  const engine::Transform* count = root->transform().Find("m_Item/textNum");
  ASSERT_TRUE(board && light && count);
  const engine::Image& b = *board->gameObject().GetComponent<engine::Image>();
  const engine::Image& l = *light->gameObject().GetComponent<engine::Image>();
  const engine::Color boardSeen = TintedGround(b.sprite.name(), b.color);
  // The rays are see-through: the strongest pixel of the light, laid over the board at its strength.
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find(l.sprite.name());
  // A sprite missing from the catalogue also ends as a null picture, so the single assertion
  // covers both failures.
  const auto picture = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
  ASSERT_NE(picture, nullptr);
  // Starts fully transparent and gives way only to a larger alpha, so among equal pixels the first
  // one found is kept.
  engine::Color32 ray{0, 0, 0, 0};
  for (int y = 0; y < picture->height; ++y)
    for (int x = 0; x < picture->width; ++x)
      if (const engine::Color32 px = picture->GetPixel32(x, y); px.a > ray.a) ray = px;
  const engine::Color rayColour{ray.r / 255.0f * l.color.r, ray.g / 255.0f * l.color.g, ray.b / 255.0f * l.color.b, 1};
  // The weight is the pixel's alpha times the tint's: 204 / 255 * 0.5 = 0.4 would show four tenths
  // ray and six tenths board.
  const engine::Color raySeen = engine::Color::Lerp(boardSeen, rayColour, ray.a / 255.0f * l.color.a);
  const engine::Text& text = *count->gameObject().GetComponent<engine::Text>();
  EXPECT_GE(LabelContrast(text, boardSeen), 3.0f) << "on the board";
  EXPECT_GE(LabelContrast(text, raySeen), 3.0f) << "on a ray";
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// Claim stands on the board, below the rewards, whatever arrangement they take: one cell, one row, two
// rows, the scrolling grid, and the pizza's order rewards that lower the button a little.
TEST_F(CommonReceiveRewardsViewTest, ClaimStandsOnTheBoardBelowTheRewardsInEveryArrangement) {
  // The counts 1, 2, 4 and 12 bring out the arrangements named; the last case repeats the row of
  // two with the button moved by -18, towards the board's lower edge.
  struct Case {
    const char* name;
    int typed;  // typed rewards, coins and gems in turn
    float lowerClaim;
  } cases[] = {{"one", 1, 0}, {"a row", 2, 0}, {"two rows", 4, 0}, {"the grid", 12, 0}, {"pizza", 2, -18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = std::make_shared<Data>();
    for (int i = 0; i < c.typed; ++i) d->itemRewardList.push_back(ItemRewardVO(i % 2 ? 1004 : 1001, 10 + i));
    d->alterBtnClamPosY = c.lowerClaim;
    View* v = OpenScreen(d);
    ASSERT_NE(v, nullptr);
    Step(90);
    const engine::Transform* rewardsBoard = v->transform().Find("RewardsBoard");
    ASSERT_TRUE(v->btnClam.Get() && rewardsBoard);
    const auto board = Box(*rewardsBoard->gameObject().rectTransform());
    const auto claim = Box(*v->btnClam->gameObject().rectTransform());
    EXPECT_TRUE(claim[0] >= board[0] && claim[2] <= board[2] && claim[1] >= board[1] && claim[3] <= board[3])
        << "Claim stands off the board: " << claim[1] << ".." << claim[3] << " on " << board[1] << ".." << board[3];
    for (const auto& [cell, target] : View::awardList) {
      const auto r = Box(*cell->gameObject().rectTransform());
      // Two boxes are apart if one lies wholly above, below, left or right of the other; touching
      // edges are allowed.
      EXPECT_TRUE(r[1] >= claim[3] || r[3] <= claim[1] || r[2] <= claim[0] || r[0] >= claim[2]) << "a reward lies on Claim";
    }
    v->CloseView();
    Step(10);
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// One board frames the rewards: the light that comes on behind them is a light, not a second, smaller
// board with its own rim drawn on the first.
TEST_F(CommonReceiveRewardsViewTest, OnlyTheBoardFramesTheRewards) {
  auto d = std::make_shared<Data>();
  d->rewardList = {ItemVO(2002, 2)};
  Step(2);  // the canvas is placed in the world, as it is long before any reward
  View* v = OpenScreen(d);
  ASSERT_NE(v, nullptr);
  StepSeconds(1.5f);
  const engine::Transform* board = v->transform().Find("RewardsBoard");
  ASSERT_NE(board, nullptr);
  const engine::Sprite frame = board->gameObject().GetComponent<engine::Image>()->sprite;
  ASSERT_FALSE(View::awardList.empty());
  std::vector<engine::Image*> images;
  v->gameObject().GetComponentsInChildren<engine::Image>(images);
  for (const engine::Image* im : images) {
    // Leaves out the board itself, images that are not drawn and images with another sprite, since
    // what is looked for is the board's own picture drawn a second time.
    if (&im->transform() == board || !im->isActiveAndEnabled() || !(im->sprite == frame)) continue;
    const auto f = Box(*im->rectTransform());
    for (const auto& [cell, target] : View::awardList) {
      // A cell's own parts may use that sprite; they belong to the reward and do not frame it.
      if (im->transform().IsChildOf(cell->transform())) continue;
      const auto c = Box(*cell->gameObject().rectTransform());
      // Framing means enclosing the cell on all four sides, so an image that only crosses a cell
      // is allowed.
      EXPECT_FALSE(f[0] <= c[0] && f[1] <= c[1] && f[2] >= c[2] && f[3] >= c[3])
          << im->gameObject().name() << " frames a reward inside the board";
    }
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// The light shines from behind the rewards' pictures, whatever arrangement they take, and it stays
// below the "Rewards" strip instead of running under it.
TEST_F(CommonReceiveRewardsViewTest, TheLightShinesFromBehindThePicturesBelowTheTitleStrip) {
  auto coins = [](int n) {
    std::vector<ItemRewardVO> out;
    for (int i = 0; i < n; ++i) out.push_back(ItemRewardVO(i % 2 ? 1004 : 1001, 10 + i));
    return out;
  };
  struct Case {
    const char* name;
    std::vector<ItemVO> plain;
    std::vector<ItemRewardVO> typed;
  } cases[] = {{"one plain", {ItemVO(2002, 2)}, {}},
               {"two plain", {ItemVO(1001, 60), ItemVO(1002, 2)}, {}},
               {"three plain", {ItemVO(1001, 1), ItemVO(1002, 1), ItemVO(2002, 1)}, {}},
               {"one typed", {}, coins(1)},
               {"three typed", {}, coins(3)},
               {"seven typed", {}, coins(7)},
               {"the grid", {}, coins(12)},
               {"mixed, one row each", {ItemVO(1002, 2)}, coins(1)}};
  Step(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = std::make_shared<Data>();
    // Fills the three fields in one assignment; tie holds references to them, so their order must
    // match the tuple's.
    std::tie(d->rewardList, d->itemRewardList, d->isAddExtendReward) = std::tuple(c.plain, c.typed, false);
    View* v = OpenScreen(d);
    ASSERT_NE(v, nullptr);
    StepSeconds(1.5f);
    ASSERT_TRUE(v->beijing_light.Get() && v->beijing_light->gameObject().activeInHierarchy());
    const auto light = Box(*v->beijing_light.Get());
    // Turns world distances back into canvas units, so the limits below do not depend on how the
    // canvas is scaled. It takes sizeDelta's y as the light's height.
    const float unit = (light[3] - light[1]) / v->beijing_light->sizeDelta().y;  // world per canvas unit
    // Starts inside out, with left beyond right, so the first picture's box replaces it entirely.
    // Without a cell it would stay so, which the assertion after the loop catches.
    std::array<float, 4> pictures{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [cell, target] : View::awardList) {
      const auto r = Box(*cell->imgIcon->rectTransform());
      pictures = {std::min(pictures[0], r[0]), std::min(pictures[1], r[1]), std::max(pictures[2], r[2]),
                  std::max(pictures[3], r[3])};
    }
    ASSERT_FALSE(View::awardList.empty());
    // Half the sum of two edges is a centre, so this is the distance between centres: edges 100
    // and 300 against 120 and 290 give (400 - 410) / 2 = -5, before dividing by unit.
    const float dx = ((light[0] + light[2]) - (pictures[0] + pictures[2])) / 2 / unit;
    const float dy = ((light[1] + light[3]) - (pictures[1] + pictures[3])) / 2 / unit;
    // The allowed offset is a sixteenth of the light's height: a light 480 high may be 30 units
    // off.
    const float near = v->beijing_light->sizeDelta().y / 16;
    EXPECT_LE(std::abs(dx), near) << "the light's centre beside the pictures' by " << dx;
    EXPECT_LE(std::abs(dy), near) << "the light's centre above the pictures' by " << dy;
    const auto strip = Box(*v->imgTitle->rectTransform());
    // The light's top may pass the strip's lower edge by half a canvas unit, which leaves room for
    // rounding.
    EXPECT_LE(light[3], strip[1] + unit / 2) << "the light runs under the title strip by " << (light[3] - strip[1]) / unit;
    v->CloseView();
    Step(10);
  }
}

}  // namespace
}  // namespace yelvo::test
