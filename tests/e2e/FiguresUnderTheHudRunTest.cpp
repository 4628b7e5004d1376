// The town's figures stay under the home's screen after a story: in the moments after a story on the home
// has ended (a recipe's round of applause, a task's story), no camera that draws over the home's top bar
// and buttons draws a townsperson, and the top bar's pixels show the bar, not a figure.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/MainPopManager.h"
#include "restaurant/NpcManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"

namespace yelvo::test {
namespace {

class FiguresUnderTheHudRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override { return RunScriptSeedArgs(); }

  // Each town figure's part that a camera drawing at or over the home's screen (the UI camera's depth or
  // deeper, onto the screen) would draw: "figure/part on layer L seen by camera C".
  static std::vector<std::string> FiguresOverTheHud() {
    std::vector<std::string> out;
    CharacterViewLogic* figures = VxStoryManager::Instance().Character();
    if (!figures) return out;
    const engine::GameObject* uiCamera = engine::GameObject::FindGlobal("UICamera");
    const engine::Camera* ui = uiCamera ? uiCamera->GetComponent<engine::Camera>() : nullptr;
    if (!ui) return out;
    std::vector<engine::Renderer*> parts;
    figures->gameObject().GetComponentsInChildren(parts);
    for (const engine::Camera* cam : engine::Camera::allCameras()) {
      if (cam->targetTexture || cam->depth < ui->depth) continue;
      for (const engine::Renderer* r : parts) {
        if (!r->isActiveAndEnabled() || !engine::LayerMask::Contains(cam->cullingMask, r->gameObject().layer())) continue;
        std::string path;
        for (const engine::Transform* t = &r->transform(); t && t != &figures->transform(); t = t->parent())
          path = t->gameObject().name() + (path.empty() ? "" : "/") + path;
        out.push_back(path + " on layer " + std::to_string(r->gameObject().layer()) + " seen by " +
                      cam->gameObject().name());
      }
    }
    return out;
  }

  // Plays the story `id` on the home as a recipe or the task `task` plays it and calls `check` on every frame
  // from its end for three seconds.
  void PlayAndWatchTheEnd(int id, int task, const std::function<void(int frame)>& check) {
    bool ended = false;
    MainPopManager::Instance().CanPop = false;
    VxStoryManager::Instance().StartStoryById(id, engine::Action::Forever([&] { ended = true; }, "test.StoryEnd"), task,
                                              StorySource::TASK);
    ASSERT_TRUE(Wait([] { return VxStoryManager::Instance().isStorying; }, 60 * 5)) << "story " << id << " started";
    VxStoryAutoRun::Instance().StartAuto();
    ASSERT_TRUE(Wait([&] { return ended && !VxStoryManager::Instance().isStorying; }, 60 * 90));
    VxStoryAutoRun::Instance().StopAuto();
    for (int frame = 0; frame < 180; ++frame) {
      check(frame);
      Frames(1);
    }
    MainPopManager::Instance().CanPop = true;
  }
};

TEST_F(FiguresUnderTheHudRunTest, NoTownFigureIsDrawnOverTheHomeAfterAStoryOnIt) {
  MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
  ASSERT_NE(home, nullptr);
  Frames(120);
  CloseQueuedViews({}, 12);
  for (int i = 0; i < 4; ++i) NpcManager::Instance().RandomShowNpc();  // guests walking about the town
  ASSERT_TRUE(FiguresOverTheHud().empty()) << "before any story: " << FiguresOverTheHud().front();
  // The recipes' closing stories (the round of applause) and two task stories that bring their own people
  // into the town and walk them off after it.
  for (const auto& [story, task] : {std::pair{39, -1}, std::pair{40, -1}, std::pair{103, 1101}, std::pair{104, 1104}}) {
    SCOPED_TRACE("story " + std::to_string(story));
    std::set<std::string> seen;
    PlayAndWatchTheEnd(story, task, [&](int frame) {
      for (const std::string& s : FiguresOverTheHud())
        if (seen.insert(s).second) ADD_FAILURE() << frame << " frames after the end: " << s;
    });
    CloseQueuedViews({}, 6);
  }
}

// The top bar's buttons float over the town with the town between them: a townsperson walking behind the
// bar shows in the gaps and above the buttons, but never over a button.
TEST_F(FiguresUnderTheHudRunTest, ATownspersonBehindTheTopBarShowsOnlyBetweenItsButtons) {
  MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
  ASSERT_NE(home, nullptr);
  Frames(120);
  CloseQueuedViews({}, 12);
  // Where the player saw one: on the home right after the recipe's round of applause.
  PlayAndWatchTheEnd(39, -1, [](int) {});
  MainPopManager::Instance().CanPop = false;
  CloseQueuedViews({}, 6);
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_NE(bar, nullptr);
  engine::Button* gear = bar->nodes.SetNode.Get();
  ASSERT_TRUE(gear && gear->gameObject().activeInHierarchy());
  CharacterViewLogic* figures = VxStoryManager::Instance().Character();
  CharacterBase* walker = figures ? figures->GetCharacterById(89, "海岛爱丽丝") : nullptr;
  ASSERT_NE(walker, nullptr);
  walker->StopAI();
  // The gear button on the screen, and the town's point under its lower edge: the walker stands there, its
  // body behind the button and its feet below it.
  engine::Vector3 corners[4];
  gear->gameObject().rectTransform()->GetWorldCorners(corners);
  const engine::Camera* uiCam = gear->GetComponentInParent<engine::Canvas>()->rootCanvas()->worldCamera.Get();
  const engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(uiCam, corners[0]);
  const engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(uiCam, corners[2]);
  engine::Camera& town = *VxStoryManager::Instance().mCamera.Get();
  const engine::Vector3 was = walker->transform().position();
  const float depth = was.z - town.transform().position().z;
  const engine::Vector3 behind = town.ScreenToWorldPoint({(low.x + high.x) / 2, low.y - 6, depth});
  auto pictureWithTheWalkerAt = [&](engine::Vector3 at) {
    walker->transform().set_position(at);
    Frames(1);
    walker->transform().set_position(at);
    return Picture();
  };
  const auto away = pictureWithTheWalkerAt(town.ScreenToWorldPoint({(low.x + high.x) / 2, 500, depth}));
  const auto there = pictureWithTheWalkerAt(behind);
  if (!away || !there) GTEST_SKIP() << "this machine cannot render";
  // The walker is drawn there: below the button the picture changes.
  int belowChanged = 0;
  for (int y = static_cast<int>(low.y) - 30; y < static_cast<int>(low.y) - 2; ++y)
    for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
      if (!(away->GetPixel32(x, y) == there->GetPixel32(x, y))) ++belowChanged;
  ASSERT_GT(belowChanged, 20) << "the walker stands under the gear button";
  // Inside the button (its rounded corners left out) not one pixel of the walker.
  const float insetX = (high.x - low.x) * 0.2f, insetY = (high.y - low.y) * 0.2f;
  int covered = 0;
  for (int y = static_cast<int>(low.y + insetY); y < static_cast<int>(high.y - insetY); ++y)
    for (int x = static_cast<int>(low.x + insetX); x < static_cast<int>(high.x - insetX); ++x)
      if (!(away->GetPixel32(x, y) == there->GetPixel32(x, y))) ++covered;
  EXPECT_EQ(covered, 0) << "pixels of the gear button drawn over by the walker";
  walker->transform().set_position(was);
  walker->PlayAI();
  MainPopManager::Instance().CanPop = true;
}

}  // namespace
}  // namespace yelvo::test
