// The reward chest and its flight: order and grids of the cells, silent grants, the doubling, the
// claim, and the flight that holds the touch blocker and the pop-up queue until its last cell ends.
#include "home/TaskView_openbox_nodeLogic.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/CallTrace.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Layout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/render/Texture2D.h"
#include "core/TimeManager.h"
#include "skins/CosplayChoose_PreviewOwn.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewLogic.h"
#include "town/TownModel.h"
#include "home/ItemRewardVO.h"
#include "home/RewardViewsTest.h"
#include "platform/SDKManager.h"
#include "story/VxStoryAutoRun.h"
#include "ui/TipViewLogic.h"

namespace yelvo::test {
namespace {

using Rewards = TaskView_openbox_nodeData::Rewards;

// A plain reward; the count defaults to 1 because the ordering and grid cases compare ids and
// positions only.
std::shared_ptr<ItemVO> I(int id, int n = 1) { return std::make_shared<ItemVO>(id, n); }
// A skin reward carries its slot as the item id, so Skin(40, 3) shows up as 40 in Ids, while the
// skin number 3 travels in the reward's own field.
std::shared_ptr<ItemVO> Skin(int slot, int skin) {
  return std::make_shared<ItemRewardVO>(slot, 1, ItemRewardType::Cosplay, skin);
}
// Keeps order and duplicates, so comparing the result checks the position of each reward and not
// just which ones are present.
std::vector<int> Ids(const Rewards& r) {
  std::vector<int> out;
  for (const auto& i : r) out.push_back(i->id);
  return out;
}

// Builds chests and opens them on the reward views' fixture. Most tests then move time by hand:
// about 1.3 seconds brings a chest to the point where it can be claimed, and further steps carry
// the flight that a claim starts.
class RewardChestTest : public RewardViewsTest {
 protected:
  // The box type defaults to the plain chest (1); tests pass 0 for a task gift. The callback
  // captures the fixture, so the data must not call it after the test has ended.
  std::shared_ptr<TaskView_openbox_nodeData> Chest(Rewards rewards, int boxType = 1) {
    auto d = std::make_shared<TaskView_openbox_nodeData>();
    d->RewardList = std::move(rewards);
    d->boxType = boxType;
    d->EndCallback = engine::Action::Forever([this] { ++ends; });
    return d;
  }
  // The error guard lives until this function returns, so it covers the opening alone; a test that
  // expects errors later needs a guard of its own.
  TaskView_openbox_nodeLogic* OpenChest(std::shared_ptr<TaskView_openbox_nodeData> d) {
    ExpectErrors quiet;  // the pack has no art for most reward icons
    return Open<TaskView_openbox_nodeLogic>(std::move(d));
  }
  // How often the end callback has run. GoogleTest builds a new fixture for each test, so it
  // starts at 0, but it adds up over the cases of a loop.
  int ends = 0;
};

// The order is not simply by id: without the extended flag, stars (1002) come before coins (1001),
// while hints follow the currencies. With the flag the skin leads, diamonds follow and the rest
// rise by id, so coins come before the hint.
TEST_F(RewardChestTest, RewardsAreOrderedWithDiamondsAndSkinsFirst) {
  struct Case {
    const char* name;
    Rewards in;
    bool extended;
    std::vector<int> out;
  } cases[] = {
      {"hint, diamonds, coins", {I(2002), I(1004), I(1001)}, false, {1004, 1001, 2002}},
      {"coins, stars, diamonds", {I(1001), I(1002), I(1004)}, false, {1004, 1002, 1001}},
      {"two diamonds", {I(2001), I(1004), I(1001), I(1004)}, false, {1004, 1004, 1001, 2001}},
      {"extended: skin, diamonds, then ids", {I(2002), I(1001), Skin(40, 3), I(1004)}, true, {40, 1004, 1001, 2002}},
      {"empty", {}, false, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sort reorders the list in place, which is why the loop takes its cases by non-const
    // reference.
    TaskView_openbox_nodeLogic::Sort(c.in, c.extended);
    EXPECT_EQ(Ids(c.in), c.out);
  }
}

// The plan goes by the order it is given and does not sort. In the extended case the first three
// rewards go up and the other four down, so the diamonds in fourth place land in the lower grid
// although they are a currency.
TEST_F(RewardChestTest, CurrenciesGoToTheUpperGridAndExtraOnesBelow) {
  using Plan = TaskView_openbox_nodeLogic::GridPlan;
  // One flag per reward tells whether it goes to the upper grid, and a grid left without rewards
  // is to be hidden. The two counts are -1 without the extended flag; with it they add up to the
  // rewards, here 3 + 4 = 7.
  struct Case {
    const char* name;
    Rewards in;
    bool extended;
    std::vector<bool> upper;
    bool hideUpper, hideLower;
    int upperCount, lowerCount;
  } cases[] = {
      {"two currencies and a hint", {I(1004), I(1001), I(2002)}, false, {true, true, false}, false, false, -1, -1},
      {"one currency first", {I(1001), I(2002), I(2003)}, false, {true, false, false}, false, false, -1, -1},
      {"only currencies", {I(1004), I(1001)}, false, {true, true}, false, true, -1, -1},
      {"no currency", {I(2001), I(2002)}, false, {false, false}, true, false, -1, -1},
      {"three currencies keep two up", {I(1004), I(1001), I(1002)}, false, {true, true, false}, false, false, -1, -1},
      {"extended with seven", {Skin(1, 1), I(1001), I(1002), I(1004), I(2001), I(2002), I(2003)}, true,
       {true, true, true, false, false, false, false}, false, false, 3, 4},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Plan p = TaskView_openbox_nodeLogic::PlanGrids(c.in, c.extended, 2);
    EXPECT_EQ(p.upper, c.upper);
    EXPECT_EQ(p.hideUpper, c.hideUpper);
    EXPECT_EQ(p.hideLower, c.hideLower);
    EXPECT_EQ(p.upperCount, c.upperCount);
    EXPECT_EQ(p.lowerCount, c.lowerCount);
  }
}

// Every box shows a chest's body and lid: the plain box (1) the layout's chest pictures, the others
// their own.
TEST_F(RewardChestTest, EveryBoxShowsAChestsPictures) {
  for (int box : {1, 2, 3, 7}) {
    SCOPED_TRACE(box);
    TaskView_openbox_nodeLogic* chest = OpenChest(Chest({I(1001, 5)}, box));
    ASSERT_NE(chest, nullptr);
    for (engine::Image* part : {chest->OpenBoxImg1.Get(), chest->OpenBoxImg2.Get()}) {
      ASSERT_NE(part, nullptr);
      EXPECT_TRUE(part->sprite.IsKnown()) << part->sprite.name();
      EXPECT_NE(part->sprite.name(), "ui_pop_panel") << "a tinted panel is no chest";
    }
    // Closes the view directly, since a claim would be ignored this early and would start a
    // flight. The step after it lets the closing finish before the next box opens.
    chest->CloseView();
    Step(1);
  }
}

// The plain chest is a drawn chest, and it opens in its own place. Body and lid each show wood and gold
// (two clearly different hues, each over a tenth of the picture as drawn, tint included), not one flat
// tint; the opened lid stands over the body within the box's own width, so that it lies across none of
// the home buttons at the screen's sides.
TEST_F(RewardChestTest, ThePlainChestIsDrawnInWoodAndGoldAndItsLidOpensWithinItsWidth) {
  TaskView_openbox_nodeLogic* chest = OpenChest(Chest({I(1001, 5)}));
  ASSERT_NE(chest, nullptr);
  // Returns how many solid pixels fall in each hue step, and the number of all solid pixels as the
  // base for the shares.
  const auto hueShares = [](const engine::Image& part) {
    std::map<int, int> byHue;  // 10-degree steps of hue -> opaque coloured pixels
    int opaque = 0;
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(part.sprite.name());
    const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
    // An unknown sprite or unreadable texture gives zero opaque pixels, which the caller's
    // ASSERT_GT turns into a failure instead of comparing shares of nothing.
    if (!tex) return std::pair{byHue, opaque};
    for (int y = 0; y < tex->height; ++y)
      for (int x = 0; x < tex->width; ++x) {
        const engine::Color32 c = tex->GetPixel32(x, y);
        // Soft edge pixels are left out of both counts, so the shares refer to the solid part of
        // the picture.
        if (c.a < 250) continue;
        // Counted before the colour test below, so greys and dark pixels still weigh in the total:
        // a mostly grey picture cannot pass on a few coloured spots.
        ++opaque;
        const float r = c.r / 255.0f * part.color.r, g = c.g / 255.0f * part.color.g, b = c.b / 255.0f * part.color.b;
        const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
        if (hi - lo < 0.2f || hi < 0.3f) continue;  // greys and the dark rim carry no hue
        // The usual RGB to hue formula in sixths of the circle; the test above keeps the divisor
        // at 0.2 or more. For example (0.8, 0.65, 0.2) gives 0.45 / 0.6 = 0.75, which is 45
        // degrees and step 4.
        float h = hi == r ? (g - b) / (hi - lo) : hi == g ? 2 + (b - r) / (hi - lo) : 4 + (r - g) / (hi - lo);
        // Reds leaning to blue come out negative, so a full turn is added before the remainder:
        // (0.8, 0.2, 0.45) gives -25 degrees, then 335 and step 33.
        h = std::fmod(h * 60 + 360, 360);
        ++byHue[static_cast<int>(h) / 10];
      }
    return std::pair{byHue, opaque};
  };
  for (engine::Image* part : {chest->OpenBoxImg1.Get(), chest->OpenBoxImg2.Get()}) {
    ASSERT_NE(part, nullptr);
    SCOPED_TRACE(part->sprite.name());
    const auto [byHue, opaque] = hueShares(*part);
    ASSERT_GT(opaque, 0);
    // the hue steps that each hold a tenth of the picture, and how far apart the outermost are
    int first = -1, last = -1;
    // The map runs in rising order of its keys, so the first match is the lowest hue step and the
    // last match the highest. With tenths at steps 2 and 4 the difference is 2 and passes; with a
    // single strong step, or none, it is 0 and fails.
    for (const auto& [step, n] : byHue)
      if (n * 10 >= opaque) {
        if (first < 0) first = step;
        last = step;
      }
    EXPECT_GE(last - first, 2) << "wood and gold, 20 degrees of hue or more apart, each over a tenth";
  }
  StepSeconds(2.0f);  // the jump, the opening clip and the cells
  ASSERT_TRUE(chest->isEnableClick);
  // Corners 0 and 2 lie diagonally opposite, so they are enough for both edges; min and max keep
  // left and right in order even if the part is mirrored.
  const auto span = [](const engine::Image& part) {
    engine::Vector3 corners[4];
    part.rectTransform()->GetWorldCorners(corners);
    return std::pair{std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
  };
  const auto [bodyLeft, bodyRight] = span(*chest->OpenBoxImg1.Get());
  const auto [lidLeft, lidRight] = span(*chest->OpenBoxImg2.Get());
  // A twentieth of the body's width: a body 200 units wide lets the lid stick out by 10 on either
  // side. The same length serves below as the smallest gap between lid and board.
  const float slack = (bodyRight - bodyLeft) * 0.05f;
  EXPECT_GE(lidLeft, bodyLeft - slack) << "the open lid stays over the box";
  EXPECT_LE(lidRight, bodyRight + slack) << "the open lid stays over the box";
  EXPECT_GT(chest->OpenBoxImg2->transform().position().y, chest->OpenBoxImg1->transform().position().y)
      << "the open lid stands above the body";
  // The rewards' board ends above the open lid, a little apart, so its rim never lies on the lid.
  ASSERT_TRUE(chest->beijing_light.Get() && chest->beijing_light->activeInHierarchy());
  engine::Vector3 board[4], lid[4];
  chest->beijing_light->rectTransform()->GetWorldCorners(board);
  chest->OpenBoxImg2->rectTransform()->GetWorldCorners(lid);
  const float boardFoot = std::min(board[0].y, board[2].y), lidTop = std::max(lid[0].y, lid[2].y);
  EXPECT_GE(boardFoot - lidTop, slack) << "the board's lower edge lies on the lid";
}

TEST_F(RewardChestTest, OpeningGrantsSilentlyAndACellShowsEachReward) {
  // Taken before the opening, because the grant happens while the chest opens and not at the
  // claim.
  const int coins = Count(1001), hints = Count(2002);
  auto d = Chest({I(2002, 3), I(1001, 150000)});
  TaskView_openbox_nodeLogic* chest = OpenChest(d);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(Count(1001), coins + 150000);
  EXPECT_EQ(Count(2002), hints + 3);
  EXPECT_TRUE(itemUpdates.empty()) << "the counters learn each reward when it lands";
  // The chest sorts the list inside the shared data, so the caller's own object shows the new
  // order.
  EXPECT_EQ(Ids(d->RewardList), (std::vector<int>{1001, 2002}));
  // The cells are read one frame after the opening; their places in awardList follow the sorted
  // list, so the coins are at index 0 although they were given second.
  Step(1, 0.02f);
  ASSERT_EQ(TaskView_openbox_nodeLogic::awardList.size(), 2u);
  AwardItemLogic* coin = TaskView_openbox_nodeLogic::awardList[0].first.Get();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->spriteName, "common_gold_big_new");
  EXPECT_EQ(coin->Text->text, "x150000") << "written in full";
  EXPECT_EQ(TaskView_openbox_nodeLogic::awardList[1].first->spriteName, "icon_hint");
}

// With isAddElement off the chest only displays its rewards. The count is checked once the opening
// is over, so a late grant would show up too.
TEST_F(RewardChestTest, ATaskGiftWithoutGrantKeepsItsBoxAndGrantsNothing) {
  const int coins = Count(1001);
  auto d = Chest({I(1001, 10)}, 0);
  d->isAddElement = false;
  TaskView_openbox_nodeLogic* chest = OpenChest(d);
  ASSERT_NE(chest, nullptr);
  const engine::Vector3 box = chest->openBoxNode->transform().localPosition();
  StepSeconds(1.3f);
  EXPECT_EQ(Count(1001), coins);
  EXPECT_EQ(chest->openBoxNode->transform().localPosition(), box) << "no jump";
}

TEST_F(RewardChestTest, ClaimWaitsForTheOpeningAndTheBackKeyNeverCloses) {
  TaskView_openbox_nodeLogic* chest = OpenChest(Chest({I(1004, 5)}));
  // A handle turns null when its view is destroyed, so it can be asked after the close, when the
  // raw pointer must not be used any more.
  const engine::Handle<TaskView_openbox_nodeLogic> h(chest);
  // This claim comes too early and must have no effect. The back key reports itself as handled, so
  // nothing behind the chest reacts to it, yet the chest stays open.
  chest->ClickClose();
  EXPECT_TRUE(chest->OnBackPressed());
  StepSeconds(0.5f);
  EXPECT_NE(h.Get(), nullptr);
  EXPECT_EQ(ends, 0);
  StepSeconds(0.8f);
  EXPECT_TRUE(chest->isEnableClick);
  // Moves only the timers on, far enough for an automatic claim to fire if one had been scheduled.
  Orv::TimeManager::Instance().Update(2);
  EXPECT_EQ(ends, 0) << "without the debug play-through nobody claims for the player";
  // The end callback runs within the click itself, before the flight. From the same moment the
  // pop-up queue is held, and the view is gone a frame later.
  chest->ClickClose();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Queue().CanPop);
  Step(1, 0.02f);
  EXPECT_EQ(h.Get(), nullptr);
}

TEST_F(RewardChestTest, TheDebugPlayThroughClaimsOnceTheChestIsOpen) {
  VxStoryAutoRun& run = VxStoryAutoRun::Instance();
  // Switched on before the chest opens, so that the finished opening hands the claim over to the
  // driver.
  run._isRun = true;
  TaskView_openbox_nodeLogic* chest = OpenChest(Chest({I(1004, 5)}));
  const engine::Handle<TaskView_openbox_nodeLogic> h(chest);
  StepSeconds(1.3f);
  ASSERT_TRUE(chest->isEnableClick);
  EXPECT_EQ(run.steps, std::vector<RunCmdType>{RunCmdType::CLICK_RECEIVE_AWARD});
  // Half the delay must not claim; the full delay added after it brings the total to one and a
  // half and must claim exactly once.
  Orv::TimeManager::Instance().Update(run._operateDelay * 0.5f);
  EXPECT_EQ(ends, 0) << "the claim waits the driver's delay";
  Orv::TimeManager::Instance().Update(run._operateDelay);
  EXPECT_EQ(ends, 1);
  Step(1, 0.02f);
  EXPECT_EQ(h.Get(), nullptr);
  // The driver is a singleton that outlives the test; left running, it would claim the chests of
  // later tests on its own.
  run._isRun = false;
}

// Follows two cells through the flight. Sorting puts the diamonds first, so 1004 leaves and lands
// before 2002.
TEST_F(RewardChestTest, TheFlightLandsEachRewardThenLetsTheQueueGoOn) {
  const int before = Items().itemGetMap[1004];
  TaskView_openbox_nodeLogic* chest = OpenChest(Chest({I(2002, 2), I(1004, 5)}));
  StepSeconds(1.3f);
  chest->ClickClose();
  EXPECT_EQ(popCloseShows, 1) << "the chest's own close";
  Step(1, 0.02f);
  EXPECT_TRUE(Mask());
  // A moment between departure and landing: the first cell's gain is already in itemGetMap, but no
  // counter has been told and the queue is still held.
  StepSeconds(0.45f);
  EXPECT_EQ(collectAsks, 1);
  EXPECT_EQ(Items().itemGetMap[1004], before + 5) << "the gain is recorded as the cell leaves";
  EXPECT_TRUE(itemUpdates.empty());
  EXPECT_FALSE(Queue().CanPop);
  StepSeconds(1.5f);
  EXPECT_EQ(itemUpdates, (std::vector<int>{1004, 2002}));
  EXPECT_FALSE(Mask());
  EXPECT_TRUE(Queue().CanPop);
  // The second show comes from the end of the flight, which also lifts the mask, frees the queue
  // and removes its own object.
  EXPECT_EQ(popCloseShows, 2);
  EXPECT_EQ(engine::GameObject::FindGlobal("RewardChestFlight"), nullptr);
}

// With no cell to wait for, the flight must still release the mask and the queue.
// JudgeCloseShowViewCount decides whether the closes are reported at all: two with it, for chest
// and flight, and none without. Box type 0 also reopens the task panel.
TEST_F(RewardChestTest, AnEmptyChestEndsItsFlightAtOnce) {
  struct Case {
    bool judge;
    int boxType;
    int shows;
    size_t taskPanels;
  } cases[] = {{true, 1, 2, 0}, {false, 1, 0, 0}, {true, 0, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxType);
    popCloseShows = 0;
    Orv::CallTrace::Clear();
    auto d = Chest({}, c.boxType);
    d->JudgeCloseShowViewCount = c.judge;
    TaskView_openbox_nodeLogic* chest = OpenChest(d);
    StepSeconds(1.3f);
    chest->ClickClose();
    StepSeconds(0.5f);
    EXPECT_FALSE(Mask());
    EXPECT_TRUE(Queue().CanPop);
    EXPECT_EQ(popCloseShows, c.shows);
    EXPECT_EQ(Find<TaskViewLogic>() != nullptr, c.taskPanels > 0);
    // The reopened panel is closed again so that it does not stay behind for whatever runs next.
    if (TaskViewLogic* panel = Find<TaskViewLogic>()) {
      ExpectErrors quiet;
      panel->CloseView();
      Step(1);
    }
  }
}

TEST_F(RewardChestTest, ATaskGiftBringsTheTaskPanelBackAfterItsLastLanding) {
  TaskView_openbox_nodeLogic* chest = OpenChest(Chest({I(1004, 5)}, 0));
  StepSeconds(1.3f);
  chest->ClickClose();
  // One second after the claim the diamonds have landed, but the panel is still closed and the
  // touches are still blocked; both change within the next 0.4 seconds.
  StepSeconds(0.3f + 0.6f + 0.1f);
  ASSERT_EQ(itemUpdates, std::vector<int>{1004});
  EXPECT_EQ(Find<TaskViewLogic>(), nullptr);
  EXPECT_TRUE(Mask());
  StepSeconds(0.4f);
  EXPECT_NE(Find<TaskViewLogic>(), nullptr) << "the task panel is open again";
  EXPECT_FALSE(Mask());
}

TEST_F(RewardChestTest, ATaskGiftLeavesTheTaskPanelClosedWhileAStoryPlays) {
  TaskView_openbox_nodeLogic* chest = OpenChest(Chest({I(1004, 5)}, 0));
  StepSeconds(1.3f);
  chest->ClickClose();
  // Set after the claim on purpose: the flight has to look at the story's state when it ends, not
  // when the player clicks.
  VxStoryManager::Instance().isStorying = true;  // the area's story began behind the chest
  // The same 1.4 seconds after which the panel is back in the test above, so its absence here is
  // due to the story and not to an early look.
  StepSeconds(0.3f + 0.6f + 0.1f + 0.4f);
  EXPECT_EQ(Find<TaskViewLogic>(), nullptr) << "the panel would cover the story's dialogs";
  EXPECT_FALSE(Mask());
  EXPECT_TRUE(Queue().CanPop);
  // The story manager is shared between tests, so the flag is put back.
  VxStoryManager::Instance().isStorying = false;
}

// The opening grants the plain count and the video adds count times multiple, rounded down. Three
// diamonds at 1.5 give 3 at the opening and 4 of the 4.5 after the video, 7 in all; five at 1 give
// 5 + 5 = 10.
TEST_F(RewardChestTest, DoublingGrantsTheTruncatedExtraAndTheFlightRecordsTheDoubledCount) {
  struct Case {
    float multiple;
    int num, granted, shown;
  } cases[] = {{1, 5, 10, 10}, {1.5f, 3, 7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.multiple);
    const int gems = Count(1004), got = Items().itemGetMap[1004];
    auto d = Chest({I(1004, c.num)});
    d->haveVideoDouble = c.multiple;
    TaskView_openbox_nodeLogic* chest = OpenChest(d);
    EXPECT_TRUE(chest->VideoDoubleBtn->activeSelf());
    EXPECT_FALSE(chest->ButtonCanvasGroup->gameObject().activeSelf());
    StepSeconds(1.3f);
    // Must be set before the click: without a ready video the chest shows a tip and grants
    // nothing.
    SDKManager::Instance().rewardVideoReady = true;
    AwardItemLogic* cell = TaskView_openbox_nodeLogic::awardList[0].first.Get();
    chest->OnClickVideoDouble();
    ASSERT_EQ(Orv::CallTrace::CallsStartingWith("SDKManager.ShowRewardVdeo").back(), "SDKManager.ShowRewardVdeo(15)");
    // The video ends only when the test says so, and the extra is granted on this successful
    // finish.
    SDKManager::Instance().FinishRewardVideo(true);
    EXPECT_EQ(Count(1004), gems + c.granted);
    EXPECT_EQ(cell->Text->text, "x" + std::to_string(c.shown));
    EXPECT_EQ(TaskView_openbox_nodeLogic::reasonTagStatic, EItemChgReason::WatchAD);
    // No claim click is needed here: after the video the chest goes on to its flight by itself,
    // which records the doubled count. The longer wait below lets that flight end before the next
    // case.
    StepSeconds(0.5f);
    EXPECT_EQ(Items().itemGetMap[1004], got + c.shown);
    StepSeconds(1.5f);
  }
}

// The buttons fade in as the cells land: until then no part of them is drawn, the video button's pill
// no more than its words (a bare coloured bar under the box reads as a button without a label).
TEST_F(RewardChestTest, NoButtonIsDrawnBeforeItsFadeIn) {
  for (const bool video : {false, true}) {
    SCOPED_TRACE(video ? "with the video button" : "with the plain claim button");
    auto d = Chest({I(1004, 5)});
    d->haveVideoDouble = video ? 1.f : 0.f;
    TaskView_openbox_nodeLogic* chest = OpenChest(d);
    ASSERT_NE(chest, nullptr);
    StepSeconds(0.3f);
    for (engine::GameObject* button : {chest->VideoDoubleBtn.Get(), &chest->ClaimBlueBtnCanvasGroup->gameObject(),
                                       &chest->ButtonCanvasGroup->gameObject()}) {
      // Which buttons are active depends on the case; an inactive one is not drawn and has nothing
      // to prove.
      if (!button || !button->activeInHierarchy()) continue;
      // Asks each picture for the alpha its canvas groups give it, rather than asking the button
      // once, so a part that escapes the fading group is found by name.
      for (engine::Image* img : button->GetComponentsInChildren<engine::Image>(false))
        EXPECT_EQ(engine::CanvasGroup::GroupAlpha(img->gameObject()), 0.f)
            << img->gameObject().name() << " of " << button->name() << " is drawn before the buttons fade in";
    }
    StepSeconds(2.f);
    // Claims and waits out the flight, so that the next case does not open under a blocked screen
    // or a held queue.
    chest->ClickClose();
    StepSeconds(3.f);
  }
}

TEST_F(RewardChestTest, TheDoublingCheckOffersOnlyOneDiamondRewardWithAReadyVideo) {
  struct Case {
    const char* name;
    Rewards in;
    bool ready, offered;
  } cases[] = {{"one diamond reward", {I(1004, 5)}, true, true},
               {"two rewards", {I(1004, 5), I(1001, 5)}, true, false},
               {"one coin reward", {I(1001, 5)}, true, false},
               {"no video", {I(1004, 5)}, false, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the opening, since the chest chooses its buttons while it opens. The video button
    // and the blue claim button appear together, and the plain claim button takes their place when
    // no doubling is offered.
    SDKManager::Instance().rewardVideoReady = c.ready;
    auto d = Chest(c.in);
    d->checkVideoDouble = true;
    TaskView_openbox_nodeLogic* chest = OpenChest(d);
    EXPECT_EQ(chest->VideoDoubleBtn->activeSelf(), c.offered);
    EXPECT_EQ(chest->ClaimBlueBtnCanvasGroup->gameObject().activeSelf(), c.offered);
    EXPECT_EQ(chest->ButtonCanvasGroup->gameObject().activeSelf(), !c.offered);
    chest->CloseView();
    Step(1);
  }
}

TEST_F(RewardChestTest, WithoutAReadyVideoTheChestStaysAndCountsTheMiss) {
  TaskView_openbox_nodeLogic* chest = OpenChest(Chest({I(1004, 5)}));
  StepSeconds(1.3f);
  // Read after the opening has granted its five diamonds, so an unchanged count means that the
  // failed click added nothing.
  const int gems = Count(1004);
  chest->OnClickVideoDouble();
  EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr);
  EXPECT_EQ(Items().GetSaveSignNoReadyCount(), 1);
  EXPECT_EQ(Count(1004), gems);
  EXPECT_TRUE(chest->isEnableClick);
}

TEST_F(RewardChestTest, ASkinWaitsForTheOtherCellsAndHoldsTheQueueUntilItsChooserOpens) {
  auto d = Chest({Skin(40, 3), I(1004, 2)});
  d->isExtendReward = true;
  // Slot 40 is the one Skin(40, 3) names. It is prepared before the chest opens, because the
  // opening itself unlocks the skin and marks the slot.
  TownSlotVO& slot = Models().townModel->slotVOdic[40];
  slot.id = 40;
  TaskView_openbox_nodeLogic* chest = OpenChest(d);
  EXPECT_FALSE(Models().cosplayDataModel->isCosplayLock(40, 3)) << "the skin is owned";
  EXPECT_EQ(slot.BuildStatus, SlotBuildStatus::SBS_COSPLAYED) << "and the slot marked as skinned";
  EXPECT_TRUE(slot.cmdData.empty()) << "without a display command";
  StepSeconds(1.3f);
  chest->ClickClose();
  // After 1.5 seconds the diamonds have landed, but the skin is still waiting, so no chooser has
  // opened and the queue stays held; the next 0.2 seconds bring the chooser and free the queue.
  StepSeconds(0.3f + 1.2f);
  EXPECT_EQ(itemUpdates, std::vector<int>{1004});
  EXPECT_EQ(CosplayChoseViewLogic::lastData, nullptr);
  EXPECT_FALSE(Queue().CanPop);
  StepSeconds(0.2f);
  const auto* chooser = dynamic_cast<const CosplayChoose_PreviewOwn*>(CosplayChoseViewLogic::lastData.get());
  ASSERT_NE(chooser, nullptr) << "the skin chooser opened";
  EXPECT_EQ(chooser->slotId, 40);
  EXPECT_TRUE(chooser->isFocus);
  EXPECT_EQ(chooser->selectCosplayIndex, 0);
  EXPECT_EQ(chooser->previewCosplayId, 10000);
  EXPECT_TRUE(Queue().CanPop);
  EXPECT_FALSE(Mask());
}

// With isUseOutData the chooser opens on the offered skin (index 3) without a preview id, whereas
// the owned skin of the test above opens at index 0 with one. A locked slot opens no chooser, yet
// the queue must go on all the same.
TEST_F(RewardChestTest, AChestOfOutsideSkinsShowsTheSkinSelectedInTheChooserUnlessItsSlotIsLocked) {
  struct Case {
    const char* name;
    bool locked;
    bool opens;
  } cases[] = {{"a slot that takes skins", false, true}, {"a locked slot", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The last chooser data is static; without the reset the first case's chooser would still be
    // there when the locked case checks that none has opened.
    CosplayChoseViewLogic::lastData.reset();
    CosplayDataModel& skins = *Models().cosplayDataModel;
    // The saved skin entry is what makes the slot count as unlocked, so it is erased first and
    // written again only for the case that needs it.
    skins.cosplayMap.erase(40);
    if (!c.locked) skins.SaveCosplaySlot(40, 1, true);
    TownSlotVO& slot = Models().townModel->slotVOdic[40];
    // Clears the status and commands an earlier case may have left, since both are checked below;
    // the id has to be set again afterwards.
    slot = TownSlotVO();
    slot.id = 40;
    auto d = Chest({Skin(40, 3)});
    d->isExtendReward = true;
    d->isUseOutData = true;
    d->isAddElement = false;
    TaskView_openbox_nodeLogic* chest = OpenChest(d);
    StepSeconds(1.3f);
    chest->ClickClose();
    // The skin is the only cell here and has no others to wait for, so half a second is enough.
    StepSeconds(0.3f + 0.2f);
    const auto* chooser = dynamic_cast<const CosplayChoose_PreviewOwn*>(CosplayChoseViewLogic::lastData.get());
    ASSERT_EQ(chooser != nullptr, c.opens);
    if (chooser) {
      EXPECT_EQ(chooser->slotId, 40);
      EXPECT_EQ(chooser->selectCosplayIndex, 3);
      EXPECT_EQ(chooser->previewCosplayId, -1);
    }
    EXPECT_TRUE(slot.cmdData.empty()) << "the preview is not saved";
    EXPECT_NE(slot.BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
    EXPECT_TRUE(Queue().CanPop);
    StepSeconds(0.5f);
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// Walks down a picture's middle column from `from` rows below its top: true when it crosses the gold lock plate,
// a dark keyhole in it and the plate again below the hole (not only a plain plate).
bool KeyholeDownTheMiddle(const engine::Texture2D& tex, int from, int to) {
  // The two ranges cannot overlap, as red is at least 220 in one and at most 110 in the other.
  // Shades between them match neither and leave the stage as it is, so a soft rim around the hole
  // does no harm.
  auto gold = [](engine::Color32 c) { return c.a >= 250 && c.r >= 220 && c.g >= 160 && c.b <= 140; };
  auto dark = [](engine::Color32 c) { return c.a >= 250 && c.r <= 110 && c.g <= 80; };
  int stage = 0;  // 0 looking for the plate, 1 on the plate, 2 in the keyhole, 3 on the plate below it
  for (int y = std::max(from, 0); y < to && stage < 3; ++y) {
    // Pixel rows count from the bottom, so the row is turned round: in a picture 100 rows high, y
    // = 0 reads row 99, the top one.
    const engine::Color32 c = tex.GetPixel32(tex.width / 2, tex.height - 1 - y);
    // A row advances the search by one stage at most, and only in this order; a dark pixel above
    // the plate, such as an outline, is passed over.
    if (stage == 0 && gold(c)) stage = 1;
    else if (stage == 1 && dark(c)) stage = 2;
    else if (stage == 2 && gold(c)) stage = 3;
  }
  return stage == 3;
}

// Gives null for a sprite the catalog does not know, so callers must check the result before
// reading pixels.
std::shared_ptr<engine::Texture2D> Picture(const std::string& sprite) {
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find(sprite);
  return info ? engine::Texture2D::FromFile(info->texture) : nullptr;
}

// Every closed chest shows its lock: the reward chest below its lid's lower edge, and the chest icons of the
// results' box bar, the task panel, the decoration bar and the challenge map, each a gold plate with a dark
// keyhole in it.
TEST_F(RewardChestTest, TheClosedChestShowsItsLockPlateAndKeyhole) {
  // Loads the layout without opening a view, so the lid is measured in its closed place, before
  // any opening clip moves it.
  const engine::GameObject* root = engine::Layout::Load("Prefab/Common/TaskView_openbox_node");
  ASSERT_NE(root, nullptr);
  const engine::Transform* body = root->transform().Find("openBoxNode/OpenBoxImg1");
  const engine::Transform* lid = root->transform().Find("openBoxNode/OpenBoxImg2");
  ASSERT_TRUE(body && lid);
  const engine::RectTransform* b = body->gameObject().rectTransform();
  const engine::RectTransform* l = lid->gameObject().rectTransform();
  const engine::Image* picture = body->gameObject().GetComponent<engine::Image>();
  ASSERT_TRUE(b && l && picture);
  const auto tex = Picture(picture->sprite.name());
  ASSERT_NE(tex, nullptr) << picture->sprite.name();
  // Rows of the picture from its top, and where the closed lid's lower edge falls on them.
  const float bodyTop = b->localPosition().y + b->sizeDelta().y / 2;
  // Body and lid share the parent openBoxNode, so their local positions can be compared directly.
  const float lidFoot = l->localPosition().y - l->sizeDelta().y / 2;
  // Scales the covered height to picture rows, rounding up so that a partly covered row counts as
  // hidden. With the body's top at 100, the lid's foot at 40, a body 200 high and a picture of 128
  // rows, 60 / 200 * 128 = 38.4 becomes 39.
  const int hidden = static_cast<int>(std::ceil((bodyTop - lidFoot) / b->sizeDelta().y * tex->height));
  EXPECT_TRUE(KeyholeDownTheMiddle(*tex, hidden, tex->height * 2 / 3))
      << "no lock plate with a keyhole below the lid's edge (" << hidden << " rows hidden)";

  // These icons are single pictures with no separate lid over them, so the whole column is
  // searched instead of the part between the lid's edge and two thirds of the height.
  for (const char* icon : {"task_gift_icon", "common_normalBaoXiang", "common_baoxiang", "ui_exchange_box_close",
                           "ui_challenge_new_wood_box", "ui_challenge_new_red_box"}) {
    const auto shut = Picture(icon);
    ASSERT_NE(shut, nullptr) << icon;
    EXPECT_TRUE(KeyholeDownTheMiddle(*shut, 0, shut->height)) << icon << ": a lock plate without a keyhole";
  }
}

}  // namespace
}  // namespace yelvo::test
