// The scene-switch overlay: the swap at 2 s behind the closed logo, input back at 3 s, one overlay
// for the run, and callers that never hang.
#include <gtest/gtest.h>

#include "boot/StartUpTest.h"
#include "boot/UILOGO2Logic.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "support/UiCanvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/RectTransform.h"

namespace yelvo::test {
namespace {

class SceneSwitchOverlayTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    Orv::ViewManager::Instance().InitViewManager(CreateMainUiSpace().canvas, &engine::GameObject::Create("GameLayer"));
    eventSystem = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::POLYGONTOUCH_IGNORE_CLICK,
        Orv::EventListener::Forever([this](int, const engine::EventData& d) { ignore.push_back(d.ToString()); },
                                    "test.ignore"));
  }
  static void ServiceFrames(int n) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(kDt);
      engine::Application::Get().Tick(kDt);
    }
  }
  void Show() {
    UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([this] { swaps.push_back(t()); }, "swap"),
                       engine::Action::Forever([this] { ends.push_back(t()); }, "end"));
  }
  float t() const { return static_cast<float>(frame) * kDt; }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      ServiceFrames(1);
    }
  }

  engine::EventSystem* eventSystem = nullptr;
  int frame = 0;
  std::vector<float> swaps, ends;
  std::vector<std::string> ignore;
};

TEST_F(SceneSwitchOverlayTest, SwapRunsAtTwoSecondsAndInputReturnsAtThree) {
  Show();
  engine::GameObject* overlay = UILOGO2Logic::uiLogoModel.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_EQ(overlay->parent(), &Orv::ViewManager::Instance().canvas->gameObject());
  EXPECT_FALSE(eventSystem->enabled());
  EXPECT_FALSE(Orv::ViewManager::Instance().backPressedActive);
  EXPECT_EQ(ignore, (std::vector<std::string>{"True"}));
  const float k = std::max(static_cast<float>(engine::Screen::width()) / 640.0f,
                           static_cast<float>(engine::Screen::height()) / 1136.0f);
  const float c = UILOGO2Logic::uiCanvas.Get() ? UILOGO2Logic::uiCanvas->scaleFactor() : 1.0f;
  EXPECT_FLOAT_EQ(overlay->transform().localScale().x, std::max(k / c, c / k));
  EXPECT_FLOAT_EQ(overlay->transform().localScale().z, 1.0f);
  engine::Animation* anim = UILOGO2Logic::Instance()->Animation.Get();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->IsPlaying("UILOGO3_begin_ani"));
  Run(60 * 2 + 3);
  EXPECT_EQ(swaps.size(), 1u);
  EXPECT_TRUE(anim->IsPlaying("UILOGO3_over_ani"));
  EXPECT_FALSE(eventSystem->enabled()) << "input stays off while the logo opens";
  Run(60 * 2);
  ASSERT_EQ(swaps.size(), 1u);
  // Each timer starts counting in the frame after it was made (the second one is made inside the
  // scheduler's walk, so it waits one more frame).
  EXPECT_NEAR(swaps[0], 2.0f + kDt, 1.5f * kDt);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0] - swaps[0], 1.0f + 2 * kDt, 1.5f * kDt);
  EXPECT_TRUE(eventSystem->enabled());
  EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(overlay->parent(), UILOGO2Logic::cacheObjectParent.Get());
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownCamera.FocusToCharacter").size(), 1u);
}


// While the overlay holds the input its halves stand in front of the screen: the screen is never seen
// free while a tap on it would still be lost, nor with mere slivers of them at its edges (a player reads
// that as the screen standing whole and taps). They leave it as the input comes back.
TEST_F(SceneSwitchOverlayTest, ItsHalvesCoverTheScreenForAsLongAsTheInputIsOff) {
  Show();
  engine::GameObject* overlay = UILOGO2Logic::uiLogoModel.Get();
  ASSERT_NE(overlay, nullptr);
  engine::GameObject* left = overlay->FindDeep("Left");
  engine::GameObject* right = overlay->FindDeep("Right");
  ASSERT_TRUE(left && right);
  int free = 0;
  bool back = false;
  for (int i = 0; i < 60 * 4 && !back; ++i) {
    Run(1);
    back = eventSystem->enabled();
    // A half fills its half of the screen; it has as good as left once less than a fifth of it (a tenth
    // of the screen) still stands in.
    const engine::RectTransform* lr = left->GetComponent<engine::RectTransform>();
    const engine::RectTransform* rr = right->GetComponent<engine::RectTransform>();
    const bool leftGone = lr->anchoredPosition().x < -0.8f * lr->rect().width;
    const bool rightGone = rr->anchoredPosition().x > 0.8f * rr->rect().width;
    if (!back && swaps.size() == 1 && (leftGone || rightGone)) ++free;
  }
  ASSERT_TRUE(back) << "the input comes back";
  EXPECT_EQ(free, 0) << "the screen stood free " << free << " frames with the input off";
}

// The halves come in from the screen's edges from the overlay's first frame: what the screen held
// before (the intro's last page) is never followed by frames of the bare backdrop with no curtain on it.
TEST_F(SceneSwitchOverlayTest, ItsHalvesAreOnTheScreenFromTheFirstFrame) {
  Show();
  engine::GameObject* overlay = UILOGO2Logic::uiLogoModel.Get();
  ASSERT_NE(overlay, nullptr);
  engine::RectTransform* left = overlay->FindDeep("Left")->GetComponent<engine::RectTransform>();
  engine::RectTransform* right = overlay->FindDeep("Right")->GetComponent<engine::RectTransform>();
  ASSERT_TRUE(left && right && overlay->rectTransform());
  // In the overlay's own units (it is cover-scaled over the screen): its edges and each half's inner one.
  const float edge = overlay->rectTransform()->rect().width / 2;
  for (int i = 0; i < 36; ++i) {  // the first 0.6 s, the halves' closing
    Run(1);
    const float leftInner = left->localPosition().x + left->rect().width / 2;
    const float rightInner = right->localPosition().x - right->rect().width / 2;
    EXPECT_GT(leftInner, -edge) << "frame " << frame << ": the left half is not on the screen yet";
    EXPECT_LT(rightInner, edge) << "frame " << frame << ": the right half is not on the screen yet";
  }
}

TEST_F(SceneSwitchOverlayTest, SwallowsTheBackKeyWhileItShows) {
  Show();
  EXPECT_TRUE(UILOGO2Logic::Instance()->OnBackPressed());
}

TEST_F(SceneSwitchOverlayTest, ShowingAgainKeepsOneOverlayAndRunsEachSwapOnce) {
  Show();
  engine::GameObject* first = UILOGO2Logic::uiLogoModel.Get();
  Run(60);  // 1 s into the first show
  Show();
  EXPECT_EQ(UILOGO2Logic::uiLogoModel.Get(), first);
  Run(60 * 5);
  EXPECT_EQ(swaps.size(), 1u) << "the first show's swap was replaced before it ran";
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_NEAR(swaps[0], 3.0f + kDt, 1.5f * kDt);
  Show();
  Run(60 * 4);
  EXPECT_EQ(swaps.size(), 2u);
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_EQ(UILOGO2Logic::cacheObjectParent->transform().childCount(), 1u);
}

TEST_F(SceneSwitchOverlayTest, WithoutAnimationBothCallbacksRunAtOnceInOrder) {
  Show();
  UILOGO2Logic::Instance()->Animation = nullptr;
  Run(60 * 4);
  swaps.clear();
  ends.clear();
  Show();
  EXPECT_EQ(swaps.size(), 1u);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_FALSE(UILOGO2Logic::uiLogoModel->activeSelf());
}

}  // namespace
}  // namespace yelvo::test
