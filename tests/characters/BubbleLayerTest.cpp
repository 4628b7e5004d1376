// The bubble layer on its layouts: every kind taken from and parked in its own pool, text bubbles that hug
// short lines and wrap long ones, mirrored left-hand bubbles, the show and hide timings at a fixed frame
// time, emoji taps with and without the keep flag, the tutorial arrow's rule, the anchor's height over a
// figure and its dress-up bubble, and the story manager's speech bubble over its speaker.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "boot/res/ResMgr.h"
#include "characters/BubbleEmojiItemLogic.h"
#include "characters/BubbleItemLogic.h"
#include "characters/BubbleViewLogic.h"
#include "characters/Character.h"
#include "characters/ModelTools.h"
#include "characters/CharacterBubble.h"
#include "characters/CharacterViewLogic.h"
#include "core/CoreTest.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/app/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "home/TopUIViewLogic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/LocalizedLang.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "skins/BubbleDressupItemLogic.h"
#include "skins/IDressupCharacterConfig.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/views/StoryTools.h"
#include "support/UiCanvas.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

constexpr float kDt = 0.05f;

class BubbleLayerTest : public CoreTest {
 protected:
  // Grandpa Oren walking the town: the story manager's character layer made, and him on it.
  static Character* TownGrandpa() {
    engine::GameObject& characters = engine::GameObject::Create("CharacterView");
    VxStoryManager::Instance().mCharacter = &characters;
    return dynamic_cast<Character*>(
        characters.AddComponent<CharacterViewLogic>().CreateCharacter(1, {0, 0, 0}, 0, "Grandpa Oren"));
  }
  void SetUp() override {
    CoreTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    ResMgr::Instance().Init();
    GameConst::InitPackConfigData();
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
    space_ = CreateMainUiSpace();
    Orv::ViewManager::Instance().InitViewManager(space_.canvas, nullptr);
    engine::GameObject* go =
        Orv::ViewManager::Instance().ShowView<BubbleViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL);
    ASSERT_NE(go, nullptr);
    view_ = go->GetComponent<BubbleViewLogic>();
    ASSERT_NE(view_, nullptr);
    VxStoryManager::Instance().mBubble = go;
  }
  static engine::RectTransform& Rect(engine::GameObject* go) { return *go->rectTransform(); }
  static bool Parked(const engine::Component& b, const BubbleViewLogic& view) {
    return !b.gameObject().activeSelf() && b.gameObject().parent() == view.poolGo.Get() &&
           b.transform().localScale() == engine::Vector3{0, 0, 1};
  }
  BubbleItemLogic& Say(const std::string& line, bool isLeft) {
    BubbleItemLogic* b = view_->CreateBubble();
    EXPECT_NE(b, nullptr);
    b->SetString(line, isLeft, false);
    b->ShowBubble(false, 0, {}, {});
    Step(2, kDt);  // the layout pass sizes the bubble
    return *b;
  }
  BubbleEmojiItemLogic& Emoji(bool canClick, bool guest, const engine::Action& call = {}, bool keep = false) {
    BubbleEmojiItemLogic* b = view_->CreateEmojiBubble();
    EXPECT_NE(b, nullptr);
    b->BubbleReset();
    b->IsGuest = guest;
    b->SetBubbleInfo("ui_emoji_heart", canClick, call, keep, 1);
    b->ShowBubble(true, 0, {}, {});
    return *b;
  }

  // A shown hanger for character 7, at rest.
  BubbleDressupItemLogic* Hanger() {
    BubbleDressupItemData hanger;
    hanger.ChaID = 7;
    BubbleDressupItemLogic* dress = view_->CreateDressupBubble(hanger);
    if (dress) dress->SetState(BubbleDressup_State::DEFAULT);
    Step(1, kDt);
    return dress;
  }

  // The character gets a row of the dress-up table.
  static void Dressable(int chaId) {
    StaticDataManager& tables = StaticDataManager::GetInstance();
    IDressupCharacterConfig row;
    row.id = 1;
    row.ChaId = chaId;
    tables.DressupCharacterMap.list.push_back(row);
    tables.DressupCharacterMap.InitMap();
  }

  UiSpace space_;
  BubbleViewLogic* view_ = nullptr;
};

// Every kind is taken from its own stack: the bubble parked last comes back first, a new one is made under
// the kind's holder only when its stack is empty, and a bubble parked twice is handed out once.
TEST_F(BubbleLayerTest, EachKindReusesItsLastParkedBubbleAndMakesNewOnesUnderItsHolder) {
  struct Kind {
    const char* name;
    const char* holder;
    std::function<engine::Component*()> take;
    std::function<void(engine::Component*)> park;
  };
  BubbleViewLogic& v = *view_;
  const std::vector<Kind> kinds = {
      {"speech", "TextParent", [&] { return v.CreateBubble(); },
       [&](engine::Component* b) { v.CollectBubble(dynamic_cast<BubbleItemLogic*>(b)); }},
      {"AI line", "TextParent", [&] { return v.CreateAIBubble(); },
       [&](engine::Component* b) { v.CollectAIBubble(dynamic_cast<BubbleAIItemLogic*>(b)); }},
      {"emoji", "EmojiParent", [&] { return v.CreateEmojiBubble(); },
       [&](engine::Component* b) { v.CollectEmojiBubble(dynamic_cast<BubbleEmojiItemLogic*>(b)); }},
      {"scene event", "EmojiParent", [&] { return v.CreateSceneBubble(); },
       [&](engine::Component* b) { v.CollectSceneBubble(dynamic_cast<SceneEventBubbleLogic*>(b)); }},
      {"hire", "HireParent", [&] { return v.CreateHireBubble(); },
       [&](engine::Component* b) { v.CollectHireBubble(dynamic_cast<BubbleHireItemLogic*>(b), false); }},
      {"dress-up", "DressupParent", [&] { return v.CreateDressupBubble(BubbleDressupItemData{}); },
       [&](engine::Component* b) { v.CollectDressupBubble(dynamic_cast<BubbleDressupItemLogic*>(b)); }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    engine::Component* a = k.take();
    engine::Component* b = k.take();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->gameObject().parent()->name(), k.holder);
    k.park(a);
    k.park(b);
    k.park(b);  // twice: still one entry
    k.park(nullptr);
    EXPECT_TRUE(Parked(*a, v));
    EXPECT_TRUE(Parked(*b, v));
    EXPECT_EQ(k.take(), b);
    EXPECT_EQ(k.take(), a);
    EXPECT_EQ(a->gameObject().parent()->name(), k.holder);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(a->transform().localScale(), (engine::Vector3{1, 1, 1}));
    engine::Component* c = k.take();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
  }
}

// Parked with its exit motion, a hire bubble shrinks (0.3 s) and fades its icon (0.3 s) before it is parked.
// The challenge map lies on the background layer, under this view: its scene hides the bubbles, which keep
// their places, and the town's scene shows them again.
TEST_F(BubbleLayerTest, TheChallengeScenesMapIsNotCoveredByTheTownsBubbles) {
  BubbleItemLogic& line = Say("The sea smells of salt.", false);
  for (GameSceneType scene : {GameSceneType::ChallengeScene, GameSceneType::MainScene, GameSceneType::ChallengeScene}) {
    SCOPED_TRACE(static_cast<int>(scene));
    GameConst::GAME_SCENE = scene;
    Step(1, kDt);
    const bool shown = scene != GameSceneType::ChallengeScene;
    EXPECT_FLOAT_EQ(engine::CanvasGroup::GroupAlpha(line.gameObject()), shown ? 1.0f : 0.0f);
    EXPECT_TRUE(line.gameObject().activeInHierarchy()) << "kept, only not drawn";
  }
  GameConst::GAME_SCENE = GameSceneType::MainScene;
}

// What is drawn over the town (a toast) keeps off every bubble in sight: a guest's line and a staff spot's
// bubble both count, the staff spots' own list holds only theirs, and a parked bubble counts no more.
TEST_F(BubbleLayerTest, TheShownAreasHoldEveryBubbleInSightAndNoParkedOne) {
  BubbleItemLogic& line = Say("Two coffees, please.", false);
  BubbleHireItemLogic* hire = view_->CreateHireBubble();
  ASSERT_NE(hire, nullptr);
  Step(20, kDt);  // both at full size
  EXPECT_EQ(view_->ShownScreenAreas().size(), 2u);
  EXPECT_EQ(view_->HireScreenAreas().size(), 1u);
  line.HideBubble(false, {});
  Step(20, kDt);
  ASSERT_TRUE(Parked(line, *view_));
  EXPECT_EQ(view_->ShownScreenAreas().size(), 1u);
}

TEST_F(BubbleLayerTest, AHireBubbleParkedWithItsExitMotionWaitsForIt) {
  BubbleHireItemLogic* b = view_->CreateHireBubble();
  ASSERT_NE(b, nullptr);
  Step(2, kDt);
  view_->CollectHireBubble(b, true);
  Step(4, kDt);  // 0.2 s: shrinking
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_LT(b->transform().localScale().x, 1);
  Step(6, kDt);  // 0.5 s: fading
  EXPECT_TRUE(b->gameObject().activeSelf());
  Step(4, kDt);  // 0.7 s
  EXPECT_TRUE(Parked(*b, *view_));
  EXPECT_EQ(view_->CreateHireBubble(), b);
}

TEST_F(BubbleLayerTest, ADressUpBubbleTakenAgainGetsItsNewData) {
  BubbleDressupItemData first;
  first.ChaID = 7;
  BubbleDressupItemLogic* b = view_->CreateDressupBubble(first);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Data.ChaID, 7) << "the data it was opened with";
  view_->CollectDressupBubble(b);
  BubbleDressupItemData second;
  second.ChaID = 9;
  EXPECT_EQ(view_->CreateDressupBubble(second), b);
  EXPECT_EQ(b->Data.ChaID, 9);
}

// A short line: the bubble is as wide as the text plus both paddings. A long one: the bubble keeps its full
// width and the text wraps onto more lines.
TEST_F(BubbleLayerTest, AShortLineHugsTheTextAndALongOneWrapsAtTheMaximumWidth) {
  BubbleItemLogic& probe = *view_->CreateBubble();
  const float maxW = probe._maxBubbleWidth;
  const float pads = probe._textPaddingLeft + probe._textPaddingRight;
  ASSERT_GT(maxW, 100);
  ASSERT_GT(pads, 0);
  view_->CollectBubble(&probe);

  BubbleItemLogic& shortOne = Say("Hello!", false);
  engine::Text& shortText = *shortOne.bubbleText.Get();
  const float shortW = Rect(shortOne.bubble_bg.Get()).rect().width;
  EXPECT_NEAR(shortW, shortText.preferredWidth() + pads, 1);
  EXPECT_LT(shortW, maxW);

  BubbleItemLogic& longOne =
      Say("The tide comes in early tonight, so we bring the boats up the slipway before supper.", false);
  engine::Text& longText = *longOne.bubbleText.Get();
  EXPECT_GT(longText.preferredWidth(), maxW);
  EXPECT_NEAR(Rect(longOne.bubble_bg.Get()).rect().width, maxW + pads, 1);
  EXPECT_NEAR(Rect(&longText.gameObject()).rect().width, maxW, 1);
  EXPECT_GT(longText.GetLayout().lines.size(), 1u) << "wrapped";
  EXPECT_GT(Rect(longOne.bubble_bg.Get()).rect().height, Rect(shortOne.bubble_bg.Get()).rect().height);
  for (const engine::TextLine& line : longText.GetLayout().lines) EXPECT_LE(line.width, maxW + 0.5f) << "nothing clipped";

  // Taken again for a short line, the same bubble hugs it once more.
  view_->CollectBubble(&longOne);
  BubbleItemLogic& again = Say("Hi", false);
  EXPECT_EQ(&again, &longOne);
  EXPECT_LT(Rect(again.bubble_bg.Get()).rect().width, maxW);
}

TEST_F(BubbleLayerTest, ALeftHandBubbleMirrorsItsBackgroundAndKeepsItsTextReadable) {
  for (bool isLeft : {true, false}) {
    SCOPED_TRACE(isLeft ? "left" : "right");
    BubbleItemLogic& b = Say("Over here!", isLeft);
    engine::Transform& bg = b.bubble_bg->transform();
    engine::Transform& text = b.bubble_text->transform();
    EXPECT_NEAR(bg.localEulerAngles().y, isLeft ? 180 : 0, 0.01);
    // The text turns with its background and back again: in the world it faces the viewer.
    const engine::Vector3 right = text.rotation() * engine::Vector3{1, 0, 0};
    EXPECT_NEAR(right.x, 1, 1e-4);
    const engine::Vector3 bgRight = bg.rotation() * engine::Vector3{1, 0, 0};
    EXPECT_NEAR(bgRight.x, isLeft ? -1 : 1, 1e-4);
    view_->CollectBubble(&b);
  }
}

// A bubble over a character near the screen's edge slides in just far enough that its background is
// inside the screen (its speaker still under it), and stays on it while it swells as it pops up; one well inside
// stays where its speaker puts it.
TEST_F(BubbleLayerTest, ABubbleAtTheScreensEdgeIsKeptInside) {
  struct Case {
    const char* name;
    const char* line;
    bool isLeft;
    float x;  // the speaker's place, from the screen's middle
    bool moves;
  } cases[] = {
      {"a long right-hand line at the right edge", "The sea smells of salt and sunshine today.", false, 250, true},
      {"a long left-hand line at the left edge", "The sea smells of salt and sunshine today.", true, -250, true},
      {"a short right-hand line at the right edge", "Morning!", false, 285, true},
      {"a line in the middle", "The sea smells of salt and sunshine today.", false, -60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BubbleItemLogic& b = Say(c.line, c.isLeft);
    const engine::Vector3 asked{c.x, 200, 0};
    const engine::Vector3 put = view_->Place(b.transform(), asked);
    EXPECT_EQ(put.y, asked.y);
    EXPECT_EQ(put.x != asked.x, c.moves);
    b.transform().set_localPosition(put);
    // Inside by the margin at full size, and still wholly on the screen at the top of its pop-up swell,
    // which grows it about its point.
    for (const float scale : {1.0f, BubbleViewLogic::kShowPeak}) {
      SCOPED_TRACE(scale);
      b.transform().set_localScale({scale, scale, 1});
      engine::Vector3 corners[4];
      b.bubble_bg->rectTransform()->GetWorldCorners(corners);
      const engine::Transform& holder = *b.transform().parent();
      float left = 1e9f, right = -1e9f;
      for (const engine::Vector3& w : corners) {
        const float x = holder.InverseTransformPoint(w).x;
        left = std::min(left, x);
        right = std::max(right, x);
      }
      const float half = scale == 1.0f ? 320 - BubbleViewLogic::kScreenMargin : 320;
      EXPECT_GE(left, -half - 0.5f);
      EXPECT_LE(right, half + 0.5f);
    }
    view_->CollectBubble(&b);
  }
}

// Bubbles placed in one frame do not cover each other: a line placed where another already stands, and a
// dress-up bubble over a speaking figure, wait out of sight where sliding sideways over their speaker
// finds no room; a bubble at the top edge waits too rather than come down away from its speaker; a point
// off the screen leaves its bubble there, with its speaker.
TEST_F(BubbleLayerTest, BubblesStayOnTheScreenAndOffEachOther) {
  BubbleItemLogic& first = Say("Morning!", false);
  BubbleItemLogic& second = Say("Lovely day.", true);
  BubbleDressupItemLogic* dress = Hanger();
  ASSERT_NE(dress, nullptr);
  auto face = [](engine::Component& b, engine::Vector3 at) {
    const engine::Rect e = BubbleViewLogic::FaceExtent(b.transform());
    return engine::Rect{e.x + at.x, e.y + at.y, e.width, e.height};
  };
  auto apart = [](const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
  };
  const engine::Vector3 point{40, 100, 0};
  const engine::Vector3 a = view_->Place(first.transform(), point);
  const engine::Vector3 b = view_->Place(second.transform(), point);
  const engine::Vector3 d = view_->Place(dress->transform(), point);
  EXPECT_EQ(a, point) << "the first stands at its point";
  EXPECT_FALSE(BubbleViewLogic::Waits(first.transform()));
  EXPECT_TRUE(BubbleViewLogic::Waits(second.transform())) << "no room beside the first over its speaker";
  EXPECT_EQ(b, point);
  EXPECT_TRUE(BubbleViewLogic::Waits(dress->transform())) << "the hanger waits for the lines";
  EXPECT_EQ(d, point);
  // Spoken a little apart, the second line slides clear of the first with its tail still at its speaker.
  Step(1, kDt);
  view_->Place(first.transform(), point);
  const engine::Vector3 near{point.x - 70, point.y, 0};
  const engine::Vector3 slid = view_->Place(second.transform(), near);
  EXPECT_FALSE(BubbleViewLogic::Waits(second.transform()));
  EXPECT_NE(slid, near);
  EXPECT_EQ(slid.y, near.y);
  EXPECT_TRUE(apart(face(first, a), face(second, slid)));

  Step(1, kDt);  // a new frame: nothing placed yet
  const engine::Rect screen = dress->transform().parent()->gameObject().rectTransform()->rect();
  const engine::Vector3 top{40, screen.yMax() - 10, 0};
  EXPECT_EQ(view_->Place(dress->transform(), top), top);
  EXPECT_TRUE(BubbleViewLogic::Waits(dress->transform())) << "past the top edge over a speaker in sight";
  const engine::Vector3 off{screen.xMax() + 80, screen.yMax() - 10, 0};
  EXPECT_EQ(view_->Place(first.transform(), off), off) << "a speaker off the screen keeps its bubble with it";
}

// The staff spots' bubbles stand where the staff view put them and are drawn over the figures' lines: a
// line whose speaker stands by a spot keeps off the spot's bubble in every frame, not only in the frame
// the spots were placed (here it waits, as no slide over its speaker clears the spot).
TEST_F(BubbleLayerTest, AFiguresLineKeepsOffAStaffSpotsBubble) {
  BubbleHireItemLogic* spot = view_->CreateHireBubble();
  ASSERT_NE(spot, nullptr);
  const engine::Vector3 point{-60, 200, 0};
  spot->transform().set_localPosition(point);
  Step(10, kDt);  // shown at full size; later frames place nothing for it
  BubbleItemLogic& line = Say("No table today... another time, then.", false);
  const engine::Rect spotFace = BubbleViewLogic::FaceExtent(spot->transform());
  ASSERT_GT(spotFace.width, 0);
  const engine::Vector3 put = view_->Place(line.transform(), point);
  const engine::Rect a{spotFace.x + point.x, spotFace.y + point.y, spotFace.width, spotFace.height};
  const engine::Rect e = BubbleViewLogic::FaceExtent(line.transform());
  const engine::Rect b{e.x + put.x, e.y + put.y, e.width, e.height};
  EXPECT_TRUE(BubbleViewLogic::Waits(line.transform()) || a.xMax() <= b.xMin() || b.xMax() <= a.xMin() ||
              a.yMax() <= b.yMin() || b.yMax() <= a.yMin())
      << "the line is not drawn under the spot's bubble";
  EXPECT_EQ(put.y, point.y) << "at its speaker";
  Step(1, kDt);
  const engine::Vector3 again = view_->Place(spot->transform(), point);
  EXPECT_EQ(again, point) << "a spot placed again does not keep off itself";
}

// The layer the bubbles live on stands over the banner strip at the window's foot, so its own rect ends
// above the window's bottom. A hanger over a figure whose head is in that strip, or just under the window,
// is wholly on the window or wholly past its edge with its speaker: never cut in half by the window's foot.
TEST_F(BubbleLayerTest, ABubbleByTheWindowsFootIsWhollyInSightOrWhollyPastIt) {
  BubbleDressupItemLogic* dress = Hanger();
  ASSERT_NE(dress, nullptr);
  engine::Transform& holder = *dress->transform().parent();
  // The window in the holder's space: the canvas's corners.
  engine::Vector3 corners[4];
  space_.canvas->gameObject().rectTransform()->GetWorldCorners(corners);
  const float windowBottom = holder.InverseTransformPoint(corners[0]).y;
  const float windowTop = holder.InverseTransformPoint(corners[1]).y;
  const engine::Rect room = holder.gameObject().rectTransform()->rect();
  ASSERT_LT(windowBottom, room.yMin() - 1) << "the layer stands over a strip at the window's foot";
  for (const float above : {-30.0f, -5.0f, 5.0f, 15.0f, 30.0f, 60.0f}) {
    SCOPED_TRACE(above);
    Step(1, kDt);  // a new frame: nothing placed yet
    const engine::Vector3 put = view_->Place(dress->transform(), {40, windowBottom + above, 0});
    const engine::Rect face = BubbleViewLogic::FaceExtent(dress->transform());
    const float lo = face.yMin() + put.y, hi = face.yMax() + put.y;
    const bool inSight = lo >= windowBottom - 0.01f && hi <= windowTop + 0.01f;
    const bool past = hi <= windowBottom + 0.01f;
    EXPECT_TRUE(inSight || past) << "the face spans " << lo << ".." << hi << " over the window's foot at " << windowBottom;
    EXPECT_EQ(past, above < 0) << "in sight exactly while its speaker is";
  }
}

// Time 3 on a text bubble: full size once the 0.35 s show ends, the hide starts at 2.65 s and the bubble
// is parked at 3.0 s with its hide call made once. Time 0 keeps it.
TEST_F(BubbleLayerTest, ATextBubbleIsGoneExactlyItsTimeAfterItWasShown) {
  int hidden = 0;
  BubbleItemLogic& b = *view_->CreateBubble();
  b.SetString("Fresh bread!", false, false);
  b.ShowBubble(true, 3, {}, engine::Action::Forever([&] { ++hidden; }));
  EXPECT_EQ(b.transform().localScale(), (engine::Vector3{0, 0, 1})) << "grows from nothing";
  Step(8, kDt);  // 0.4 s
  EXPECT_EQ(b.transform().localScale(), (engine::Vector3{1, 1, 1}));
  Step(44, kDt);  // 2.6 s
  EXPECT_EQ(b.transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(b.isAutoDestroy);
  Step(3, kDt);  // 2.75 s: hiding
  EXPECT_FALSE(b.isAutoDestroy);
  EXPECT_NE(b.transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(b.gameObject().activeSelf());
  EXPECT_EQ(hidden, 0);
  Step(6, kDt);  // 3.05 s
  EXPECT_TRUE(Parked(b, *view_));
  EXPECT_EQ(hidden, 1);

  BubbleItemLogic& kept = *view_->CreateBubble();
  kept.SetString("Stay a while.", true, false);
  kept.ShowBubble(true, 0, {}, engine::Action::Forever([&] { ++hidden; }));
  Step(200, kDt);
  EXPECT_TRUE(kept.gameObject().activeSelf());
  EXPECT_EQ(kept.transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(hidden, 1);
}

TEST_F(BubbleLayerTest, AnEmojiBubbleVanishesAtOnceBeforeItsTime) {
  int hidden = 0;
  BubbleEmojiItemLogic& b = Emoji(false, false);
  b.ShowBubble(true, 3, {}, engine::Action::Forever([&] { ++hidden; }));
  Step(52, kDt);  // 2.6 s
  EXPECT_EQ(b.transform().localScale(), (engine::Vector3{1, 1, 1}));
  Step(2, kDt);  // 2.7 s: gone without a hide animation
  EXPECT_TRUE(Parked(b, *view_));
  EXPECT_EQ(hidden, 1);
}

// A tap hides the bubble and makes its call; without the keep flag the call is forgotten, with it the same
// bubble keeps it until it is parked.
TEST_F(BubbleLayerTest, ATapMakesTheCallOnceUnlessTheBubbleKeepsIt) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "not kept");
    int calls = 0;
    BubbleEmojiItemLogic& b = Emoji(true, false, engine::Action::Forever([&] { ++calls; }), keep);
    Step(8, kDt);
    engine::Button& button = *b.emojiButton.Get();
    EXPECT_TRUE(button.interactable());
    button.onClick.Invoke();
    EXPECT_EQ(calls, 1);
    button.onClick.Invoke();  // during the hide
    EXPECT_EQ(calls, keep ? 2 : 1);
    Step(10, kDt);
    EXPECT_TRUE(Parked(b, *view_));
    EXPECT_FALSE(b.CallBack) << "parked: the call is gone";
    EXPECT_FALSE(b.isKeep);
  }
  BubbleEmojiItemLogic& still = Emoji(false, false);
  EXPECT_FALSE(still.emojiButton->interactable());
}

TEST_F(BubbleLayerTest, TheEmojiIconIsTheNamedPictureAtItsScale) {
  BubbleEmojiItemLogic& b = *view_->CreateEmojiBubble();
  b.SetBubbleInfo("ui_emoji_hungry", false, {}, false, 0.8f);
  engine::Image& icon = *b.emojiImage.Get();
  EXPECT_EQ(icon.sprite.name(), "ui_emoji_hungry");
  EXPECT_EQ(icon.transform().localScale(), (engine::Vector3{0.8f, 0.8f, 0.8f}));
  ExpectErrors quiet;
  b.SetBubbleInfo("no_such_emoji", false, {}, false, 1);
  EXPECT_FALSE(icon.sprite) << "a missing picture leaves the icon empty";
  EXPECT_EQ(quiet.Count(), 1);
}

// The arrow: only on a clickable guest bubble while the guide is unfinished and the one-shot flag is set;
// showing it clears the flag.
TEST_F(BubbleLayerTest, TheTutorialArrowFollowsTheGuideAndTheOneShotFlag) {
  struct Case {
    bool guideDone, flag, guest, canClick, arrow;
  };
  const Case cases[] = {
      {false, true, true, true, true},    {true, true, true, true, false},   {false, false, true, true, false},
      {true, false, true, true, false},   {false, true, false, true, false}, {false, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "done " << c.guideDone << " flag " << c.flag << " guest " << c.guest
                                      << " click " << c.canClick);
    GuideModel& guides = GuideManager::Instance().mGuideModel;
    if (c.guideDone) guides.AddFinish(BubbleEmojiItemLogic::kArrowGuide);
    else guides.RemoveFinishGuide(BubbleEmojiItemLogic::kArrowGuide);
    NpcManager::Instance().IsShowArrow = c.flag;
    BubbleEmojiItemLogic& b = Emoji(c.canClick, c.guest);
    engine::GameObject* arrow = b.ArrowGo.Get();
    EXPECT_EQ(arrow != nullptr, c.arrow);
    EXPECT_EQ(NpcManager::Instance().IsShowArrow, c.flag && !c.arrow);
    if (arrow) {
      EXPECT_EQ(arrow->parent(), &b.gameObject());
      EXPECT_EQ(arrow->transform().localPosition(), (engine::Vector3{0, 125, 0}));
      EXPECT_EQ(arrow->transform().localScale(), (engine::Vector3{0.7f, 0.7f, 0}));
      EXPECT_EQ(arrow->GetComponent<engine::Image>()->sprite.name(), BubbleEmojiItemLogic::kArrowPicture) << "a copy of the arrow template";
      // The next guest bubble gets none until the flag is set again.
      BubbleEmojiItemLogic& second = Emoji(true, true);
      EXPECT_EQ(second.ArrowGo.Get(), nullptr);
      second.HideBubble(false, {});
      b.HideBubble(false, {});
      EXPECT_EQ(b.ArrowGo.Get(), nullptr) << "the hide takes the arrow away";
    } else {
      b.HideBubble(false, {});
    }
  }
}

// The anchor stands 0.1 above the highest top of the figure's mesh and skinned mesh renderers, wherever the
// figure stands.
TEST_F(BubbleLayerTest, TheAnchorStandsJustAboveTheHighestRendererTop) {
  for (engine::Vector3 at : {engine::Vector3{0, 0, 0}, engine::Vector3{3, 7, 0}}) {
    SCOPED_TRACE(at.y);
    engine::GameObject& figure = engine::GameObject::Create("figure");
    figure.transform().set_position(at);
    CharacterBase& cha = figure.AddComponent<CharacterBase>();
    engine::GameObject& body = engine::GameObject::Create("Body", &figure.transform());
    body.AddComponent<engine::SkinnedMeshRenderer>().localBounds = engine::Bounds({0, 0.75f, 0}, {0.5f, 1.5f, 0.5f});
    engine::GameObject& hat = engine::GameObject::Create("Hat", &body.transform());
    hat.AddComponent<engine::MeshRenderer>().localBounds = engine::Bounds({0, 2.1f, 0}, {0.3f, 0.6f, 0.3f});
    CharacterBubble& anchor = engine::GameObject::Create("anchor").AddComponent<CharacterBubble>();
    anchor.InitCharacterBubble(cha);
    EXPECT_EQ(anchor.gameObject().name(), "bubblePos");
    EXPECT_EQ(anchor.transform().parent(), &figure.transform());
    EXPECT_NEAR(anchor.transform().localPosition().y, 2.5f, 1e-4);
    EXPECT_EQ(anchor.bubbleType, CharacterBubbleType::NONE);
    engine::DestroyImmediate(&figure);
  }
}

// The dress-up bubble: once per character, only for characters of the dress-up table; its call puts the
// bubble back to DEFAULT.
TEST_F(BubbleLayerTest, OnlyADressUpCharacterGetsOneDressUpBubble) {
  Dressable(640);
  auto figure = [](int id) -> CharacterBubble& {
    engine::GameObject& go = engine::GameObject::Create("figure" + std::to_string(id));
    CharacterBase& cha = go.AddComponent<CharacterBase>();
    cha.ChaId = id;
    CharacterBubble& anchor = engine::GameObject::Create("anchor").AddComponent<CharacterBubble>();
    anchor.InitCharacterBubble(cha);
    return anchor;
  };
  CharacterBubble& dressed = figure(640);
  dressed.ShowDressupBubble();
  BubbleDressupItemLogic* bubble = dressed.DressupBubbleItem.Get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->gameObject().parent(), view_->DressupParent.Get());
  EXPECT_EQ(bubble->Data.ChaID, 640);
  EXPECT_EQ(dressed.bubbleType, CharacterBubbleType::DRESS_UP);
  dressed.ShowDressupBubble();
  EXPECT_EQ(dressed.DressupBubbleItem.Get(), bubble) << "not twice";
  EXPECT_EQ(view_->DressupParent->childCount(), 1u);
  bubble->SetState(BubbleDressup_State::DRESSUP);
  ASSERT_TRUE(bubble->Data.DressCallBack);
  bubble->Data.DressCallBack();
  EXPECT_EQ(bubble->State, BubbleDressup_State::DEFAULT);

  CharacterBubble& plain = figure(641);
  plain.ShowDressupBubble();
  EXPECT_EQ(plain.DressupBubbleItem.Get(), nullptr);
  EXPECT_EQ(plain.bubbleType, CharacterBubbleType::NONE);
}

// A figure that goes takes its hanger with it: removed by the character layer (as a story removes its
// people) or closed by itself, its dress-up bubble goes back to the bubble layer's pool instead of staying
// on the screen over nobody.
TEST_F(BubbleLayerTest, AFigureThatGoesTakesItsHangerWithIt) {
  Dressable(1);
  VxStoryManager& story = VxStoryManager::Instance();
  engine::GameObject& characters = engine::GameObject::Create("CharacterView");
  story.mCharacter = &characters;
  auto& layer = characters.AddComponent<CharacterViewLogic>();
  const struct {
    const char* name;
    std::function<void(Character&)> go;
  } ways[] = {
      {"removed by the character layer", [&](Character&) { layer.RemoveCharacter(1, ""); }},
      {"closed by itself", [](Character& c) { c.CloseSelf(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    auto* grandpa = dynamic_cast<Character*>(layer.CreateCharacter(1, {0, 0, 0}, 0, "Grandpa Oren"));
    ASSERT_NE(grandpa, nullptr);
    grandpa->ShowDressIcon_ClothesIcon();
    grandpa->ShowDressIcon();
    Step(2, kDt);
    BubbleDressupItemLogic* hanger = grandpa->CharacterBubbleLogic()->DressupBubbleItem.Get();
    ASSERT_NE(hanger, nullptr);
    ASSERT_FALSE(Parked(*hanger, *view_));
    way.go(*grandpa);
    Step(2, kDt);
    EXPECT_TRUE(Parked(*hanger, *view_)) << "no hanger left over nobody";
  }
}

// Staff (a character with an NPC row) lose their NPC AI while being dressed and get one of their row's role
// back afterwards, at the dress-up bubble's point, in the area of the bubble's staff slot or else of the
// NPC's first slot; a story figure without an NPC row only pauses and resumes its story AI.
TEST_F(BubbleLayerTest, StaffGetTheirRoleBackInTheirAreaAfterDressing) {
  auto& npcs = StoryDataManager::Instance().NpcMap;
  npcs.list.clear();
  INpcItem row;
  row.id = 12;
  row.CharacterID = 3;
  row.occupationType = static_cast<int32_t>(CharacterAiType::Waiter);
  npcs.list.push_back(row);
  npcs.InitMap();
  auto& slots = StaticDataManager::GetInstance().NPCEmploySlotList;
  slots.list.clear();
  INPCEmploySlotVO first, other;
  first.Id = 5;
  first.DefaultNpcId = 12;
  first.RangeID = 104;
  other.Id = 6;
  other.RangeID = 203;
  slots.list = {first, other};
  slots.InitMap();

  engine::GameObject& characters = engine::GameObject::Create("CharacterView");
  VxStoryManager::Instance().mCharacter = &characters;
  auto* tilly = dynamic_cast<Character*>(characters.AddComponent<CharacterViewLogic>().CreateCharacter(3, {0, 0, 0}, 90, "Tilly"));
  ASSERT_NE(tilly, nullptr);
  CharacterBubble& anchor = *tilly->CharacterBubbleLogic();
  BubbleDressupItemData data;
  data.ChaID = 3;
  BubbleDressupItemLogic* bubble = view_->CreateDressupBubble(data);
  bubble->_pointID = 31;
  anchor.DressupBubbleItem = bubble;
  const INPCEmploySlotVO* bubbleSlots[] = {nullptr, &slots.list[1]};
  for (const INPCEmploySlotVO* slot : bubbleSlots) {
    SCOPED_TRACE(slot ? "the bubble's slot" : "the NPC's first slot");
    bubble->Data.NpcEmploySlotVO = slot;
    if (!tilly->GetNpcAi()) tilly->AddNpcAI(CharacterAiType::Waiter, nullptr);  // at work
    ASSERT_NE(tilly->GetNpcAi(), nullptr);
    anchor.StopCharacterAI();
    EXPECT_EQ(tilly->GetNpcAi(), nullptr);
    EXPECT_FLOAT_EQ(tilly->GetAngle(), 180);
    anchor.PlayCharacterAI();
    NpcAiBase* ai = tilly->GetNpcAi();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->NpcId(), 12);
    EXPECT_EQ(ai->BornPointID(), 31);
    EXPECT_EQ(ai->CurRestaurantId(), slot ? 203 : 104);
  }
}

// Two figures side by side say their lines and one of them shows its hanger: after the frame's placing no
// bubble in sight covers another (the ones with no room by their speakers wait).
TEST_F(BubbleLayerTest, TwoSpeakersSideBySideAndAHangerOverALineShowApart) {
  Dressable(1);
  VxStoryManager& story = VxStoryManager::Instance();
  engine::GameObject& characters = engine::GameObject::Create("CharacterView");
  story.mCharacter = &characters;
  auto& layer = characters.AddComponent<CharacterViewLogic>();
  auto* grandpa = dynamic_cast<Character*>(layer.CreateCharacter(1, {0, 0, 0}, 0, "Grandpa Oren"));
  auto* friendly = dynamic_cast<Character*>(layer.CreateCharacter(2, {0.2f, 0, 0}, 0, "Neighbour"));
  ASSERT_NE(grandpa, nullptr);
  ASSERT_NE(friendly, nullptr);
  grandpa->ShowDressIcon_ClothesIcon();
  grandpa->SayBubble("Morning!", false, 0, false);
  friendly->SayBubble("Good morning to you!", false, 0, false);
  Step(10, kDt);
  BubbleDressupItemLogic* hanger = grandpa->CharacterBubbleLogic()->DressupBubbleItem.Get();
  ASSERT_NE(hanger, nullptr);
  std::vector<engine::Rect> faces;
  for (engine::GameObject* b : {grandpa->GetSayBubble(), friendly->GetSayBubble(), &hanger->gameObject()}) {
    ASSERT_NE(b, nullptr);
    if (BubbleViewLogic::Waits(b->transform())) continue;
    const engine::Rect e = BubbleViewLogic::FaceExtent(b->transform());
    const engine::Vector3 at = b->transform().localPosition();
    faces.push_back({e.x + at.x, e.y + at.y, e.width, e.height});
  }
  EXPECT_GE(faces.size(), 1u) << "the first line in sight";
  for (size_t i = 0; i < faces.size(); ++i)
    for (size_t j = i + 1; j < faces.size(); ++j) {
      SCOPED_TRACE(std::to_string(i) + " and " + std::to_string(j) + " of " + std::to_string(faces.size()));
      const engine::Rect& a = faces[i];
      const engine::Rect& b = faces[j];
      EXPECT_TRUE(a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin());
    }
}

// The home as players saw it (the foot's Recipes, Decorate, Dress, Play, Tasks, Staff and map button, the
// top bar's portrait and pills, a staff spot's bubble; design units from the screen's middle), with a
// guest's line over the plots. A bubble's tail stays at its speaker: its face slides sideways over it only
// as far as keeps the speaker under the face, its tail drawn back over the speaker, and where that finds
// no free place (under the left column, over the portrait, under the pills, by the staff spot) the bubble
// waits out of sight and takes no taps, rather than standing where nobody speaks.
TEST_F(BubbleLayerTest, ABubbleKeepsItsTailAtItsSpeakerOrWaitsForRoom) {
  engine::GameObject& foot = engine::GameObject::Create("HomeFoot", &Orv::ViewManager::Instance().normal->transform(), true);
  const struct {
    const char* name;
    engine::Rect r;
  } buttons[] = {{"Recipes", {-278, -284, 94, 95}}, {"Decorate", {-278, -376, 94, 77}}, {"Dress", {-285, -482, 108, 88}},
                 {"Play", {-121, -482, 240, 88}},   {"Tasks", {175, -482, 108, 88}},     {"Staff", {182, -376, 95, 77}},
                 {"Map", {204, -275, 95, 94}},      {"Portrait", {-312, 480, 80, 80}},   {"Pills", {-222, 490, 330, 62}}};
  std::vector<engine::Rect> rects;
  for (const auto& b : buttons) {
    engine::GameObject& go = engine::GameObject::Create(b.name, &foot.transform(), true);
    go.rectTransform()->set_sizeDelta({b.r.width, b.r.height});
    go.rectTransform()->set_anchoredPosition({b.r.x + b.r.width / 2, b.r.y + b.r.height / 2});
    go.AddComponent<engine::Image>();
    go.AddComponent<engine::Button>();
    rects.push_back(b.r);
  }
  BubbleHireItemLogic* spot = view_->CreateHireBubble();
  ASSERT_NE(spot, nullptr);
  const engine::Vector3 spotAt{120, 150, 0};
  spot->transform().set_localPosition(spotAt);
  Step(10, kDt);
  const engine::Rect spotFace = [&] {
    const engine::Rect e = BubbleViewLogic::FaceExtent(spot->transform());
    return engine::Rect{e.x + spotAt.x, e.y + spotAt.y, e.width, e.height};
  }();
  BubbleItemLogic& guest = Say("No table today... another time.", false);
  BubbleItemLogic& shortLine = Say("Morning!", false);
  BubbleItemLogic& longLine = Say("What a lovely spot. I could stay here all day!", false);
  BubbleDressupItemLogic* hanger = Hanger();
  ASSERT_NE(hanger, nullptr);
  const auto faceAt = [](engine::Component& b, engine::Vector3 at) {
    const engine::Rect e = BubbleViewLogic::FaceExtent(b.transform());
    return engine::Rect{e.x + at.x, e.y + at.y, e.width, e.height};
  };
  const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
  };
  // The tail's place from the bubble's point, with the bubble standing at `at`.
  const auto tailFrom = [](engine::Component& b, engine::Vector3 at) {
    engine::Transform* tail = nullptr;
    for (size_t i = 0; i < b.transform().childCount() && !tail; ++i) tail = b.transform().GetChild(i)->Find("Tail");
    b.transform().set_localPosition(at);
    return tail ? b.transform().parent()->InverseTransformPoint(tail->position()).x - at.x : 0.0f;
  };
  const float guestAt = 59;
  enum class Stands { AtItsPoint, SlidOverIt, Waits };
  const struct {
    const char* name;
    engine::Component* bubble;
    engine::Vector3 point;
    Stands stands;
  } cases[] = {
      {"a hanger over a figure under the left column", hanger, {-262, -330, 0}, Stands::Waits},
      {"a hanger over a figure between Decorate and Play", hanger, {-143, -447, 0}, Stands::Waits},
      {"a hanger in the open", hanger, {60, 0, 0}, Stands::AtItsPoint},
      {"a line over the top bar's portrait", &shortLine, {-290, 450, 0}, Stands::Waits},
      {"a long line under the pills", &longLine, {-60, 440, 0}, Stands::Waits},
      {"a long line by the right edge", &longLine, {250, 0, 0}, Stands::SlidOverIt},
      {"a short line by the right edge", &shortLine, {285, 0, 0}, Stands::SlidOverIt},
      {"a line under the staff spot's bubble", &shortLine, {spotAt.x, spotAt.y + 20, 0}, Stands::Waits},
      {"a second line where the guest's stands", &longLine, {guestAt, -189, 0}, Stands::Waits},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const float tailAtRest = tailFrom(*c.bubble, c.point);
    Step(1, kDt);  // a new frame: nothing placed yet
    const engine::Rect line = faceAt(guest, view_->Place(guest.transform(), {guestAt, -189, 0}));
    const engine::Vector3 put = view_->Place(c.bubble->transform(), c.point);
    const bool waits = BubbleViewLogic::Waits(c.bubble->transform());
    EXPECT_EQ(waits, c.stands == Stands::Waits) << "placed at (" << put.x << ", " << put.y << ")";
    if (waits) continue;
    EXPECT_EQ(put.y, c.point.y) << "at its speaker's height";
    EXPECT_EQ(put.x == c.point.x, c.stands == Stands::AtItsPoint);
    const engine::Rect face = faceAt(*c.bubble, put);
    EXPECT_GE(c.point.x, face.xMin() + BubbleViewLogic::kTailInset - 0.01f) << "its speaker under its face";
    EXPECT_LE(c.point.x, face.xMax() - BubbleViewLogic::kTailInset + 0.01f) << "its speaker under its face";
    EXPECT_NEAR(put.x + tailFrom(*c.bubble, put), c.point.x + tailAtRest, 0.5f) << "its tail at its speaker";
    EXPECT_TRUE(apart(face, line)) << "off the guest's line";
    EXPECT_TRUE(apart(face, spotFace)) << "off the staff spot's bubble";
    for (size_t i = 0; i < rects.size(); ++i) EXPECT_TRUE(apart(face, rects[i])) << "off " << buttons[i].name;
  }
  // A waiting bubble shows again, its tail back in its layout's place, once its speaker stands in the open.
  Step(1, kDt);
  const float tailAtRest = tailFrom(shortLine, {0, 0, 0});
  view_->Place(shortLine.transform(), {285, 0, 0});
  view_->Place(shortLine.transform(), {-290, 450, 0});
  ASSERT_TRUE(BubbleViewLogic::Waits(shortLine.transform()));
  Step(1, kDt);
  const engine::Vector3 back = view_->Place(shortLine.transform(), {0, 0, 0});
  EXPECT_FALSE(BubbleViewLogic::Waits(shortLine.transform()));
  EXPECT_EQ(back, (engine::Vector3{0, 0, 0}));
  EXPECT_NEAR(tailFrom(shortLine, back), tailAtRest, 0.5f);
}

// In the staff view the top bar shows the gems' pill, which takes no taps: a staff spot's bubble under it
// keeps off it as off a button, its face slid sideways wholly clear of the pill.
TEST_F(BubbleLayerTest, AStaffSpotsBubbleKeepsOffTheTopBarsPillsThatTakeNoTaps) {
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  engine::GameObject* bar = vm.ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  ASSERT_NE(bar, nullptr);
  engine::GameObject& owner = engine::GameObject::Create("StaffView", &vm.normal->transform(), true);
  TopUIViewLogic::PushSub(TopViewSubCell(&owner, {TopUIInfoType::MONEY}), true);
  Orv::EventManager::Instance().DispatchEvent(
      UserEventType::TOP_ADD_SUB_UPDATE,
      engine::EventData::List{engine::EventData::List{static_cast<int>(TopUIInfoType::MONEY), 0}});
  Step(60, kDt);
  TopUIViewLogic* top = bar->GetComponent<TopUIViewLogic>();
  ASSERT_NE(top, nullptr);
  engine::Button* gems = top->nodes.MoneyNode.Get();
  ASSERT_TRUE(gems && gems->gameObject().activeInHierarchy()) << "the gems' pill shows";
  ASSERT_FALSE(gems->IsActive() && gems->IsInteractable()) << "and takes no taps";
  BubbleHireItemLogic* spot = view_->CreateHireBubble();
  ASSERT_NE(spot, nullptr);
  engine::Transform& holder = *spot->transform().parent();
  engine::Vector3 corners[4];
  gems->gameObject().rectTransform()->GetWorldCorners(corners);
  const engine::Vector3 lo = holder.InverseTransformPoint(corners[0]), hi = holder.InverseTransformPoint(corners[2]);
  const engine::Rect pill{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
  // Spots whose face, left where it is, would reach up over the pill's lower half.
  const engine::Rect e = BubbleViewLogic::FaceExtent(spot->transform());
  const float y = pill.center().y - e.yMax();
  for (const engine::Vector3 at : {engine::Vector3{pill.center().x, y, 0}, engine::Vector3{pill.xMin(), y, 0},
                                   engine::Vector3{pill.xMax(), y, 0}}) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    Step(1, kDt);
    const engine::Vector3 put = view_->Place(spot->transform(), at, true);
    ASSERT_FALSE(BubbleViewLogic::Waits(spot->transform())) << "there is room on its row beside the pill";
    const engine::Rect face{e.x + put.x, e.y + put.y, e.width, e.height};
    EXPECT_TRUE(face.xMax() <= pill.xMin() || pill.xMax() <= face.xMin() || face.yMax() <= pill.yMin() ||
                pill.yMax() <= face.yMin())
        << "the face (" << face.x << ", " << face.y << ", " << face.width << " x " << face.height << ") over the pill";
  }
  TopUIViewLogic::PopSub(&owner);
}

// The story manager's bubble is the speaker's own speech bubble, with the story text of its key, under the
// text holder; it goes by itself after its time.
TEST_F(BubbleLayerTest, TheStorysBubbleIsARealSpeechBubbleOverItsSpeaker) {
  constexpr int32_t kGrandpa = 1;
  VxStoryManager& story = VxStoryManager::Instance();
  engine::GameObject& characters = engine::GameObject::Create("CharacterView");
  story.mCharacter = &characters;
  auto* grandpa = dynamic_cast<Character*>(
      characters.AddComponent<CharacterViewLogic>().CreateCharacter(kGrandpa, {0, 0, 0}, 0, "Grandpa Oren"));
  ASSERT_NE(grandpa, nullptr);
  story.CreateBubble(kGrandpa, "story_1_002", false, 2);
  engine::GameObject* shown = grandpa->GetSayBubble();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->parent(), view_->TextParent.Get());
  BubbleItemLogic* bubble = shown->GetComponent<BubbleItemLogic>();
  ASSERT_NE(bubble, nullptr);
  const std::string line = StoryTools::ParseDialogText("story_1_002");
  EXPECT_FALSE(line.empty());
  EXPECT_NE(line, "story_1_002");
  EXPECT_EQ(bubble->bubbleText->text, line);
  Step(8, kDt);
  EXPECT_EQ(bubble->transform().localScale(), (engine::Vector3{1, 1, 1}));
  Step(36, kDt);  // 2.2 s
  EXPECT_EQ(grandpa->GetSayBubble(), nullptr) << "gone by itself, and forgotten by its speaker";
  EXPECT_TRUE(Parked(*bubble, *view_));
}

// A story hides the town's cast: a line its speaker said stays with it, out of sight while the figure is
// hidden (also one said while hidden), and in sight over it again once it is shown.
TEST_F(BubbleLayerTest, AHiddenFiguresLineWaitsOutOfSightUntilItIsShown) {
  Character* grandpa = TownGrandpa();
  ASSERT_NE(grandpa, nullptr);
  const struct {
    const char* name;
    bool sayWhileHidden;
  } cases[] = {{"said before the figure was hidden", false}, {"said while it is hidden", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.sayWhileHidden) grandpa->SayBubble("Morning!", false, 0, false);
    Step(4, kDt);
    grandpa->SetShow(false);
    if (c.sayWhileHidden) grandpa->SayBubble("Morning!", false, 0, false);
    Step(4, kDt);
    engine::GameObject* line = grandpa->GetSayBubble();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(BubbleViewLogic::Waits(line->transform())) << "no line over the story with nobody under it";
    grandpa->SetShow(true);
    Step(2, kDt);
    EXPECT_FALSE(BubbleViewLogic::Waits(line->transform())) << "back over its speaker";
    EXPECT_EQ(line->transform().localPosition(), grandpa->CurBubblePos());
    grandpa->ClearBubble();
  }
}

// A figure shown but not drawn (faded out under a full-screen panel, left transparent when a task hides
// the town's cast, switched off outside the camera's view) shows neither its line nor its hanger: both
// wait out of sight, the line's timer running, and are back over it once it is drawn again. A figure
// fading in shows them once it is half there.
TEST_F(BubbleLayerTest, AFigureNotDrawnShowsNoLineOrHangerUntilItIsDrawnAgain) {
  Dressable(1);
  Character* grandpa = TownGrandpa();
  ASSERT_NE(grandpa, nullptr);
  grandpa->ShowDressIcon_ClothesIcon();
  grandpa->ShowDressIcon();
  const struct {
    const char* name;
    std::function<void(Character&)> away, back;
    int framesBack;  // frames of kDt from `back` until the figure is half there
  } cases[] = {
      {"faded out and in again, as under the task panel", [](Character& c) { c.SetOpa_Tween(0, 0.9f); Step(20, kDt); },
       [](Character& c) { c.SetOpa_Tween(1, 0.9f); }, 9},
      {"left transparent, then made opaque", [](Character& c) { c.SetOpa(0); }, [](Character& c) { c.SetOpa(1); }, 0},
      {"switched off outside the camera's view", [](Character& c) { c.SetRendererEnable(false); },
       [](Character& c) { c.SetRendererEnable(true); }, 0},
      // A story's fade item reaches the renderers alone; a story ended before its fade was through leaves
      // the figure at opacity 1, drawn see-through.
      {"faded by a story's fade item, its own opacity left at 1",
       [](Character& c) { ModelTools::SetRendererAlpha(c.gameObject(), 0); },
       [](Character& c) { ModelTools::SetRendererAlpha(c.gameObject(), 1); }, 0},
  };
  for (const auto& c : cases)
    for (const bool saidBefore : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (saidBefore ? ", the line said before" : ", the line said meanwhile"));
      BubbleDressupItemLogic* hanger = grandpa->CharacterBubbleLogic()->DressupBubbleItem.Get();
      ASSERT_NE(hanger, nullptr);
      Step(2, kDt);
      ASSERT_FALSE(BubbleViewLogic::Waits(hanger->transform()));
      if (saidBefore) {
        grandpa->SayBubble("Morning!", false, 0, false);
        Step(4, kDt);
        ASSERT_FALSE(BubbleViewLogic::Waits(grandpa->GetSayBubble()->transform()));
      }
      c.away(*grandpa);
      Step(2, kDt);
      if (!saidBefore) {  // the hanger alone, with no line it would make room for
        EXPECT_TRUE(BubbleViewLogic::Waits(hanger->transform())) << "no hanger over nobody";
        grandpa->SayBubble("Morning!", false, 0, false);
      }
      Step(2, kDt);
      engine::GameObject* line = grandpa->GetSayBubble();
      ASSERT_NE(line, nullptr);
      EXPECT_TRUE(BubbleViewLogic::Waits(line->transform())) << "no line with nobody drawn under it";
      c.back(*grandpa);
      if (c.framesBack > 1) {
        Step(c.framesBack - 3, kDt);
        EXPECT_TRUE(BubbleViewLogic::Waits(line->transform())) << "the figure hardly there yet";
      }
      Step(3, kDt);
      EXPECT_EQ(grandpa->GetSayBubble(), line) << "the line kept, its timer running";
      EXPECT_FALSE(BubbleViewLogic::Waits(line->transform())) << "back over its speaker";
      EXPECT_EQ(line->transform().localPosition(), grandpa->CurBubblePos());
      grandpa->ClearBubble();
      Step(20, kDt);
      EXPECT_FALSE(BubbleViewLogic::Waits(hanger->transform())) << "the hanger back over its figure";
    }
}

// What a character says stands over the town's marks (a task's star, a locked area's sign) as over the
// rest of the town, and takes no press: a tap on a mark under a guest's line is the mark's. Only a bubble
// the player may tap (a guest's order) takes the press over it.
TEST_F(BubbleLayerTest, ALineTakesNoPressSoTheTownUnderItKeepsItsTaps) {
  engine::Canvas* root = space_.canvas->rootCanvas();
  if (!root->gameObject().GetComponent<engine::GraphicRaycaster>()) root->gameObject().AddComponent<engine::GraphicRaycaster>();
  engine::EventSystem* system = engine::EventSystem::current();
  if (!system) system = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  // A guest's line opens on the left (its face mirrored); the same kind of bubble on the right too.
  BubbleAIItemLogic* guestLine = view_->CreateAIBubble();
  BubbleAIItemLogic* rightLine = view_->CreateAIBubble();
  ASSERT_TRUE(guestLine && rightLine);
  guestLine->SetString("No table today... another time.", true, false);
  rightLine->SetString("No table today... another time.", false, false);
  for (BubbleAIItemLogic* line : {guestLine, rightLine}) line->ShowBubble(false, 0, {}, {});
  BubbleItemLogic& storyLine = Say("Morning!", false);
  BubbleEmojiItemLogic& order = Emoji(true, true);
  const struct {
    const char* what;
    engine::Component* bubble;
    engine::Vector3 at;
    bool takesThePress;
  } cases[] = {{"a guest's line", guestLine, {0, 200, 0}, false},
               {"a line on the right", rightLine, {0, 380, 0}, false},
               {"a story line", &storyLine, {0, -50, 0}, false},
               {"a guest's order", &order, {0, -300, 0}, true}};
  for (const auto& c : cases) c.bubble->transform().set_localPosition(c.at);
  Step(30, kDt);  // shown at full size
  engine::Camera* cam = root->worldCamera.Get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The middle of the bubble's face, where it is widest.
    const engine::Rect face = BubbleViewLogic::FaceExtent(c.bubble->transform());
    ASSERT_GT(face.width * face.height, 0.0f);
    const engine::Vector3 middle =
        c.bubble->transform().parent()->TransformPoint({c.at.x + face.center().x, c.at.y + face.center().y, 0});
    engine::PointerEventData press(system);
    press.position = engine::RectTransformUtility::WorldToScreenPoint(cam, middle);
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(press, hits);
    EXPECT_EQ(!hits.empty(), c.takesThePress) << (hits.empty() ? "nothing" : hits.front().gameObject->name()) << " takes it";
  }
}

}  // namespace
}  // namespace yelvo::test
