// The story's screen views: where the story set-up places them, the curtain's iris and black fade on
// their clock, the effect holder's keys and its one-per-frame clean-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/store/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "player/LocalizedLang.h"
#include "story/views/DialogIconViewLogic.h"
#include "story/views/DialogViewLogic.h"
#include "story/views/StoryScreenViews.h"
#include "support/UiCanvas.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// The views run on frames of a fixed length, so their timelines can be checked at chosen moments.
// Layouts and effects come from the resource table that SetUp registers, while the timing cases
// use a bare curtain assembled by hand.
class StoryScreenViewsTest : public CoreTest {
 protected:
  // For turns seconds into whole frames of this length, rounded to the nearest: 0.25 s is 15
  // frames and 0.85 s is 51. Checks are kept some frames away from a change, so that one frame
  // more or less doesn't matter.
  static constexpr float kDt = 1.0f / 60;
  void SetUp() override {
    CoreTest::SetUp();
    // The table must be registered before any view is placed, or the layouts and effects could not
    // be found through it. The group's dictionary is refreshed before the group is moved away,
    // since the local pointer is empty afterwards.
    auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
    auto group = std::make_unique<AssetDataGroup>(built.table);
    group->refreshDictionary();
    AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
    engine::Screen::SetSize(640, 1136);
    space_ = CreateMainUiSpace();
    Orv::ViewManager::Instance().InitViewManager(space_.canvas, &engine::GameObject::Create("GameLayer"));
  }
  // A bare curtain with its three parts.
  CurtainViewLogic& Curtain() {
    // The root has no parent and each call makes a new one. The parts are assigned before OnEnter
    // runs, as the layout would have them bound by then.
    engine::GameObject& root = engine::GameObject::Create("CurtainView", nullptr, true);
    auto& view = root.AddComponent<CurtainViewLogic>();
    view.black_bg = &engine::GameObject::Create("black_bg", &root.transform(), true).AddComponent<engine::Image>();
    view.title = &engine::GameObject::Create("title", &root.transform(), true).AddComponent<engine::Text>();
    view.curtain = &engine::GameObject::Create("curtain", &root.transform(), true).AddComponent<engine::Image>();
    view.OnEnter();
    return view;
  }
  // Frames until `seconds` of game time have passed since the last call's start.
  static void For(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f), kDt); }
  int CurtainEvents() const { return curtainEvents_; }
  // Call this before the curtain plays; an event raised earlier is not counted. The listener stays
  // on for repeated events, so a second one from the same fade would show in the count.
  void ListenForCurtain() {
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::END_STORY_PLAY_CURTAIN,
        Orv::EventListener::Forever([this](int, const engine::EventData&) { ++curtainEvents_; }, "StoryScreenViewsTest.curtain"));
  }
  int curtainEvents_ = 0;
  UiSpace space_;
};

TEST_F(StoryScreenViewsTest, TheSetUpPlacesEachViewOnceOnItsLayerWithTheCurtainHidden) {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  PlaceStoryScreenViews();
  // The second call is the point of the case: it must find the views already there. The child
  // count at the end, 1 on the pop layer, would be 2 if another curtain had been placed.
  PlaceStoryScreenViews();
  ASSERT_NE(CurtainViewLogic::Current(), nullptr);
  ASSERT_NE(AnimationViewLogic::Current(), nullptr);
  ASSERT_NE(EffectViewLogic::Current(), nullptr);
  EXPECT_EQ(CurtainViewLogic::Current()->gameObject().parent(), views.pop.Get());
  EXPECT_EQ(AnimationViewLogic::Current()->gameObject().parent(), views.dialog.Get());
  EXPECT_EQ(EffectViewLogic::Current()->gameObject().parent(), views.gameLayer.Get());
  EXPECT_FALSE(CurtainViewLogic::Current()->gameObject().activeSelf()) << "idle: hidden";
  EXPECT_FLOAT_EQ(CurtainViewLogic::Current()->Silder(), CurtainViewLogic::kOpenSize);
  EXPECT_NE(CurtainViewLogic::Current()->curtain.Get(), nullptr) << "the layout's parts are bound";
  EXPECT_EQ(views.pop->transform().childCount(), 1u) << "a second set-up places nothing more";
}

TEST_F(StoryScreenViewsTest, TheIrisClosesShowsItsCaptionOpensAndEndsOnce) {
  struct Case {
    const char* name;
    bool withEnd;
  };
  for (const Case& c : {Case{"with an end call", true}, Case{"without one", false}}) {
    SCOPED_TRACE(c.name);
    CurtainViewLogic& view = Curtain();
    int ends = 0;
    // Left empty in the second case, so the curtain is handed a function that must not be called.
    std::function<void()> end;
    if (c.withEnd) end = [&] { ++ends; };
    // Closing takes 0.5 s, the caption 1 s and opening 0.5 s, so the whole ends at 2 s; 1500 is
    // the open size. The key has no text, yet the caption's object is still switched on while the
    // iris is shut.
    view.PlayCurtain(0.5f, 1, 0.5f, "no_such_key", {0, 0, 0}, 1500, end);
    EXPECT_TRUE(view.gameObject().activeSelf());
    // Halfway through the closing, the size must lie strictly between shut and open. No exact
    // value is asked for, which leaves the easing free.
    For(0.25f);
    EXPECT_GT(view.Silder(), 0);
    EXPECT_LT(view.Silder(), 1500);
    EXPECT_FALSE(view.title->gameObject().activeSelf());
    For(0.3f);
    EXPECT_FLOAT_EQ(view.Silder(), 0) << "closed at 0.5 s";
    EXPECT_TRUE(view.title->gameObject().activeSelf()) << "the caption while closed";
    // The checks now fall at 1.45 s, just before the caption ends at 1.5 s, then at 1.65 s, and at
    // 2.25 s, when the iris has been open for a quarter of a second.
    For(0.9f);
    EXPECT_TRUE(view.title->gameObject().activeSelf());
    For(0.2f);
    EXPECT_FALSE(view.title->gameObject().activeSelf()) << "gone after its second";
    For(0.6f);
    EXPECT_FLOAT_EQ(view.Silder(), 1500);
    EXPECT_EQ(ends, c.withEnd ? 1 : 0);
    EXPECT_EQ(view.gameObject().activeSelf(), !c.withEnd) << "without an end call the view stays, open";
    // One more second, to catch an end call that comes twice.
    For(1);
    EXPECT_EQ(ends, c.withEnd ? 1 : 0);
    // The end call refers to a counter that goes out of scope with this pass, so the view is
    // destroyed at once and not left to a later frame.
    engine::DestroyImmediate(&view.gameObject());
  }
}

TEST_F(StoryScreenViewsTest, TheBlackFadeRaisesItsEventOnceWhileBlackAndNothingWithoutItsImage) {
  ListenForCurtain();
  CurtainViewLogic& view = Curtain();
  view.PlayCurtain(CurtainType::BLACK_BG);
  EXPECT_TRUE(view.curtain->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(view.curtain->color.a, 0);
  // 0.85 s is still before the event, and the next 0.1 s carries the clock across 0.9 s.
  For(0.85f);
  EXPECT_EQ(CurtainEvents(), 0);
  For(0.1f);
  EXPECT_EQ(CurtainEvents(), 1) << "0.9 s in";
  EXPECT_FLOAT_EQ(view.curtain->color.a, 1) << "while the screen is black";
  // At 1.25 s the image is still fully black, as the hold from 0.9 s lasts until 1.3 s. By 1.95 s
  // the fade is over and both the image and the view are switched off.
  For(0.3f);
  EXPECT_FLOAT_EQ(view.curtain->color.a, 1) << "it holds 0.4 s";
  For(0.7f);
  EXPECT_EQ(CurtainEvents(), 1);
  EXPECT_FALSE(view.curtain->gameObject().activeSelf());
  EXPECT_FALSE(view.gameObject().activeSelf());

  // The same view is used again with its image unbound. Both fade types must then return without
  // switching the view on, and the event count stays at the 1 from the first run.
  view.curtain = {};
  view.PlayCurtain(CurtainType::BLACK_BG);
  view.PlayCurtain(CurtainType::DOFADE);
  For(2);
  EXPECT_EQ(CurtainEvents(), 1) << "no curtain image: nothing, and no event";
  EXPECT_FALSE(view.gameObject().activeSelf());
}

TEST_F(StoryScreenViewsTest, EffectsAreKeptByNameAndCountAndLeaveOnePerFrameOnceFinished) {
  PlaceStoryScreenViews();
  EffectViewLogic& effects = *EffectViewLogic::Current();
  {
    // The scope ends the error counting before the real effects are created, so the two errors
    // belong to the failed call alone.
    ExpectErrors quiet;
    EXPECT_EQ(effects.CreateEffect("no_such_effect", {1, 2, 3}, {}), nullptr);
    EXPECT_EQ(quiet.Count(), 2) << "the template's miss, and again by the effect's call";
  }
  // A failed creation must leave no entry behind, or the first real effect would be numbered 1
  // instead of 0.
  EXPECT_TRUE(effects.m_effectDic.empty());
  const std::string name = "effect_caipuwancheng_lizi";
  engine::GameObject* first = effects.CreateEffect(name, {1, 2, 3}, {0, 0, 90});
  engine::GameObject* second = effects.CreateEffect(name, {4, 5, 6}, {});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Entries stay in order of creation, and the key is the name followed by the number of effects
  // kept at that time: 0 for the first, 1 for the second.
  ASSERT_EQ(effects.m_effectDic.size(), 2u);
  EXPECT_EQ(effects.m_effectDic[0].first, name + "0");
  EXPECT_EQ(effects.m_effectDic[1].first, name + "1");
  EXPECT_EQ(first->name(), name + "0");
  EXPECT_EQ(first->transform().localPosition(), (engine::Vector3{1, 2, -10})) << "the given z is not used";
  EXPECT_EQ(first->transform().parent(), &effects.transform());

  // Both finish together; they leave on two consecutive frames.
  int frames = 0;
  // Stops at the first frame on which an entry has gone. The limit of 600 frames, 10 s of game
  // time, turns an effect that doesn't finish into a failure instead of an endless loop.
  while (effects.m_effectDic.size() == 2 && frames < 600) {
    Step(1, kDt);
    ++frames;
  }
  ASSERT_LT(frames, 600) << "a particle effect that does not loop finishes";
  // Exactly one is left although both have finished, and the next frame takes the other. The two
  // object pointers from above must not be used from here on.
  EXPECT_EQ(effects.m_effectDic.size(), 1u);
  Step(1, kDt);
  EXPECT_TRUE(effects.m_effectDic.empty());
  ASSERT_NE(effects.CreateEffect(name, {}, {}), nullptr);
  EXPECT_EQ(effects.m_effectDic[0].first, name + "0") << "the count restarts once nothing is kept";
}

// The curtain placed from its layout and drawn offscreen at the design size over a green scene: the
// iris is a round opening of radius "_Silder" (canvas units, here one a pixel) around "_Center", the
// rest of the screen black. Mid-close and mid-reopen the centre shows the scene and the corners are
// black; shut, all is black; with no iris playing the hidden view draws nothing.
TEST_F(StoryScreenViewsTest, TheIrisIsDrawnAsARoundOpeningInABlackScreen) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  space_.camera->clearFlags = engine::CameraClearFlags::SolidColor;
  // As bytes this is about 51 red and 178 green, which meets the limits in "lit" (green over 150,
  // red under 100) with room for rounding.
  space_.camera->backgroundColor = {0.2f, 0.7f, 0.3f, 1};
  PlaceStoryScreenViews();
  Step(1, kDt);  // the layers fit the screen on their first frame, long before any story in the game
  CurtainViewLogic& view = *CurtainViewLogic::Current();
  // The canvases are brought up to date before drawing, so that a capture shows the curtain's
  // present radius and not that of an earlier update.
  auto frame = [&] {
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    return renderer->CaptureFrame();
  };
  // Pixels from the bottom-left; the screen's centre is (320, 568).
  auto lit = [](engine::Color32 c) { return c.g > 150 && c.r < 100; };
  auto black = [](engine::Color32 c) { return c.r < 10 && c.g < 10 && c.b < 10; };
  // Each point lies 3 pixels in from its edges, about 648 from the centre. The open radius used
  // below is 600, so the corners are black from the first moment the iris plays, even at its
  // widest.
  const std::vector<engine::Vector2> corners = {{3, 3}, {636, 3}, {3, 1132}, {636, 1132}};
  {
    auto idle = frame();
    ASSERT_NE(idle, nullptr);
    for (engine::Vector2 p : corners) EXPECT_TRUE(lit(idle->GetPixel32(p.x, p.y))) << "idle: nothing drawn";
  }
  // Closing lasts until 0.5 s, the shut phase until 1.5 s and the reopening until 2 s. The waits
  // below add up to 0.25, 0.75 and 1.75 s, one inside each phase.
  view.PlayCurtain(0.5f, 1, 0.5f, "no_such_key", {0, 0, 0}, 600, {});
  struct Case {
    const char* name;
    float wait;  // more game time before the frame
    bool open;
  };
  for (const Case& c : {Case{"closing", 0.25f, true}, Case{"shut", 0.5f, false}, Case{"reopening", 1.0f, true}}) {
    SCOPED_TRACE(c.name);
    For(c.wait);
    // The radius is read from the view and the sample points are worked out from it, so the case
    // holds for whatever easing the iris uses.
    const float r = view.Silder();
    auto shot = frame();
    ASSERT_NE(shot, nullptr);
    // Writes pictures for a look by eye if the variable is set. Its value is a prefix: "out_"
    // gives "out_shut.png". Without it nothing is written.
    if (const char* out = std::getenv("YELVO_IRIS_SHOT")) std::ofstream(std::string(out) + c.name + ".png", std::ios::binary) << shot->EncodeToPNG();
    for (engine::Vector2 p : corners) {
      const engine::Color32 px = shot->GetPixel32(p.x, p.y);
      EXPECT_TRUE(black(px)) << "corner " << p.x << "," << p.y << ": " << int(px.r) << " " << int(px.g) << " " << int(px.b);
    }
    if (!c.open) {
      EXPECT_FLOAT_EQ(r, 0);
      // This point is 268 below the centre and inside the opening at its full size, so black here
      // means that the iris has really closed.
      EXPECT_TRUE(black(shot->GetPixel32(320, 300))) << "shut";
      continue;
    }
    // A radius over 60 leaves a clear area to sample, and one under 560 keeps the point above the
    // opening, at 568 + r + 8, within the height of 1136.
    ASSERT_GT(r, 60);
    ASSERT_LT(r, 560);
    for (engine::Vector2 p : {engine::Vector2{320, 568}, {320 + r * 0.7f, 568}, {320, 568 - r * 0.7f}})
      EXPECT_TRUE(lit(shot->GetPixel32(p.x, p.y))) << "inside the opening at " << p.x << "," << p.y;
    // The last point tests the roundness: 0.75 r along both axes is about 1.06 r from the centre.
    // With r at 300 that is 318, outside a circle but inside a square of the same half width.
    for (engine::Vector2 p : {engine::Vector2{320 + r + 8, 568}, {320, 568 + r + 8}, {320 + r * 0.75f, 568 + r * 0.75f}})
      EXPECT_TRUE(black(shot->GetPixel32(p.x, p.y))) << "outside it at " << p.x << "," << p.y << " (radius " << r << ")";
  }
}

// A dialog line's new task pops a badge over the dialog: the task node shows the row's text, plays its
// begin and over clips and the badge closes itself; an id without row logs which and stays empty.
TEST_F(StoryScreenViewsTest, ANewTaskBadgePopsOverTheDialogAndClosesItself) {
  // The task rows and the texts must be loaded before the badge is made, since it looks up the row
  // by its id and takes the text shown from there. The first row will do, whichever it is.
  StaticDataManager::GetInstance().LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  const auto& tasks = StaticDataManager::GetInstance().TaskMap.list;
  ASSERT_FALSE(tasks.empty());
  const int task = tasks.front().TaskID;
  engine::GameObject& root = engine::GameObject::Create("DialogView", &Orv::ViewManager::Instance().dialog->transform(), true);
  DialogViewLogic& dialog = root.AddComponent<DialogViewLogic>();
  const std::vector<int32_t> ids{task};
  dialog.SetNewIconView(&ids, StoryNewIconType::TASK);
  ASSERT_EQ(dialog.NewIconViewList.size(), 1u);
  DialogIconViewLogic* badge = dialog.NewIconViewList.front().Get();
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->StoryTaskIcon->activeSelf());
  EXPECT_FALSE(badge->StoryRecipeIcon->activeSelf());
  EXPECT_EQ(badge->curShowIcon.Get(), badge->StoryTaskIcon.Get());
  // Exactly one of the two tags may be on; both on or both off fails.
  EXPECT_NE(badge->task_tagMain->activeSelf(), badge->task_tagAddition->activeSelf());
  EXPECT_FALSE(badge->mainTxt->text.empty());
  // The badge destroys itself in the loop, and the plain pointer must not be used after that. The
  // handle becomes null and so ends the loop early; 180 frames, 3 s, is the limit.
  const engine::Handle<DialogIconViewLogic> held(badge);
  for (int i = 0; i < 180 && held.Get(); ++i) {
    // The time manager is ticked by hand beside each engine frame and by the same amount, so the
    // two clocks stay level.
    Orv::TimeManager::Instance().Update(kDt);
    Step(1, kDt);
  }
  EXPECT_EQ(held.Get(), nullptr) << "the badge closes after its two clips";
  // Null stands for no new icons: the call must accept it and leave the list empty, without an
  // entry for the badge that has closed.
  dialog.SetNewIconView(nullptr, StoryNewIconType::TASK);
  EXPECT_TRUE(dialog.NewIconViewList.empty());

  // Counting starts here, so errors from the task part of the case don't enter into it. The text
  // beside the check is printed on failure and is not compared; only the number of errors is.
  ExpectErrors errors;
  const std::vector<int32_t> unknown{987654};
  dialog.SetNewIconView(&unknown, StoryNewIconType::FOOD);
  EXPECT_EQ(errors.Count(), 1) << "食材图标数据为null!--ItemID:987654";
}

}  // namespace
}  // namespace yelvo::test
