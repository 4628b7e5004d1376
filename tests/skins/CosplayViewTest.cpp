// The area decoration view: which row it shows, where box 1 stands, the bar, the one automatic claim per
// opening through the reward chest, the preview bubble, box jumps, the guide step and what the exit restores.
// The long-press ring on its layout: placed at the finger on the layer asked, filled by the press, deaf to
// taps.
#include "player/UserDataModel.h"
#include "core/ObjectManager.h"
#include "skins/CosplayViewLogic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "characters/CharacterViewLogic.h"
#include "core/CustomEvent.h"
#include "player/UserDataModel.h"
#include "core/CallTrace.h"
#include "core/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/base/Log.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/RewardViewsTest.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "skins/CosplayPressViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "town/TownMapCtrl.h"
#include "town/TownSlotManager.h"
#include "ui/TipViewLogic.h"

namespace yelvo::test {
namespace {

// Fixture for the view's tests. They write an area's progress straight into the shared cosplay
// model and then open the view, which settles its row, its boxes and its automatic claim or
// preview on opening. Mask, Count, Find and Open come from outside this class.
class CosplayViewTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    Skins().InitModel();
  }
  static CosplayDataModel& Skins() { return *Models().cosplayDataModel; }
  // The line at an area with that many decorated slots (slots 3001 on, none a cleaning spot).
  static void Line(int area, int decorated, const char* claimed = "") {
    // Plain writes to the model with no event sent from here: a view that is already open learns
    // of the change only when it next reads the model.
    Skins().cosplayRewardDataVO.cAreaID = area;
    Skins().cosplayRewardDataVO.rewardPro = claimed;
    // Emptied first so that the count is exact. Without this, a call with fewer slots would keep
    // the higher slot numbers of an earlier call.
    Skins().cosplayMap = {};
    for (int i = 0; i < decorated; ++i) Skins().cosplayMap.insert_or_assign(3001 + i, "1");
  }
  // Dereferences the lookup at once, so the area must have a row. The result refers into the
  // model; copy it where a claim may change the model before the values are compared.
  static const CosplayRewardVO& Row(int area) { return *Skins().cosplayRewardDataVO.GetCosplayRewardVOByAreaId(area); }
  CosplayViewLogic* OpenView() {
    // The guard lives until the return, so it covers the opening alone. Errors logged later in a
    // test fall outside it.
    ExpectErrors quiet;
    return Open<CosplayViewLogic>(nullptr);
  }
};

TEST_F(CosplayViewTest, TheDataPackHasALineForEveryTagButOne) {
  const auto& dic = Skins().cosplayRewardDataVO.cosplayRewardDic;
  EXPECT_EQ(dic.size(), 13u);
  EXPECT_FALSE(dic.contains(7)) << "the tag without rows";
  for (const auto& [tag, rows] : dic)
    for (const CosplayRewardVO& r : rows) {
      SCOPED_TRACE(tag);
      // This order also keeps box 1's share of the bar below one, so that it is drawn left of box
      // 2's end.
      EXPECT_LT(r.needNumber1, r.needNumber2) << "box 1 stands before box 2";
      // The tests take front() of such a list and compare its size with the preview's, so an empty
      // list would break them as well as the view's boxes.
      EXPECT_FALSE(r.GetItemList(1).empty());
      EXPECT_FALSE(r.GetItemList(2).empty());
    }
}

TEST_F(CosplayViewTest, TheRowShownIsTheLinesAreaOrTheLastOneBelowIt) {
  // The DK sprites mark a claimed box. With area 2 and "1" claimed, box 1 is open while box 2 is
  // still closed and jumps. With area 7, row 6 lies behind the line, so both boxes count as open
  // although nothing is listed as claimed.
  struct Case {
    int area, decorated;
    const char* claimed;
    int shown;
    const char* box1;
    const char* box2;
    bool jumps;
  } cases[] = {
      {3, 0, "", 3, "common_normalBaoXiang", "common_baoxiang", true},
      {2, 4, "1", 2, "common_normalBXDK", "common_baoxiang", true},
      {7, 30, "", 6, "common_normalBXDK", "common_BXDK", false},  // past the last area: all open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    Line(c.area, c.decorated, c.claimed);
    Skins().cosplayRewardDataVO.rewardPro = c.claimed;
    // No box of these lines is claimable at opening except as stated: keep the automatic claim out.
    CosplayViewLogic* v = OpenView();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->m_rewardVO);
    EXPECT_EQ(v->m_rewardVO->areaID, c.shown);
    EXPECT_EQ(v->rewardIcon1->sprite.name(), c.box1);
    EXPECT_EQ(v->rewardIcon2->sprite.name(), c.box2);
    EXPECT_EQ(v->rewardJumpSwicth2, c.jumps);
    // Each case needs a fresh opening, because the row is chosen then. The short step lets the
    // close finish before the next case starts.
    v->CloseView();
    StepSeconds(0.1f);
  }
}

// No row for any area up to the line's: the error, neither boxes nor bar.
TEST_F(CosplayViewTest, WithoutARowTheViewSaysSoAndShowsNoBoxesOrBar) {
  Line(-1, 0);
  CosplayViewLogic* v = OpenView();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->m_rewardVO);
  // The message says that the reward data cannot be found. It is compared whole, so a change to
  // its spacing or punctuation fails here too.
  EXPECT_EQ(engine::Debug::LastError(), "找不到奖励数据 !!");
  EXPECT_FALSE(v->rectRewardIcon1->gameObject().activeSelf());
  EXPECT_FALSE(v->rectRewardIcon2->gameObject().activeSelf());
  EXPECT_FALSE(v->ProgressBg->gameObject().activeSelf());
}

TEST_F(CosplayViewTest, Box1StandsAtItsShareOfTheBarAndAFullBarShowsTheMaximum) {
  // Thirty slots must exceed row 2's needNumber2 for the cap to be tested. Nothing is stepped
  // afterwards, so the checks see the view before the claim's half second has run out.
  Line(2, 30);
  CosplayViewLogic* v = OpenView();
  ASSERT_NE(v, nullptr);
  const CosplayRewardVO& row = Row(2);
  // The span used for placing box 1 is 7 units narrower than the bar's background.
  const float w = v->ProgressBg->rectTransform()->sizeDelta().x - 7;
  // Positions count from the bar's centre, so -w/2 is the left end. With w = 400 and needs of 5
  // and 20, box 1 stands at -200 + 100 = -100. Multiplying by w first keeps the division in
  // floating point.
  EXPECT_NEAR(v->rectRewardIcon1->localPosition().x, -w / 2 + w * row.needNumber1 / row.needNumber2, 1e-3f);
  EXPECT_EQ(v->ProgressText->text, std::to_string(row.needNumber2) + "/" + std::to_string(row.needNumber2))
      << "progress past the maximum shows the maximum";
  // The full fill is 0.8 units wider than the background, not equal to it.
  EXPECT_NEAR(v->ProgressBar->rectTransform()->sizeDelta().x, v->ProgressBg->rectTransform()->sizeDelta().x + 0.8f, 1e-3f);
}

TEST_F(CosplayViewTest, OneBoxIsClaimedPerOpeningThroughTheChest) {
  // A copy, because the claim changes the model and the expected reward must stay that of area 1.
  const CosplayRewardVO row = Row(1);
  // Enough for both boxes at once, which is what makes the limit of one claim per opening visible.
  Line(1, row.needNumber2);
  const int coins = Count(1001);
  CosplayViewLogic* v = OpenView();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Mask()) << "the touch mask waits for the claim";
  EXPECT_EQ(Skins().cosplayRewardDataVO.rewardPro, "") << "half a second first";
  StepSeconds(0.6f);
  EXPECT_EQ(Skins().cosplayRewardDataVO.rewardPro, "1") << "box 1 first";
  TaskView_openbox_nodeLogic* chest = Find<TaskView_openbox_nodeLogic>();
  ASSERT_NE(chest, nullptr) << "the chest pays";
  // The reward is already counted while the chest is still open. The sum holds only if the first
  // item of box 1 is item 1001 and no other entry in that list adds to it.
  EXPECT_EQ(Count(1001), coins + row.GetItemList(1).front().num);
  EXPECT_EQ(v->rewardIcon1->sprite.name(), "common_normalBXDK") << "the view follows the claim";
  // Box 2's need was met from the start, so this being true after the claim shows that the opening
  // paid one box and left the other claimable.
  EXPECT_TRUE(Skins().CheckCosplayRewardComplete(1, 2)) << "box 2 waits for the next opening";
  EXPECT_FALSE(v->gameObject().activeSelf()) << "the chest's buttons lie where the bar's back button and progress are";
  // A window opened and closed over the chest (the toast of an advert that has no video) leaves the bar
  // aside: the view stack's reshuffle must not bring it back under the chest.
  Orv::TipViewLogic::ShowNoAdFill();
  EXPECT_FALSE(v->gameObject().activeSelf()) << "a toast opens over the chest";
  StepSeconds(3.0f);
  ASSERT_EQ(Find<Orv::TipViewLogic>(), nullptr) << "the toast has gone";
  EXPECT_FALSE(v->gameObject().activeSelf()) << "the toast has gone, the chest is still up";
  chest->ClickClose();
  EXPECT_TRUE(v->gameObject().activeSelf()) << "the bar comes back with the chest's end";
  // Bounded at ten seconds, so that a mask that never lifts fails the check below and does not
  // hang the run.
  for (int i = 0; i < 10 && Mask(); ++i) StepSeconds(1.0f);  // the coins' flight
  EXPECT_FALSE(Mask()) << "the claim's mask goes with the chest and its flight";
  v->CloseView();
  StepSeconds(0.1f);
  // The same progress, now with box 1 claimed: this opening takes box 2, and with both boxes
  // claimed the line goes from area 1 to area 2.
  v = OpenView();
  StepSeconds(0.6f);
  EXPECT_EQ(Skins().cosplayRewardDataVO.cAreaID, 2) << "the second box moves the line";
}

TEST_F(CosplayViewTest, WithNothingClaimableBox2sRewardsShowForTwoSeconds) {
  // With no decorated slots neither box can be claimed, so the opening takes the preview path and
  // not the claim path.
  Line(1, 0);
  OpenView();
  CosplayRewardViewLogic* bubble = Find<CosplayRewardViewLogic>();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->Data->rewardList.size(), Row(1).GetItemList(2).size());
  EXPECT_EQ(bubble->Data->autoClose, 2.0f);
  // The 0.6 s beyond the bubble's two seconds leaves room for its closing.
  StepSeconds(2.6f);
  EXPECT_EQ(Find<CosplayRewardViewLogic>(), nullptr);
}

TEST_F(CosplayViewTest, APreviewStillUpClosesWithTheView) {
  Line(1, 0);
  CosplayViewLogic* v = OpenView();
  // Without this check the last expectation would also pass if no preview had ever opened.
  ASSERT_NE(Find<CosplayRewardViewLogic>(), nullptr);
  v->CloseView();
  // Well short of the bubble's own two seconds, so it is the view's close that removes it and not
  // its timer.
  StepSeconds(0.2f);
  EXPECT_EQ(Find<CosplayRewardViewLogic>(), nullptr);
}

TEST_F(CosplayViewTest, ATapClaimsAClaimableBoxOrPreviewsIt) {
  Line(1, 0);
  CosplayViewLogic* v = OpenView();
  // Waits out the opening's own preview, so that the bubble found next can only be the tap's.
  StepSeconds(2.6f);
  v->OnClickReward(1);
  CosplayRewardViewLogic* bubble = Find<CosplayRewardViewLogic>();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->Data->autoClose, -1) << "a tap's preview stays";
  bubble->CloseView();
  // Progress rises while the view is open and no event is sent. The next tap still claims, so the
  // box's state is read from the model at the tap. needNumber1 is below needNumber2, so box 2
  // stays unclaimable.
  Line(1, Row(1).needNumber1);
  v->OnClickReward(1);
  EXPECT_EQ(Skins().cosplayRewardDataVO.rewardPro, "1");
  EXPECT_NE(Find<TaskView_openbox_nodeLogic>(), nullptr);
  EXPECT_FALSE(v->gameObject().activeSelf()) << "a tapped box's chest has the bar step aside too";
}

// A box's preview bubble stands wholly above the panel that carries the bar, for either box.
TEST_F(CosplayViewTest, ABoxsPreviewBubbleStandsClearOfThePanelsTopEdge) {
  Line(1, 0);
  CosplayViewLogic* v = OpenView();
  ASSERT_NE(v, nullptr);
  StepSeconds(2.6f);  // the opening's own preview has closed
  engine::Transform* panel = v->transform().Find("BottomBg");
  ASSERT_NE(panel, nullptr);
  engine::Vector3 corners[4];
  panel->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
  // GetWorldCorners fills bottom left, top left, top right, bottom right. Indices 1 and 2 are
  // therefore the top edge, and 0 and 3, used for the bubble below, the bottom edge.
  const float panelTop = std::max(corners[1].y, corners[2].y);
  for (int box : {1, 2}) {
    SCOPED_TRACE(box);
    v->OnClickReward(box);
    StepSeconds(0.5f);  // the bubble's opening animation
    CosplayRewardViewLogic* bubble = Find<CosplayRewardViewLogic>();
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->Content.Get(), nullptr);
    bubble->Content->rectTransform()->GetWorldCorners(corners);
    EXPECT_GE(std::min(corners[0].y, corners[3].y), panelTop);
    bubble->CloseView();
    // Lets this bubble go before the next box is tapped; otherwise Find could return the old one.
    StepSeconds(0.5f);
  }
}

// A real tap on a waiting box: the preview that its release opens stays open (the same release does
// not close it again at once).
TEST_F(CosplayViewTest, ARealTapOnAWaitingBoxLeavesItsPreviewOpen) {
  Line(1, 0);
  CosplayViewLogic* v = OpenView();
  ASSERT_NE(v, nullptr);
  engine::GameObject& root = canvas->rootCanvas()->gameObject();
  // The event system reaches canvas elements through a raycaster, so the root canvas needs one. It
  // is added only when absent, to avoid a second.
  if (!root.GetComponent<engine::GraphicRaycaster>()) root.AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  StepSeconds(2.6f);  // the opening's own preview has closed
  ASSERT_EQ(Find<CosplayRewardViewLogic>(), nullptr);
  // The opening's preview has already entered once. Clearing the trace here means that an OnEnter
  // found later belongs to the tap.
  Orv::CallTrace::Clear();
  // Touches are queued in screen coordinates, so the box's world position goes through the
  // canvas's camera first.
  const engine::Vector2 p =
      engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera.Get(), v->rectRewardIcon2->position());
  engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
  // A frame between press and release, so that the two are handled as separate phases.
  Step(1);
  engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
  Step(2);
  // Tells a tap that opened nothing from a preview that opened and closed again; the final check
  // alone would fail alike for both.
  ASSERT_FALSE(Orv::CallTrace::CallsStartingWith("CosplayRewardViewLogic.OnEnter").empty()) << "the tap is answered";
  StepSeconds(1.0f);
  EXPECT_NE(Find<CosplayRewardViewLogic>(), nullptr) << "and the preview stays";
}

TEST_F(CosplayViewTest, WaitingBoxesJumpForASecondEveryThreeAndAHalf) {
  Line(1, 0);
  CosplayViewLogic* v = OpenView();
  ASSERT_NE(v, nullptr);
  const float rest = v->iconPos2Y;
  EXPECT_TRUE(v->rewardJumpSwicth1);
  EXPECT_TRUE(v->rewardJumpSwicth2);
  StepSeconds(0.26f);
  const float half = v->rectRewardIcon2->sizeDelta().y / 2;
  // The height is the rest height plus the curve's value times half the box's height. For a box 80
  // high and a curve value of 0.5 that is 20 above rest.
  EXPECT_NEAR(v->rectRewardIcon2->localPosition().y, v->rewardCurve2.Evaluate(v->rewardTimer) * half + rest, 1e-3f);
  EXPECT_GT(v->rectRewardIcon2->localPosition().y, rest);
  // 1.26 s since the opening, so the first jump is over and its timer is back at zero.
  StepSeconds(1.0f);
  EXPECT_FALSE(v->rewardJumpSwicth2) << "one second per jump";
  EXPECT_EQ(v->rewardTimer, 0);
  // 3.66 s since the opening, just past the 3.5 s mark, with the second jump still running.
  StepSeconds(2.4f);
  EXPECT_TRUE(v->rewardJumpSwicth2) << "again 3.5 s after the first";
  EXPECT_EQ(v->iconPos2Y, rest) << "each jump starts from the same rest height";
}

// A box stands on the bar, its lower edge on the bar's top edge, and a jump goes up from there and lands
// back: at no frame of it does a box lie over the bar and its count.
TEST_F(CosplayViewTest, ABoxStandsOnTheBarAndItsJumpNeverSinksIntoIt) {
  Line(1, 0);
  CosplayViewLogic* v = OpenView();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->rewardJumpSwicth1);
  ASSERT_TRUE(v->rewardJumpSwicth2);
  // Steps of 0.02 s sample the whole one-second jump, so a dip at any sampled point of the curve
  // is caught and not just one at its ends.
  for (float t = 0; t < 1.0f; t += 0.02f) {
    for (engine::RectTransform* box : {v->rectRewardIcon1.Get(), v->rectRewardIcon2.Get()}) {
      SCOPED_TRACE(t);
      ASSERT_NE(box, nullptr);
      // The bar is the box's parent, so the box's localPosition and the bar's rect share one
      // coordinate space and can be compared directly.
      const auto* bar = static_cast<const engine::RectTransform*>(box->parent());
      // The pivot's height above the lower edge is size times pivot times scale. A box 80 high
      // with pivot 0.5 and scale 1 at y = 60 has its lower edge at 20.
      const float lower = box->localPosition().y - box->sizeDelta().y * box->pivot().y * box->localScale().y;
      EXPECT_GE(lower, bar->rect().yMax() - 1.0f) << box->gameObject().name() << " lies over the bar";
    }
    StepSeconds(0.02f);
  }
}

TEST_F(CosplayViewTest, TheGuideStepComesOnlyInTown1) {
  int raised = -1;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::GUIDE_OPEN_NEW_FUNCTION,
      Orv::EventListener::Forever([&raised](int, const engine::EventData& d) { raised = d.AsInt(); }, "test.guide"));
  // A raised value of -1 means that no event came. The finished case must stay last: FinishGuide
  // is not undone between cases, so the town 1 case that expects 9 has to run before it.
  struct Case {
    int town;
    bool finished;
    int raised;
  } cases[] = {{-1, false, -1}, {2, false, -1}, {1, false, 9}, {1, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.town);
    raised = -1;
    // Set before the opening, since that is when the guide step is decided.
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = c.town;
    if (c.finished) GuideManager::Instance().FinishGuide("Guide_7_009");
    Line(1, 0);
    CosplayViewLogic* v = OpenView();
    EXPECT_EQ(raised, c.raised);
    v->CloseView();
    StepSeconds(0.1f);
  }
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
}

// In town 1 with box 1 claimable the box is paid first and the guide that explains the bar comes with the
// chest's end, never over the chest.
TEST_F(CosplayViewTest, InTown1TheGuideWaitsForTheAutomaticClaimsChestToEnd) {
  int raised = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::GUIDE_OPEN_NEW_FUNCTION,
      Orv::EventListener::Forever([&raised](int, const engine::EventData& d) { raised = d.AsInt(); }, "test.guide"));
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  // Just enough for box 1, so the automatic claim runs and box 2 plays no part.
  Line(1, Row(1).needNumber1);
  CosplayViewLogic* v = OpenView();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(raised, 0) << "the claim's half second runs first";
  StepSeconds(0.6f);
  TaskView_openbox_nodeLogic* chest = Find<TaskView_openbox_nodeLogic>();
  ASSERT_NE(chest, nullptr) << "box 1 is claimed through its chest";
  StepSeconds(2.0f);
  EXPECT_EQ(raised, 0) << "no guide while the chest is up";
  chest->ClickClose();
  // Read with no step after the click, so the guide is raised within the chest's close itself. It
  // is the same value that the town test above writes as 9.
  EXPECT_EQ(raised, static_cast<int>(GuideNewFunctionType::CosplayView)) << "the guide with the chest's end";
  v->CloseView();
  StepSeconds(0.1f);
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
}

TEST_F(CosplayViewTest, TheExitRestoresModesListenersAndTimersAndMovesTheQueueOn) {
  Line(1, 0);
  CosplayViewLogic* v = OpenView();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TownSlotManager::Instance().getCosplayMode(), SlotManagerMode::SMM_COSPLAY);
  // The event's flag is the wanted visibility: false puts the view aside without closing it, true
  // brings it back.
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::ShowCosplayView, false);
  EXPECT_FALSE(v->gameObject().activeSelf()) << "steps aside for the chooser";
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::ShowCosplayView, true);
  EXPECT_TRUE(v->gameObject().activeSelf());
  const int closes = popCloseShows;
  // Here the view is closed from outside by the exit event, not through CloseView.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::EXIT_SHOP_CLOSE_VIEW_EVENT);
  StepSeconds(0.1f);
  EXPECT_EQ(Find<CosplayViewLogic>(), nullptr);
  EXPECT_EQ(TownSlotManager::Instance().getCosplayMode(), SlotManagerMode::SMM_TOTASK)
      << "out of skin mode, the task slots' build buttons shown again";
  EXPECT_EQ(popCloseShows, closes + 1);
  // Nothing is asserted after this. The event goes to listeners that the closed view should have
  // dropped, and the four seconds after it outlast the 3.5 s between jumps.
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::COSPLAY_REWARD_DATA_CHANGE);
  StepSeconds(4.0f);  // no timer of the closed view runs
}

// Skin mode hides the story and town characters and the restaurant NPCs, again when the chooser steps
// back out; the close brings the NPCs and their props back only while their simulation runs.
TEST_F(CosplayViewTest, CharactersAndNpcsStepAsideWhileTheViewIsOpen) {
  engine::GameObject* layer = CharacterViewLogic::OpenOnGameLayer();
  ASSERT_NE(layer, nullptr);
  VxStoryManager::Instance().mCharacter = layer;
  CharacterViewLogic& characters = *layer->GetComponent<CharacterViewLogic>();
  for (bool simulation : {true, false}) {
    SCOPED_TRACE(simulation ? "the restaurant simulation on" : "the restaurant simulation off");
    Models().userDataModel->userDataVo.isOpenAI = simulation;
    // Both groups are shown afresh for each pass, because the pass without the simulation ends
    // with them hidden. Otherwise the next check could pass without the view doing anything.
    characters.ShowAllNpcCharacter();
    characters.ShowAllNpcItemCharacter();
    Line(1, 0);
    CosplayViewLogic* v = OpenView();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(characters.NpcIsShow());
    Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::ShowCosplayView, false);
    // Shown by hand while the view is aside, so that their being hidden afterwards can only come
    // from the view's return.
    characters.ShowAllNpcCharacter();
    Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::ShowCosplayView, true);
    EXPECT_FALSE(characters.NpcIsShow()) << "hidden again when the view comes back";
    // Hidden by hand as well, so that with the simulation on, the props can be visible at the end
    // only if the close shows them.
    characters.HideAllNpcItemCharacter();
    v->DoColse();
    StepSeconds(0.1f);
    EXPECT_EQ(characters.NpcIsShow(), simulation);
    EXPECT_EQ(characters.ItemIsShow(), simulation);
  }
}

TEST_F(CosplayViewTest, ThePressRingStandsAtTheFingerOnItsLayerAndFillsOverPointSixOfThePress) {
  CosplayPressViewData at;
  // The depth of 40 is there to be ignored: x and y are taken from it, while z must stay the
  // ring's own.
  at.pos = {1.5f, -0.75f, 40};
  CosplayPressViewLogic* ring = CosplayPressViewLogic::Open(at, static_cast<int>(Orv::ViewManager::ViewLayer::POP));
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(ring->PressIcon.Get(), nullptr);
  EXPECT_EQ(ring->transform().parent(), &Orv::ViewManager::Instance().LayerHost(Orv::ViewManager::ViewLayer::POP)->transform());
  engine::Transform& icon = ring->PressIcon->transform();
  EXPECT_FLOAT_EQ(icon.position().x, 1.5f);
  EXPECT_FLOAT_EQ(icon.position().y, -0.75f);
  EXPECT_FLOAT_EQ(icon.position().z, ring->transform().position().z) << "the ring keeps its own depth";
  EXPECT_EQ(ring->PressIcon->type, engine::Image::Type::Filled);
  EXPECT_EQ(ring->PressIcon->fillMethod, engine::Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(ring->PressIcon->fillAmount(), 0) << "empty until the press fills it";
  for (const engine::Graphic* g : ring->gameObject().GetComponentsInChildren<engine::Graphic>(true))
    EXPECT_FALSE(g->raycastTarget) << g->gameObject().name() << ": the held press stays the town's";
  const struct {
    // The fill is the press time over 0.6, held between 0 and 1: 0.15 / 0.6 = 0.25, while 1.0
    // stops at 1 and -0.2 at 0. A shorter press follows a longer one, so the fill must be worked
    // out anew and not added up.
    float press, fill;
  } presses[] = {{0.3f, 0.5f}, {0.15f, 0.25f}, {0.6f, 1}, {1.0f, 1}, {-0.2f, 0}};
  for (const auto& p : presses) {
    SCOPED_TRACE(p.press);
    EXPECT_FLOAT_EQ(ring->UpdatePro(p.press), p.fill);
    EXPECT_FLOAT_EQ(ring->PressIcon->fillAmount(), p.fill);
  }
  ring->PressIcon = nullptr;
  EXPECT_FLOAT_EQ(ring->UpdatePro(0.3f), 0) << "without its icon the ring never fills";
  // No expectation here: the check is that moving a ring without its icon does no harm.
  ring->UpdatePos();
  ring->CloseView();
  // Opened without data it stands at the world's origin.
  CosplayPressViewLogic* bare = Open<CosplayPressViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP);
  ASSERT_NE(bare, nullptr);
  // Although nullptr was passed, the view holds data of its own, so its code can read the position
  // without a null case.
  ASSERT_NE(bare->Data, nullptr);
  EXPECT_FLOAT_EQ(bare->PressIcon->transform().position().x, 0);
  EXPECT_FLOAT_EQ(bare->PressIcon->transform().position().y, 0);
}

}  // namespace
}  // namespace yelvo::test
