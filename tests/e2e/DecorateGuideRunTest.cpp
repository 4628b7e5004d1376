// The decoration view's guide, on the task line's prepared home with every other guide done: Decorate in
// the starting town (town 2) says nothing; in town 1 its first opening from the home screen plays the
// guide (a speech box over the town, above the view's bar, under the guide's mask), a tap anywhere puts
// it away and saves it, and later openings say nothing more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/TownRunTestFixture.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/Files.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "skins/CosplayViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class DecorateGuideRunTest : public TownRunTestFixture {
 protected:
  static GuideManager& Guide() { return GuideManager::Instance(); }
  static CosplayViewLogic* Decorate() { return OpenView<CosplayViewLogic>(); }
  // Decorate as the home screen's button opens it.
  static void OpenDecorate(MainUIViewLogic& home) {
    home.DoCosplay();
    FramesUntil([] { return Decorate() != nullptr; }, 60 * 3);
  }
  static void CloseDecorate() {
    if (CosplayViewLogic* view = Decorate()) view->DoColse();
    FramesUntil([] { return Decorate() == nullptr; }, 60 * 3);
    Frames(60);
  }
};

TEST_F(DecorateGuideRunTest, TheFirstDecorateSaysWhatItIsOnceAndATapPutsItAway) {
  nlohmann::json prepared = ReadHome("task_line_home.json");
  prepared["first_enter_r1_map_key"] = "1";  // town 1's first-entry film was seen before
  WriteHome(prepared);
  MainUIViewLogic* home = ToHomeFromTitle();
  ASSERT_NE(home, nullptr);
  Guide().FinishAllGuide();
  Guide().mGuideModel.RemoveFinishGuide("Guide_7_009");
  Guide().HasOpenGuide = false;
  ReachStageSix();
  Frames(60);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 2) << "a new player's town";
  OpenDecorate(*home);
  ASSERT_NE(Decorate(), nullptr);
  Frames(60 * 3);
  EXPECT_FALSE(Guide().IsPlayGuide()) << "Decorate in the starting town has no guide";
  CloseDecorate();

  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, false);
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, true);
  Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  Frames(180);

  OpenDecorate(*home);
  ASSERT_NE(Decorate(), nullptr);
  FramesUntil([] { return Guide().IsPlayGuide() && !Guide().DialogueView()->shownKey.empty(); }, 60 * 5);
  ASSERT_TRUE(Guide().IsPlayGuide()) << "the first Decorate plays its guide";
  EXPECT_EQ(Guide().GuideID, 15);
  EXPECT_EQ(Guide().DialogueView()->shownKey, "guide_decorate_view");
  EXPECT_NE(Guide().DialogueView()->shownText.find("New looks"), std::string::npos) << Guide().DialogueView()->shownText;
  // The box stands over the town, clear of the view's panel and its bar (the bar it speaks of).
  {
    Frames(60);
    engine::GameObject& box = Guide().DialogueView()->Box();
    engine::GameObject* panel = Decorate()->BottomBg.Get();
    ASSERT_NE(panel, nullptr);
    engine::Vector3 b[4], p[4];
    box.rectTransform()->GetWorldCorners(b);
    panel->rectTransform()->GetWorldCorners(p);
    EXPECT_GT(b[0].y, p[1].y) << "the speech box's bottom is above the panel's top";
    // Nor does it cover the bubble of the second chest's rewards, shown for two seconds as the view opens.
    CosplayRewardViewLogic* preview = OpenView<CosplayRewardViewLogic>();
    ASSERT_TRUE(preview && preview->Content.Get()) << "the second chest's rewards are on show";
    engine::Vector3 c[4];
    preview->Content->rectTransform()->GetWorldCorners(c);
    EXPECT_GT(b[0].y, c[1].y) << "the speech box's bottom is above the bubble's top";
    if (const char* dir = std::getenv("YELVO_SCREENSHOT_DIR"))
      if (auto frame = Picture()) engine::Files::WriteAllBytes((std::filesystem::path(dir) / "decorate_guide.png").string(), frame->EncodeToPNG());
  }
  EXPECT_FALSE(Guide().mGuideModel.IsFinish("Guide_7_009")) << "not saved before the tap";

  TapAt({320, 700}, 60);
  FramesUntil([] { return !Guide().IsPlayGuide(); }, 60 * 3);
  EXPECT_FALSE(Guide().IsPlayGuide()) << "a tap anywhere ends it";
  EXPECT_TRUE(Guide().mGuideModel.IsFinish("Guide_7_009")) << "and saves it";
  EXPECT_NE(Decorate(), nullptr) << "Decorate stays open";
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());

  CloseDecorate();
  OpenDecorate(*home);
  ASSERT_NE(Decorate(), nullptr);
  Frames(60 * 3);
  EXPECT_FALSE(Guide().IsPlayGuide()) << "a later Decorate says nothing more";
  CloseDecorate();
}

}  // namespace
}  // namespace yelvo::test
