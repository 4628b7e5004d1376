// Who stands on screen while a story of the story list is replayed over the town.
#include <gtest/gtest.h>

#include <string>

#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/render/Camera.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "town/TownCamera.h"

namespace yelvo::test {
namespace {

class StoryCastRunTest : public TownRunTestFixture {};

// A replay talks where it places its people: wherever the player left the camera (the first square, the
// street below it), each area story frames the people it sets down between the top band and the line's
// box, not half under the band.
TEST_F(StoryCastRunTest, EachAreaReplayFramesThePeopleItPlaces) {
  StartToTitle();
  ShowTown();
  VxStoryManager& stories = VxStoryManager::Instance();
  TownCamera& camera = TownCamera::Instance();
  const engine::Vector3 square = camera.transform().position();
  const engine::Vector3 street{square.x, square.y - 2.6f, 0};
  for (const int story : {201, 202, 203})
    for (const engine::Vector3 from : {square, street}) {
      SCOPED_TRACE("story " + std::to_string(story) + " from (" + std::to_string(from.x) + ", " +
                   std::to_string(from.y) + ")");
      camera.MoveCamera_always(from);
      Frames(2);
      bool ended = false;
      stories.StartStoryById(story, engine::Action::Forever([&] { ended = true; }), -1, StorySource::STORY);
      FramesUntil([&] { return stories.isStorying; }, 60 * 5);
      ASSERT_TRUE(stories.isStorying);
      Frames(60);  // the first line is up and waits for its tap
      engine::Camera* cam = camera.m_camera();
      ASSERT_NE(cam, nullptr);
      const float h = cam->pixelHeight();
      int seen = 0;
      for (CharacterBase* who : stories.Character()->AllCharacters())
        if (who && who->gameObject().activeInHierarchy()) {
          ++seen;
          const engine::Vector2 p = ScreenOf(who->transform().position());  // the feet, from the bottom
          EXPECT_TRUE(p.x > 0 && p.x < cam->pixelWidth() && p.y > h * 0.3f && p.y < h * 0.8f)
              << who->gameObject().name() << " stands at (" << p.x << ", " << p.y << ") of " << cam->pixelWidth()
              << " x " << h;
        }
      EXPECT_EQ(seen, 2) << "the replay's two speakers, nobody else of the town";
      VxStoryAutoRun::Instance().StartAuto();
      FramesUntil([&] { return ended; }, 60 * 60);
      VxStoryAutoRun::Instance().StopAuto();
      ASSERT_TRUE(ended);
    }
}

}  // namespace
}  // namespace yelvo::test
