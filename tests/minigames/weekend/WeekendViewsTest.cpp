// The weekend event's views on their layouts at a fixed frame time, with the reward chest ended by the
// test: the ruler's ticks, labels and clamps, the progress run, gifts and flower, the claim chain with its
// timings and reopening, claims paid once across a restart in the middle of a chest, the bubble, the
// section's end, the blocked buttons, play through the logo; the warm-up view, the help page and the icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityVO.h"
#include "activities/MailViewLogic.h"
#include "boot/UILOGO2Logic.h"
#include "core/UserEventType.h"
#include "engine/input/Input.h"
#include "home/MainUIViewLogic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "home/CommonRewardViewLogic.h"
#include "home/CosplayRewardViewData.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopFirstMoment.h"
#include "home/MainPopManager.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/RewardViewsTest.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "minigames/weekend/WeekendGoLeveHelpViewLogic.h"
#include "engine/scene/Layout.h"
#include "support/SpritePixels.h"
#include "minigames/weekend/WeekendGoLevelIconLogic.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/weekend/WeekendGoLevelPreViewLogic.h"
#include "minigames/weekend/WeekendGoLevelViewLogic.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "minigames/wheel/WheelViewLogic.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "shop/ShopViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "platform/PermissionViews.h"
#include "player/LocalizedLang.h"

namespace yelvo::test {
namespace {

constexpr int64_t kS1 = 1700000000 - 150;  // section 2 runs now (100 s each)

class WeekendViewsTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    StaticDataManager::GetInstance().needCheck = false;
    StaticDataManager::GetInstance().isLoadFinish = true;
    WeekendGoLevelVO& r = Record();
    r.activityTime_start_S1 = kS1;
    r.activityTime_start_S2 = kS1 + 100;
    r.activityTime_start_S3 = kS1 + 200;
    r.activityTime_end = kS1 + 300;
    r.preHotRewardList = {ItemVO(1001, 40), ItemVO(1004, 2)};
    r.FristSectionConfigList = {Goal(2, {ItemVO(1001, 10)}), Goal(5, {ItemVO(1004, 1)}), Goal(10, {ItemVO(2001, 1)})};
    r.SecondSectionConfigList = {Goal(2, {ItemVO(2004, 1)}), Goal(4, {ItemVO(1004, 1)}), Goal(5, {ItemVO(1001, 5)})};
    r.AutoPopSection_1 = r.AutoPopSection_1_Claim = true;
    // The views are the town's: the home queue's scene is the home's until Play is pressed.
    MainPopManager::Instance().SetCurrentSceneType(CurrentSceneType::MAIN);
  }
  static ASectionData Goal(int32_t stage, std::vector<ItemVO> rewards) {
    ASectionData g;
    g.stage = stage;
    g.rewardList = std::move(rewards);
    return g;
  }
  static WeekendGoLevelModel& Model() { return *Models().weekendGoLevelModel; }
  static WeekendGoLevelVO& Record() { return Model().userWeekendGoLevelVO; }
  static void SetNow(int64_t s) { engine::Clock::SetNowMillis(s * 1000, false); }
  // The warm-up about to end with its reward waiting, the home queue at home and the event's icon shown.
  void WarmUpEndingUnderTheHomeQueue() {
    Record().AutoPopSection_1 = true;
    Record().AutoPopSection_1_Claim = false;
    MainPopManager& queue = MainPopManager::Instance();
    queue.InitAutoBoardOrderConfig();
    queue.SetCurrentSceneType(CurrentSceneType::MAIN);
    SetNow(kS1 + 99);
    ShownIcon();
  }
  // The event's home icon on the canvas, set up as the home screen shows it.
  WeekendGoLevelIconLogic* ShownIcon() {
    ResLoader loader;
    const engine::GameObject* layout = loader.LoadSync<engine::GameObject>("WeekendGoLevelIcon");
    EXPECT_NE(layout, nullptr);
    if (!layout) return nullptr;
    auto* logic = engine::Instantiate(*layout, &canvas->transform(), false).GetComponent<WeekendGoLevelIconLogic>();
    logic->init();
    return logic;
  }
  static void Frames(int n) { Step(n, 1.0f / 60); }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  static void Tick() { Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER); }
  template <class T>
  static T* Open(std::shared_ptr<Orv::ViewData> data = nullptr) {
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<T>(std::move(data), Orv::ViewManager::ViewLayer::NORMAL, false);
    return go ? go->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* Shown() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get()); v && !v->IsClosed()) return v;
    return nullptr;
  }
  // Frames until the chest that came by itself has been seen come in (it pays then), and one more.
  static void UntilSeen(const TaskView_openbox_nodeLogic& chest) {
    for (int i = 0; i < 60 * 2 && MainPopFirstMoment::OpenedUnseen(chest.gameObject()); ++i) Frames(1);
    Frames(1);
  }
  // Frames (at most `seconds`) until a chest stands with its claim open; the chest shown then, or null.
  static TaskView_openbox_nodeLogic* UntilClaimable(float seconds) {
    TaskView_openbox_nodeLogic* chest = nullptr;
    for (int i = 0; i < static_cast<int>(seconds * 60) && !(chest && chest->isEnableClick); ++i) {
      Frames(1);
      chest = Shown<TaskView_openbox_nodeLogic>();
    }
    return chest;
  }
  // Closes the open chest, which ends it for its opener.
  static void EndChest() {
    TaskView_openbox_nodeLogic* chest = Shown<TaskView_openbox_nodeLogic>();
    ASSERT_NE(chest, nullptr);
    Orv::ViewManager::Instance().CloseView(&chest->gameObject(), false);
  }
  // The reward bubble opened under the view, or null.
  static CosplayRewardViewLogic* Bubble(const Orv::BaseViewLogic& view) {
    for (const auto& h : view.subViewLogicList)
      if (auto* b = dynamic_cast<CosplayRewardViewLogic*>(h.Get())) return b;
    return nullptr;
  }
  static std::vector<int> ActiveFlowers(const WeekendGoLevelViewLogic& v) {
    std::vector<int> out;
    for (size_t i = 0; i < v.flowerList.size(); ++i)
      if (v.flowerList[i]->gameObject().activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  static bool Ticked(const WeekendGoLevelViewLogic& v, size_t k) {
    return k < v.giftList.size() && v.giftList[k]->sprite.name() == WeekendGoLevelViewLogic::kTickedSprite;
  }
  // The canvas takes the player's taps from here on.
  void TakeTaps() {
    if (!canvas->gameObject().GetComponent<engine::GraphicRaycaster>()) canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
    if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  }
  // Every window closed and the home shown anew, settled, its scene the home's.
  static MainUIViewLogic* FreshHome() {
    Orv::ViewManager& vm = Orv::ViewManager::Instance();
    vm.CloseAllView();
    Frames(2);
    MainPopManager::Instance().SetCurrentSceneType(CurrentSceneType::MAIN);
    engine::GameObject* go = vm.ShowView<MainUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
    Frames(30);
    return go ? go->GetComponent<MainUIViewLogic>() : nullptr;
  }
  // A finger's press and release on the button's middle, a frame each.
  static void Tap(const engine::Button& button) {
    engine::Canvas* root = button.GetComponentInParent<engine::Canvas>();
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(
        root ? root->rootCanvas()->worldCamera.Get() : nullptr, button.transform().position());
    engine::Input::QueueMouseButton(0, true, at);
    Frames(1);
    engine::Input::QueueMouseButton(0, false, at);
    Frames(1);
  }
  // The view opened with the first section's chest due, and the chest claimed as a player claims it.
  void OpenAndClaimTheDueChest() {
    ASSERT_NE(Open<WeekendGoLevelViewLogic>(), nullptr);
    Seconds(2.5f);
    TaskView_openbox_nodeLogic* chest = Shown<TaskView_openbox_nodeLogic>();
    ASSERT_NE(chest, nullptr);
    for (int i = 0; i < 60 * 5 && !chest->isEnableClick; ++i) Frames(1);
    ASSERT_TRUE(chest->isEnableClick);
    chest->ClickClose();
  }
  // What a case before left to come back gone (away from the home, it stays shut), a fresh home, and the
  // first section's due chest opened and claimed on it. Null (with a failure) when that does not come.
  MainUIViewLogic* FreshHomeWithTheDueChestClaimed() {
    MainPopManager::Instance().SetCurrentSceneType(CurrentSceneType::None);
    Orv::ViewManager::Instance().CloseAllView();
    Seconds(2);
    MainUIViewLogic* home = FreshHome();
    if (!home) {
      ADD_FAILURE() << "no home";
      return nullptr;
    }
    Record().FristSectionPassStage = 5;
    Record().FristSectionClaimList.clear();
    OpenAndClaimTheDueChest();
    return HasFatalFailure() ? nullptr : home;
  }
};

// The help's rules stand each on a row of one plain light tone (a two-tone button face put a seam through
// their words), and they read on it.
TEST_F(WeekendViewsTest, EachHelpRowIsOnePlainToneItsRuleReadsOn) {
  const engine::GameObject* root = engine::Layout::Load("Prefab/Weekend/WeekendGoLeveHelpView");
  ASSERT_NE(root, nullptr);
  for (const char* rule : {"lbCompleteLevel", "lbFlower", "lbReward", "lbLetsGo"}) {
    SCOPED_TRACE(rule);
    const engine::Transform* row = root->transform().Find(std::string("Page/") + rule + "Row");
    const engine::Transform* words = row ? row->Find(rule) : nullptr;
    ASSERT_TRUE(row && words);
    const engine::Image& face = *row->gameObject().GetComponent<engine::Image>();
    const float spread = SpriteLuminanceSpread(face.sprite.name());
    EXPECT_GE(spread, 0) << face.sprite.name() << ": no picture";
    EXPECT_LT(spread, 0.05f) << face.sprite.name() << " is not one tone";
    EXPECT_GE(LabelContrast(*words->gameObject().GetComponent<engine::Text>(), TintedGround(face.sprite.name(), face.color)), 4.5f);
  }
}

TEST_F(WeekendViewsTest, TheRulerHasATickPerLevelAndAGiftOnEachGoalWithItsCount) {
  Record().FristSectionPassStage = 6;
  Record().FristSectionClaimList = {0, 1};
  Record().FristSectionSeeStage = 6;
  WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->dialList.size(), 10u);
  ASSERT_EQ(v->giftList.size(), 3u);
  const struct {
    size_t tick;
    int dial;
    const char* label;
  } gifts[] = {{1, 1, "2"}, {4, 2, "5"}, {9, 3, "10"}};
  for (const auto& g : gifts) {
    SCOPED_TRACE(g.label);
    engine::RectTransform* tick = v->dialList[g.tick].Get();
    EXPECT_EQ(tick, v->baseDailList[g.dial].Get()) << "the goal's own gift tick";
    EXPECT_FLOAT_EQ(tick->localPosition().y, 208.0f * static_cast<float>(g.tick + 1) / 10);
    EXPECT_EQ(tick->Find("lbRulerProgress")->GetComponent<engine::Text>()->text, g.label);
  }
  EXPECT_NE(v->dialList[0].Get(), v->baseDailList[0].Get()) << "plain ticks are copies";
  EXPECT_TRUE(Ticked(*v, 0));
  EXPECT_TRUE(Ticked(*v, 1));
  EXPECT_FALSE(Ticked(*v, 2));
  EXPECT_FLOAT_EQ(v->RulerProgress->fillAmount(), 6.0f / 10 * (208.0f / 246));
  EXPECT_FLOAT_EQ(v->RulerVernier->localPosition().y, 6.0f / 10 * 208);
  EXPECT_EQ(ActiveFlowers(*v), (std::vector<int>{2})) << "two goals reached in section 2";
  EXPECT_EQ(v->lbContent->text, LocalizedLang::GetUIValueByKey("WeekGoLevel_Content"));
}

TEST_F(WeekendViewsTest, TheFlowerHasAStagePerReachedGoalAndEachSectionItsOwnStages) {
  // Section 3's goals are 2, 4 and 5 levels; its stages are flowerList 3 to 6.
  SetNow(kS1 + 250);
  Record().SecondSectionClaimList = {0, 1, 2};
  Record().SecondSectionPassStage = 5;
  WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
  ASSERT_NE(v, nullptr);
  const struct {
    float count;
    int stage;
  } cases[] = {{0, 3}, {1, 3}, {2, 4}, {3.9f, 4}, {4, 5}, {5, 6}, {9, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    v->ShowFlower(c.count);
    EXPECT_EQ(ActiveFlowers(*v), (std::vector<int>{c.stage}));
  }
}

TEST_F(WeekendViewsTest, AGiftsBubbleOpensBesideItUnderTheViewAndNothingPastTheGoals) {
  Record().FristSectionPassStage = 1;
  WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
  ASSERT_NE(v, nullptr);
  v->OnClickGift(3);
  v->OnClickGift(-1);
  Seconds(0.3f);
  EXPECT_EQ(Bubble(*v), nullptr) << "no goal there";
  for (int k : {0, 2}) {
    SCOPED_TRACE(k);
    v->OnClickGift(k);
    Seconds(0.1f);
    EXPECT_EQ(Bubble(*v), nullptr) << "0.2 s later";
    Seconds(0.15f);
    CosplayRewardViewLogic* bubble = Bubble(*v);
    ASSERT_NE(bubble, nullptr);
    auto data = bubble->GetViewData<CosplayRewardViewData>();
    ASSERT_NE(data, nullptr);
    engine::Image& gift = *v->giftList[k].Get();
    const engine::Vector3 local = v->transform().InverseTransformPoint(gift.transform().position());
    const engine::Vector2 size = gift.rectTransform()->sizeDelta();
    EXPECT_TRUE(data->isSetRelativePos);
    EXPECT_FLOAT_EQ(data->autoClose, 3);
    EXPECT_NEAR(data->pos.x, local.x + size.x * 0.84f, 1e-3);
    EXPECT_NEAR(data->pos.y, local.y + size.y * ((k - 2) / 30.0f + 0.14f), 1e-3);
    ASSERT_EQ(data->rewardList.size(), 1u);
    EXPECT_EQ(data->rewardList[0]->id, Record().FristSectionConfigList[k].rewardList[0].id);
    bubble->CloseView();
    Frames(2);
  }
}

// World box (x0, y0, x1, y1) of a rectangle.
std::array<float, 4> WorldBox(const engine::RectTransform& rect) {
  engine::Vector3 c[4];
  rect.GetWorldCorners(c);
  std::array<float, 4> b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const engine::Vector3& p : c) b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
  return b;
}

TEST_F(WeekendViewsTest, AGiftsBubbleHidesNoGiftOfTheRulerNorTheFlower) {
  // Goals two levels apart with two rewards each: the gifts stand close, one above the other.
  Record().FristSectionConfigList = {Goal(2, {ItemVO(1001, 50), ItemVO(1004, 2)}), Goal(4, {ItemVO(1001, 80), ItemVO(2000, 1)}),
                                     Goal(6, {ItemVO(1001, 120), ItemVO(2001, 1)})};
  Record().FristSectionPassStage = Record().FristSectionSeeStage = 2;
  Record().FristSectionClaimList = {0};
  WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
  ASSERT_NE(v, nullptr);
  Seconds(0.5f);
  ASSERT_EQ(v->giftList.size(), 3u);
  for (int k : {0, 1, 2}) {
    SCOPED_TRACE(k);
    v->OnClickGift(k);
    Seconds(0.3f);
    CosplayRewardViewLogic* bubble = Bubble(*v);
    ASSERT_NE(bubble, nullptr);
    const std::array<float, 4> panel = WorldBox(*bubble->Content->rectTransform());
    const std::array<float, 4> own = WorldBox(*v->giftList[k]->rectTransform());
    for (size_t g = 0; g < v->giftList.size(); ++g) {
      SCOPED_TRACE(g);
      const std::array<float, 4> gift = WorldBox(*v->giftList[g]->rectTransform());
      EXPECT_FALSE(panel[0] < gift[2] && gift[0] < panel[2] && panel[1] < gift[3] && gift[1] < panel[3])
          << "the bubble hides a gift";
    }
    // Nor does it lie on the flower's picture (the grown flower's head reaches its top).
    for (const auto& stage : v->flowerList) {
      if (!stage->gameObject().activeInHierarchy()) continue;
      const std::array<float, 4> flower = WorldBox(*stage);
      EXPECT_FALSE(panel[0] < flower[2] && flower[0] < panel[2] && panel[1] < flower[3] && flower[1] < panel[3])
          << "the bubble lies on the flower";
    }
    // Still the named gift's bubble: beside it, at its height (nearer it than any other gift), within the panel.
    EXPECT_LT(panel[0] - own[2], (own[2] - own[0]) * 0.6f);
    EXPECT_LE(panel[1], own[3]);
    EXPECT_GE(panel[3], own[1]);
    const auto middle = [](const std::array<float, 4>& b) { return (b[1] + b[3]) / 2; };
    for (size_t g = 0; g < v->giftList.size(); ++g) {
      if (static_cast<int>(g) == k) continue;
      EXPECT_LT(std::fabs(middle(panel) - middle(own)),
                std::fabs(middle(panel) - middle(WorldBox(*v->giftList[g]->rectTransform()))))
          << "nearer gift " << g;
    }
    const std::array<float, 4> view = WorldBox(*v->ContentBg->rectTransform());
    EXPECT_LE(panel[2], view[2]);
    bubble->CloseView();
    Frames(2);
  }
}

TEST_F(WeekendViewsTest, TheCountIsClampedToTheThirdGoalAndToAPendingClaim) {
  struct Case {
    const char* name;
    int32_t section, passed, seen;
    std::vector<int32_t> claims;
    int32_t shownNow, claim;
    const char* content;
  };
  const Case cases[] = {
      {"pending claim stops the ruler at its goal", 2, 6, 0, {}, 2, 0, "WeekGoLevel_Content"},
      {"past the last goal, all claimed", 2, 12, 10, {0, 1, 2}, 10, -1, "WeekGoLevel_Tips1"},
      {"section 3, all claimed", 3, 9, 5, {0, 1, 2}, 5, -1, "WeekGoLevel_Tips2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(c.section == 2 ? kNowSeconds : kS1 + 250);
    *Model().SectionPassStage(c.section) = c.passed;
    *Model().SectionClaims(c.section) = c.claims;
    (c.section == 2 ? Record().FristSectionSeeStage : Record().SecondSectionSeeStage) = c.seen;
    WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->passLevel_now, c.shownNow);
    EXPECT_EQ(v->CanClaimIndex, c.claim);
    EXPECT_EQ(v->lbContent->text, LocalizedLang::GetUIValueByKey(c.content));
    EXPECT_EQ(Model().SectionSeeStage(c.section), c.shownNow) << "the shown count is recorded";
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  }
}

TEST_F(WeekendViewsTest, TheClaimChainRunsEachGoalPaysOnceAcrossARestartAndReopens) {
  Record().FristSectionPassStage = 6;
  Model().SaveUserPBData();
  const int coins = Count(1001), diamonds = Count(1004);
  WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Mask()) << "input blocked while the claim runs";
  // The run waits 0.9 s, then takes 30 frames from 0 to 2.
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(v->passLevel_run, 0);
  EXPECT_FALSE(v->flowerEffectList[0]->gameObject().activeSelf());
  Frames(2);
  EXPECT_TRUE(v->ProgressRuning);
  EXPECT_NEAR(v->EveryFrameStage, 2.0f / 30, 1e-6);
  EXPECT_FALSE(Ticked(*v, 0));
  Frames(30);
  EXPECT_FALSE(v->ProgressRuning);
  EXPECT_FLOAT_EQ(v->passLevel_run, 2);
  EXPECT_TRUE(Ticked(*v, 0)) << "the run's last frame ticks the gift";
  EXPECT_TRUE(v->flowerEffectList[0]->gameObject().activeSelf()) << "goal 0's effect at 1.4 s";
  EXPECT_TRUE(v->flowerAnimation->IsPlaying(WeekendGoLevelViewLogic::kFlowerClip));
  Seconds(0.1f);
  EXPECT_EQ(ActiveFlowers(*v), (std::vector<int>{1}));
  EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr) << "the chest waits for the clip";
  Seconds(0.7f);
  ASSERT_NE(Shown<TaskView_openbox_nodeLogic>(), nullptr);
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the view closes at once for the chest";
  EXPECT_EQ(Count(1001), coins) << "nothing paid while the chest still comes in unseen";
  EXPECT_TRUE(Record().FristSectionClaimList.empty());
  UntilSeen(*Shown<TaskView_openbox_nodeLogic>());
  EXPECT_EQ(Count(1001), coins + 10) << "the chest pays once seen";
  EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0})) << "the claim is recorded with the payout";

  // The app ends here; the next start finds the goal claimed.
  Record() = WeekendGoLevelVO();
  Model().InitModel();
  EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0}));
  EXPECT_EQ(Model().GetUnClaimSectionReward(2), 1);

  EndChest();
  Seconds(1.1f);
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr);
  Seconds(0.2f);
  v = Shown<WeekendGoLevelViewLogic>();
  ASSERT_NE(v, nullptr) << "reopened 1.2 s after the chest";
  EXPECT_TRUE(v->Data->ShowNextReward);
  EXPECT_EQ(v->CanClaimIndex, 1);
  EXPECT_FLOAT_EQ(v->passLevel_run, 2) << "runs on from the count shown last";
  EXPECT_EQ(v->passLevel_now, 5);
  Seconds(0.6f);
  EXPECT_EQ(Bubble(*v), nullptr);
  Seconds(0.15f);
  EXPECT_NE(Bubble(*v), nullptr) << "the next goal's bubble, 0.5 s and 0.2 s after opening";
  Seconds(2.5f);
  ASSERT_NE(Shown<TaskView_openbox_nodeLogic>(), nullptr);
  UntilSeen(*Shown<TaskView_openbox_nodeLogic>());
  EXPECT_EQ(Count(1004), diamonds + 1);
  EndChest();
  Seconds(1.5f);
  v = Shown<WeekendGoLevelViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->CanClaimIndex, -1);
  EXPECT_EQ(v->passLevel_now, 6);
  Seconds(3);
  EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr) << "waits: goal 2 is out of reach";
  EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Count(1001), coins + 10) << "nothing paid twice";
}

// The next goal's reward bubble comes with the opening that follows a claim and goes by itself 3 s later;
// any later opening at that progress, before or after a restart, shows the same ruler, ticks and flower
// and no bubble: the bubble belongs to the claim, not to the progress.
TEST_F(WeekendViewsTest, TheNextGoalsBubbleFollowsAClaimAloneAndARestartShowsTheSameWindow) {
  Record().FristSectionPassStage = 3;
  Model().SaveUserPBData();
  ASSERT_NE(Open<WeekendGoLevelViewLogic>(), nullptr);
  Seconds(2.4f);
  ASSERT_NE(Shown<TaskView_openbox_nodeLogic>(), nullptr);
  UntilSeen(*Shown<TaskView_openbox_nodeLogic>());
  EndChest();
  Seconds(1.3f);
  WeekendGoLevelViewLogic* v = Shown<WeekendGoLevelViewLogic>();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->Data->ShowNextReward);
  Seconds(0.8f);
  CosplayRewardViewLogic* bubble = Bubble(*v);
  ASSERT_NE(bubble, nullptr) << "the next goal's bubble after the claim";
  auto data = bubble->GetViewData<CosplayRewardViewData>();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->rewardList.size(), 1u);
  EXPECT_EQ(data->rewardList[0]->id, 1004) << "goal 1's reward";
  Seconds(3.2f);
  bubble = Bubble(*v);
  EXPECT_TRUE(bubble == nullptr || bubble->IsClosed()) << "the bubble goes by itself";
  const bool ticked0 = Ticked(*v, 0), ticked1 = Ticked(*v, 1);
  const std::vector<int> flowers = ActiveFlowers(*v);
  EXPECT_TRUE(ticked0);
  EXPECT_FALSE(ticked1);

  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "after a restart" : "before the restart");
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    if (restart) {
      Record() = WeekendGoLevelVO();
      Model().InitModel();
    }
    v = Open<WeekendGoLevelViewLogic>();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->Data->ShowNextReward);
    EXPECT_EQ(v->CanClaimIndex, -1);
    Seconds(2);
    EXPECT_FLOAT_EQ(v->passLevel_run, 3);
    EXPECT_EQ(Ticked(*v, 0), ticked0);
    EXPECT_EQ(Ticked(*v, 1), ticked1);
    EXPECT_EQ(ActiveFlowers(*v), flowers);
    EXPECT_EQ(Bubble(*v), nullptr) << "no bubble without a claim";
  }
}

// The game closing (or the scene changing) while the goal's chest still comes in unseen pays nothing
// and leaves the goal unclaimed, in memory and in the save: the next opening claims it in sight, once.
TEST_F(WeekendViewsTest, AChestClosedBeforeItWasSeenPaysNothingAndTheGoalIsClaimedAgainInSight) {
  struct Case {
    const char* how;
    bool wholeScene;  // every window torn down (the game closing), or the chest alone closed
  };
  for (const Case c : {Case{"the game closing", true}, Case{"the chest closed", false}}) {
    SCOPED_TRACE(c.how);
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    Record().FristSectionPassStage = 3;
    Record().FristSectionClaimList.clear();
    Model().SaveUserPBData();
    const int coins = Count(1001);
    ASSERT_NE(Open<WeekendGoLevelViewLogic>(), nullptr);
    Seconds(2.4f);
    TaskView_openbox_nodeLogic* chest = Shown<TaskView_openbox_nodeLogic>();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(MainPopFirstMoment::OpenedUnseen(chest->gameObject())) << "still coming in";
    if (c.wholeScene)
      Orv::ViewManager::Instance().CloseAllView();
    else
      Orv::ViewManager::Instance().CloseView(&chest->gameObject(), false);
    Frames(2);
    EXPECT_EQ(Count(1001), coins) << "paid a chest nobody saw";
    EXPECT_TRUE(Record().FristSectionClaimList.empty()) << "the goal recorded claimed unpaid";
    EXPECT_FALSE(WeekendGoLevelViewLogic::Owed(2, 0)) << "the goal left waiting for a chest that never comes";
    Record() = WeekendGoLevelVO();
    Model().InitModel();
    EXPECT_EQ(Model().GetUnClaimSectionReward(2), 0) << "the save holds the goal unclaimed";

    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->CanClaimIndex, 0) << "the next opening claims the goal";
    Seconds(2.5f);
    chest = Shown<TaskView_openbox_nodeLogic>();
    ASSERT_NE(chest, nullptr);
    UntilSeen(*chest);
    EXPECT_EQ(Count(1001), coins + 10) << "paid once, in sight";
    EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0}));
  }
}

// The run moves a fixed step a frame, so on a device slower than 60 frames a second it takes longer than
// its half second: the flower still grows and the chest still comes only once the ruler stands at the
// goal with its gift ticked, or the window would close on the old count with the reward it never showed.
TEST_F(WeekendViewsTest, TheFlowerAndTheChestWaitForTheRulerToReachTheGoalAtAnyFrameRate) {
  for (const int fps : {60, 30, 20, 12}) {
    SCOPED_TRACE(std::to_string(fps) + " frames a second");
    Record().FristSectionPassStage = 6;
    Record().FristSectionClaimList.clear();
    Record().FristSectionSeeStage = 0;
    WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
    ASSERT_NE(v, nullptr);
    float runAtGrowth = -1, runAtChest = -1;
    bool tickedAtChest = false;
    for (int frame = 0; frame < fps * 10 && !Shown<TaskView_openbox_nodeLogic>(); ++frame) {
      runAtChest = v->passLevel_run;
      tickedAtChest = Ticked(*v, 0);
      Step(1, 1.0f / static_cast<float>(fps));
      if (runAtGrowth < 0 && Shown<WeekendGoLevelViewLogic>() == v && v->flowerEffectList[0]->gameObject().activeSelf())
        runAtGrowth = v->passLevel_run;
    }
    ASSERT_NE(Shown<TaskView_openbox_nodeLogic>(), nullptr);
    EXPECT_FLOAT_EQ(runAtGrowth, 2) << "the flower grows once the ruler is at the goal";
    EXPECT_FLOAT_EQ(runAtChest, 2) << "the window last showed the goal reached";
    EXPECT_TRUE(tickedAtChest) << "with its gift ticked";
    EndChest();
    Seconds(1.5f);
    ASSERT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "reopened for the next case to close";
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  }
}

// Opened by the home queue (with its tween) after more wins than the marker last showed, at any goal: the
// marker stands at the count shown last, runs up to the goal being claimed and stands there, its gift
// ticked, before the chest covers the view; the flower stays at the stage of the goals already reached
// until then.
TEST_F(WeekendViewsTest, FromTheCountShownLastTheMarkerRunsToTheGoalBeforeItsChest) {
  const struct {
    int32_t seen, won;
    std::vector<int32_t> claimed;
    float goal;
    size_t gift;
    int flowerBefore, flowerAfter;
  } cases[] = {{0, 3, {}, 2, 0, 0, 1}, {2, 5, {0}, 5, 1, 1, 2}, {2, 7, {0}, 5, 1, 1, 2}, {5, 10, {0, 1}, 10, 2, 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("shown " + std::to_string(c.seen) + ", won " + std::to_string(c.won));
    Record().FristSectionSeeStage = c.seen;
    Record().FristSectionPassStage = c.won;
    Record().FristSectionClaimList = c.claimed;
    engine::GameObject* go =
        Orv::ViewManager::Instance().ShowView<WeekendGoLevelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
    WeekendGoLevelViewLogic* v = go ? go->GetComponent<WeekendGoLevelViewLogic>() : nullptr;
    ASSERT_NE(v, nullptr);
    const auto marker = [v] { return v->RulerVernier->localPosition().y; };
    const auto at = [](float count) { return count / 10 * 208; };
    EXPECT_FLOAT_EQ(marker(), at(static_cast<float>(c.seen))) << "opened at the count shown last";
    EXPECT_EQ(ActiveFlowers(*v), std::vector<int>{c.flowerBefore});
    float markerAtChest = -1, highest = -1;
    bool tickedAtChest = false;
    std::vector<int> flowerWhileRunning, flowerAtChest;
    for (int frame = 0; frame < 60 * 10 && !Shown<TaskView_openbox_nodeLogic>(); ++frame) {
      markerAtChest = marker();
      flowerAtChest = ActiveFlowers(*v);
      highest = std::max(highest, markerAtChest);
      tickedAtChest = Ticked(*v, c.gift);
      if (markerAtChest < at(c.goal) && flowerWhileRunning.empty()) flowerWhileRunning = ActiveFlowers(*v);
      Frames(1);
    }
    ASSERT_NE(Shown<TaskView_openbox_nodeLogic>(), nullptr);
    EXPECT_FLOAT_EQ(markerAtChest, at(c.goal)) << "the view last showed the marker at the goal";
    EXPECT_FLOAT_EQ(highest, at(c.goal)) << "and never past it";
    EXPECT_TRUE(tickedAtChest) << "with its gift ticked";
    EXPECT_EQ(flowerWhileRunning, std::vector<int>{c.flowerBefore}) << "the flower grows only at the goal";
    EXPECT_EQ(flowerAtChest, std::vector<int>{c.flowerAfter});
    EndChest();
    Seconds(1.5f);
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  }
}

// Opened by the home queue with its opening tween and a goal due: the claim runs behind the touch blocker
// until the chest shows its claim button whole, so a press meant for the home (Play lies under the claim
// button) neither reaches the home nor claims a chest the player has not seen.
TEST_F(WeekendViewsTest, AClaimOpenedWithTheTweenKeepsInputBlockedUntilTheChestsClaimButtonIsShown) {
  Record().FristSectionPassStage = 2;
  ASSERT_NE(Orv::ViewManager::Instance().ShowView<WeekendGoLevelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true), nullptr);
  int frame = 0;
  TaskView_openbox_nodeLogic* chest = nullptr;
  for (; frame < 60 * 6; ++frame) {
    Frames(1);
    chest = Shown<TaskView_openbox_nodeLogic>();
    if (chest && chest->ButtonCanvasGroup->alpha >= 1) break;
    ASSERT_TRUE(Mask()) << "input open " << frame + 1 << " frames into the claim, the chest "
                        << (chest ? "not yet claimable-looking" : "not yet open");
  }
  ASSERT_NE(chest, nullptr);
  Frames(1);
  EXPECT_FALSE(Mask()) << "the chest lets input through once its claim button shows";
}

// The chest claimed as a player claims it: its coins come with their reward window, and the view comes
// back only once that window has gone (reopened at 1.2 s it stood over the window, which the player
// never saw).
TEST_F(WeekendViewsTest, TheViewComesBackOnlyAfterTheChestsRewardWindow) {
  Record().FristSectionPassStage = 2;
  const int coins = Count(1001);
  ASSERT_NO_FATAL_FAILURE(OpenAndClaimTheDueChest());
  bool windowSeen = false, coveredIt = false;
  for (int i = 0; i < 60 * 10 && !Shown<WeekendGoLevelViewLogic>(); ++i) {
    Frames(1);
    const bool window = Shown<CommonRewardViewLogic>() != nullptr;
    windowSeen = windowSeen || window;
    coveredIt = coveredIt || (window && Shown<WeekendGoLevelViewLogic>());
  }
  EXPECT_TRUE(windowSeen) << "the coins' reward window";
  EXPECT_FALSE(coveredIt) << "the view came back over the reward window";
  EXPECT_EQ(Shown<CommonRewardViewLogic>(), nullptr);
  ASSERT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "back once the rewards have landed";
  EXPECT_EQ(Count(1001), coins + 10);
}

// The garden comes back by itself after its chest, over the home, where the player may already be at a
// button (the level button, the task button) as it comes: a tap on one in the frames the garden still
// comes in unseen is the button's. Play starts the level and the garden stays shut; the task button opens
// its panel and the garden comes back only once the panel has closed, its next goal claimed then, each
// goal paid once.
TEST_F(WeekendViewsTest, TheGardenComingBackGivesATapOnAHomeButtonToTheButton) {
  struct Case {
    const char* name;
    bool play;     // the tap on Play, else on the task button
    int framesIn;  // frames from the garden's coming back to the press
  };
  const Case cases[] = {{"Play, in the frame it comes", true, 0},
                        {"the task button, a tenth of a second in", false, 6}};
  TakeTaps();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainUIViewLogic* home = FreshHome();
    ASSERT_NE(home, nullptr);
    Record().FristSectionPassStage = 5;  // two goals reached
    Record().FristSectionClaimList.clear();
    const int coins = Count(1001), gems = Count(1004);
    ASSERT_NO_FATAL_FAILURE(OpenAndClaimTheDueChest());
    for (int i = 0; i < 60 * 12 && !Shown<WeekendGoLevelViewLogic>(); ++i) Frames(1);
    ASSERT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden comes back after its chest";
    Frames(c.framesIn);
    engine::Button* button = c.play ? home->PlayGameBtn.Get() : home->TaskBtn.Get();
    ASSERT_TRUE(button && button->gameObject().activeInHierarchy()) << "the home keeps its buttons as the garden comes";
    Tap(*button);
    Seconds(5);
    EXPECT_EQ(Count(1001), coins + 10) << "the first goal paid once";
    if (c.play) {
      EXPECT_NE(MainPopManager::Instance().GetCurrentSceneType(), CurrentSceneType::MAIN) << "the press was Play's";
      EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden over the way to the level";
      EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr);
      EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0})) << "the next goal waits for the garden";
      EXPECT_EQ(Count(1004), gems);
      continue;
    }
    TaskViewLogic* panel = Shown<TaskViewLogic>();
    ASSERT_NE(panel, nullptr) << "the tap opened the button's window";
    EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden over or under the panel";
    EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr) << "a chest behind the panel";
    EXPECT_EQ(Count(1004), gems) << "paid behind the panel";
    panel->CloseView();
    TaskView_openbox_nodeLogic* chest = UntilClaimable(10);
    ASSERT_NE(chest, nullptr) << "the garden came back and claims its next goal";
    chest->ClickClose();
    Seconds(5);
    EXPECT_EQ(Count(1004), gems + 1) << "the second goal paid once";
    EXPECT_EQ(Count(1001), coins + 10);
    EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0, 1}));
  }
}

// The player reaches for a home button once the garden's chest is claimed, at any moment after the Claim:
// either the garden has come back in plain sight before the press (about 1.2 s after the chest, the rewards
// landed), or the press is the button's: Play starts the level with the garden shut, the task button opens
// its panel and the garden comes back only once the panel has closed. A press that the held blocker
// swallowed, with the garden opening on it afterwards, is neither.
TEST_F(WeekendViewsTest, APressOfAHomeButtonAtAnyMomentAfterTheClaimIsTheButtonsOrFindsTheGardenBack) {
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  TakeTaps();
  for (bool play : {true, false}) {
    for (float after : {0.7f, 1.0f, 1.3f, 1.6f, 2.0f, 3.0f, 4.0f}) {
      SCOPED_TRACE(testing::Message() << (play ? "Play" : "the task button") << " pressed " << after
                                      << " s after the Claim");
      MainUIViewLogic* home = FreshHomeWithTheDueChestClaimed();
      ASSERT_NE(home, nullptr);
      float landedAt = -1, backAt = -1;
      for (int f = 1; f <= static_cast<int>(after * 60); ++f) {
        Frames(1);
        if (landedAt < 0 && MainPopManager::Instance().CanPop) landedAt = static_cast<float>(f) / 60;
        if (backAt < 0 && Shown<WeekendGoLevelViewLogic>()) backAt = static_cast<float>(f) / 60;
      }
      if (backAt >= 0) {
        EXPECT_GE(backAt, 1.2f);
        EXPECT_LE(backAt - landedAt, 0.2f) << "the garden comes back once the rewards have landed";
        continue;  // back before the press: the press is the garden's (or, in its first moment, the button's)
      }
      ASSERT_EQ(vm.GetOpenViewIdx(), 0) << "a window stands over the home";
      engine::Button* button = play ? home->PlayGameBtn.Get() : home->TaskBtn.Get();
      ASSERT_TRUE(button && button->gameObject().activeInHierarchy());
      Tap(*button);
      if (play) {
        Seconds(5);
        EXPECT_NE(MainPopManager::Instance().GetCurrentSceneType(), CurrentSceneType::MAIN) << "the press was not Play's";
        EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden opened on the way to the level";
        continue;
      }
      Seconds(3);
      TaskViewLogic* panel = Shown<TaskViewLogic>();
      ASSERT_NE(panel, nullptr) << "the press was not the task button's";
      EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden over or under the panel";
      EXPECT_FALSE(Mask()) << "the panel takes the player's input";
      panel->CloseView();
      for (int f = 0; f < 60 * 5 && !Shown<WeekendGoLevelViewLogic>(); ++f) Frames(1);
      EXPECT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden comes back once the panel has closed";
    }
  }
}

// The task panel opened while the garden waits to come back after its chest, and closed: the garden comes
// back by itself as the player reaches for a home button again. A press begun before the garden was there,
// or before it could be seen, is the button's (its window opens, the garden stays away meanwhile); once
// seen, the garden takes it.
TEST_F(WeekendViewsTest, AHomeButtonPressedAsTheGardenComesBackAfterTheTaskPanelIsTheButtons) {
  TakeTaps();
  for (int tenths : {0, 2, 4, 6, 8, 10, 13, 16, 20}) {
    SCOPED_TRACE(testing::Message() << "the task button at " << tenths << " tenths after the panel's close");
    MainUIViewLogic* home = FreshHomeWithTheDueChestClaimed();
    ASSERT_NE(home, nullptr);
    Frames(30);
    ASSERT_TRUE(home->TaskBtn.Get() && home->TaskBtn->gameObject().activeInHierarchy());
    Tap(*home->TaskBtn);
    Seconds(3);
    TaskViewLogic* panel = Shown<TaskViewLogic>();
    ASSERT_NE(panel, nullptr) << "the task button opened its panel";
    panel->CloseView();
    bool seenBefore = false;
    for (int f = 0; f < tenths * 6; ++f) {
      Frames(1);
      seenBefore = seenBefore || (Shown<WeekendGoLevelViewLogic>() && !MainPopFirstMoment::PopUpUnseen());
    }
    if (seenBefore) continue;  // the garden stood in plain sight before the press: the press is its own
    ASSERT_TRUE(home->TaskBtn.Get() && home->TaskBtn->gameObject().activeInHierarchy()) << "the home's buttons stand";
    Tap(*home->TaskBtn);
    Seconds(3);
    EXPECT_NE(Shown<TaskViewLogic>(), nullptr) << "the press was not the task button's";
    EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden over or under the panel";
  }
}

// The task button pressed while the garden waits to come back after its chest, and a task started from the
// panel: the task's start and its story hold the home's pop-ups and raise the shared blocker as they begin.
// The garden, still waiting, never takes that blocker for itself: it would hold it over the story, whose
// lines and phone would then take no tap while the garden waits for the story to end.
TEST_F(WeekendViewsTest, TheGardenWaitingToComeBackNeverHoldsTheBlockerOverATaskStartedMeanwhile) {
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  TakeTaps();
  MainUIViewLogic* home = FreshHome();
  ASSERT_NE(home, nullptr);
  Record().FristSectionPassStage = 5;
  Record().FristSectionClaimList.clear();
  ASSERT_NO_FATAL_FAILURE(OpenAndClaimTheDueChest());
  Seconds(0.7f);
  ASSERT_EQ(vm.GetOpenViewIdx(), 0);
  Tap(*home->TaskBtn);
  Seconds(1);
  TaskViewLogic* panel = Shown<TaskViewLogic>();
  ASSERT_NE(panel, nullptr) << "the press was the task button's";
  // "Start now" holds the pop-ups and puts the blocker up with the panel still open; the panel goes and the
  // task's story holds the pop-ups on.
  MainPopManager::Instance().CanPop = false;
  vm.SetTouchMaskVisible(true);
  Seconds(0.5f);
  panel->CloseView();
  for (int f = 0; f < 120; ++f) {
    MainPopManager::Instance().CanPop = false;
    Frames(1);
  }
  vm.SetTouchMaskVisible(false);
  EXPECT_FALSE(Mask()) << "the story lets its blocker go";
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden over the story";
  MainPopManager::Instance().CanPop = true;
  for (int f = 0; f < 60 * 5 && !Shown<WeekendGoLevelViewLogic>(); ++f) Frames(1);
  EXPECT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden comes back once the story is over";
}

// What the garden's chests pay is on show before the player's counters take it: the top bar counts an
// item when it hears of it (ITEM_UPDATE), and that comes only after the chest has stood whole (every cell
// at its full size, its claim open) and was claimed; the goal's chest and the welcome gift's alike.
TEST_F(WeekendViewsTest, EachChestStandsWholeBeforeItsPaymentReachesTheCounters) {
  const auto follow = [&](int item) {
    int shownWhole = -1, counted = -1;
    const TaskView_openbox_nodeLogic* claimed = nullptr;
    for (int f = 0; f < 60 * 12 && counted < 0; ++f) {
      Frames(1);
      if (std::find(itemUpdates.begin(), itemUpdates.end(), item) != itemUpdates.end()) counted = f;
      TaskView_openbox_nodeLogic* chest = Shown<TaskView_openbox_nodeLogic>();
      if (!chest || chest == claimed) continue;
      const auto& cells = TaskView_openbox_nodeLogic::awardList;
      const bool whole = chest->isEnableClick && !cells.empty() && std::all_of(cells.begin(), cells.end(), [](const auto& c) {
        return c.first.Get() && c.first->gameObject().activeInHierarchy() && c.first->transform().localScale().x > 0.999f;
      });
      if (!whole) continue;
      shownWhole = f;
      claimed = chest;
      chest->ClickClose();
    }
    ASSERT_GE(shownWhole, 0) << "the chest stood whole and was claimed";
    ASSERT_GE(counted, 0) << "the payment reached the counters";
    EXPECT_GT(counted, shownWhole);
  };
  {
    SCOPED_TRACE("a reached goal's chest");
    Record().FristSectionPassStage = 2;
    itemUpdates.clear();
    ASSERT_NE(Open<WeekendGoLevelViewLogic>(), nullptr);
    follow(1001);
  }
  Orv::ViewManager::Instance().CloseAllView();
  Frames(2);
  {
    SCOPED_TRACE("the welcome gift's chest");
    Record().AutoPopSection_1 = Record().AutoPopSection_1_Claim = false;
    SetNow(kS1 + 150);
    WeekendGoLevelPreViewLogic* pre = Open<WeekendGoLevelPreViewLogic>();
    ASSERT_NE(pre, nullptr);
    Seconds(0.6f);
    itemUpdates.clear();
    pre->OnClickClose();
    follow(1001);
  }
}

// A goal's chest never opens behind a window: while the quit question stands over the garden (asked
// during the claim, or standing already when the queue opens the garden under it) the claim holds, the
// question takes the player's taps, and once it is answered the chest opens and is claimed as usual.
TEST_F(WeekendViewsTest, TheClaimWaitsWhileTheQuitQuestionStandsOverTheGarden) {
  struct Case {
    const char* name;
    bool questionFirst;
  };
  for (const Case& c : {Case{"asked during the claim", false}, Case{"standing when the garden opens", true}}) {
    SCOPED_TRACE(c.name);
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    Record().FristSectionPassStage = 2;
    Record().FristSectionClaimList.clear();
    const int coins = Count(1001);
    const auto ask = [] {
      auto data = std::make_shared<QuitGameAlertViewData>();
      data->content = "Leave the game?";
      engine::GameObject* go = Orv::ViewManager::Instance().ShowView<QuitGameAlertViewLogic>(
          data, Orv::ViewManager::ViewLayer::MESSAGE, false);
      return go ? go->GetComponent<QuitGameAlertViewLogic>() : nullptr;
    };
    QuitGameAlertViewLogic* question = c.questionFirst ? ask() : nullptr;
    ASSERT_NE(Open<WeekendGoLevelViewLogic>(), nullptr);
    Seconds(0.5f);
    if (!question) question = ask();
    ASSERT_NE(question, nullptr);
    Seconds(5);
    EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr) << "a chest opened behind the question";
    EXPECT_EQ(Count(1001), coins) << "paid behind the question";
    EXPECT_TRUE(Record().FristSectionClaimList.empty());
    EXPECT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the garden waits under the question";
    EXPECT_FALSE(Mask()) << "the question takes the player's taps";
    question->OnCancel();
    TaskView_openbox_nodeLogic* chest = UntilClaimable(6);
    ASSERT_NE(chest, nullptr) << "the chest opens once the question is answered";
    ASSERT_TRUE(chest->isEnableClick);
    EXPECT_EQ(Shown<QuitGameAlertViewLogic>(), nullptr);
    chest->ClickClose();
    Seconds(4);
    EXPECT_EQ(Count(1001), coins + 10);
    EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0}));
  }
}

// From the chest's claim until the garden is back, the town never takes a press: the flight's blocker
// holds while the rewards land and stays up until the view has reopened over the town (with the town
// open between the two, a press on a home button there was taken by the view that came up under it).
TEST_F(WeekendViewsTest, NoPressReachesTheTownBetweenTheLastLandingAndTheViewComingBack) {
  Record().FristSectionPassStage = 2;
  ASSERT_NO_FATAL_FAILURE(OpenAndClaimTheDueChest());
  bool landed = false;
  for (int f = 0; f < 60 * 12 && !Shown<WeekendGoLevelViewLogic>(); ++f) {
    Frames(1);
    landed = landed || Shown<CommonRewardViewLogic>() != nullptr;
    ASSERT_TRUE(Mask() || Orv::ViewManager::Instance().GetOpenViewIdx() > 0)
        << "the town takes presses " << f + 1 << " frames after the claim, the rewards "
        << (MainPopManager::Instance().CanPop ? "landed" : "landing");
  }
  EXPECT_TRUE(landed) << "the coins' reward window";
  ASSERT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the view came back";
  Seconds(1);
  EXPECT_FALSE(Mask()) << "the blocker is gone once the view is back";
  // A window opened while the rewards land gets the player's input: the blocker is not held over it.
  Orv::ViewManager::Instance().CloseAllView();
  Frames(2);
  Record().FristSectionPassStage = 5;
  ASSERT_NO_FATAL_FAILURE(OpenAndClaimTheDueChest());
  for (int i = 0; i < 60 * 12 && !MainPopManager::Instance().CanPop; ++i) Frames(1);
  ASSERT_NE(Open<ShopViewLogic>(), nullptr);
  Seconds(1);
  EXPECT_FALSE(Mask()) << "the shop opened after the landing takes the player's input";
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the view waits for the shop";
}

TEST_F(WeekendViewsTest, APressOfPlayWhileTheChestsRewardsLandKeepsTheViewShut) {
  Record().FristSectionPassStage = 2;
  ASSERT_NO_FATAL_FAILURE(OpenAndClaimTheDueChest());
  // Play is pressed while the rewards land: the queue leaves the home's scene for the way out.
  MainPopManager::Instance().SetCurrentSceneType(CurrentSceneType::None);
  Seconds(10);
  EXPECT_EQ(Shown<CommonRewardViewLogic>(), nullptr) << "the coins' reward window is still up";
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the view opened over the way to the level";
}

TEST_F(WeekendViewsTest, AReachedGoalThatPaysNothingIsMarkedClaimedAndBlocksNothing) {
  // A goal text without its ',' reads as one level and no reward.
  Record().FristSectionConfigList[0] = WeekendGoLevelModel::GetASetionData("broken");
  Record().FristSectionPassStage = 1;
  WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->CanClaimIndex, -1);
  EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0}));
  EXPECT_FALSE(Mask());
  const int before = popCloseShows;
  v->OnClickClose();
  Seconds(1);
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the view closes";
  EXPECT_EQ(popCloseShows, before + 1);
  EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr);
}

TEST_F(WeekendViewsTest, TheMissingItemIsPaidAsTheBoosterBelowIt) {
  const std::vector<ItemVO> paid = WeekendGoLevelViewLogic::PaidRewards(Record().SecondSectionConfigList[0]);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].id, 2003);
  SetNow(kS1 + 250);
  Record().SecondSectionPassStage = 2;
  const int boosters = Count(2003);
  Open<WeekendGoLevelViewLogic>();
  Seconds(2.5f);
  ASSERT_NE(Shown<TaskView_openbox_nodeLogic>(), nullptr);
  UntilSeen(*Shown<TaskView_openbox_nodeLogic>());
  EXPECT_EQ(Count(2003), boosters + 1);
  EXPECT_EQ(Record().SecondSectionConfigList[0].rewardList[0].id, 2004) << "the record keeps its goal";
}

TEST_F(WeekendViewsTest, CloseAndPlayWaitForAPendingClaimAndPlayGoesThroughTheLogo) {
  Record().FristSectionPassStage = 2;
  WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
  v->OnClickClose();
  v->OnClickGoLevel();
  Frames(2);
  EXPECT_FALSE(v->IsClosed());
  EXPECT_FALSE(v->isGoLevel);
  Orv::ViewManager::Instance().CloseAllView();
  Frames(2);

  Record().FristSectionClaimList = {0};
  v = Open<WeekendGoLevelViewLogic>();
  ASSERT_EQ(v->CanClaimIndex, -1);
  const int before = popCloseShows;
  v->OnClickGoLevel();
  Seconds(1);
  EXPECT_TRUE(v == nullptr || Shown<WeekendGoLevelViewLogic>() == nullptr);
  EXPECT_NE(UILOGO2Logic::Instance(), nullptr) << "the scene-switch logo is up";
  EXPECT_EQ(popCloseShows, before) << "leaving for a level holds the pop-up queue";

  v = Open<WeekendGoLevelViewLogic>();
  v->OnClickClose();
  Seconds(1);
  EXPECT_EQ(popCloseShows, before + 1);
}

// The back key on the garden's screen does what its close button does: nothing while a claim is pending,
// else the screen closes and the queue goes on (the key never falls through to the home's quit question).
TEST_F(WeekendViewsTest, TheBackKeyClosesTheGardensScreenAsItsCloseButtonDoes) {
  Record().FristSectionPassStage = 2;
  const engine::Handle<WeekendGoLevelViewLogic> pending(Open<WeekendGoLevelViewLogic>());
  ASSERT_NE(pending.Get(), nullptr);
  Seconds(0.6f);
  Orv::ViewManager::Instance().OnBackPressed();
  Frames(2);
  ASSERT_NE(pending.Get(), nullptr);
  EXPECT_FALSE(pending->IsClosed()) << "a pending claim keeps it open";
  Orv::ViewManager::Instance().CloseAllView();
  Frames(2);

  Record().FristSectionClaimList = {0};
  const engine::Handle<WeekendGoLevelViewLogic> v(Open<WeekendGoLevelViewLogic>());
  ASSERT_NE(v.Get(), nullptr);
  ASSERT_EQ(v->CanClaimIndex, -1);
  const int before = popCloseShows;
  Seconds(0.6f);
  Orv::ViewManager::Instance().OnBackPressed();
  Seconds(1);
  EXPECT_TRUE(v.Get() == nullptr || v->IsClosed());
  EXPECT_EQ(popCloseShows, before + 1) << "the queue goes on";
}

// Its help takes the key first, as its own tap does; the garden's screen stays for the next press.
TEST_F(WeekendViewsTest, TheBackKeyClosesTheGardensHelpBeforeTheScreen) {
  Record().FristSectionClaimList = {0};
  const engine::Handle<WeekendGoLevelViewLogic> v(Open<WeekendGoLevelViewLogic>());
  ASSERT_NE(v.Get(), nullptr);
  Seconds(0.6f);
  v->OnClickHelp();
  Seconds(1);
  const engine::Handle<WeekendGoLeveHelpViewLogic> help(Shown<WeekendGoLeveHelpViewLogic>());
  ASSERT_NE(help.Get(), nullptr);
  Orv::ViewManager::Instance().OnBackPressed();
  Seconds(1);
  EXPECT_TRUE(help.Get() == nullptr || help->IsClosed()) << "the help closed";
  ASSERT_NE(v.Get(), nullptr);
  EXPECT_FALSE(v->IsClosed()) << "the screen under it stays";
  Orv::ViewManager::Instance().OnBackPressed();
  Seconds(1);
  EXPECT_TRUE(v.Get() == nullptr || v->IsClosed()) << "the next press closes the screen";
}

TEST_F(WeekendViewsTest, TheSectionsEndClosesTheViewAndAViewOutsideTheSectionsClosesAtOnce) {
  Record().FristSectionClaimList = {0, 1, 2};
  WeekendGoLevelViewLogic* v = Open<WeekendGoLevelViewLogic>();
  EXPECT_EQ(v->lbTime->text, Orv::TimeManager::GetTimeFormatString(50));
  SetNow(kS1 + 200);
  Tick();
  EXPECT_EQ(v->lbTime->text, Orv::TimeManager::GetTimeFormatString(0)) << "the end itself still counts";
  SetNow(kS1 + 201);
  Tick();
  EXPECT_EQ(v->lbTime->text, "00:00:00");
  Seconds(1);
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr);

  // A claim under way when the section ends: the view goes, and its exit takes the blocker down.
  SetNow(kS1 + 150);
  Record().FristSectionClaimList = {};
  Record().FristSectionPassStage = 2;
  v = Open<WeekendGoLevelViewLogic>();
  EXPECT_TRUE(Mask());
  Seconds(0.5f);
  SetNow(kS1 + 201);
  Tick();
  Seconds(1);
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr);
  EXPECT_FALSE(Mask()) << "the screen takes taps again";
  EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr);

  ExpectErrors quiet;
  SetNow(kS1 + 50);
  Open<WeekendGoLevelViewLogic>();
  Frames(3);
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr) << "no goals outside sections 2 and 3";
}

TEST_F(WeekendViewsTest, TheWarmUpCountsDownAndHandsItsRewardOutOnceAfterIt) {
  Record().AutoPopSection_1 = Record().AutoPopSection_1_Claim = false;
  SetNow(kS1 + 40);
  const int coins = Count(1001);
  WeekendGoLevelPreViewLogic* pre = Open<WeekendGoLevelPreViewLogic>();
  ASSERT_NE(pre, nullptr);
  EXPECT_TRUE(pre->isPreHotSection);
  EXPECT_EQ(pre->lbTime->text, Orv::TimeManager::GetTimeFormatString(60));
  EXPECT_EQ(pre->lbContent->text, LocalizedLang::GetUIValueByKey("WeekGoLevel_PreHotContent"));
  Seconds(0.6f);
  EXPECT_TRUE(Record().AutoPopSection_1);
  EXPECT_FALSE(Record().AutoPopSection_1_Claim) << "shown, not handed out";
  EXPECT_NE(Bubble(*pre), nullptr) << "the reward bubble";
  pre->OnClickClose();
  Seconds(1);
  EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr) << "closing during the warm-up hands nothing out";
  EXPECT_EQ(Count(1001), coins);

  // Open as the warm-up ends: the count-down closes it and the chest pays.
  SetNow(kS1 + 99);
  pre = Open<WeekendGoLevelPreViewLogic>();
  SetNow(kS1 + 101);
  Tick();
  EXPECT_EQ(pre->lbTime->text, "00:00:00");
  Seconds(1);
  ASSERT_NE(Shown<TaskView_openbox_nodeLogic>(), nullptr);
  EXPECT_EQ(Count(1001), coins + 40);
  EXPECT_TRUE(Record().AutoPopSection_1_Claim) << "marked with the payout";
  EXPECT_FALSE(Model().CanPopWeekendGoLevelSectionView(1));
  EndChest();
  Seconds(1.3f);
  EXPECT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "then the main view";

  // Opened after the warm-up: its content says so and its count-down box is hidden.
  Orv::ViewManager::Instance().CloseAllView();
  Frames(2);
  pre = Open<WeekendGoLevelPreViewLogic>();
  EXPECT_FALSE(pre->isPreHotSection);
  EXPECT_FALSE(pre->lbTime->transform().parent()->gameObject().activeSelf());
  EXPECT_EQ(pre->lbContent->text, LocalizedLang::GetUIValueByKey("WeekGoLevel_PreHotTips_Claim"));
}

// The warm-up view's reward bubble is the window's only word on what its gift holds, and nothing opens it
// again: it stands while the window does, through taps on the window and a visit to the help page, during
// the warm-up and after it (a tap anywhere closed it for good).
TEST_F(WeekendViewsTest, TheWarmUpBubbleStandsThroughTapsAndTheHelpPage) {
  for (const int64_t now : {kS1 + 40, kS1 + 150}) {
    SCOPED_TRACE(now);
    Record().AutoPopSection_1 = Record().AutoPopSection_1_Claim = false;
    SetNow(now);
    WeekendGoLevelPreViewLogic* pre = Open<WeekendGoLevelPreViewLogic>();
    ASSERT_NE(pre, nullptr);
    Seconds(0.6f);
    ASSERT_NE(Bubble(*pre), nullptr);
    const engine::Vector2 blank{10, 10};
    engine::Input::QueueMouseButton(0, true, blank);
    Frames(1);
    engine::Input::QueueMouseButton(0, false, blank);
    Seconds(0.5f);
    EXPECT_NE(Bubble(*pre), nullptr) << "after a tap on the window";
    pre->OnClickHelp();
    Seconds(1);
    WeekendGoLeveHelpViewLogic* help = Shown<WeekendGoLeveHelpViewLogic>();
    ASSERT_NE(help, nullptr);
    help->OnClickClose();
    Seconds(1.5f);
    EXPECT_EQ(Shown<WeekendGoLeveHelpViewLogic>(), nullptr);
    EXPECT_NE(Bubble(*pre), nullptr) << "back from the help page";
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
  }
}

// The back key closes the warm-up view as its close button does (its layout lets it), during the
// warm-up handing nothing out.
TEST_F(WeekendViewsTest, TheBackKeyClosesTheWarmUpView) {
  SetNow(kS1 + 40);
  const int coins = Count(1001);
  const engine::Handle<WeekendGoLevelPreViewLogic> pre(Open<WeekendGoLevelPreViewLogic>());
  ASSERT_NE(pre.Get(), nullptr);
  Seconds(0.6f);
  Orv::ViewManager::Instance().OnBackPressed();
  Seconds(1);
  EXPECT_EQ(pre.Get(), nullptr);
  EXPECT_EQ(Count(1001), coins);
}

// The warm-up view's gift is a drawn box and its reward bubble stands clear of it. The box's violet
// shows in a lit and a shaded tone (each over a tenth of the picture, a fifth of brightness apart), not
// one flat colour; the bubble, opened at the gift's place, covers no part of the box (it lay over its lid).
TEST_F(WeekendViewsTest, TheWarmUpGiftIsADrawnBoxAndItsBubbleStandsClearOfIt) {
  SetNow(kS1 + 40);
  WeekendGoLevelPreViewLogic* pre = Open<WeekendGoLevelPreViewLogic>();
  ASSERT_NE(pre, nullptr);
  Seconds(0.6f);
  engine::Image* gift = pre->gift.Get();
  ASSERT_NE(gift, nullptr);
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find(gift->sprite.name());
  const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
  ASSERT_NE(tex, nullptr) << gift->sprite.name();
  int opaque = 0, lit = 0, shaded = 0;
  for (int y = 0; y < tex->height; ++y)
    for (int x = 0; x < tex->width; ++x) {
      const engine::Color32 c = tex->GetPixel32(x, y);
      if (c.a < 250) continue;
      ++opaque;
      if (c.b < c.g + 40) continue;  // only the violet of the box
      const int bright = std::max({c.r, c.g, c.b});
      lit += bright >= 215;
      shaded += bright <= 175;
    }
  ASSERT_GT(opaque, 0);
  EXPECT_GT(lit * 10, opaque) << "a lit violet over a tenth of the box";
  EXPECT_GT(shaded * 10, opaque) << "a shaded violet over a tenth of the box";

  CosplayRewardViewLogic* bubble = Bubble(*pre);
  ASSERT_NE(bubble, nullptr);
  ASSERT_NE(bubble->Content.Get(), nullptr);
  const auto box = [](const engine::RectTransform& r) {
    engine::Vector3 c[4];
    r.GetWorldCorners(c);
    return std::array<float, 4>{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                std::max(c[0].y, c[2].y)};
  };
  const auto g = box(*gift->rectTransform());
  const auto b = box(*bubble->Content->rectTransform());
  const bool apart = b[0] >= g[2] || b[2] <= g[0] || b[1] >= g[3] || b[3] <= g[1];
  EXPECT_TRUE(apart) << "bubble (" << b[0] << "," << b[1] << ")-(" << b[2] << "," << b[3] << ") over the gift (" << g[0] << ","
                     << g[1] << ")-(" << g[2] << "," << g[3] << ")";
}

// The help page opened from the warm-up view hides the whole window under it, and its "tap to continue"
// line stands below the window, on the dimmed home (the window's last line peeked out under the page).
TEST_F(WeekendViewsTest, TheHelpPageOverTheWarmUpViewCoversTheWindow) {
  SetNow(kS1 + 40);
  WeekendGoLevelPreViewLogic* pre = Open<WeekendGoLevelPreViewLogic>();
  ASSERT_NE(pre, nullptr);
  Seconds(0.6f);
  pre->OnClickHelp();
  Seconds(0.6f);
  WeekendGoLeveHelpViewLogic* help = Shown<WeekendGoLeveHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  const auto box = [](const engine::RectTransform& r) {
    engine::Vector3 c[4];
    r.GetWorldCorners(c);
    return std::array<float, 4>{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                std::max(c[0].y, c[2].y)};
  };
  engine::Transform* page = help->gameObject().transform().Find("Page");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(pre->ContentBg.Get(), nullptr);
  ASSERT_NE(help->lbClick.Get(), nullptr);
  const auto p = box(*page->gameObject().GetComponent<engine::RectTransform>());
  const auto w = box(*pre->ContentBg->rectTransform());
  const auto tap = box(*help->lbClick->rectTransform());
  EXPECT_TRUE(p[0] <= w[0] && p[1] <= w[1] && p[2] >= w[2] && p[3] >= w[3])
      << "page (" << p[0] << "," << p[1] << ")-(" << p[2] << "," << p[3] << ") window (" << w[0] << "," << w[1] << ")-("
      << w[2] << "," << w[3] << ")";
  EXPECT_LE(tap[3], w[1]) << "the line below the window";
}

// After the warm-up the back key leaves the view as its close button does: the chest pays the welcome
// gift, the main view follows, and the view is not due again at the next home visit (left by the back key
// it used to hand nothing out and come back at every visit with "Close this window to collect ...").
TEST_F(WeekendViewsTest, AfterTheWarmUpTheBackKeyHandsTheRewardOutAsTheCloseButtonDoes) {
  Record().AutoPopSection_1 = Record().AutoPopSection_1_Claim = false;
  SetNow(kS1 + 150);
  const int coins = Count(1001);
  const engine::Handle<WeekendGoLevelPreViewLogic> pre(Open<WeekendGoLevelPreViewLogic>());
  ASSERT_NE(pre.Get(), nullptr);
  ASSERT_FALSE(pre->isPreHotSection);
  Seconds(0.6f);
  Orv::ViewManager::Instance().OnBackPressed();
  Seconds(1);
  EXPECT_EQ(pre.Get(), nullptr);
  ASSERT_NE(Shown<TaskView_openbox_nodeLogic>(), nullptr) << "the welcome gift's chest";
  EXPECT_EQ(Count(1001), coins + 40);
  EXPECT_TRUE(Record().AutoPopSection_1_Claim);
  EXPECT_FALSE(Model().CanPopWeekendGoLevelSectionView(1)) << "the warm-up view is not due again";
  EndChest();
  Seconds(1.3f);
  EXPECT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "then the main view";
}

// Opened once the warm-up is over, the view owes its reward until the chest opens: the mark made while
// it is shown says "shown" only, so an app ended before the close still pays at the next opening.
TEST_F(WeekendViewsTest, AfterTheWarmUpTheRewardIsMarkedWhenTheChestOpensNotWhileShown) {
  Record().AutoPopSection_1 = Record().AutoPopSection_1_Claim = false;
  SetNow(kS1 + 150);
  const int coins = Count(1001);
  WeekendGoLevelPreViewLogic* pre = Open<WeekendGoLevelPreViewLogic>();
  ASSERT_NE(pre, nullptr);
  ASSERT_FALSE(pre->isPreHotSection);
  Seconds(0.6f);
  EXPECT_TRUE(Record().AutoPopSection_1);
  EXPECT_FALSE(Record().AutoPopSection_1_Claim) << "shown, not handed out yet";
  EXPECT_TRUE(Model().CanPopWeekendGoLevelSectionView(1)) << "still owed";
  pre->OnClickClose();
  Seconds(1);
  ASSERT_NE(Shown<TaskView_openbox_nodeLogic>(), nullptr);
  EXPECT_EQ(Count(1001), coins + 40);
  EXPECT_TRUE(Record().AutoPopSection_1_Claim) << "marked with the payout";
}

TEST_F(WeekendViewsTest, TheHelpPageIgnoresTapsWhileItsClipsPlay) {
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<WeekendGoLeveHelpViewLogic>(
      nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  ASSERT_NE(go, nullptr);
  auto* help = go->GetComponent<WeekendGoLeveHelpViewLogic>();
  EXPECT_TRUE(help->mIsPlayAnim);
  Frames(6);
  help->OnClickClose();
  Frames(1);
  EXPECT_FALSE(help->IsClosed()) << "an early tap is ignored";
  Seconds(0.5f);
  EXPECT_FALSE(help->mIsPlayAnim);
  EXPECT_EQ(help->lbFlower->text, LocalizedLang::GetUIValueByKey("WeekGoLevel_Guide_flower"));
  help->OnClickClose();
  EXPECT_TRUE(help->mIsPlayAnim);
  Seconds(1);
  EXPECT_EQ(Shown<WeekendGoLeveHelpViewLogic>(), nullptr);
}

// The light behind the growing flower fades out from its middle: a picture that keeps one alpha up to a
// sharp edge reads as a flat cut-out shape (a cross) instead of as light.
TEST_F(WeekendViewsTest, TheFlowersGrowthLightFadesOutFromItsMiddle) {
  for (const char* name : {"ui_weekend_effect_0", "ui_weekend_effect_1", "ui_weekend_effect_2"}) {
    SCOPED_TRACE(name);
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(name);
    const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
    ASSERT_NE(tex, nullptr);
    const int peak = tex->GetPixel32(tex->width / 2, tex->height / 2).a;
    EXPECT_GE(peak, 150) << "the middle is lit";
    int drawn = 0, flat = 0;
    for (int y = 0; y < tex->height; ++y)
      for (int x = 0; x < tex->width; ++x)
        if (const int a = tex->GetPixel32(x, y).a; a > 8) ++drawn, flat += a * 10 >= peak * 9;
    ASSERT_GT(drawn, 0);
    EXPECT_LT(flat * 20, drawn) << "most of the light at its middle's strength: a flat shape";
    for (int step = 1; step < tex->width / 2; step += 4)  // out along a ray and between two rays
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{2, 1}}) {
        const auto at = [&](int k) { return tex->GetPixel32(tex->width / 2 + dx * k / 2, tex->height / 2 + dy * k / 2).a; };
        EXPECT_LE(at(step + 4), at(step) + 2) << "brighter further out at " << step;
      }
  }
}

// The help page is a page of rules with no title: its rows start at the page's top (no empty band above
// them), and each row's picture stands with its drawn part on the row's middle (the flowers stand on the
// bottom of tall pictures, so a picture's middle is not its drawing's).
TEST_F(WeekendViewsTest, TheHelpPagesRowsFillItFromTheTopWithEachPictureOnItsRowsMiddle) {
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<WeekendGoLeveHelpViewLogic>(
      nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  ASSERT_NE(go, nullptr);
  Seconds(0.6f);
  const auto box = [](const engine::RectTransform& r) {
    engine::Vector3 c[4];
    r.GetWorldCorners(c);
    return std::array<float, 4>{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                std::max(c[0].y, c[2].y)};
  };
  engine::Transform* page = go->transform().Find("Page");
  ASSERT_NE(page, nullptr);
  const auto p = box(*page->gameObject().GetComponent<engine::RectTransform>());
  float highestRowTop = p[1], rowHeight = 0;
  for (const char* row : {"lbCompleteLevelRow", "lbFlowerRow", "lbRewardRow", "lbLetsGoRow"}) {
    SCOPED_TRACE(row);
    engine::Transform* r = page->Find(row);
    engine::Transform* icon = r ? r->Find("Icon") : nullptr;
    ASSERT_NE(icon, nullptr);
    const auto rb = box(*r->gameObject().GetComponent<engine::RectTransform>());
    highestRowTop = std::max(highestRowTop, rb[3]);
    const auto* img = icon->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(img, nullptr);
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(img->sprite.name());
    const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
    ASSERT_NE(tex, nullptr) << img->sprite.name();
    int low = tex->height, high = -1;
    for (int y = 0; y < tex->height; ++y)
      for (int x = 0; x < tex->width; ++x)
        if (tex->GetPixel32(x, y).a >= 128) low = std::min(low, y), high = std::max(high, y + 1);
    ASSERT_GE(high, 0) << "the picture draws something";
    const auto ib = box(*icon->gameObject().GetComponent<engine::RectTransform>());
    const float scale = (ib[3] - ib[1]) / static_cast<float>(tex->height);
    const float drawnMiddle = ib[1] + scale * static_cast<float>(low + high) / 2;
    const float rowH = rb[3] - rb[1];
    rowHeight = rowH;
    EXPECT_NEAR(drawnMiddle, (rb[1] + rb[3]) / 2, 0.06f * rowH) << img->sprite.name();
    EXPECT_GE(scale * static_cast<float>(high - low), 0.5f * rowH) << "the drawing fills the row's height";
  }
  EXPECT_LE(p[3] - highestRowTop, 0.5f * rowHeight) << "an empty band above the rows";
}

TEST_F(WeekendViewsTest, TheIconFollowsTheSectionsAndOpensTheNewSectionsViewOnlyWhenNoneIsOpen) {
  Record().AutoPopSection_1 = Record().AutoPopSection_1_Claim = false;
  MainPopManager::Instance().InitAutoBoardOrderConfig();
  MainPopManager::Instance().SetCurrentSceneType(CurrentSceneType::MAIN);
  SetNow(kS1 + 99);
  WeekendGoLevelIconLogic* logic = ShownIcon();
  ASSERT_NE(logic, nullptr);
  engine::GameObject& icon = logic->gameObject();
  EXPECT_EQ(logic->CurSection, 1);
  EXPECT_TRUE(logic->iconSection_1->gameObject().activeSelf());
  EXPECT_EQ(logic->lbTime->text, Orv::TimeManager::GetTimeFormatString(1));

  // 1 -> 2 with a counted view open: picture and target only.
  Open<TaskView_openbox_nodeLogic>(std::make_shared<TaskView_openbox_nodeData>());
  SetNow(kS1 + 101);
  Tick();
  EXPECT_EQ(logic->CurSection, 2);
  EXPECT_TRUE(logic->iconSection_2->gameObject().activeSelf());
  EXPECT_FALSE(logic->iconSection_1->gameObject().activeSelf());
  EXPECT_EQ(logic->EndTime, kS1 + 200);
  EXPECT_EQ(Shown<WeekendGoLevelPreViewLogic>(), nullptr);
  Orv::ViewManager::Instance().CloseAllView();
  Frames(2);

  // 2 -> 3 with nothing open: the warm-up reward still waits, so the warm-up view comes.
  SetNow(kS1 + 201);
  Tick();
  EXPECT_EQ(logic->CurSection, 3);
  EXPECT_NE(Shown<WeekendGoLevelPreViewLogic>(), nullptr);
  Orv::ViewManager::Instance().CloseAllView();
  Frames(2);

  // A tap in section 3 opens the main view as a tap.
  logic->OnClickWeekendGoLevelIcon();
  WeekendGoLevelViewLogic* main = Shown<WeekendGoLevelViewLogic>();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->Data->isClickOpen);
  Orv::ViewManager::Instance().CloseAllView();
  Frames(2);

  // Past the end the icon hides and stops following the clock.
  SetNow(kS1 + 301);
  Tick();
  EXPECT_FALSE(icon.activeSelf());
  logic->lbTime->set_text("kept");
  Tick();
  EXPECT_EQ(logic->lbTime->text, "kept");
}

// The server starts the held period anew (a restart of the stand-in gives it another begin): the
// sections are cut again from the new begin, and the icon counts to the running section's new end, as
// the warm-up view does, without opening a screen; a period closed under it hides the icon.
TEST_F(WeekendViewsTest, TheIconCountsToTheNewEndOfAPeriodStartedAnew) {
  nlohmann::ordered_json parameters = {{"duration", "100;100;100"}};
  WeekendGoLevelModel& model = Model();
  model.InitData();  // a cycling event: a new begin sets the period up again
  model.activityDataVo.activitySoleId = "7101";
  model.activityDataVo.beginTime = kS1;
  model.activityDataVo.parameters = std::make_shared<const nlohmann::ordered_json>(parameters);
  MainPopManager::Instance().InitAutoBoardOrderConfig();
  SetNow(kS1 + 150);
  WeekendGoLevelIconLogic* logic = ShownIcon();
  ASSERT_NE(logic, nullptr);
  engine::GameObject& icon = logic->gameObject();
  ASSERT_EQ(logic->CurSection, 2);
  EXPECT_EQ(logic->lbTime->text, Orv::TimeManager::GetTimeFormatString(50));

  const int64_t begin = kS1 + 130;  // the same record, begun 20 s ago
  ActivityVO again;
  again.id = "7101";
  again.activityId = "1011";
  again.type = 1;
  again.countdown = 1;
  again.beginTime = begin;
  again.endTime = begin + 3 * 86400;
  again.parameters = std::make_shared<const nlohmann::ordered_json>(parameters);
  model.SetNewActivityData(again);
  ASSERT_EQ(Record().activityTime_start_S2, begin + 100) << "the sections are cut from the new begin";
  ASSERT_EQ(model.GetCurActivitySection(), WeekendGoLevelSection::Section_1);
  Tick();
  EXPECT_EQ(logic->CurSection, 1);
  EXPECT_EQ(logic->EndTime, begin + 100);
  EXPECT_EQ(logic->lbTime->text, Orv::TimeManager::GetTimeFormatString(80)) << "the warm-up's own count-down";
  EXPECT_TRUE(logic->iconSection_1->gameObject().activeSelf());
  EXPECT_FALSE(logic->iconSection_2->gameObject().activeSelf());
  Frames(60);
  EXPECT_EQ(Shown<WeekendGoLevelPreViewLogic>(), nullptr) << "no section change: no screen";
  EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr);

  model.ClearOldActivityData();  // the period closed
  Tick();
  EXPECT_FALSE(icon.activeSelf());
}

// The home puts its icons away for a story (the icon inactive, not following the clock); when they come
// back, the icon shows the time left now from its first frame, not the time the story began with.
TEST_F(WeekendViewsTest, TheIconShowsTheTrueTimeAsItComesBackAfterAStory) {
  MainPopManager::Instance().SetCurrentSceneType(CurrentSceneType::MAIN);
  SetNow(kS1 + 110);
  WeekendGoLevelIconLogic* logic = ShownIcon();
  ASSERT_NE(logic, nullptr);
  ASSERT_EQ(logic->CurSection, 2);
  EXPECT_EQ(logic->lbTime->text, Orv::TimeManager::GetTimeFormatString(90));
  logic->gameObject().SetActive(false);
  SetNow(kS1 + 155);
  Tick();
  EXPECT_EQ(logic->lbTime->text, Orv::TimeManager::GetTimeFormatString(90)) << "put away: no count";
  logic->gameObject().SetActive(true);
  EXPECT_EQ(logic->lbTime->text, Orv::TimeManager::GetTimeFormatString(45)) << "back: the time left now";
  Tick();
  EXPECT_EQ(logic->lbTime->text, Orv::TimeManager::GetTimeFormatString(45));
}

// The warm-up ends while one of the home's full-screen windows is open (the ice cream, the pizza, the dice
// road, the slots, the wheel, the shop, the tasks, the mail): each counts as an open view, so the section
// change opens no screen over it; the warm-up's reward still waits, and the queue's next pass on the home
// brings the warm-up view.
TEST_F(WeekendViewsTest, TheSectionChangeOpensNoScreenOverAFullScreenWindow) {
  using Layer = Orv::ViewManager::ViewLayer;
  const struct {
    const char* name;
    std::function<void()> open;
  } windows[] = {
      {"ice cream", [] { Orv::ViewManager::Instance().ShowView<DiningCarViewLogic>(std::make_shared<DiningCarViewData>(), Layer::NORMAL, false); }},
      {"pizza", [] { Orv::ViewManager::Instance().ShowView<TakeawayViewLogic>(nullptr, Layer::NORMAL, false); }},
      {"dice road", [] { Orv::ViewManager::Instance().ShowView<RichmanViewLogic>(nullptr, Layer::NORMAL, false); }},
      {"slots", [] { Orv::ViewManager::Instance().ShowView<SlotMachineViewLogic>(nullptr, Layer::NORMAL, false); }},
      {"wheel", [] { Orv::ViewManager::Instance().ShowView<WheelViewLogic>(nullptr, Layer::NORMAL, false); }},
      {"shop", [] { Orv::ViewManager::Instance().ShowView<ShopViewLogic>(nullptr, Layer::NORMAL, false); }},
      {"tasks", [] { TaskViewLogic::Show(); }},
      {"mail", [] { Orv::ViewManager::Instance().ShowView<MailViewLogic>(nullptr, Layer::NORMAL, false); }},
  };
  MainPopManager& queue = MainPopManager::Instance();
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    ASSERT_NO_FATAL_FAILURE(WarmUpEndingUnderTheHomeQueue());
    w.open();
    Frames(2);
    ASSERT_GT(Orv::ViewManager::Instance().GetOpenViewIdx(), 0) << "the window counts as open";
    SetNow(kS1 + 101);
    Tick();
    Frames(60);
    EXPECT_EQ(Shown<WeekendGoLevelPreViewLogic>(), nullptr) << "no screen over the window";
    EXPECT_EQ(Shown<WeekendGoLevelViewLogic>(), nullptr);
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    ASSERT_EQ(Orv::ViewManager::Instance().GetOpenViewIdx(), 0);
    queue.PopShowUpdate(false);  // as the home screen does on the window's MAIN_POP_CLOSE_SHOW
    EXPECT_NE(Shown<WeekendGoLevelPreViewLogic>(), nullptr) << "the warm-up view comes as the window closes";
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    queue.ExitUpdatePopList();
    queue.EnterUpdatePopList();  // back on the home
    queue.PopShowUpdate(false);
    EXPECT_NE(Shown<WeekendGoLevelPreViewLogic>(), nullptr) << "the warm-up view comes on the home";
    Orv::ViewManager::Instance().CloseAllView();
    Frames(2);
    queue.ExitUpdatePopList();
  }
}

// The warm-up view itself is open as the warm-up ends: it pays its gift and opens the main view; the
// queue going on after that brings no second warm-up view (its close would pay the gift again).
TEST_F(WeekendViewsTest, TheWarmUpViewOpenAtTheSectionChangeIsNotQueuedAgain) {
  MainPopManager& queue = MainPopManager::Instance();
  ASSERT_NO_FATAL_FAILURE(WarmUpEndingUnderTheHomeQueue());
  const int coins = Count(1001);
  ASSERT_NE(Open<WeekendGoLevelPreViewLogic>(), nullptr);
  SetNow(kS1 + 101);
  Tick();
  Seconds(1);
  EndChest();
  Seconds(1.3f);
  ASSERT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr);
  Orv::ViewManager::Instance().CloseAllView();
  Frames(2);
  queue.PopShowUpdate(false);
  EXPECT_EQ(Shown<WeekendGoLevelPreViewLogic>(), nullptr) << "the gift is handed out";
  EXPECT_EQ(Count(1001), coins + 40);
}

// The warm-up ends while the home queue is about to open the notifications pop-up: the event's screen
// comes after it, in the queue's order, and never over it (it came up half faded with the other over it).
TEST_F(WeekendViewsTest, TheIconsScreenWaitsForThePopUpTheQueueIsOpening) {
  // The warm-up reward waits: the warm-up view is the one to come.
  MainPopManager& queue = MainPopManager::Instance();
  ASSERT_NO_FATAL_FAILURE(WarmUpEndingUnderTheHomeQueue());
  queue.AddMainPop(MainPopCheckData(MainPopId::PUSH_NOTICE), 0);
  queue.PopShowUpdate(true);  // the arrival's delayed pop-up: 0.8 s behind the blocker
  SetNow(kS1 + 101);
  Tick();
  EXPECT_EQ(Shown<WeekendGoLevelPreViewLogic>(), nullptr) << "not while the queue's pop-up is on its way";
  Seconds(1.2f);
  ASSERT_NE(Shown<PushNoticeViewLogic>(), nullptr);
  EXPECT_EQ(Shown<WeekendGoLevelPreViewLogic>(), nullptr) << "one pop-up at a time";
  Orv::ViewManager::Instance().CloseView(&Shown<PushNoticeViewLogic>()->gameObject(), false);
  Frames(2);
  queue.PopShowUpdate(false);  // as the home screen does on MAIN_POP_CLOSE_SHOW
  WeekendGoLevelPreViewLogic* warmUp = Shown<WeekendGoLevelPreViewLogic>();
  ASSERT_NE(warmUp, nullptr) << "the event's screen follows";
  EXPECT_EQ(Shown<PushNoticeViewLogic>(), nullptr);
}

// A visit that has shown its three unforced pop-ups drops any further unforced request; the section
// change's screen is a forced request, so it still opens.
TEST_F(WeekendViewsTest, TheSectionsScreenOpensInAVisitThatShowedItsThreePopUps) {
  // The warm-up reward waits: the warm-up view is the one to come.
  MainPopManager& queue = MainPopManager::Instance();
  ASSERT_NO_FATAL_FAILURE(WarmUpEndingUnderTheHomeQueue());
  auto showOne = [&] {
    queue.RemoveMainPop(MainPopId::PUSH_NOTICE);
    queue.AddMainPop(MainPopCheckData(MainPopId::PUSH_NOTICE), 0);
    queue.PopShowUpdate(false);
    PushNoticeViewLogic* shown = Shown<PushNoticeViewLogic>();
    if (shown) Orv::ViewManager::Instance().CloseView(&shown->gameObject(), false);
    Frames(2);
    return shown != nullptr;
  };
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(showOne()) << i;
  EXPECT_FALSE(showOne()) << "the visit is full";
  SetNow(kS1 + 101);
  Tick();
  EXPECT_NE(Shown<WeekendGoLevelPreViewLogic>(), nullptr) << "the section's screen is not dropped";
}

// The home queue brings the garden up over an idle home with a goal reached, and the player, at work on the
// home, presses Play at some moment of its coming, its claim or its chest. Whatever the moment, what the goal
// pays reaches the counters only after its chest has stood on screen with its claim open; a chest the press
// withdrew stays owed and comes again; nothing is paid twice.
TEST_F(WeekendViewsTest, AGoalsGiftReachesTheCountersOnlyAfterItsChestWasSeen) {
  TakeTaps();
  for (float at : {0.0f, 0.2f, 0.5f, 1.0f, 1.5f, 2.0f, 2.3f, 2.45f, 2.6f, 2.8f, 3.0f, 3.5f}) {
    SCOPED_TRACE(testing::Message() << "Play pressed " << at << " s after the garden came");
    MainUIViewLogic* home = FreshHome();
    ASSERT_NE(home, nullptr);
    MainPopManager& queue = MainPopManager::Instance();
    queue.ExitUpdatePopList();  // a new visit
    queue.InitAutoBoardOrderConfig();
    Record().FristSectionPassStage = 2;
    Record().FristSectionClaimList.clear();
    Model().hasPopWeekendGolevelView = false;
    const int coins = Count(1001);
    itemUpdates.clear();
    queue.AddMainPop(MainPopCheckData(MainPopId::WeekendGoLevel), 0);
    queue.PopShowUpdate(false);
    ASSERT_NE(Shown<WeekendGoLevelViewLogic>(), nullptr) << "the queue opened the garden";
    bool seen = false, countedUnseen = false, pressed = false;
    for (int f = 0; f < 60 * 12; ++f) {
      if (!pressed && f >= static_cast<int>(at * 60)) {
        pressed = true;
        engine::Button* play = home->PlayGameBtn.Get();
        if (play && play->gameObject().activeInHierarchy()) Tap(*play);
      }
      Frames(1);
      if (TaskView_openbox_nodeLogic* chest = Shown<TaskView_openbox_nodeLogic>(); chest && chest->isEnableClick) seen = true;
      if (!seen && std::find(itemUpdates.begin(), itemUpdates.end(), 1001) != itemUpdates.end()) countedUnseen = true;
    }
    EXPECT_FALSE(countedUnseen) << "the coins reached the counters before the chest was seen";
    if (TaskView_openbox_nodeLogic* chest = Shown<TaskView_openbox_nodeLogic>()) chest->ClickClose();
    // Back at the home (after a level, if the press was Play's) the chest still owed comes and is claimed.
    queue.SetCurrentSceneType(CurrentSceneType::MAIN);
    for (int f = 0; f < 60 * 15; ++f) {
      Frames(1);
      if (TaskView_openbox_nodeLogic* chest = Shown<TaskView_openbox_nodeLogic>(); chest && chest->isEnableClick) {
        seen = true;
        chest->ClickClose();
      }
    }
    if (Record().FristSectionClaimList.empty()) {
      EXPECT_EQ(Count(1001), coins) << "the garden withdrawn before its claim: the goal waits, unpaid";
      continue;
    }
    EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0}));
    EXPECT_EQ(Count(1001), coins + 10) << "the goal paid once";
    EXPECT_TRUE(seen) << "its chest was shown";
  }
}

// The goal's chest comes by itself and the player, at work on the home, taps the task button as it comes
// in: the chest goes unseen having paid and recorded nothing. The gift stays owed: the garden opened
// meanwhile starts no second chest for it, and once the panel and the garden have closed the chest comes
// again and pays, once.
TEST_F(WeekendViewsTest, AGoalsChestWithdrawnUnseenPaysNothingUntilItComesAgain) {
  TakeTaps();
  MainUIViewLogic* home = FreshHome();
  ASSERT_NE(home, nullptr);
  Record().FristSectionPassStage = 2;
  Record().FristSectionClaimList.clear();
  const int coins = Count(1001);
  ASSERT_NE(Open<WeekendGoLevelViewLogic>(), nullptr);
  for (int i = 0; i < 60 * 5 && !Shown<TaskView_openbox_nodeLogic>(); ++i) Frames(1);
  TaskView_openbox_nodeLogic* chest = Shown<TaskView_openbox_nodeLogic>();
  ASSERT_NE(chest, nullptr);
  ASSERT_TRUE(MainPopFirstMoment::OpenedUnseen(chest->gameObject()));
  ASSERT_TRUE(home->TaskBtn.Get());
  Tap(*home->TaskBtn);
  Frames(10);
  TaskViewLogic* panel = Shown<TaskViewLogic>();
  ASSERT_NE(panel, nullptr) << "the tap was the task button's";
  EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr);
  EXPECT_EQ(Count(1001), coins) << "paid by a chest never seen";
  EXPECT_TRUE(Record().FristSectionClaimList.empty()) << "recorded as claimed by a chest never seen";
  panel->CloseView();
  WeekendGoLevelViewLogic* garden = Open<WeekendGoLevelViewLogic>();
  ASSERT_NE(garden, nullptr);
  EXPECT_EQ(garden->CanClaimIndex, -1) << "a second claim of the owed goal";
  Seconds(4);
  EXPECT_EQ(Shown<TaskView_openbox_nodeLogic>(), nullptr) << "a chest over the garden";
  garden->OnClickClose();
  chest = UntilClaimable(10);
  ASSERT_NE(chest, nullptr) << "the owed chest comes again";
  chest->ClickClose();
  Seconds(5);
  EXPECT_EQ(Count(1001), coins + 10) << "paid once";
  EXPECT_EQ(Record().FristSectionClaimList, (std::vector<int32_t>{0}));
}

}  // namespace
}  // namespace yelvo::test
