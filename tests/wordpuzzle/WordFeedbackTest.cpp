// The board's answers shown around the wheel: letter flights, extra words, wrong and repeated words.
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserConfigModel.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/base/Random.h"
#include "player/ItemDataModel.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/Plane.h"
#include "engine/base/Time.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "wordpuzzle/LetterFly2PlaneData.h"
#include "wordpuzzle/WheelTest.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;
constexpr int kLast = static_cast<int>(Ev::UnScheduleLastWord);
constexpr int kGuide = static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION);
// Half the default frame of Step, to time events more finely; the time tolerances below are
// multiples of it.
constexpr float kDt = 0.01f;

// Opens on the five-letter board "house" with its word in the preview, and measures times from
// that moment. lastWordAt collects the time of each UnScheduleLastWord event, so its size also
// shows how often the event came.
class WordFeedbackTest : public WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    StartBoard("house");
    view->SetPreviewText("HOUSE");
    // Taken after StartBoard, whose 0.6 s of frames would otherwise be added to the measured
    // times.
    start = engine::Time::time();
    Orv::EventManager::Instance().AddEventListener(
        kLast, Orv::EventListener::Forever([this](int, const engine::EventData&) { lastWordAt.push_back(Now()); },
                                           "test.last"));
  }
  float Now() const { return engine::Time::time() - start; }
  void Fly(const LetterFly2PlaneData& d) {
    Orv::EventManager::Instance().DispatchEvent(Ev::UILetterFly2PlaneLetter, d.ToEventData());
  }
  float start = 0;
  std::vector<float> lastWordAt;
};

TEST_F(WordFeedbackTest, BoardWordLettersLandOneTwentiethOfASecondApart) {
  LetterFly2PlaneData d;
  d.Word = "HOUSE";
  // One target per letter, with x running from -2 to 2. This list sets a board word apart from the
  // extra word further down, which is sent without one.
  for (int i = 0; i < 5; ++i) d.LetterPosList.push_back({static_cast<float>(i) - 2, 1.5f, 0});
  std::vector<std::pair<int, float>> landed;
  d.EveryLetterFlyOver = [&](int i) { landed.emplace_back(i, Now()); };
  Fly(d);
  Step(100, kDt);
  ASSERT_EQ(landed.size(), 5u);
  // The mover reaches its cell on the frame its time is up and calls back on the next one.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(landed[static_cast<size_t>(i)].first, i);
    EXPECT_NEAR(landed[static_cast<size_t>(i)].second, 0.5f + 0.05f * static_cast<float>(i), kDt * 2.5f);
  }
  // The gaps get a tighter tolerance than the absolute times, because a delay common to all the
  // letters cancels out.
  for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(landed[i].second - landed[i - 1].second, 0.05f, kDt * 1.5f);
  ASSERT_EQ(lastWordAt.size(), 1u);
  // The event comes with the last landing: 0.5 + 4 * 0.05 = 0.7 s.
  EXPECT_NEAR(lastWordAt[0], 0.7f, kDt * 2.5f);
  // The labels flew with their linear mover, in the level screen's own space, onto their cells.
  int moved = 0;
  for (const auto& h : view->m_flyLetterCache)
    if (const auto* mover = h->gameObject().GetComponent<MovingItem>()) {
      ++moved;
      EXPECT_TRUE(mover->IsLocal);
      EXPECT_FALSE(mover->mEnable);
      EXPECT_EQ(h->transform().localPosition(), mover->mTargetPosition);
    }
  EXPECT_EQ(moved, 5);
  // The labels are back in the pool, hidden.
  EXPECT_EQ(view->m_flyLetterCache.size(), static_cast<size_t>(GameUIViewLogic::kFlyLabelPool));
  for (const auto& h : view->m_flyLetterCache) EXPECT_FALSE(h->gameObject().activeSelf());
}

TEST_F(WordFeedbackTest, ALabelStartsOverItsShareOfThePreviewAndEndsOnItsCell) {
  LetterFly2PlaneData d;
  d.Word = "HOUSE";
  for (int i = 0; i < 5; ++i) d.LetterPosList.push_back({static_cast<float>(i) - 2, 1.5f, 0});
  Fly(d);
  // The first five pooled labels fly; each starts at the centre of its fifth of the preview.
  const float w = view->PreviewText->rectTransform()->rect().width;
  std::vector<engine::Text*> flying;
  // No frame has run since the dispatch, so the labels still stand at their start. The flying ones
  // are picked as active children of the view that have a Text; the count check below guards
  // against other texts slipping in.
  for (size_t i = 0; i < view->transform().childCount(); ++i) {
    engine::GameObject& c = view->transform().GetChild(i)->gameObject();
    if (auto* t = c.GetComponent<engine::Text>(); t && c.activeSelf()) flying.push_back(t);
  }
  ASSERT_EQ(flying.size(), 5u);
  std::vector<float> xs;
  for (engine::Text* t : flying) xs.push_back(t->rectTransform()->anchoredPosition().x);
  // The order of the children need not follow the letters, so the positions are sorted from left
  // to right.
  std::sort(xs.begin(), xs.end());
  // For a preview 500 wide the centres lie at -200, -100, 0, 100 and 200 from its middle.
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(xs[static_cast<size_t>(i)], view->m_localPreviewPos.x - w / 2 + (static_cast<float>(i) + 0.5f) * w / 5, 1e-3);
}

TEST_F(WordFeedbackTest, ExtraWordLettersShowOneFifthApartAndTheCounterFollowsTheLast) {
  auto& model = *ObjectManager::GetInstance().gameDataModel;
  model.gameDataVO = std::make_shared<Orv::GameDataVO>();
  Orv::GameDataVO* rec = model.GetGameDataVO(GameCSVType::MainLine);
  rec->extraWordCount = 3;
  rec->extraWordTargetNum = 10;
  std::vector<std::pair<std::string, float>> heard;
  // This replaces the fixture's recorder, so from here on sounds go to `heard` with their time and
  // no longer to `sounds`.
  view->playSound = [&](const std::string& s) { heard.emplace_back(s, Now()); };
  std::vector<float> guideAt;
  Orv::EventManager::Instance().AddEventListener(
      kGuide, Orv::EventListener::Forever(
                  [&](int, const engine::EventData& e) {
                    // The checks sit inside the listener because the counter's text must already
                    // be set when the event goes out. They would be skipped silently if the event
                    // never came, hence the size check of guideAt at the end.
                    EXPECT_EQ(e.AsInt(), 5);
                    guideAt.push_back(Now());
                    EXPECT_EQ(view->ExtraWordCount->text, "3/10");
                  },
                  "test.guide"));
  LetterFly2PlaneData d;
  d.Word = "SHOE";
  Fly(d);
  Step(160, kDt);
  std::vector<std::pair<std::string, float>> letters;
  // The in-menu sound shares the prefix of the numbered ones, so it has to be filtered out by
  // name.
  for (const auto& h : heard)
    if (h.first.rfind("sound_additional_word_", 0) == 0 && h.first.find("in_menu") == std::string::npos) letters.push_back(h);
  ASSERT_EQ(letters.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(letters[static_cast<size_t>(i)].first, "sound_additional_word_" + std::to_string(i + 1));
    EXPECT_NEAR(letters[static_cast<size_t>(i)].second, 0.2f * static_cast<float>(i), kDt * 1.5f);
  }
  // Each letter's effect pops by its child's clip (0.4 s), then the letter is heard reaching the menu.
  std::vector<float> inMenu;
  for (const auto& h : heard)
    if (h.first == "sound_additional_word_in_menu") inMenu.push_back(h.second);
  ASSERT_EQ(inMenu.size(), 4u);
  // The in-menu call is a delayed call made inside the shown call's own, so it may land up to two tween
  // passes after the clip's end.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(inMenu[static_cast<size_t>(i)], 0.2f * static_cast<float>(i) + 0.4f + kDt, kDt * 1.5f);
  // The last letter shows at 0.6 s and reaches the menu at about 1.0 s; the counter and the
  // last-word event follow at 1.4 s.
  ASSERT_EQ(guideAt.size(), 1u);
  EXPECT_NEAR(guideAt[0], 1.4f, kDt * 1.5f);
  ASSERT_EQ(lastWordAt.size(), 1u);
  EXPECT_NEAR(lastWordAt[0], 1.4f, kDt * 1.5f);
}

TEST_F(WordFeedbackTest, AWrongWordShakesThePreviewOnceAndHidesItAfterItsTimer) {
  Orv::EventManager::Instance().DispatchEvent(Ev::PlayErrorWordAni, 1);
  EXPECT_TRUE(view->IsErrorAnimation);
  EXPECT_EQ(sounds.back(), "sound_slide_word_error");
  view->ClearLetterPanel();
  EXPECT_TRUE(view->Preview->activeSelf()) << "the preview stays for the shake";
  Step(10, kDt);
  Orv::EventManager::Instance().DispatchEvent(Ev::PlayErrorWordAni, 2);  // not restarted
  // -1 means not hidden yet; if the loop runs out, this value fails the time check below.
  float hiddenAt = -1;
  for (int i = 0; i < 60 && hiddenAt < 0; ++i) {
    Step(1, kDt);
    if (!view->Preview->activeSelf()) hiddenAt = Now();
  }
  // The timer counts from the first event. Had the second one, 0.1 s in, restarted it, the preview
  // would go at about 0.44 s.
  EXPECT_NEAR(hiddenAt, 0.34f, kDt * 1.5f);
  EXPECT_FALSE(view->IsErrorAnimation);
}

TEST_F(WordFeedbackTest, AWrongWordLateInTheShakeDoesNotStartASecondShakeThatHidesTheNextPreview) {
  Orv::EventManager::Instance().DispatchEvent(Ev::PlayErrorWordAni, 1);
  engine::Animation* shake = view->Preview->GetComponent<engine::Animation>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->isPlaying()) << "the preview frame's clip shakes it";
  // 32 frames are 0.32 s, just short of the 0.34 s timer, so the second wrong word arrives while
  // the first shake is still on. The three frames after it pass the timer.
  Step(32, kDt);
  EXPECT_TRUE(shake->isPlaying()) << "the clip outlasts the 0.34 s timer";
  Orv::EventManager::Instance().DispatchEvent(Ev::PlayErrorWordAni, 2);
  Step(3, kDt);
  EXPECT_FALSE(view->Preview->activeSelf()) << "hidden by the first shake's timer";
  EXPECT_FALSE(view->IsErrorAnimation);
  // The next word's preview is not hidden by a second timer.
  view->SetPreviewText("HOE");
  // A timer started by the second event at 0.32 s would fire at about 0.66 s; these 50 frames run
  // to about 0.85 s and would catch it.
  Step(50, kDt);
  EXPECT_TRUE(view->Preview->activeSelf());
}

TEST_F(WordFeedbackTest, WrongWordsFromTheConstantOnNudgeTheLargestBoosterStacksButton) {
  auto& store = StaticDataManager::GetInstance().userConfigModel->userConstantConfig;
  auto& items = *ObjectManager::GetInstance().itemDataModel;
  // No booster stacks: the draw picks the button, here the finger's (1).
  for (EItemID id : {EItemID::Lightning, EItemID::Finger, EItemID::Hint})
    ASSERT_EQ(items.GetItemNum(static_cast<int>(id)), 0);
  engine::Random::Inject([] { return 1u; });
  // The buttons as a player who has unlocked the three boosters sees them (a hidden one is not nudged).
  for (engine::GameObject* b : {view->Shandian.Get(), view->Shouzhi.Get(), view->Tishi.Get()}) b->SetActive(true);
  struct Case {
    const char* constant;  // nullptr: absent
    int count;
    bool nudged;
  };
  // The constant is the lowest count of wrong words that brings a nudge: with "3", a count of 2
  // stays quiet while 3 and 5 nudge. When it is absent or not a number, the first wrong word
  // already nudges.
  const Case cases[] = {{nullptr, 1, true}, {"x", 1, true}, {"3", 2, false}, {"3", 3, true}, {"3", 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.constant ? c.constant : "absent") + " " + std::to_string(c.count));
    if (c.constant) store.insert_or_assign("GamePropErrorNum", std::string(c.constant));
    else store.erase("GamePropErrorNum");
    ExpectErrors absentIsLogged;
    // A clip from the previous case could still be running, and isPlaying would then report a
    // nudge that this case did not cause.
    for (engine::GameObject* b : {view->Shandian.Get(), view->Shouzhi.Get(), view->Tishi.Get()})
      if (auto* a = b->GetComponent<engine::Animation>()) a->Stop();
    // A non-zero start tells the two outcomes apart: a reset count reads 0, an untouched one still
    // 7.
    Plane::PropContinueErrorTimes = 7;
    Orv::EventManager::Instance().DispatchEvent(Ev::PlayErrorWordAni, c.count);
    EXPECT_EQ(view->Shouzhi->GetComponent<engine::Animation>()->isPlaying(), c.nudged);
    EXPECT_FALSE(view->Shandian->GetComponent<engine::Animation>()->isPlaying());
    EXPECT_FALSE(view->Tishi->GetComponent<engine::Animation>()->isPlaying());
    EXPECT_EQ(Plane::PropContinueErrorTimes, c.nudged ? 0 : 7) << "a nudge starts the count again";
    // 0.4 s outlasts the 0.34 s shake, so the next case's wrong word does not fall into it.
    Step(40, kDt);
  }
  // The injected generator is not tied to this fixture, so it is taken out again for the tests
  // that follow.
  engine::Random::Inject({});
}

// A nudge that falls on a hidden button (the finger while its pick view is open) is dropped, so the
// button is nudged again once it shows.
TEST_F(WordFeedbackTest, AHiddenBoosterButtonIsNotNudgedAndTheNextNudgeReachesItOnceShown) {
  // Without the constant, one wrong word is enough for a nudge.
  StaticDataManager::GetInstance().userConfigModel->userConstantConfig.erase("GamePropErrorNum");
  engine::Random::Inject([] { return 1u; });  // no stacks: the draw picks the finger's button
  engine::GameObject* finger = view->Shouzhi.Get();
  ASSERT_NE(finger, nullptr);
  engine::Animation* nudge = finger->GetComponent<engine::Animation>();
  ASSERT_NE(nudge, nullptr);
  finger->SetActive(false);
  Orv::EventManager::Instance().DispatchEvent(Ev::PlayErrorWordAni, 1);
  EXPECT_FALSE(nudge->isPlaying()) << "nothing plays on a hidden button";
  Step(40, kDt);
  finger->SetActive(true);
  Orv::EventManager::Instance().DispatchEvent(Ev::PlayErrorWordAni, 1);
  EXPECT_TRUE(nudge->isPlaying()) << "the shown button is nudged";
  Step(100, kDt);
  EXPECT_FALSE(nudge->isPlaying()) << "a nudge plays once";
  engine::Random::Inject({});
}

TEST_F(WordFeedbackTest, ARepeatedExtraWordPlaysItsSoundAndTheButtonsClip) {
  Orv::EventManager::Instance().DispatchEvent(Ev::PlayExistWordAni);
  // No frame is stepped, so the sound and the clip have to start while the event is being handled.
  EXPECT_EQ(sounds.back(), "sound_slide_word_repeat");
  ASSERT_NE(view->ExtraWordBtnAnim.Get(), nullptr);
  EXPECT_TRUE(view->ExtraWordBtnAnim->IsPlaying(GameUIViewLogic::kExtraWordAnim));
}

TEST(WordFeedbackRules, TheNudgedBoosterIsTheLargestStackLightningFirst) {
  struct Case {
    int lightning, finger, hint, expected;
  };
  // The result is 0 for lightning, 1 for finger and 2 for hint, and a tie goes to the earlier one:
  // 3, 3, 0 gives 0, and 0, 4, 4 gives 1.
  const Case cases[] = {{2, 2, 5, 2}, {3, 3, 0, 0}, {0, 4, 4, 1}, {1, 0, 0, 0}, {0, 0, 1, 2}, {5, 1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lightning) + "," + std::to_string(c.finger) + "," + std::to_string(c.hint));
    EXPECT_EQ(GameUIViewLogic::ChooseNudgedBooster(c.lightning, c.finger, c.hint), c.expected);
  }
  // With no stacks the pick is random, so just its range can be checked; repeated draws make a
  // stray value more likely to show.
  for (int i = 0; i < 20; ++i) {
    const int pick = GameUIViewLogic::ChooseNudgedBooster(0, 0, 0);
    EXPECT_GE(pick, 0);
    EXPECT_LE(pick, 2);
  }
}

}  // namespace
}  // namespace yelvo::test
