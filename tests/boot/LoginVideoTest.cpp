// The story video view: its start watchdog, the single end callback, typed subtitles and the
// analytics of a play.
#include <gtest/gtest.h>

#include "boot/LoginVideoLogic.h"
#include "boot/YelvoLoginAnimation.h"
#include "boot/StartUpTest.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/SpritePixels.h"
#include "support/UiCanvas.h"
#include "engine/tween/Tween.h"
#include "player/LocalizedLang.h"

namespace yelvo::test {
namespace {

// The tests of the video view open it through Open and advance it with ServiceFrames. The end
// callback raises ends each time it runs, so a second call shows up as 2.
class LoginVideoTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    Orv::ViewManager::Instance().InitViewManager(CreateMainUiSpace().canvas, &engine::GameObject::Create("GameLayer"));
  }

  // Shows the view on the POP layer and returns it, or null when ShowView gives no object.
  LoginVideoLogic* Open(const std::string& clip, std::deque<SubtitleVO> subtitles = {}) {
    auto data = std::make_shared<LoginVideoData>();
    data->videoFilePath = clip;
    data->subtitlesList = std::move(subtitles);
    data->endCallback = engine::Action::Forever([this] { ++ends; }, "test.end");
    engine::GameObject* obj =
        Orv::ViewManager::Instance().ShowView<LoginVideoLogic>(data, Orv::ViewManager::ViewLayer::POP, false);
    view = obj ? obj->GetComponent<LoginVideoLogic>() : nullptr;
    // The raw pointer says nothing about the view's lifetime. The handle gives null once the view
    // is destroyed, and that is how the tests see that the film is gone.
    handle = view;
    return view;
  }
  // Frames as the scene entry drives them: the scheduler first, then the engine frame.
  static void ServiceFrames(int n) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(kDt);
      engine::Application::Get().Tick(kDt);
    }
  }
  // Builds one line that is typed from begin to end, in video seconds. A delay of -1 leaves it
  // standing, while 0.5 lets it wait half a second and then fade; offY shifts it from its layout
  // position.
  static SubtitleVO Sub(const char* txt, float begin, float end, float delay, float offY = 0) {
    SubtitleVO s;
    s.txt = txt;
    s.begin = begin;
    s.end = end;
    s.delay = delay;
    s.offY = offY;
    return s;
  }

  int ends = 0;
  LoginVideoLogic* view = nullptr;
  engine::Handle<LoginVideoLogic> handle;
};

TEST_F(LoginVideoTest, AClipThatNeverStartsIsGivenUpAfterTwoSeconds) {
  ExpectErrors missing;
  ASSERT_NE(Open("Video/no_such_clip"), nullptr);
  EXPECT_EQ(view->m_videoState, VideoState::Load);
  // At 60 frames a second, 119 frames stop just short of the two-second limit, and 3 more reach
  // 122, about 2.03 s.
  ServiceFrames(119);  // 1.98 s
  EXPECT_EQ(ends, 0);
  ServiceFrames(3);
  EXPECT_EQ(ends, 1);
  ServiceFrames(1);
  EXPECT_FALSE(handle.Get());
  const auto finish = Events("g_CG_finish");
  ASSERT_EQ(finish.size(), 1u);
  // An abandoned clip is reported with type 1, the value a skip gets too; a clip that plays out
  // reports 0. There is no start event, as the clip never began to play.
  EXPECT_EQ(finish[0], "{\"g_CG_Name\":\"VIDEO_Video/no_such_clip\",\"g_CG_type\":1}");
  EXPECT_TRUE(Events("g_CG_start").empty());
}

TEST_F(LoginVideoTest, PlaysTheIntroWithItsEventsAndEndsAtTheClipsEnd) {
  ASSERT_NE(Open("Video/video1", LoginVideoLogic::CreateSubtitleCG1()), nullptr);
  ServiceFrames(3);
  EXPECT_EQ(view->m_videoState, VideoState::Play);
  EXPECT_EQ(Events("g_CG_init").size(), 1u);
  EXPECT_EQ(Events("g_CG_prepared").size(), 1u);
  EXPECT_EQ(Events("g_CG_start"), (std::vector<std::string>{"{\"g_CG_Name\":\"VIDEO_Video/video1\"}"}));
  ServiceFrames(60 * 13);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Events("g_CG_finish"), (std::vector<std::string>{"{\"g_CG_Name\":\"VIDEO_Video/video1\",\"g_CG_type\":0}"}));
}

// The skip button sits over the film's sky, its clouds and its sun: its word reads on its pill even where
// the film behind is at its lightest (white), at a large text's contrast of at least 3.
TEST_F(LoginVideoTest, TheSkipWordReadsOnItsPillOverTheLightestFilm) {
  ASSERT_NE(Open("Video/video1"), nullptr);
  engine::Transform* button = view->transform().Find("SkipBtn");
  ASSERT_NE(button, nullptr);
  const auto* pill = button->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(pill, nullptr);
  engine::Transform* label = button->Find("Label");
  ASSERT_NE(label, nullptr);
  const auto* word = label->gameObject().GetComponent<engine::Text>();
  ASSERT_NE(word, nullptr);
  const engine::Color shade = TintedGround(pill->sprite.name(), pill->color);
  // Lays the tinted pill over white by its alpha, since the contrast needs one opaque colour. A
  // black pill at alpha 0.6 would give a ground of 0.4 grey.
  const engine::Color ground = engine::Color::Lerp({1, 1, 1, 1}, {shade.r, shade.g, shade.b, 1}, pill->color.a);
  EXPECT_GE(ContrastRatio(word->color, ground), 3.0f) << word->text << " on its pill over white";
}

TEST_F(LoginVideoTest, EndOfClipAndSkipInTheSameFrameCallBackOnce) {
  ASSERT_NE(Open("Video/video1"), nullptr);
  ServiceFrames(3);
  // No frame runs between the two calls, so the second reaches a view that is already closing. It
  // must add neither a callback nor a finish event.
  view->CloseCG(0);
  view->OnClickSkipBtn();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Events("g_CG_finish").size(), 1u);
}

// The film's skip button stands where the home's top bar keeps its settings button. A tap on the skip is
// the film's alone: the film ends as skipped and the button beneath hears nothing, whether the finger lets
// go in the frame it pressed or some frames later. Once the film has ended on its own, the same spot is the
// home's again.
TEST_F(LoginVideoTest, ATapOnSkipIsTheFilmsAloneAndATapAfterItsEndIsTheHomes) {
  engine::GameObject* canvasObj = engine::GameObject::FindGlobal("Canvas");
  ASSERT_NE(canvasObj, nullptr);
  auto* canvas = canvasObj->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // The raycaster and the event system are both needed for queued mouse input to reach a button.
  canvasObj->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  // The home's button, under every view layer.
  engine::GameObject& gear = engine::GameObject::Create("SetNode", &canvasObj->transform(), true);
  // The first sibling is drawn beneath the others; left last, the gear would lie over the skip
  // button and take the taps itself.
  gear.transform().SetAsFirstSibling();
  // The image gives the raycaster a surface to hit; without it, even the third case would count no
  // click.
  gear.AddComponent<engine::Image>();
  int gearClicks = 0;
  gear.AddComponent<engine::Button>().onClick.AddListener(
      engine::Action::Forever([&gearClicks] { ++gearClicks; }, "test.gear"));

  struct Case {
    const char* what;
    int heldFrames;      // frames between press and release; 0: both in one frame
    bool filmEndsFirst;  // the film plays to its end before the tap
    const char* finish;  // the film's end as reported
    int gearClicks;
  };
  const Case cases[] = {
      {"pressed and let go in one frame", 0, false, "{\"g_CG_Name\":\"VIDEO_Video/video1\",\"g_CG_type\":1}", 0},
      {"held for a few frames", 6, false, "{\"g_CG_Name\":\"VIDEO_Video/video1\",\"g_CG_type\":1}", 0},
      {"after the film ended on its own", 0, true, "{\"g_CG_Name\":\"VIDEO_Video/video1\",\"g_CG_type\":0}", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gearClicks = 0;
    // The counts run on across the cases, so each case compares with where it began.
    const int endsBefore = ends;
    const size_t finishesBefore = Events("g_CG_finish").size();
    ASSERT_NE(Open("Video/video1"), nullptr);
    ServiceFrames(3);
    ASSERT_EQ(view->m_videoState, VideoState::Play);
    engine::Transform* skip = view->transform().Find("SkipBtn");
    ASSERT_NE(skip, nullptr);
    auto& skipRect = dynamic_cast<engine::RectTransform&>(*skip);
    auto& gearRect = dynamic_cast<engine::RectTransform&>(gear.transform());
    // Each case opens the film anew, so the gear is laid exactly over the current skip button
    // every time.
    gearRect.set_sizeDelta(skipRect.sizeDelta());
    gearRect.set_position(skipRect.position());
    // Worked out while the skip button exists, because the last case taps this point after the
    // film and its button are gone.
    const engine::Vector2 at =
        engine::RectTransformUtility::WorldToScreenPoint(canvas->rootCanvas()->worldCamera.Get(), skipRect.position());
    if (c.filmEndsFirst) {
      // Steps one frame at a time and stops once the view is destroyed, with 20 seconds as the
      // limit.
      for (int i = 0; i < 60 * 20 && handle.Get(); ++i) ServiceFrames(1);
      ASSERT_FALSE(handle.Get()) << "the film ended by itself";
    }
    engine::Input::QueueMouseButton(0, true, at);
    // With no held frames, press and release are both queued before the next frame runs, so that
    // frame receives both. Held for 6, the press is handled alone first, and the gear must stay
    // silent meanwhile.
    if (c.heldFrames > 0) {
      ServiceFrames(c.heldFrames);
      ASSERT_EQ(gearClicks, 0);
    }
    engine::Input::QueueMouseButton(0, false, at);
    ServiceFrames(3);
    EXPECT_EQ(gearClicks, c.gearClicks) << "the button under the skip";
    EXPECT_FALSE(handle.Get()) << "the film is gone";
    EXPECT_EQ(ends - endsBefore, 1) << "one end call";
    const auto finish = Events("g_CG_finish");
    ASSERT_EQ(finish.size(), finishesBefore + 1);
    EXPECT_EQ(finish.back(), c.finish);
  }
}

TEST_F(LoginVideoTest, SubtitlesTypeAtTheirTimesAndOnlyTheOneWithADelayFades) {
  ASSERT_NE(Open("Video/video1", {Sub("Hello there", 0.1f, 0.6f, -1), Sub("Second", 1.0f, 1.5f, 0.5f, -100)}),
            nullptr);
  const float layoutY = dynamic_cast<engine::RectTransform&>(view->subtitlesText->transform()).anchoredPosition().y;
  ServiceFrames(3);
  ASSERT_EQ(view->m_videoState, VideoState::Play);
  // Waits on the video's own time instead of a frame count, for at most 600 frames.
  auto until = [&](float videoTime) {
    for (int i = 0; i < 600 && view->timeIdx < videoTime; ++i) ServiceFrames(1);
  };
  until(0.35f);  // half typed: the whole line is set, part of it shown
  EXPECT_EQ(view->subtitlesText->text, "Hello there");
  EXPECT_GT(view->subtitlesText->visibleCharacters, 0);
  EXPECT_LT(view->subtitlesText->visibleCharacters, 11);
  until(0.9f);  // typed, and it stays: no fade without a delay
  EXPECT_EQ(view->subtitlesText->text, "Hello there");
  EXPECT_EQ(view->subtitlesText->visibleCharacters, 11);
  EXPECT_FLOAT_EQ(view->subtitlesText->color.a, 1);
  until(1.6f);  // the second line replaces it, typed, moved down by 100
  EXPECT_EQ(view->subtitlesText->text, "Second");
  EXPECT_NEAR(dynamic_cast<engine::RectTransform&>(view->subtitlesText->transform()).anchoredPosition().y,
              layoutY - 100, 1e-3f);
  EXPECT_FLOAT_EQ(view->subtitlesText->color.a, 1);
  // Typing ended at 1.5, so the pause lasts to 2.0 and the fade to 2.94. From 1.6, 66 frames lead
  // to about 2.7, with the line still fading, and 24 more to about 3.1, past the end.
  ServiceFrames(66);  // the rest of the 0.5 s pause and most of the 0.94 s fade
  EXPECT_GT(view->subtitlesText->color.a, 0.03f) << "still fading";
  ServiceFrames(24);
  EXPECT_LT(view->subtitlesText->color.a, 0.01f);
}

// A caption typed letter by letter sits where it will sit when whole: each shown line is the start of
// the whole caption's line in the same place, so no word runs to the edge and then jumps down a line.
TEST_F(LoginVideoTest, ATypedCaptionKeepsTheLinesOfTheWholeCaption) {
  const std::string caption = "Long ago, this little island was full of life, and every house had a light.";
  ASSERT_NE(Open("Video/video1", {Sub(caption.c_str(), 0.1f, 1.1f, -1)}), nullptr);
  engine::Text* line = view->subtitlesText.Get();
  ASSERT_NE(line, nullptr);
  const std::string kept = line->text;
  line->text = caption;
  // Copied by value, because the text is put back right after and a later GetLayout describes what
  // is shown then. The full caption is set for a moment just to learn its lines.
  const engine::TextLayout whole = line->GetLayout();
  line->text = kept;
  ASSERT_GE(whole.lines.size(), 2u) << "the caption must wrap in the subtitle line for this check";
  ServiceFrames(3);
  ASSERT_EQ(view->m_videoState, VideoState::Play);
  int typedFrames = 0;
  for (int i = 0; i < 600 && view->timeIdx < 1.2f; ++i) {
    ServiceFrames(1);
    const engine::TextLayout& shown = line->GetLayout();
    // Frames before the first letter have nothing to compare. More runs than the whole layout has
    // would leave index r without a counterpart, so those frames are passed over as well.
    if (shown.runs.empty() || shown.runs.size() > whole.runs.size()) continue;
    ++typedFrames;
    for (size_t r = 0; r < shown.runs.size(); ++r) {
      const engine::TextRun& a = shown.runs[r];
      const engine::TextRun& b = whole.runs[r];
      ASSERT_EQ(a.line, b.line) << "run " << r << " '" << a.text << "' at t=" << view->timeIdx;
      // The run being typed may be cut short, so it is enough that it begins the whole run.
      ASSERT_EQ(b.text.compare(0, a.text.size(), a.text), 0) << "'" << a.text << "' starts '" << b.text << "'";
      ASSERT_NEAR(a.rect.x, b.rect.x, 0.5f) << "'" << a.text << "' at t=" << view->timeIdx;
      ASSERT_NEAR(a.rect.y, b.rect.y, 0.5f) << "'" << a.text << "' at t=" << view->timeIdx;
    }
  }
  // Typing lasts one second, about 60 frames; asking for more than 30 keeps the test from passing
  // on skipped frames alone.
  EXPECT_GT(typedFrames, 30);
  EXPECT_EQ(line->GetLayout().runs.size(), whole.runs.size());
}

TEST_F(LoginVideoTest, SubtitlesWhoseTimesPassedStartOnConsecutiveFrames) {
  ASSERT_NE(Open("Video/video1"), nullptr);
  ServiceFrames(3);
  view->timeIdx = 5;  // frames were missing for a while
  // At time 5 the first two lines are due and the third, at 9, is not. One line is taken per
  // frame, so the list goes from 3 to 2 to 1 and then stays at 1.
  view->Data->subtitlesList = {Sub("one", 1, 2, -1), Sub("two", 2, 3, -1), Sub("three", 9, 10, -1)};
  ServiceFrames(1);
  EXPECT_EQ(view->Data->subtitlesList.size(), 2u);
  ServiceFrames(1);
  EXPECT_EQ(view->Data->subtitlesList.size(), 1u);
  ServiceFrames(1);
  EXPECT_EQ(view->Data->subtitlesList.size(), 1u);
}

TEST_F(LoginVideoTest, SkippingWhileTypingEndsAtOnceAndNoSubtitleTimerActsAfterwards) {
  ASSERT_NE(Open("Video/video1", {Sub("Typing a long line slowly", 0.05f, 3.0f, 0.2f)}), nullptr);
  ServiceFrames(10);
  engine::Text* line = view->subtitlesText.Get();
  ASSERT_NE(line, nullptr);
  EXPECT_LT(line->visibleCharacters, static_cast<int>(std::string("Typing a long line slowly").size()));
  view->OnClickSkipBtn();
  EXPECT_EQ(ends, 1);
  // The timers are counted under the text object, and must be gone at once, before any further
  // frame.
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(line), 0);
  ServiceFrames(300);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(handle.Get());
}

TEST_F(LoginVideoTest, SubtitleTablesAreBuiltInTheCurrentLanguage) {
  const auto cg1 = LoginVideoLogic::CreateSubtitleCG1();
  ASSERT_EQ(cg1.size(), 3u);
  EXPECT_FLOAT_EQ(cg1[2].begin, 8.26f);
  EXPECT_FLOAT_EQ(cg1[2].delay, 1);
  EXPECT_EQ(cg1[0].txt, LocalizedLang::GetUIValueByKey("CG_1_1"));
  const auto cg2 = LoginVideoLogic::CreateSubtitleCG2();
  ASSERT_EQ(cg2.size(), 5u);
  EXPECT_FLOAT_EQ(cg2[0].offY, -180);
  // Keys do not follow the index here: the fifth row, index 4, holds CG_2_6.
  EXPECT_EQ(cg2[4].txt, LocalizedLang::GetUIValueByKey("CG_2_6"));
}

TEST_F(LoginVideoTest, LoginAnimationShowsSkipForAWhileAndEndsItselfOnce) {
  engine::GameObject& root = engine::GameObject::Create("LoginAnimation", nullptr, true);
  auto& anim = root.AddComponent<YelvoLoginAnimation>();
  engine::GameObject& skipObj = engine::GameObject::Create("Skip", &root.transform(), true);
  anim.skipBtn = &skipObj.AddComponent<Orv::AniButton>();
  anim.skipText = &engine::GameObject::Create("SkipText", &root.transform(), true).AddComponent<engine::Text>();
  // Seven lines for six captions: index 0 takes CG_2_1, index 5 takes CG_2_6, and the seventh must
  // keep its own text.
  for (int i = 0; i < 7; ++i)
    anim.textArray.emplace_back(
        &engine::GameObject::Create("Line" + std::to_string(i), &root.transform(), true).AddComponent<engine::Text>());
  anim.textArray[6]->set_text("left alone");
  // This local hides the fixture's counter and counts LOGIN_CG_END events. The listener stays
  // registered, so a repeated event would show.
  int ends = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::LOGIN_CG_END, Orv::EventListener::Forever([&](int, const engine::EventData&) { ++ends; }, "t"));
  ServiceFrames(1);  // Start
  EXPECT_FALSE(skipObj.activeSelf());
  EXPECT_FALSE(Orv::ViewManager::Instance().backPressedActive);
  EXPECT_EQ(anim.textArray[0]->text, LocalizedLang::GetUIValueByKey("CG_2_1"));
  EXPECT_EQ(anim.textArray[5]->text, LocalizedLang::GetUIValueByKey("CG_2_6"));
  EXPECT_EQ(anim.textArray[6]->text, "left alone");
  EXPECT_EQ(anim.skipText->text, LocalizedLang::GetUIValueByKey("Skip"));
  // Runs to an absolute engine time, so the moments below are measured from time zero, not from
  // the step before.
  auto runTo = [&](float seconds) {
    while (engine::Time::time() < seconds) ServiceFrames(1);
  };
  runTo(2.1f);
  EXPECT_TRUE(skipObj.activeSelf());
  runTo(18.1f);
  EXPECT_FALSE(skipObj.activeSelf());
  EXPECT_EQ(ends, 0);
  runTo(19.45f);
  EXPECT_EQ(ends, 0);
  // The end falls between 19.45 and 19.7. The back button works again from then on, and a late
  // click adds no second event.
  runTo(19.7f);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive);
  anim.OnClickSkipBtn();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Events("g_CG_start"), (std::vector<std::string>{"{\"g_CG_Name\":\"VIDEO_Enter\"}"}));
  EXPECT_EQ(Events("g_CG_finish"), (std::vector<std::string>{"{\"g_CG_Name\":\"VIDEO_Enter\",\"g_CG_type\":0}"}));
}

}  // namespace
}  // namespace yelvo::test
