// Who stands on screen while a story of the story list is replayed over the town.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "characters/CharacterAiBase.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewLogic.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/UICloudFlipEffectViewLogic.h"

namespace yelvo::test {
namespace {

class StoryCastRunTest : public TownRunTestFixture {
 protected:
  // The figures of the town (not the restaurant's guests) that stand on the map with nothing to walk them,
  // as "name at (x, y)" entries; empty when every figure shown walks its round.
  static std::string StandingFigures() {
    std::ostringstream out;
    CharacterViewLogic* people = VxStoryManager::Instance().Character();
    for (CharacterBase* who : people->AllCharacters()) {
      if (!who || people->GetCharacterById(who->ChaId) != who || !who->gameObject().activeInHierarchy() ||
          who->GetCharacterAi())
        continue;
      out << who->gameObject().name() << " at (" << who->transform().position().x << ", "
          << who->transform().position().y << "); ";
    }
    return out.str();
  }
  static void SwitchTo(int town) {
    Town().OpenTownMapByTownID(town, {}, SwitchMapSource::OnClick);
    FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
    Frames(60 * 3);
  }
};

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

// The task stories that bring Grandpa Oren into the second town leave no figure standing still on the map
// (he leaves, or walks off across the square to the restaurant), where the other town would show it over
// whatever stands there (a locked area's sign, a slot's button): a switch places the heroine again and
// leaves everyone else where the last story left them. Checked as the story hands the town back, after a
// switch to the first town and after the way back.
TEST_F(StoryCastRunTest, NoFigureATaskStoryBringsStandsStillInEitherTownAfterIt) {
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, false);
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, true);
  engine::PlayerPrefs::SetString("first_enter_r1_map_key", "1");
  VxStoryManager& stories = VxStoryManager::Instance();
  for (const auto& [story, task] : {std::pair{103, 1101}, std::pair{104, 1104}, std::pair{106, 1203}}) {
    SCOPED_TRACE("story " + std::to_string(story));
    ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 2);
    bool ended = false;
    stories.StartStoryById(story, engine::Action::Forever([&] { ended = true; }), task, StorySource::TASK);
    FramesUntil([&] { return stories.isStorying; }, 60 * 5);
    ASSERT_TRUE(stories.isStorying);
    VxStoryAutoRun::Instance().StartAuto();
    FramesUntil([&] { return ended && !stories.isStorying; }, 60 * 60);
    VxStoryAutoRun::Instance().StopAuto();
    ASSERT_TRUE(ended);
    Frames(60);
    if (TaskViewLogic* panel = OpenView<TaskViewLogic>()) panel->CloseView();  // the play-through's panel
    Frames(60);
    EXPECT_EQ(StandingFigures(), "") << "as the story hands the town back";
    SwitchTo(1);
    ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
    EXPECT_EQ(StandingFigures(), "") << "in the first town";
    SwitchTo(2);
    EXPECT_EQ(StandingFigures(), "") << "back in the second town";
  }
}

}  // namespace
}  // namespace yelvo::test
