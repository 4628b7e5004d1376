// The extra-word reward tiers, the reward pop-up's opening and claims, and the word list pop-up.
#include <cmath>

#include <gtest/gtest.h>

#include "core/ObjectManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "results/ExtraWordAwardViewLogic.h"
#include "results/ExtraWordsViewLogic.h"
#include "results/ResultsTest.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

Orv::GameDataVO& Main() { return *ObjectManager::GetInstance().gameDataModel->gameDataVO; }

class ExtraWordsTest : public ResultsTest {
 protected:
  static constexpr const char* kTiers = "2,5,1001;20|3,8,1001;30|1,10,1001;50";
  ExtraWordAwardViewLogic* Award() {
    for (auto& v : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* a = dynamic_cast<ExtraWordAwardViewLogic*>(v.Get())) return a;
    return nullptr;
  }
  // The first box of the example tiers, its count at its target: the pop-up opened on it.
  ExtraWordAwardViewLogic* OpenFirstBox() {
    SetConstant("ExtraWordReward", kTiers);
    Main().extraWordRewardNum = 0;
    Main().extraWordTargetNum = 5;
    Main().extraWordCount = 5;
    return ExtraWordAwardViewLogic::TryOpen(Main()) ? Award() : nullptr;
  }
};

TEST_F(ExtraWordsTest, TiersFollowTheBoxCountAndTheLastTierStays) {
  SetConstant("ExtraWordReward", kTiers);
  const struct {
    int box, target, amount;
  } cases[] = {{0, 5, 20}, {1, 5, 20}, {2, 8, 30}, {4, 8, 30}, {5, 10, 50}, {40, 10, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    const auto tier = ExtraWordAwardViewLogic::ValidTier(c.box);
    ASSERT_TRUE(tier);
    EXPECT_EQ(tier->target, c.target);
    EXPECT_EQ(tier->reward.num, c.amount);
  }
}

TEST_F(ExtraWordsTest, AMissingOrBrokenTierNeverOpensNorAdvances) {
  for (const char* bad : {"", "abc", "2,5", "2,0,1001;20", "2,5,1001", "2,5,1001;0", "2,x,1001;20"}) {
    SCOPED_TRACE(bad);
    SetConstant("ExtraWordReward", bad);
    Main().extraWordCount = 7;
    Main().extraWordTargetNum = 0;
    Main().extraWordRewardNum = 3;
    EXPECT_FALSE(ExtraWordAwardViewLogic::TryOpen(Main()));
    EXPECT_EQ(Award(), nullptr);
    EXPECT_EQ(Main().extraWordRewardNum, 3);
  }
}

TEST_F(ExtraWordsTest, ClaimPaysOnceMovesToTheNextTierAndEmptiesTheCount) {
  SetConstant("ExtraWordReward", kTiers);
  Main().extraWordRewardNum = 1;
  Main().extraWordTargetNum = 5;
  Main().extraWordCount = 5;
  const int before = Coins();
  ASSERT_TRUE(ExtraWordAwardViewLogic::TryOpen(Main()));
  ExtraWordAwardViewLogic* view = Award();
  ASSERT_NE(view, nullptr);
  view->OnClickClaim();
  view->OnClickClaim();
  EXPECT_EQ(Coins(), before + 20);
  EXPECT_EQ(Main().extraWordRewardNum, 2);
  EXPECT_EQ(Main().extraWordCount, 0);
  EXPECT_EQ(Main().extraWordTargetNum, 8);
  EXPECT_TRUE(view->OnBackPressed());
}

TEST_F(ExtraWordsTest, DoubledClaimPaysTwice) {
  SetConstant("ExtraWordReward", kTiers);
  Main().extraWordRewardNum = 0;
  Main().extraWordTargetNum = 5;
  Main().extraWordCount = 6;
  SDKManager::Instance().rewardVideoReady = true;
  const int before = Coins();
  ASSERT_TRUE(ExtraWordAwardViewLogic::TryOpen(Main()));
  Award()->OnLookAd();
  SDKManager::Instance().FinishRewardVideo(true);
  EXPECT_EQ(Coins(), before + 40);
  EXPECT_EQ(Award()->RewardCoinNum, 40);
}

// The box flies onto its spot in 0.7 s, the reward grows in over 0.8 s, and only then do the claim and
// double buttons fade in (0.3 s) and take presses; the reward text idles after its pop-in.
TEST_F(ExtraWordsTest, TheBoxLandsTheRewardShowsAndOnlyThenTheButtonsTakePresses) {
  ExtraWordAwardViewLogic* view = OpenFirstBox();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->boxNode.Get(), nullptr);
  ASSERT_NE(view->TargetPos.Get(), nullptr);
  const auto clickable = [](const engine::Handle<engine::Button>& b) {
    return b.Get() && b->gameObject().activeInHierarchy() && b->interactable();
  };
  StepSeconds(0.2f + 0.7f + 0.15f);  // the routine's 0.2 s, then the 0.7 s flight
  const engine::Vector3 box = view->boxNode->transform().position(), to = view->TargetPos->transform().position();
  EXPECT_NEAR(box.x, to.x, 1e-3f);
  EXPECT_NEAR(box.y, to.y, 1e-3f);
  EXPECT_TRUE(view->awardContent->activeSelf());
  EXPECT_FALSE(clickable(view->claimBlueButton)) << "not while the reward grows in";
  StepSeconds(0.8f + 0.4f);
  EXPECT_TRUE(clickable(view->claimBlueButton));
  EXPECT_TRUE(clickable(view->doubleButton));
  EXPECT_EQ(view->awardContent->transform().localPosition(), (engine::Vector3{0, 85, 0}));
  ASSERT_NE(view->TextReward.Get(), nullptr);
  EXPECT_TRUE(view->TextReward->IsPlaying(view->RewardIdleClip));
  view->OnClickClaim();
  EXPECT_FALSE(view->claimBlueButton->interactable());
  EXPECT_TRUE(view->TextReward->IsPlaying(view->RewardOverClip));
}

// Once the box has landed and the reward grown in, the pop-up reads as a player sees it: the title and the
// amount dark on the light panel, the coin a picture, and the box beside (not under) the reward.
TEST_F(ExtraWordsTest, TheRevealedRewardIsReadableAndClearOfTheBox) {
  ExtraWordAwardViewLogic* view = OpenFirstBox();
  ASSERT_NE(view, nullptr);
  StepSeconds(0.2f + 0.7f + 0.8f + 0.4f);
  ASSERT_TRUE(view->awardIcon.Get() && view->awardText.Get() && view->TextReward.Get() && view->boxNode.Get());
  ASSERT_NE(view->TextReward->gameObject().GetComponent<engine::Text>(), nullptr);
  // Relative luminance against the panel's cream: a text must stand out from it by a contrast of 3 or more.
  const auto luminance = [](const engine::Color& c) {
    const auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
  };
  const float panel = luminance(engine::Color{1.0f, 0.98f, 0.93f, 1});
  for (engine::Text* t : {view->TextReward->gameObject().GetComponent<engine::Text>(), view->awardText.Get()}) {
    SCOPED_TRACE(t->text);
    EXPECT_GE((panel + 0.05f) / (luminance(t->color) + 0.05f), 3.0f);
  }
  EXPECT_NE(view->awardIcon->sprite.name(), "") << "the coin is a picture, not a bare square";
  engine::Vector3 box[4], reward[4];
  view->boxNode->transform().rectTransform()->GetWorldCorners(box);
  view->awardIcon->rectTransform()->GetWorldCorners(reward);
  const bool apart = box[2].x <= reward[0].x || reward[2].x <= box[0].x || box[2].y <= reward[0].y || reward[2].y <= box[0].y;
  EXPECT_TRUE(apart) << "the landed box covers the reward";
}

// After a claim the coins fly out of the reward; the panel goes with its reward as one: at no frame is it
// left standing as an empty sheet with the box in it, and the pop-up closes when the coins have landed.
TEST_F(ExtraWordsTest, AfterAClaimThePanelGoesWithItsRewardNeverAsAnEmptySheet) {
  ExtraWordAwardViewLogic* view = OpenFirstBox();
  ASSERT_NE(view, nullptr);
  StepSeconds(0.2f + 0.7f + 0.8f + 0.4f);
  ASSERT_TRUE(view->ContentBg.Get() && view->awardContent.Get() && view->boxNode.Get());
  engine::GameObject& panel = view->ContentBg->gameObject();
  engine::GameObject& reward = *view->awardContent.Get();
  const engine::Handle<ExtraWordAwardViewLogic> open(view);
  view->OnClickClaim();
  for (int frame = 0; frame < 300 && open.Get(); ++frame) {
    StepSeconds(1.0f / 60);
    if (!open.Get()) break;
    const float shown = panel.activeInHierarchy() ? engine::CanvasGroup::GroupAlpha(panel) : 0.0f;
    if (!reward.activeSelf()) {
      EXPECT_LT(shown, 0.02f) << "frame " << frame << ": the panel stands without its reward";
    } else {
      EXPECT_NEAR(engine::CanvasGroup::GroupAlpha(reward), shown, 1e-3f) << "frame " << frame << ": the reward fades apart from its panel";
    }
  }
  EXPECT_EQ(open.Get(), nullptr) << "the pop-up closes once the coins have landed";
}

// Closing the pop-up takes its buttons' listeners and its reward's icon, amount and double button with
// it: a press that reaches a button in the frame the pop-up closes pays nothing.
TEST_F(ExtraWordsTest, AClosedPopUpTakesNoPressAndClearsItsReward) {
  ExtraWordAwardViewLogic* view = OpenFirstBox();
  ASSERT_NE(view, nullptr);
  StepSeconds(2.5f);
  engine::Button* claim = view->claimBlueButton.Get();
  engine::Button* twice = view->claimGreenButton.Get();
  engine::Component* icon = view->awardIcon.Get();
  engine::Component* amount = view->awardText.Get();
  engine::Component* doubling = view->doubleButton.Get();
  ASSERT_TRUE(claim && twice && icon && amount && doubling);
  const int before = Coins();
  view->CloseView(false);
  EXPECT_EQ(claim->onClick.listenerCount(), 0);
  EXPECT_EQ(twice->onClick.listenerCount(), 0);
  claim->onClick.Invoke();
  twice->onClick.Invoke();
  EXPECT_EQ(Coins(), before) << "nothing claimed after the close";
  EXPECT_EQ(Main().extraWordRewardNum, 0);
  // The three components go at the frame's end, whatever becomes of their objects.
  for (engine::Component* c : {icon, amount, doubling}) EXPECT_TRUE(engine::Runtime::Get().IsQueuedForDestroy(*c));
}

TEST_F(ExtraWordsTest, ListShowsTheWordsAndTheProgress) {
  EXPECT_EQ(ExtraWordsViewLogic::WordsText({"cat", "act"}), "CAT     ACT     ");
  Main().extraWordCount = 3;
  Main().extraWordTargetNum = 0;
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<ExtraWordsViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  ASSERT_NE(go, nullptr);
  auto* view = go->GetComponent<ExtraWordsViewLogic>();
  EXPECT_EQ(view->progressText->text, "3/0");
  EXPECT_EQ(view->progressBar->value(), 0.0f);
  EXPECT_TRUE(view->noExtraWordText->gameObject().activeSelf());
}

// The words read as a list from the top of the pop-up's box, however few were found: the first line
// stands under the box's top edge, never floated to the middle of the box.
TEST_F(ExtraWordsTest, TheWordsStartAtTheTopOfTheListsBox) {
  for (const char* record : {";tar", ";tar;art;rat;star;arts;tsar;rats;stars;start;tarts;trast"}) {
    SCOPED_TRACE(record);
    Main().extraRecord = record;
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<ExtraWordsViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
    ASSERT_NE(go, nullptr);
    auto* view = go->GetComponent<ExtraWordsViewLogic>();
    ASSERT_NE(view->extraWordContent.Get(), nullptr);
    const engine::Text& words = *view->extraWordContent;
    ASSERT_FALSE(words.text.empty());
    const engine::TextLayout& layout = words.GetLayout();
    ASSERT_FALSE(layout.lines.empty());
    const float top = words.rectTransform()->rect().yMax();
    EXPECT_LE(top - layout.lines.front().top, static_cast<float>(words.fontSize))
        << "the first line's top " << layout.lines.front().top << " under the box's top " << top;
    Orv::ViewManager::Instance().CloseAllView();
    Step(5);
  }
}

// The count is the box's, over the levels since its last claim; the list is this level's words. A count
// carried from an earlier level over an empty list says so: the list names the level.
TEST_F(ExtraWordsTest, ACountFromAnEarlierLevelOverAnEmptyListSaysTheListIsThisLevels) {
  Main().extraWordCount = 1;
  Main().extraWordTargetNum = 5;
  Main().extraRecord = "";
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<ExtraWordsViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  ASSERT_NE(go, nullptr);
  auto* view = go->GetComponent<ExtraWordsViewLogic>();
  EXPECT_EQ(view->progressText->text, "1/5");
  ASSERT_TRUE(view->noExtraWordText->gameObject().activeSelf());
  EXPECT_NE(view->noExtraWordText->text.find("this level"), std::string::npos) << view->noExtraWordText->text;
}

// The bar under the count fills to the box's progress: its fill is a drawn image inside the bar whose
// width is the count's share of the target (none when the target is 0).
TEST_F(ExtraWordsTest, TheBarFillsToTheBoxsProgress) {
  const struct {
    int count, target;
    float share;
  } cases[] = {{2, 5, 0.4f}, {5, 5, 1.0f}, {0, 5, 0.0f}, {3, 0, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.target));
    Main().extraWordCount = c.count;
    Main().extraWordTargetNum = c.target;
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<ExtraWordsViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
    ASSERT_NE(go, nullptr);
    auto* view = go->GetComponent<ExtraWordsViewLogic>();
    Step(2);
    engine::RectTransform* fill = view->progressBar->fillRect.Get();
    ASSERT_NE(fill, nullptr) << "the bar has a fill";
    const auto* bar = view->progressBar->gameObject().rectTransform();
    EXPECT_EQ(fill->parent(), bar) << "the fill stands inside the bar";
    const auto* picture = fill->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->color.a, 0.5f) << "the fill is drawn";
    EXPECT_NEAR(fill->rect().width, bar->rect().width * c.share, 1.0f);
    view->CloseView(false);
    Step(60);
  }
}

// The list covers the screen with a 2D collider: a tap anywhere, well outside the panel too, hides the
// box bubble, and the bubble stays while nothing is pressed.
TEST_F(ExtraWordsTest, ATapAnywhereHidesTheBoxBubble) {
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<ExtraWordsViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  ASSERT_NE(go, nullptr);
  auto* view = go->GetComponent<ExtraWordsViewLogic>();
  const auto* area = go->GetComponent<engine::PolygonCollider2D>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->points.size(), 4u);
  for (const engine::Vector2 corner : {engine::Vector2{1, 1}, engine::Vector2{639, 1135}, engine::Vector2{320, 568}}) {
    SCOPED_TRACE(corner.x);
    view->OnGiftDown();
    Step(3);
    ASSERT_TRUE(view->BoxBubble->activeSelf());
    engine::Input::QueueTouch(0, corner, engine::TouchPhase::Began);
    Step();
    EXPECT_FALSE(view->BoxBubble->activeSelf());
    engine::Input::QueueTouch(0, corner, engine::TouchPhase::Ended);
    Step();
  }
}

// The reward box beside the bar is the chest's picture, and holding it shows what the next box gives:
// the bubble stands while the finger is down on the box and goes when it is lifted.
TEST_F(ExtraWordsTest, TheBoxIsTheChestsPictureAndHoldingItShowsWhatItGives) {
  SetConstant("ExtraWordReward", kTiers);
  Main().extraWordRewardNum = 0;
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<ExtraWordsViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  ASSERT_NE(go, nullptr);
  auto* view = go->GetComponent<ExtraWordsViewLogic>();
  // The canvas takes touches as the game's does.
  canvas->rootCanvas()->gameObject().AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  Step(3);
  engine::Transform* gift = view->BoxBubble->transform().parent();
  ASSERT_NE(gift, nullptr);
  const auto* image = gift->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->sprite.name(), "task_gift_icon");
  EXPECT_TRUE(image->sprite.IsKnown()) << "the chest's picture is in the pack";
  EXPECT_EQ(image->color, engine::Color::white()) << "drawn as it is, not tinted";
  EXPECT_EQ(view->BoxRewardValue->text, "x20");
  const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, gift->position());
  engine::Input::QueueTouch(0, at, engine::TouchPhase::Began);
  Step(2);
  EXPECT_TRUE(view->BoxBubble->activeSelf()) << "held: the bubble shows";
  engine::Input::QueueTouch(0, at, engine::TouchPhase::Ended);
  Step(2);
  EXPECT_FALSE(view->BoxBubble->activeSelf()) << "lifted: the bubble goes";
}


// The double button plays a video, as every video button of the pack shows: its film mark on its face
// beside "Double it!", inside the button and clear of the words.
TEST_F(ExtraWordsTest, TheDoubleButtonShowsTheFilmMarkBesideItsWords) {
  ExtraWordAwardViewLogic* view = OpenFirstBox();
  ASSERT_NE(view, nullptr);
  StepSeconds(0.2f + 0.7f + 0.8f + 0.4f);
  ASSERT_TRUE(view->doubleButton.Get() && view->doubleText.Get());
  engine::GameObject& button = view->doubleButton->gameObject();
  ASSERT_TRUE(button.activeInHierarchy());
  const engine::Image* mark = nullptr;
  for (const engine::Image* image : button.GetComponentsInChildren<engine::Image>())
    if (&image->gameObject() != &button && image->sprite.name() == "ui_common_video" && image->gameObject().activeInHierarchy())
      mark = image;
  ASSERT_NE(mark, nullptr) << "no film mark on the double button";
  engine::Vector3 face[4], film[4], words[4];
  button.transform().rectTransform()->GetWorldCorners(face);
  mark->rectTransform()->GetWorldCorners(film);
  const engine::Text& label = *view->doubleText.Get();
  label.rectTransform()->GetWorldCorners(words);
  EXPECT_EQ(label.text, "Double it!");
  EXPECT_GE(film[0].x, face[0].x);
  EXPECT_LE(film[2].y, face[2].y);
  EXPECT_GE(film[0].y, face[0].y);
  // The words are centred in their box: their ink starts half their width left of its middle.
  const float scale = (words[2].x - words[0].x) / label.rectTransform()->rect().width;
  const float inkLeft = (words[0].x + words[2].x) / 2 - label.preferredWidth() * scale / 2;
  EXPECT_LE(film[2].x, inkLeft) << "the film mark runs into the words";
  // Mark and words sit as one in the middle of the face, clear of its rounded ends (half circles of
  // half the button's height): the words end as far from the right edge as the mark starts from the left.
  const float inkRight = (words[0].x + words[2].x) / 2 + label.preferredWidth() * scale / 2;
  const float end = (face[2].y - face[0].y) / 2;
  EXPECT_GE(face[2].x - inkRight, 0.6f * end) << "the words run to the button's right edge";
  EXPECT_NEAR(film[0].x - face[0].x, face[2].x - inkRight, 0.15f * end) << "mark and words off the middle";
}

// A tap on the double button is answered: without a video each tap raises the no-video toast, and the
// pop-up stays with its reward unclaimed; with one, the video plays and the claim pays double.
TEST_F(ExtraWordsTest, TappingTheDoubleButtonIsAlwaysAnswered) {
  canvas->rootCanvas()->gameObject().AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  const auto toasts = [] {
    int n = 0;
    for (auto& v : Orv::ViewManager::Instance().GetViewLogicList()) n += dynamic_cast<Orv::TipViewLogic*>(v.Get()) != nullptr;
    return n;
  };
  const auto tap = [this](ExtraWordAwardViewLogic* view) {
    const engine::Vector2 at =
        engine::RectTransformUtility::WorldToScreenPoint(uiCamera, view->doubleButton->transform().position());
    engine::Input::QueueTouch(0, at, engine::TouchPhase::Began);
    Step();
    engine::Input::QueueTouch(0, at, engine::TouchPhase::Ended);
    Step();
  };
  for (const bool ready : {false, true}) {
    SCOPED_TRACE(ready);
    SDKManager::Instance().rewardVideoReady = ready;
    ExtraWordAwardViewLogic* view = OpenFirstBox();
    ASSERT_NE(view, nullptr);
    StepSeconds(0.2f + 0.7f + 0.8f + 0.4f);
    const int coins = Coins();
    tap(view);
    if (!ready) {
      EXPECT_EQ(toasts(), 1);
      tap(view);
      EXPECT_EQ(toasts(), 2) << "the second tap is answered too";
      EXPECT_FALSE(view->IsGetReward);
      EXPECT_EQ(Award(), view) << "the pop-up stays";
      view->OnClickClaim();
      StepSeconds(3);
    } else {
      SDKManager::Instance().FinishRewardVideo(true);
      EXPECT_EQ(Coins(), coins + 40);
      StepSeconds(3);
    }
  }
}

// Without a video the double button's toast shows over the pop-up, the landed box included, for as long
// as it lasts: it is drawn after every graphic of the pop-up.
TEST_F(ExtraWordsTest, TheNoVideoToastIsDrawnOverTheWholePopUp) {
  ExtraWordAwardViewLogic* view = OpenFirstBox();
  ASSERT_NE(view, nullptr);
  StepSeconds(0.2f + 0.7f + 0.8f + 0.4f);
  SDKManager::Instance().rewardVideoReady = false;
  view->OnLookAd();
  // Just shown, half way, and fading out near its 2 s end.
  for (float wait : {0.1f, 0.9f, 0.7f}) {
    StepSeconds(wait);
    int lastOfPopUp = -1, firstOfToast = -1, n = 0;
    for (engine::Canvas* root : engine::Canvas::SortingRoots()) {
      std::vector<engine::Graphic*> graphics;
      root->GetGraphicsInDrawOrder(graphics);
      for (engine::Graphic* g : graphics) {
        if (!g->isActiveAndEnabled()) continue;
        if (g->gameObject().GetComponentInParent<ExtraWordAwardViewLogic>()) lastOfPopUp = n;
        if (g->gameObject().GetComponentInParent<Orv::TipViewLogic>() && firstOfToast < 0) firstOfToast = n;
        ++n;
      }
    }
    ASSERT_GE(firstOfToast, 0) << "the toast is up";
    EXPECT_TRUE(view->boxNode->activeInHierarchy());
    EXPECT_GT(firstOfToast, lastOfPopUp);
  }
}

}  // namespace
}  // namespace yelvo::test
