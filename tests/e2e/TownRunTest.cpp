// The town under the home screen, in the whole game: a fresh home enters town 2 and stores its town and
// slots; a second start shows the same looks; with conditions 16 and 17 holding the map switch reaches
// town 1 behind the clouds and plays its film once; and pictures of both towns on a prepared home
// (tests/e2e/town_home.json: built slots and a scaffold).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/LoginVideoLogic.h"
#include "characters/BubbleItemLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "skins/BubbleDressupItemLogic.h"
#include "core/ObjectManager.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Selectable.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/FiveStarViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "minigames/weekend/WeekendGoLevelPreViewLogic.h"
#include "platform/DesktopLogin.h"
#include "platform/PermissionViews.h"
#include "player/ItemVO.h"
#include "restaurant/employ/NpcEmployNpcSlotViewLogic.h"
#include "server/FacebookModel.h"
#include "server/views/AccountViews.h"
#include "server/views/FacebookFansViewLogic.h"
#include "characters/BubbleViewLogic.h"
#include "activities/IceGiftViewLogic.h"
#include "seasonevents/SignInViewLogic.h"
#include "support/IceGiftSetup.h"
#include "engine/base/Time.h"
#include "shop/ShopDataMode.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "home/MainPopFirstMoment.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/ViewManager.h"
#include "characters/Character.h"
#include "characters/CharacterAi.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/input/Input.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ModelTools.h"
#include "engine/json/Json.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "player/UserDataModel.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "story/views/DialogViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/TownTaskModel.h"
#include "player/LocalizedLang.h"
#include "town/TownMapCtrl.h"
#include "town/TownCamera.h"
#include "town/UICloudFlipEffectViewLogic.h"

namespace yelvo::test {
namespace {

class TownRunTest : public TownRunTestFixture {
 protected:
  // The resident pictures but the animals': the animals live for the whole run (made once, kept hidden
  // in a town without their areas), so their pictures stay; the maps' own must not grow.
  static size_t TownPictures() {
    size_t n = engine::Pictures::ResidentCount();
    for (const char* kind : {"bird_1", "bird_2", "dolphin_1", "dolphin_2", "crab_1", "seaturtle_1", "seaturtle_2"})
      for (const char* pose : {"stand", "fly", "take_off", "swim", "jump", "rest", "walk", "hide"}) {
        const engine::SpriteInfo* info = engine::Sprite(std::string("animal_") + kind + "_" + pose).info();
        if (info && engine::Pictures::IsResident(info->texture)) --n;
      }
    if (const engine::SpriteInfo* fx = engine::Sprite("animal_effect_dolphin_water").info();
        fx && engine::Pictures::IsResident(fx->texture))
      --n;
    return n;
  }
  // The names under each anchor of the map on screen, slot by slot.
  static std::map<int, std::vector<std::string>> Looks() {
    std::map<int, std::vector<std::string>> out;
    for (auto& [id, data] : TownSlotManager::Instance().GetCurTownMapParts())
      if (engine::GameObject* a = data.slotPosTran.Get())
        for (const auto& c : a->children()) out[id].push_back(c->name());
    return out;
  }
  // A finger drags the map to the left (the camera goes right), lifts, and the frames after it pass.
  static void DragLeft(int framesAfter) {
    engine::Input::QueueTouch(0, {400, 500}, engine::TouchPhase::Began);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
      engine::Input::QueueTouch(0, {400.0f - 20 * i, 500}, engine::TouchPhase::Moved);
      Frames(1);
    }
    engine::Input::QueueTouch(0, {200, 500}, engine::TouchPhase::Ended);
    Frames(framesAfter);
  }
  // A finger drags 400 px by (dx, dy) in 20 steps, lifts, and the glide or the spring-back ends.
  static void Drag(float dx, float dy) {
    const engine::Vector2 from{320, 560};
    engine::Input::QueueTouch(0, from, engine::TouchPhase::Began);
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
      engine::Input::QueueTouch(0, {from.x + dx * i / 20, from.y + dy * i / 20}, engine::TouchPhase::Moved);
      Frames(1);
    }
    engine::Input::QueueTouch(0, {from.x + dx, from.y + dy}, engine::TouchPhase::Ended);
    Frames(240);
  }
  // How much of the town the camera's view holds now: the slots of its open areas and the lock signs of
  // the others.
  static int TownInView() {
    engine::Camera* cam = TownCamera::Instance().m_camera();
    if (!cam) return 0;
    const engine::Vector3 c = cam->transform().position();
    const float h = cam->orthographicSize, w = h * cam->aspect();
    const auto inView = [&](const engine::GameObject& g) {
      const engine::Vector3 p = g.transform().position();
      return std::abs(p.x - c.x) <= w && std::abs(p.y - c.y) <= h;
    };
    int seen = 0;
    for (auto& [id, data] : TownSlotManager::Instance().GetCurTownMapParts())
      if (engine::GameObject* a = data.slotPosTran.Get()) seen += inView(*a);
    if (engine::GameObject* map = TownMapCtrl::Instance().GetCurTownMapGameObjectByTownID())
      for (const auto& child : map->children())
        if (child->activeInHierarchy() && child->name().rfind("Lock_", 0) == 0) seen += inView(*child);
    return seen;
  }
};

TEST_F(TownRunTest, AFreshHomeEntersTownTwoAndAReturnShowsTheSameLooks) {
  engine::PlayerPrefs::UseMemory(false);
  StartToTitle();
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), 2);
  ASSERT_NE(TownMapCtrl::Instance().GetCurTownMapGameObjectByTownID(), nullptr);
  EXPECT_EQ(TownMapCtrl::Instance().GetCurTownMapGameObjectByTownID()->name(), "TownMap_2");
  const auto towns = nlohmann::json::parse(engine::PlayerPrefs::GetString("town_map_key"));
  ASSERT_EQ(towns.size(), 1u);
  EXPECT_EQ(towns[0]["townID"], 2);
  EXPECT_EQ(towns[0]["mapParts"], nlohmann::json::parse(R"([{"k":"TownMap_2_area_0","v":0}])"));
  for (int slot : {1001, 1131, 2001, 2286, 2901, 10030}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(slot)))["id"], slot);
  }
  const auto fresh = Looks();
  ASSERT_FALSE(fresh.empty());
  EXPECT_EQ(fresh.at(2002), std::vector<std::string>{"Plot"}) << "an unbuilt slot shows its plot";
  EXPECT_EQ(fresh.at(2001), std::vector<std::string>{"Litter"}) << "the café's terrace lies under leaves and crates";

  // The player builds two slots; the next start shows them as they were left.
  TownSlotManager::Instance().CreateSlotSimpleCmd(2002, 2, SlotAtionCmd::Slot_CosplayStatic);
  TownSlotManager::Instance().PlaySlotAllCmd(2002, {});
  TownSlotManager::Instance().CreateSlotSimpleCmd(2003, 0, SlotAtionCmd::Slot_DelayBuild);
  TownSlotManager::Instance().PlaySlotAllCmd(2003, {});
  const auto built = Looks();
  EXPECT_EQ(built.at(2002), std::vector<std::string>{"r2_kiosk_2"});
  EXPECT_EQ(built.at(2003), std::vector<std::string>{"r2_garden_scaffold"});
  engine::PlayerPrefs::Save();

  // A second start on the same home.
  RestartEngine();
  ASSERT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(2002)))["curCosplayId"], 2);
  StartToTitle();
  EXPECT_EQ(Looks(), built);
  engine::PlayerPrefs::UseMemory(true);
}

TEST_F(TownRunTest, TheMapSwitchReachesTownOneBehindTheCloudsAndPlaysItsFilmOnce) {
  StartToTitle();
  ReachStageSix();
  ASSERT_TRUE(Town().IsUnLockMapByTownID(1));
  ASSERT_TRUE(Town().IsCanOpenMapByTownID(1));

  int done = 0;
  Town().OpenTownMapByTownID(1, [&] { ++done; }, SwitchMapSource::OnClick);
  ASSERT_NE(OpenView<UICloudFlipEffectViewLogic>(), nullptr);
  FramesUntil([] { return OpenView<LoginVideoLogic>() != nullptr; }, 60 * 10);
  LoginVideoLogic* film = OpenView<LoginVideoLogic>();
  ASSERT_NE(film, nullptr) << "the first entry into town 1 plays its film";
  EXPECT_EQ(film->Data->videoFilePath, "Video/video2");
  EXPECT_EQ(engine::PlayerPrefs::GetString("first_enter_r1_map_key"), "1");
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  EXPECT_EQ(TownMapCtrl::Instance().GetCurTownMapGameObjectByTownID()->name(), "TownMap_1");
  EXPECT_EQ(done, 1) << "a switch from the map button does not wait for the film";
  film->CloseCG(1);
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>() && !OpenView<LoginVideoLogic>(); }, 60 * 10);
  EXPECT_EQ(ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID, 1);

  Town().OpenTownMapByTownID(2, {}, SwitchMapSource::OnClick);
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), 2);
  Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  EXPECT_EQ(OpenView<LoginVideoLogic>(), nullptr) << "the film plays once";
}

// The star over the building of an open task leads to the task panel; a trip to the other town and back
// brings the town's buildings up anew, and their stars with them, unless a window that hid them (the skin
// chooser over a building of the other town) is still open.
TEST_F(TownRunTest, TheStarsOverTheOpenTasksBuildingsComeBackAfterATripToTheOtherTown) {
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  ReachStageSix();
  TownSlotManager& slots = TownSlotManager::Instance();
  // The buildings of the open tasks that stand in this town, with their stars shown.
  const auto starred = [&slots] {
    std::vector<int> ids;
    for (const TownTaskVO* t : ObjectManager::GetInstance().townTaskModel->GetReceiveTaskList())
      if (SlotMonoData* d = slots.GetSlotMonoDataBySlotID(t->BuildID))
        if (engine::GameObject* btn = d->cosplayPosImageTran.Get(); btn && btn->activeSelf()) ids.push_back(t->BuildID);
    return ids;
  };
  const auto tripToTownOneAndBack = [] {
    Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
    FramesUntil([] { return OpenView<LoginVideoLogic>() != nullptr || !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
    if (LoginVideoLogic* film = OpenView<LoginVideoLogic>()) film->CloseCG(1);
    FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>() && !OpenView<LoginVideoLogic>(); }, 60 * 10);
    ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
    Frames(60);
    Town().OpenTownMapByTownID(2, {}, SwitchMapSource::OnClick);
    FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
    ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 2);
    Frames(120);
  };
  // The home shows the stars as it comes back over the town.
  slots.SetSlotCosplayBtnVisibleToTask(true, true);
  const std::vector<int> before = starred();
  ASSERT_FALSE(before.empty()) << "a fresh home has an open task with a star over its building";

  tripToTownOneAndBack();
  EXPECT_EQ(starred(), before) << "back in the town, the open tasks' buildings show their stars again";

  slots.SetSlotCosplayBtnVisibleToTask(false, true);  // a window over the town hides them
  tripToTownOneAndBack();
  EXPECT_TRUE(starred().empty()) << "the trip does not bring them up under the window that hid them";
  slots.SetSlotCosplayBtnVisibleToTask(true, true);  // it closes
  EXPECT_EQ(starred(), before);
}

TEST_F(TownRunTest, AStoryOfTheOtherTownSwitchesToItAndTheTownStaysStillWhileItPlays) {
  StartToTitle();
  ReachStageSix();
  ShowTown();
  engine::PlayerPrefs::SetString("first_enter_r1_map_key", "1");  // the film of town 1 was seen
  VxStoryManager& stories = VxStoryManager::Instance();
  engine::json::Value story;
  ASSERT_TRUE(engine::json::TryParse(R"({"duration": 4, "mapName": "TownMap_1", "list": []})", story, "story"));
  int ended = 0;
  stories.StartStoryByJson(story, engine::Action::Forever([&] { ++ended; }), -1);
  EXPECT_TRUE(stories.IsBusy());
  EXPECT_FALSE(stories.isStorying) << "the story waits for the switch";
  ASSERT_NE(OpenView<UICloudFlipEffectViewLogic>(), nullptr) << "the town model's switch behind the clouds";
  FramesUntil([&] { return stories.isStorying; }, 60 * 15);
  ASSERT_TRUE(stories.isStorying);
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  EXPECT_EQ(TownMapCtrl::Instance().GetCurTownMapGameObjectByTownID()->name(), "TownMap_1");
  // The loaded map placed the heroine with the patrol of town 1.
  CharacterBase* heroine = stories.Character()->GetCharacterById(89, "海岛爱丽丝");
  ASSERT_NE(heroine, nullptr);
  auto* walk = dynamic_cast<CharacterAi*>(heroine->GetCharacterAi());
  ASSERT_NE(walk, nullptr);
  const std::optional<CharacterActionVo> patrol = stories.GetCharacterAiData("Alice_R2_Default");
  ASSERT_TRUE(patrol.has_value());
  ASSERT_FALSE(patrol->Points.empty());
  EXPECT_FLOAT_EQ(walk->vo.Points.front().x, patrol->Points.front().x);
  EXPECT_FLOAT_EQ(walk->vo.Points.front().y, patrol->Points.front().y);

  // A drag during the story leaves the camera where it is; after the story the town drags again.
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  TownCamera& camera = TownCamera::Instance();
  auto drag = [] { DragLeft(30); };
  ASSERT_TRUE(stories.isStorying);
  const engine::Vector3 during = camera.transform().position();
  drag();
  ASSERT_TRUE(stories.isStorying);
  EXPECT_NEAR(camera.transform().position().x, during.x, 1e-4f) << "the story holds the camera";
  FramesUntil([&] { return !stories.isStorying; }, 60 * 10);
  EXPECT_EQ(ended, 1);
  const engine::Vector3 after = camera.transform().position();
  drag();
  EXPECT_GT(camera.transform().position().x, after.x + 0.5f) << "the town drags again after the story";
}

TEST_F(TownRunTest, ADragAndTheWheelMoveAndZoomTheCameraWithinTheMap) {
  StartToTitle();
  ShowTown();
  TownCamera& camera = TownCamera::Instance();
  const engine::Vector3 before = camera.transform().position();
  DragLeft(60 * 4);
  const engine::Vector3 after = camera.transform().position();
  EXPECT_GT(after.x, before.x + 0.5f) << "the camera followed the finger and glided on";
  const engine::Rect r = camera.GetMoveRect();
  EXPECT_GE(after.x, r.xMin() - 1e-3f);
  EXPECT_LE(after.x, r.xMax() + 1e-3f);
  // The wheel zooms in steps a player sees, never past the limits.
  const float scale = camera.GetCameraScale();
  engine::Input::QueueWheel(-1);
  Frames(1);
  EXPECT_NEAR(camera.GetCameraScale(), scale - TownCamera::kWheelZoomStep, 1e-4);
  for (int i = 0; i < 40; ++i) {
    engine::Input::QueueWheel(-1);
    Frames(1);
  }
  EXPECT_FLOAT_EQ(camera.GetCameraScale(), camera._minCameraScale);
  for (int i = 0; i < 200; ++i) {
    engine::Input::QueueWheel(1);
    Frames(1);
  }
  EXPECT_FLOAT_EQ(camera.GetCameraScale(), camera._maxCameraScale);
}

// However far the map is dragged, at the nearest and the farthest zoom, in either town, the town stays in
// sight: the camera's range is the town's, not the whole ground under it.
TEST_F(TownRunTest, ALongDragInAnyDirectionLeavesTheTownInSight) {
  StartToTitle();
  ShowTown();
  TownCamera& camera = TownCamera::Instance();
  for (const int town : {2, 1}) {
    if (TownMapCtrl::GetCurTownMapID() != town) {
      Town().SaveMapPartsByTownID(town, "TownMap_" + std::to_string(town), 0, false);
      Town().SaveMapPartsByTownID(town, "TownMap_" + std::to_string(town), 0, true);
      engine::PlayerPrefs::SetString("first_enter_r1_map_key", "1");
      Town().OpenTownMapByTownID(town, {}, SwitchMapSource::OnClick);
      FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
      ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), town);
    }
    // The wheel zooms about the mouse: over the middle of the screen, the camera keeps its place.
    engine::Input::QueueMouseMove({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    Frames(1);
    for (const int notches : {0, 200, -400}) {
      for (int i = 0; i < std::abs(notches); ++i) {
        engine::Input::QueueWheel(notches > 0 ? 1.0f : -1.0f);
        Frames(1);
      }
      struct Way {
        const char* name;
        float dx, dy;
      };
      for (const Way way : {Way{"left", -400, 0}, Way{"right", 400, 0}, Way{"up", 0, -400}, Way{"down", 0, 400}}) {
        SCOPED_TRACE("town " + std::to_string(town) + ", " + way.name + " at scale " +
                     std::to_string(camera.GetCameraScale()));
        for (int k = 0; k < 6; ++k) Drag(way.dx, way.dy);
        EXPECT_GT(TownInView(), 0) << "the town is dragged out of sight";
      }
    }
  }
}

// The town's bubbles lie under every view of their layer, at the first entry and after a map switch has
// built the bubble layer again under views already open (the home screen, a screen, a pop-up's mask).
// A task's story talks where its task builds: played from the home's place (the first square), each story of
// the task line that builds a slot shows that slot on screen by its first line, also when the slot stands on
// another street, and keeps its people there.
TEST_F(TownRunTest, EachTaskStoryIsPlayedWhereItsTasksSlotStands) {
  StartToTitle();
  ShowTown();
  VxStoryManager& stories = VxStoryManager::Instance();
  TownCamera& camera = TownCamera::Instance();
  const engine::Vector3 home = camera.transform().position();
  struct Case {
    int story, slot;
    engine::Vector3 at;  // where the slot stands in town 2 (its point of the map's point table)
  };
  for (const Case c : {Case{101, 2001, {16.267f, 7.45f, 0}}, Case{102, 2003, {18.933f, 7.45f, 0}},
                       Case{103, 2040, {16.267f, 1.7f, 0}}, Case{107, 2041, {17.6f, 1.7f, 0}},
                       Case{105, 2060, {20.833f, 5.8f, 0}}}) {
    SCOPED_TRACE("story " + std::to_string(c.story));
    camera.MoveCamera_always(home);
    Frames(2);
    bool ended = false;
    stories.StartStoryById(c.story, engine::Action::Forever([&] { ended = true; }), 0, StorySource::TASK);
    FramesUntil([&] { return stories.isStorying; }, 60 * 5);
    ASSERT_TRUE(stories.isStorying);
    Frames(60);  // the first line is up and waits for its tap
    engine::Camera* cam = camera.m_camera();
    ASSERT_NE(cam, nullptr);
    const engine::Vector2 at = ScreenOf(c.at);
    EXPECT_TRUE(at.x > 0 && at.x < cam->pixelWidth() && at.y > cam->pixelHeight() * 0.25f && at.y < cam->pixelHeight())
        << "slot " << c.slot << " at (" << at.x << ", " << at.y << ") of " << cam->pixelWidth() << " x "
        << cam->pixelHeight() << ", above the line's box";
    if (CharacterViewLogic* people = stories.Character())
      for (CharacterBase* who : people->AllCharacters())
        if (who && who->gameObject().activeInHierarchy()) {
          const engine::Vector2 p = ScreenOf(who->transform().position());
          EXPECT_TRUE(p.x > 0 && p.x < cam->pixelWidth() && p.y > 0 && p.y < cam->pixelHeight())
              << who->gameObject().name() << " at (" << p.x << ", " << p.y << ") is off the scene";
        }
    VxStoryAutoRun::Instance().StartAuto();  // its lines and build answered as the play-through does
    FramesUntil([&] { return ended; }, 60 * 60);
    VxStoryAutoRun::Instance().StopAuto();
    ASSERT_TRUE(ended);
  }
}

// A story's lines are tapped through one tap a line (a tap while a line types shows it whole, the next goes
// on), also the line after the story's transition: the finished transition leaves nothing over the dialog that
// takes the taps.
TEST_F(TownRunTest, EachLineOfAStoryGoesOnWithATapAlsoAfterItsTransition) {
  StartToTitle();
  ShowTown();
  VxStoryManager& stories = VxStoryManager::Instance();
  bool ended = false;
  stories.StartStoryById(201, engine::Action::Forever([&] { ended = true; }), -1, StorySource::STORY);
  FramesUntil([&] { return stories.isStorying; }, 60 * 5);
  ASSERT_TRUE(stories.isStorying);
  DialogViewLogic* dialog = stories.Dialog();
  ASSERT_NE(dialog, nullptr);
  const std::string last = LocalizedLang::GetStoryValueByKey("story_201_004");
  std::vector<std::string> seen;
  int taps = 0;
  for (int step = 0; step < 200 && !ended; ++step) {
    const bool lineUp = dialog->GetProgress() == DialogProgress::WAIT && dialog->dialog_desc.Get() &&
                        dialog->dialog_desc->gameObject().activeInHierarchy() && !dialog->dialog_desc->text.empty();
    if (!lineUp) {
      Frames(6);
      continue;
    }
    const std::string line = dialog->dialog_desc->text;
    std::string unwrapped = line;
    std::replace(unwrapped.begin(), unwrapped.end(), '\n', ' ');
    seen.push_back(unwrapped);
    TapUi(dialog->dialog_desc->gameObject(), 6);
    ++taps;
    if (unwrapped == last) {
      EXPECT_EQ(dialog->GetProgress(), DialogProgress::FINISHED) << "the last line closes on its tap";
      break;
    }
    // The line went on: the next line (or the close) comes, never the same line again.
    FramesUntil([&] { return ended || dialog->GetProgress() != DialogProgress::WAIT || dialog->dialog_desc->text != line; },
                60 * 10);
    EXPECT_TRUE(ended || dialog->GetProgress() != DialogProgress::WAIT || dialog->dialog_desc->text != line)
        << "the tap on \"" << line << "\" was lost";
  }
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), last);
  EXPECT_EQ(taps, 4) << "one tap for each of the four whole lines";
  FramesUntil([&] { return ended; }, 60 * 20);
  EXPECT_TRUE(ended);
}

TEST_F(TownRunTest, TheBubbleLayerStaysUnderTheViewsOfItsLayer) {
  MainUIViewLogic* home = ToHomeFromTitle();
  ASSERT_NE(home, nullptr);
  const auto bubblesUnderEveryView = [] {
    const engine::GameObject* bubbles = VxStoryManager::Instance().Bubble() ? &VxStoryManager::Instance().Bubble()->gameObject() : nullptr;
    const engine::GameObject* layer = Orv::ViewManager::Instance().normal.Get();
    if (!bubbles || !layer) return ::testing::AssertionFailure() << "no bubble layer or no layer";
    for (const auto& child : layer->children())
      if (child.get() != bubbles && child->activeSelf() && child->transform().GetSiblingIndex() < bubbles->transform().GetSiblingIndex())
        return ::testing::AssertionFailure() << child->name() << " is drawn under the bubbles";
    return ::testing::AssertionSuccess();
  };
  EXPECT_TRUE(bubblesUnderEveryView());
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, false);
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, true);
  engine::PlayerPrefs::SetString("first_enter_r1_map_key", "1");
  Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  EXPECT_TRUE(bubblesUnderEveryView()) << "after the map switch";
}

TEST_F(TownRunTest, PicturesOfBothTownsShowBuildingsAScaffoldAndALockSign) {
  WriteHome(ReadHome("town_home.json"));
  StartToTitle();
  std::shared_ptr<engine::Texture2D> frame = Snapshot("town2.png");
  if (!frame) GTEST_SKIP() << "this machine cannot render offscreen";
  const engine::Color32 ground = At(*frame, AnchorPos(2001) + engine::Vector3{0.6f, 0.55f, 0});
  const engine::Color32 cafe = At(*frame, AnchorPos(2001) + engine::Vector3{0, 0.25f, 0});
  const engine::Color32 kiosk = At(*frame, AnchorPos(2002) + engine::Vector3{0, 0.25f, 0});
  const engine::Color32 plot = At(*frame, AnchorPos(2013) + engine::Vector3{0, -0.35f, 0});
  EXPECT_NE(cafe, ground) << "the cafe is drawn";
  EXPECT_NE(kiosk, ground) << "the kiosk is drawn";
  EXPECT_NE(cafe, plot) << "a built slot shows no plot";
  // The scaffold's striped barrier (yellow and dark bands) near its foot.
  const auto barrier = [](const engine::Texture2D& picture, engine::Vector3 foot) {
    int yellow = 0, dark = 0;
    for (float dx = -0.3f; dx <= 0.3f; dx += 0.02f) {
      const engine::Color32 c = At(picture, foot + engine::Vector3{dx, 0, 0});
      yellow += c.r > 200 && c.g > 150 && c.b < 90;
      dark += c.r + c.g + c.b < 250;
    }
    return yellow >= 3 && dark >= 3;
  };
  EXPECT_TRUE(barrier(*frame, AnchorPos(2003) + engine::Vector3{0, -0.22f, 0})) << "town 2's scaffold";
  // The lock sign of area 2 (its padlock, yellow on brown).
  engine::GameObject* lock = TownMapCtrl::Instance().GetCurTownMapGameObjectByTownID()->Find("Lock_2");
  ASSERT_NE(lock, nullptr);
  const engine::Color32 padlock = At(*frame, lock->transform().position() + engine::Vector3{0.15f, -0.07f, 0});
  EXPECT_GT(padlock.r, 200);
  EXPECT_GT(padlock.g, 150);
  // Its label, a world text, is drawn in white over the grass.
  engine::GameObject* label = lock->Find("Label");
  ASSERT_NE(label, nullptr);
  int white = 0;
  for (float dx = -0.5f; dx <= 0.5f; dx += 0.02f)
    for (float dy = -0.12f; dy <= 0.12f; dy += 0.02f) {
      const engine::Color32 c = At(*frame, label->transform().position() + engine::Vector3{dx, dy, 0});
      white += c.r > 235 && c.g > 235 && c.b > 235;
    }
  EXPECT_GT(white, 5) << "the lock's label is drawn";

  // Town 1, reached through the map switch.
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, false);
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, true);
  engine::PlayerPrefs::SetString("first_enter_r1_map_key", "1");
  Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  // The entry focus centres on town 1's story character; the picture is taken over area 1's slots.
  TownCamera::Instance().SetCameraPos({AnchorPos(1002).x, AnchorPos(1002).y});
  frame = Snapshot("town1.png");
  ASSERT_TRUE(frame);
  const engine::Color32 bakery = At(*frame, AnchorPos(1002) + engine::Vector3{0, 0.25f, 0});
  const engine::Color32 ground1 = At(*frame, AnchorPos(1002) + engine::Vector3{0.6f, 0.55f, 0});
  EXPECT_NE(bakery, ground1) << "the bakery is drawn";
  EXPECT_TRUE(barrier(*frame, AnchorPos(1003) + engine::Vector3{0, -0.22f, 0})) << "town 1's scaffold";
}

// The map switch sweeps what is no longer referenced; the pictures are held by what draws them, so the
// town left behind gives its pictures back and the new one keeps its own. Before, every picture once
// drawn stayed for the renderer's whole life and the switch skipped its sweep.
TEST_F(TownRunTest, SwitchingBetweenTheTownsDoesNotGrowTheResidentPictures) {
  WriteHome(ReadHome("town_home.json"));
  StartToTitle();
  if (!Snapshot()) GTEST_SKIP() << "this machine cannot render offscreen";
  const std::string town1Ground = engine::Sprite("town_ground_1_1").info()->texture;
  const std::string town2Ground = engine::Sprite("town_ground_2_1").info()->texture;
  ASSERT_TRUE(engine::Pictures::IsResident(town2Ground));
  EXPECT_FALSE(engine::Pictures::IsResident(town1Ground));
  const size_t inTown2 = TownPictures();

  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, false);
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, true);
  engine::PlayerPrefs::SetString("first_enter_r1_map_key", "1");
  const auto switchTo = [&](int town) {
    Town().OpenTownMapByTownID(town, {}, SwitchMapSource::OnClick);
    FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
    ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), town);
    ASSERT_TRUE(Snapshot());
  };
  switchTo(1);
  EXPECT_TRUE(engine::Pictures::IsResident(town1Ground));
  EXPECT_FALSE(engine::Pictures::IsResident(town2Ground)) << "town 2's ground went with its map";
  const size_t inTown1 = TownPictures();
  // Back in town 2 its map's pictures are those of its first visit plus what the entered town shows
  // beside the title's view (its life: cars, rocks, the lighthouse, the airship); from then on the count
  // holds.
  size_t backInTown2 = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    switchTo(2);
    if (round == 0) {
      backInTown2 = TownPictures();
      EXPECT_GE(backInTown2, inTown2);
    }
    EXPECT_EQ(TownPictures(), backInTown2);
    EXPECT_FALSE(engine::Pictures::IsResident(town1Ground));
    switchTo(1);
    EXPECT_EQ(TownPictures(), inTown1);
    EXPECT_FALSE(engine::Pictures::IsResident(town2Ground));
  }
}

// The café has one look, the one it is built with, so its long press shows no ring and opens no chooser
// (it would list no card); a slot with more looks opens its chooser (SkinChooserRunTest).
TEST_F(TownRunTest, ATapPunchesABuiltSlotAndALongPressOnItsOnlyLookOpensNoChooser) {
  WriteHome(ReadHome("town_home.json"));
  StartToTitle();
  ShowTown();
  std::vector<std::string> clicks;
  Orv::EventManager::Instance().AddEventListener(
      Orv::EventManager::EVENT_CLICK_BUTTON,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { clicks.push_back(d.ToString()); }, "TownRunTest.clicks"));
  const engine::Vector2 at = ScreenOf(AnchorPos(2001) + engine::Vector3{0, 0.25f, 0});
  engine::GameObject* cafe = TownSlotManager::Instance().GetSlotTransformBySlotID(2001)->transform().GetChild(0)->gameObject().Find("Look");
  engine::GameObject* kiosk = TownSlotManager::Instance().GetSlotTransformBySlotID(2002)->transform().GetChild(0)->gameObject().Find("Look");
  ASSERT_NE(cafe, nullptr);
  ASSERT_NE(kiosk, nullptr);
  engine::Transform* kioskHome = kiosk->transform().parent();
  TapAt(at);
  EXPECT_EQ(clicks, std::vector<std::string>{"SlotBuildType"}) << "the cafe punched";
  EXPECT_EQ(kiosk->transform().parent(), &cafe->transform()) << "the linked kiosk sways with it";
  Frames(40);
  EXPECT_EQ(kiosk->transform().parent(), kioskHome) << "and goes back";
  // Held still as long as a long press takes: no ring, no chooser.
  Orv::CallTrace::SetEnabled(true);
  Orv::CallTrace::Clear();
  engine::Input::QueueMouseButton(0, true, at);
  for (int i = 0; i < 40 && Orv::CallTrace::CallsStartingWith("CosplayChoseViewLogic.Open").empty(); ++i) Frames(1);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("CosplayPressViewLogic.Open").empty());
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("CosplayChoseViewLogic.Open").empty());
  engine::Input::QueueMouseButton(0, false, at);
  Frames(1);
}

// A town bubble, and a town figure, lie under the dark mask of every window the home screen opens over the
// town: what they add to the picture is dimmed with the town (or hidden by the window's panel), never drawn at
// full strength over the mask. Each window opens as the game opens it, on its own layer.
TEST_F(TownRunTest, ATownBubbleIsDimmedUnderTheMaskOfEveryWindowOverTheHome) {
  WriteHome(ReadHome("task_line_home.json"));  // a player past the first film and stories
  MainUIViewLogic* home = ToHomeFromTitle();
  ASSERT_NE(home, nullptr);
  BubbleViewLogic* bubbles = VxStoryManager::Instance().Bubble();
  ASSERT_NE(bubbles, nullptr);
  engine::Vector3 corners[4];
  Orv::ViewManager::Instance().normal->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
  const auto place = [&](engine::Component& b, float x, float y) {
    b.transform().set_position({corners[0].x + (corners[2].x - corners[0].x) * x,
                                corners[0].y + (corners[2].y - corners[0].y) * y, corners[0].z});
  };
  // Three bubbles as a player meets them: a guest's line left of the middle a fifth of the way down (over
  // the town, clear of the bar and the columns); a figure's line and a hanger in the band just under the
  // top bar's pills, where a window's panel leaves the town showing above it.
  BubbleAIItemLogic* line = bubbles->CreateAIBubble();
  ASSERT_TRUE(line && line->bubble_bg.Get());
  line->SetString("No table today... another time.", false, false);
  place(*line, 0.4f, 0.8f);
  BubbleAIItemLogic* top = bubbles->CreateAIBubble();
  ASSERT_TRUE(top && top->bubble_bg.Get());
  top->SetString("What a lovely spot. I could stay here all day!", false, false);
  place(*top, 0.6f, 0.9f);
  BubbleDressupItemData hangerData;
  hangerData.ChaID = 7;
  BubbleDressupItemLogic* hanger = bubbles->CreateDressupBubble(hangerData);
  ASSERT_NE(hanger, nullptr);
  hanger->SetState(BubbleDressup_State::DEFAULT);
  place(*hanger, 0.9f, 0.93f);
  Frames(30);
  for (engine::Component* b : {static_cast<engine::Component*>(line), static_cast<engine::Component*>(top),
                               static_cast<engine::Component*>(hanger)})
    b->transform().set_localScale({1, 1, 1});  // as they stand once they have popped up
  Frames(1);
  engine::GameObject* uiCamera = engine::GameObject::FindGlobal("UICamera");
  ASSERT_NE(uiCamera, nullptr);
  const engine::Camera& ui = *uiCamera->GetComponent<engine::Camera>();
  // A walker of the town (drawn by the town's camera) held still in the band under the top bar's pills, where
  // a player saw one over the quit question.
  Character* walker = nullptr;
  for (CharacterBase* who : VxStoryManager::Instance().Character()->AllCharacters())
    if (auto* figure = dynamic_cast<Character*>(who); figure && figure->gameObject().activeInHierarchy() && figure->opacity >= 1)
      walker = walker ? walker : figure;
  ASSERT_NE(walker, nullptr) << "a figure walks the town";
  const auto holdTheWalker = [walker] {
    walker->StopAI();
    walker->StopMove();
    const engine::Camera& town = *VxStoryManager::Instance().mCamera;
    const engine::Vector3 feet = town.ScreenToWorldPoint({town.pixelWidth() * 0.8f, town.pixelHeight() * 0.8f, 0});
    walker->SetPosition({feet.x, feet.y, walker->GetPosition().z});
    Frames(1);
  };
  holdTheWalker();
  // How much a bubble or a figure changes the picture at the points of its face (the most over those points,
  // the sum over the three colours).
  const auto added = [&](engine::GameObject& shownObject, const std::vector<engine::Vector2>& face) -> int {
    shownObject.SetActive(true);
    const auto with = Picture();
    shownObject.SetActive(false);
    const auto without = Picture();
    shownObject.SetActive(true);
    if (!with || !without) return -1;
    int most = 0;
    for (const engine::Vector2& at : face) {
      const engine::Color32 a = with->GetPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
      const engine::Color32 b = without->GetPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
      most = std::max(most, std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
    }
    return most;
  };
  const auto uiPoint = [&](const engine::Transform& face) {
    return [&ui, &face] {
      const engine::Vector3 at = ui.WorldToScreenPoint(face.position());
      return std::vector<engine::Vector2>{{at.x, at.y}};
    };
  };
  // The figure's body: points from its feet up to its head.
  const auto body = [&] {
    const engine::Vector2 feet = ScreenOf(walker->GetPosition()), head = ScreenOf(walker->GetCharacterPos());
    std::vector<engine::Vector2> points;
    for (float t = 0; t <= 1.001f; t += 0.05f)
      for (float dx : {-6.f, 0.f, 6.f}) points.push_back({feet.x + (head.x - feet.x) * t + dx, feet.y + (head.y - feet.y) * t});
    return points;
  };
  struct Shown {
    const char* name;
    engine::GameObject* object;
    std::function<std::vector<engine::Vector2>()> face;
    int bare = 0;
  };
  ASSERT_TRUE(hanger->yiJiaIcon.Get());
  Shown shown[] = {{"a guest's line", &line->gameObject(), uiPoint(line->bubble_bg->transform())},
                   {"a line under the bar", &top->gameObject(), uiPoint(top->bubble_bg->transform())},
                   {"a hanger under the bar", &hanger->gameObject(), uiPoint(hanger->yiJiaIcon->transform())},
                   {"a walker under the bar", &walker->gameObject(), body}};
  for (Shown& b : shown) {
    b.bare = added(*b.object, b.face());
    if (b.bare < 0) GTEST_SKIP() << "this machine cannot render offscreen";
    ASSERT_GT(b.bare, 150) << b.name << "'s face shows over the town";
  }

  struct Window {
    const char* name;
    std::function<void()> open;
  };
  const Window windows[] = {
      {"the notifications offer",
       [] {
         auto data = std::make_shared<PushNoticeViewData>();
         data->isAutoPop = true;
         Orv::ViewManager::Instance().ShowView<PushNoticeViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
       }},
      {"the staff's restaurant list",
       [] {
         auto data = std::make_shared<NpcEmployNpcSlotViewLogicData>();
         data->isClickOpen = true;
         Orv::ViewManager::Instance().ShowView<NpcEmployNpcSlotViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
       }},
      {"the connect pop-up", [] { ObjectManager::GetInstance().facebookModel->AutoPopFacebookLoginView(); }},
      // The log-in form as the account panel's Connect opens it, over that panel.
      {"the log-in form over the account panel",
       [this] {
         ObjectManager::GetInstance().facebookModel->AutoPopFacebookLoginView();
         Frames(60);
         FacebookLoginViewLogic* account = OpenView<FacebookLoginViewLogic>();
         ASSERT_NE(account, nullptr);
         account->OnClickLogin();
       }},
      {"the log-in form",
       [] {
         auto data = std::make_shared<DesktopLoginViewData>();
         Orv::ViewManager::Instance().ShowView<DesktopLoginViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
       }},
      {"a reward chest",
       [] {
         auto data = std::make_shared<CommonReceiveRewardsViewData>();
         data->rewardList = {ItemVO(1001, 100), ItemVO(1003, 2)};
         data->isAddReward = false;
         Orv::ViewManager::Instance().ShowView<CommonReceiveRewardsViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
       }},
      // The queue's daily rewards and, after their claim, the welcome gift (a line seen bright over it).
      {"the daily rewards",
       [] { Orv::ViewManager::Instance().ShowView<SignInViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true); }},
      {"the welcome gift",
       [] {
         const ShopVO* gift = ObjectManager::GetInstance().shopDataModel->GetShopVOById(61);
         ASSERT_NE(gift, nullptr);
         testsupport::SetIceGift(true, *gift, engine::Clock::UnixSeconds() - 600);
         auto data = std::make_shared<IceGiftViewData>();
         data->state = 2;
         Orv::ViewManager::Instance().ShowView<IceGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
       }},
      // The window the home's queue opened over a hanger a player saw bright.
      {"the lucky wheel", [] { ObjectManager::GetInstance().wheelModel->showWheelView(); }},
      // The queue's and the home buttons' small pop-ups with a grey backdrop: the garden's warm-up, the
      // rating question, the fan page.
      {"the garden warm-up",
       [] { Orv::ViewManager::Instance().ShowView<WeekendGoLevelPreViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true); }},
      {"the rating", [] { Orv::ViewManager::Instance().ShowView<FiveStarViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true); }},
      {"the fan page",
       [] {
         Orv::ViewManager::Instance().ShowView<FacebookFansViewLogic>(std::make_shared<FacebookFansViewData>(),
                                                                     Orv::ViewManager::ViewLayer::NORMAL, true);
       }},
      // The garden's reward chest as its goal or warm-up gift opens it ("Good job!" over the town).
      {"the garden's reward chest",
       [] {
         auto box = std::make_shared<TaskView_openbox_nodeData>();
         box->boxType = 1;
         box->RewardList = TaskView_openbox_nodeData::Plain({ItemVO(1004, 5), ItemVO(1001, 100)});
         box->reportTag = InfoReportSource::WeekendActivity;
         box->JudgeCloseShowViewCount = false;
         box->isAddElement = false;
         Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(box, Orv::ViewManager::ViewLayer::NORMAL, false);
       }},
      // The back key on the home: "Leave the game?".
      {"the quit question", [home] { home->OnBackPressed(); }},
  };
  // Every view a window's step opened goes (the account panel under the log-in form, the failed log-in's
  // notice that follows it), so each window is looked at over the bare home.
  const size_t homeViews = Orv::ViewManager::Instance().GetViewLogicList().size();
  const auto closeAllButTheHome = [&] {
    const auto& views = Orv::ViewManager::Instance().GetViewLogicList();
    for (int round = 0; round < 5 && views.size() > homeViews; ++round) {
      while (views.size() > homeViews && views.back().Get())
        Orv::ViewManager::Instance().CloseView(&views.back()->gameObject(), false);
      Frames(30);  // a notice a closed view leaves behind comes up by then
    }
    ASSERT_EQ(views.size(), homeViews);
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    closeAllButTheHome();
    holdTheWalker();
    const size_t before = Orv::ViewManager::Instance().GetViewLogicList().size();
    {
      ExpectErrors quiet;
      w.open();
    }
    ASSERT_GT(Orv::ViewManager::Instance().GetViewLogicList().size(), before) << "the window opened";
    Orv::BaseViewLogic* window = Orv::ViewManager::Instance().GetViewLogicList().back().Get();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->gameObject().activeInHierarchy());
    Frames(60);  // in, its mask faded up
    ASSERT_TRUE(window->gameObject().activeInHierarchy()) << "still open";
    for (const Shown& b : shown)
      EXPECT_LE(added(*b.object, b.face()), b.bare / 2) << b.name << " is drawn at full strength over the window's mask";
    // Under the mask a bubble stays by its speaker: a figure behind one of the window's buttons keeps its
    // hanger there, not pushed out to the band by the top bar's pills.
    const engine::Transform& holder = *hanger->transform().parent();
    for (engine::Selectable* s : engine::Selectable::allSelectables()) {
      if (!s || !s->IsActive() || !s->transform().IsChildOf(window->transform()) || !s->gameObject().rectTransform()) continue;
      engine::Vector3 c[4];
      s->gameObject().rectTransform()->GetWorldCorners(c);
      const engine::Vector3 mid = holder.InverseTransformPoint((c[0] + c[2]) * 0.5f);
      if (std::abs(mid.x) > 200 || std::abs(mid.y) > 400) continue;  // a backdrop's middle or an edge button
      Frames(1);  // a new frame: nothing placed yet
      const engine::Vector3 speaker{mid.x, mid.y, 0};
      EXPECT_EQ(bubbles->Place(hanger->transform(), speaker), speaker) << "behind " << s->gameObject().name();
      break;
    }
    Frames(30);
    closeAllButTheHome();
  }
}

// A pop-up the home's queue opens by itself fades in over the town (its panel to full in 0.3 s, its backdrop
// to 0.6 in 0.4 s) while the home stands for its first moment: at every frame of that fade a town bubble
// under the panel shows only as much as the panel still lets through, never drawn over the panel.
TEST_F(TownRunTest, ATownBubbleStaysUnderAPopUpAtEveryFrameOfItsFadeIn) {
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  Frames(120);
  BubbleViewLogic* bubbles = VxStoryManager::Instance().Bubble();
  ASSERT_NE(bubbles, nullptr);
  BubbleAIItemLogic* line = bubbles->CreateAIBubble();
  ASSERT_TRUE(line && line->bubble_bg.Get());
  line->SetString("No table today.", false, false);
  engine::Vector3 corners[4];
  Orv::ViewManager::Instance().normal->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
  line->transform().set_position((corners[0] + corners[2]) * 0.5f);  // where the panel comes
  Frames(30);
  line->transform().set_localScale({1, 1, 1});
  Frames(1);
  const engine::Camera& ui = *engine::GameObject::FindGlobal("UICamera")->GetComponent<engine::Camera>();
  const auto added = [&] {
    const engine::Vector3 at = ui.WorldToScreenPoint(line->bubble_bg->transform().position());
    line->gameObject().SetActive(true);
    const auto with = Picture();
    line->gameObject().SetActive(false);
    const auto without = Picture();
    line->gameObject().SetActive(true);
    if (!with || !without) return -1;
    const engine::Color32 a = with->GetPixel32(int(at.x), int(at.y)), b = without->GetPixel32(int(at.x), int(at.y));
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  const int bare = added();
  if (bare < 0) GTEST_SKIP() << "this machine cannot render offscreen";
  ASSERT_GT(bare, 100) << "the bubble shows over the town";
  Orv::ViewManager::Instance().ShowView<FiveStarViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  auto* rating = OpenView<FiveStarViewLogic>();
  ASSERT_TRUE(rating && rating->ContentBg.Get());
  MainPopFirstMoment::Start(MainPopId::RATE, {engine::Handle<Orv::BaseViewLogic>(rating)});
  const auto* panel = rating->ContentBg->gameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_NE(panel, nullptr) << "the panel fades in as a group";
  EXPECT_TRUE(MainPopFirstMoment::PopUpUnseen()) << "the pop-up's first moment";
  for (int frame = 0; frame < 30; ++frame) {
    SCOPED_TRACE(frame);
    const float through = 1 - panel->alpha;
    EXPECT_LE(added(), bare * through + 8) << "the bubble over the panel at opacity " << panel->alpha;
    Frames(1);
  }
  EXPECT_GE(panel->alpha, 1.0f);
}

// The town's people are drawn by the town's camera, under the UI: a figure walking behind the top bar's round
// buttons (settings, menu) leaves their pictures as they are, while over the open town it shows.
TEST_F(TownRunTest, AFigureWalkingBehindTheTopBarsButtonsIsDrawnUnderThem) {
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  TopUIViewLogic* bar = OpenView<TopUIViewLogic>();
  ASSERT_NE(bar, nullptr);
  engine::GameObject* uiCamera = engine::GameObject::FindGlobal("UICamera");
  ASSERT_NE(uiCamera, nullptr);
  const engine::Camera& ui = *uiCamera->GetComponent<engine::Camera>();
  const engine::Camera& town = *VxStoryManager::Instance().mCamera;
  Character* walker = nullptr;
  for (CharacterBase* who : VxStoryManager::Instance().Character()->AllCharacters())
    if (auto* figure = dynamic_cast<Character*>(who); figure && figure->gameObject().activeInHierarchy() && figure->opacity >= 1)
      walker = walker ? walker : figure;
  ASSERT_NE(walker, nullptr) << "a figure walks the town";
  walker->StopAI();
  walker->StopMove();
  // The figure held with the middle of its body at a point of the window (pixels from the bottom-left).
  const auto standAt = [&](engine::Vector2 at) {
    const float tall = ScreenOf(walker->GetCharacterPos()).y - ScreenOf(walker->GetPosition()).y;
    const engine::Vector3 feet = town.ScreenToWorldPoint({at.x, at.y - tall / 2, 0});
    walker->SetPosition({feet.x, feet.y, walker->GetPosition().z});
    Frames(1);
  };
  // The most the figure changes the picture over a box of points around a window point (the sum over the
  // three colours).
  const auto added = [&](engine::Vector2 at, float half) -> int {
    const auto with = Picture();
    walker->gameObject().SetActive(false);
    const auto without = Picture();
    walker->gameObject().SetActive(true);
    if (!with || !without) return -1;
    int most = 0;
    for (float dx = -half; dx <= half; dx += 4)
      for (float dy = -half; dy <= half; dy += 4) {
        const int x = static_cast<int>(at.x + dx), y = static_cast<int>(at.y + dy);
        const engine::Color32 a = with->GetPixel32(x, y), b = without->GetPixel32(x, y);
        most = std::max(most, std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
      }
    return most;
  };
  const engine::Vector2 open{town.pixelWidth() * 0.5f, town.pixelHeight() * 0.45f};
  standAt(open);
  const int bare = added(open, 8);
  if (bare < 0) GTEST_SKIP() << "this machine cannot render offscreen";
  ASSERT_GT(bare, 150) << "the figure shows over the open town";
  for (engine::Button* button : {bar->nodes.SetNode.Get(), bar->nodes.MenuNode.Get()}) {
    ASSERT_TRUE(button && button->gameObject().activeInHierarchy());
    SCOPED_TRACE(button->gameObject().name());
    engine::Vector3 c[4];
    button->gameObject().rectTransform()->GetWorldCorners(c);
    const engine::Vector3 lo = ui.WorldToScreenPoint(c[0]), hi = ui.WorldToScreenPoint(c[2]);
    const engine::Vector2 mid{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    standAt(mid);
    EXPECT_EQ(added(mid, std::min(hi.x - lo.x, hi.y - lo.y) * 0.3f), 0) << "the figure is drawn over the button";
  }
}

// Lines and a hanger over figures anywhere on the home screen stand clear of the home's buttons and bars
// (its foot buttons, its icons, the top bar's pills and round buttons): by a button a bubble slides over
// its speaker to a free place or waits out of sight, never onto it (where the button would cover it and
// take its tap).
TEST_F(TownRunTest, ABubbleAnywhereOnTheHomeStandsClearOfTheHomesButtons) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHomeFromTitle();
  ASSERT_NE(home, nullptr);
  Frames(120);
  BubbleViewLogic* bubbles = VxStoryManager::Instance().Bubble();
  ASSERT_NE(bubbles, nullptr);
  BubbleDressupItemData hangerData;
  hangerData.ChaID = 7;
  BubbleDressupItemLogic* hanger = bubbles->CreateDressupBubble(hangerData);
  ASSERT_NE(hanger, nullptr);
  BubbleAIItemLogic* line = bubbles->CreateAIBubble();
  ASSERT_NE(line, nullptr);
  line->SetString("What a lovely spot. I could stay here all day!", false, false);
  Frames(2);
  const engine::Transform& holder = *hanger->transform().parent();
  const std::vector<engine::Rect> buttons = bubbles->ButtonsOver(holder);
  ASSERT_GE(buttons.size(), 8u) << "the home's buttons and the top bar's";
  const engine::Rect screen = BubbleViewLogic::WindowIn(holder);
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
           b.yMin() < a.yMax() - 0.5f;
  };
  BubbleAIItemLogic* reply = bubbles->CreateAIBubble();
  ASSERT_NE(reply, nullptr);
  reply->SetString("No table today... another time.", false, false);
  Frames(2);
  // Two figures side by side, one speaking, one answering and offering its clothes: two lines and a hanger
  // over one point, in one frame, all over the screen.
  engine::Component* const shownHere[] = {line, reply, hanger};
  int onAButton = 0;
  std::string first;
  for (float x = screen.xMin() + 20; x < screen.xMax(); x += 40)
    for (float y = screen.yMin() + 20; y < screen.yMax(); y += 40) {
      Frames(1);  // a new frame: nothing placed yet
      for (engine::Component* b : shownHere) {
        const engine::Rect face = BubbleViewLogic::FaceExtent(b->transform());
        const engine::Vector3 put = bubbles->Place(b->transform(), {x, y, 0});
        if (BubbleViewLogic::Waits(b->transform())) continue;  // no room by its speaker: out of sight
        EXPECT_EQ(put.y, y) << "at its speaker's height";
        const engine::Rect at{face.x + put.x, face.y + put.y, face.width, face.height};
        for (const engine::Rect& button : buttons)
          if (overlap(at, button)) {
            if (onAButton++ == 0)
              first = std::string(b == hanger ? "the hanger" : "a line") + " over (" + std::to_string(x) + ", " +
                      std::to_string(y) + ") at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                      ") on the button at (" + std::to_string(button.x) + ", " + std::to_string(button.y) + ")";
            break;
          }
      }
    }
  EXPECT_EQ(onAButton, 0) << "bubbles on a button, the first: " << first;
}

// The town's people talk while they walk their rounds: every line in sight has its tail at its speaker in
// every frame (the speaker's point over its head, as the figure walks), on the home, as the task panel
// opens and closes over the town and through a task's story, and no line is in sight while its speaker is
// not drawn (hidden by the story, faded out under the panel or not yet faded in after it).
TEST_F(TownRunTest, ATownLineFollowsItsWalkingSpeakerAndGoesWithItUnderAStory) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHomeFromTitle();
  ASSERT_NE(home, nullptr);
  VxStoryManager& stories = VxStoryManager::Instance();
  CharacterViewLogic* people = stories.Character();
  ASSERT_NE(people, nullptr);
  int lines = 0, away = 0, hidden = 0;
  std::string firstAway, firstHidden, phase = "the home";
  const auto look = [&] {
    for (CharacterBase* who : people->AllCharacters()) {
      auto* figure = dynamic_cast<Character*>(who);
      if (!figure) continue;
      for (engine::GameObject* b : {figure->GetSayBubble(), figure->GetSayAIBubble()}) {
        if (!b || !b->activeInHierarchy() || BubbleViewLogic::Waits(b->transform())) continue;
        if (b->transform().localScale().x < 0.1f) continue;  // hardly grown yet, or all but gone
        ++lines;
        // Drawn: shown, at least half opaque (the town's cast fades under the task panel), its renderers on.
        // A story's fade item sets the renderers' alpha alone: what is drawn is their alpha.
        bool rendered = false;
        float drawnAlpha = 0;
        for (engine::Renderer* r : figure->GetModelRenderer()) {
          rendered = rendered || r->enabled();
          if (r->enabled()) drawnAlpha = std::max(drawnAlpha, r->DrawColor().a);
        }
        if (!figure->gameObject().activeInHierarchy() || figure->opacity < 0.5f || !rendered || drawnAlpha < 0.5f) {
          if (hidden++ == 0)
            firstHidden = figure->gameObject().name() + "'s line in sight, its speaker not drawn (" + phase + ", opacity " +
                          std::to_string(figure->opacity) + ", drawn alpha " + std::to_string(drawnAlpha) + ")";
          continue;
        }
        engine::Transform* tail = nullptr;
        for (size_t i = 0; i < b->transform().childCount() && !tail; ++i) tail = b->transform().GetChild(i)->Find("Tail");
        if (!tail) continue;
        // Both on the window in pixels: the speaker's head as the town's camera sees it, the tail as the UI's.
        const engine::Canvas* canvas = b->GetComponentInParent<engine::Canvas>();
        engine::Camera* ui = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
        const engine::Vector2 head = ScreenOf(figure->GetCharacterPos());
        engine::Camera* town = stories.mCamera.Get();
        if (!town || head.x < 0 || head.x > town->pixelWidth() || head.y < 0 || head.y > town->pixelHeight()) continue;
        const float tailX = engine::RectTransformUtility::WorldToScreenPoint(ui, tail->position()).x;
        // Up to the seated pose's offset.
        if (std::abs(tailX - head.x) > 12 && away++ == 0)
          firstAway = figure->gameObject().name() + "'s tail at x " + std::to_string(tailX) + ", its speaker at x " +
                  std::to_string(head.x) + " (" + std::to_string(head.y) + ")";
      }
    }
  };
  for (int i = 0; i < 60 * 40; ++i) {
    Frames(1);
    look();
  }
  // The task panel opened and closed again, the town's cast fading out under it and in again after it.
  phase = "the task panel";
  for (int round = 0; round < 6; ++round) {
    TaskViewLogic::Show();
    FramesUntil([&] { look(); return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
    for (int i = 0; i < 60 * 2; ++i) {
      Frames(1);
      look();
    }
    if (TaskViewLogic* panel = OpenView<TaskViewLogic>()) panel->CloseView();
    for (int i = 0; i < 60 * 4; ++i) {
      Frames(1);
      look();
    }
  }
  phase = "a story";
  bool ended = false;
  stories.StartStoryById(101, engine::Action::Forever([&] { ended = true; }), 0, StorySource::TASK);
  for (int i = 0; i < 60 * 8; ++i) {
    Frames(1);
    look();
  }
  VxStoryAutoRun::Instance().StartAuto();
  FramesUntil([&] { look(); return ended; }, 60 * 60);
  VxStoryAutoRun::Instance().StopAuto();
  phase = "after the story";
  for (int i = 0; i < 60 * 30; ++i) {
    Frames(1);
    look();
  }
  EXPECT_GT(lines, 0) << "the town's people said something";
  EXPECT_EQ(away, 0) << firstAway;
  EXPECT_EQ(hidden, 0) << firstHidden;
}

// A fade (a story's fade item, the task panel's) sets the heroine's renderers' alpha and not her own opacity, so
// she can be see-through at opacity 1 while her patrol talks on. Her lines wait out of sight then, and come over
// her again once she is drawn.
TEST_F(TownRunTest, TheHeroineLeftSeeThroughByAStorysFadeShowsNoLineUntilSheIsDrawnAgain) {
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  CharacterViewLogic* people = VxStoryManager::Instance().Character();
  ASSERT_NE(people, nullptr);
  CharacterBase* heroine = people->GetCharacterById(89);
  ASSERT_NE(heroine, nullptr);
  // Frames with a line of hers in sight, and frames in which she had one at all.
  const auto watch = [&](int seconds) {
    std::pair<int, int> frames{0, 0};
    for (int i = 0; i < 60 * seconds; ++i) {
      Frames(1);
      for (engine::GameObject* b : {heroine->GetSayBubble(), heroine->GetSayAIBubble()}) {
        if (!b) continue;
        ++frames.second;
        if (b->activeInHierarchy() && !BubbleViewLogic::Waits(b->transform()) && b->transform().localScale().x >= 0.1f)
          ++frames.first;
      }
    }
    return frames;
  };
  ModelTools::SetRendererAlpha(heroine->gameObject(), 0);
  const auto [seeThroughInSight, seeThroughSaid] = watch(40);
  EXPECT_GT(seeThroughSaid, 0) << "her patrol talked on";
  EXPECT_EQ(seeThroughInSight, 0) << "frames with her line in sight over nobody drawn";
  ModelTools::SetRendererAlpha(heroine->gameObject(), 1);
  EXPECT_GT(watch(40).first, 0) << "her lines over her again once she is drawn";
}

// A task's story is started from the task panel, under which the town's people fade out; the story hides
// everyone it does not cast (the heroine in story 104, Grandpa Oren's) part-way through that fade, and casts
// others (stories 201, 202) while they are still fading. When a story is over, everyone it handed back to the
// town is drawn whole again, not only counted so: her pictures at full alpha, and not at whatever the panel's
// fade had reached when she was hidden.
TEST_F(TownRunTest, EveryoneAStoryHandsBackIsDrawnWholeAlsoWhenHiddenMidFadeUnderTheTaskPanel) {
  StartToTitle();
  ShowTown();
  VxStoryManager& stories = VxStoryManager::Instance();
  CharacterViewLogic* people = stories.Character();
  ASSERT_NE(people, nullptr);
  const auto drawnAlpha = [](CharacterBase& who) {
    float least = 1;
    for (engine::Renderer* r : who.GetModelRenderer()) least = std::min(least, r->DrawColor().a);
    return least;
  };
  for (const int story : {104, 201, 202})
    for (const int panelFrames : {20, 40, 120}) {
      SCOPED_TRACE("story " + std::to_string(story) + " after " + std::to_string(panelFrames) + " frames of the panel");
      TaskViewLogic::Show();
      FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
      Frames(panelFrames);
      bool ended = false;
      stories.StartStoryById(story, engine::Action::Forever([&] { ended = true; }), 0, StorySource::TASK);
      FramesUntil([&] { return stories.isStorying; }, 60 * 5);
      ASSERT_TRUE(stories.isStorying);
      VxStoryAutoRun::Instance().StartAuto();
      FramesUntil([&] { return ended; }, 60 * 60);
      VxStoryAutoRun::Instance().StopAuto();
      ASSERT_TRUE(ended);
      Frames(2);
      for (CharacterBase* who : people->AllCharacters()) {
        if (!who || !who->gameObject().activeInHierarchy()) continue;
        EXPECT_FLOAT_EQ(who->opacity, 1) << who->gameObject().name();
        EXPECT_GE(drawnAlpha(*who), 0.999f) << who->gameObject().name() << " handed back to the town see-through";
      }
      CharacterBase* heroine = people->GetCharacterById(89);
      ASSERT_NE(heroine, nullptr);
      EXPECT_TRUE(heroine->gameObject().activeInHierarchy());
      if (TaskViewLogic* panel = OpenView<TaskViewLogic>()) panel->CloseView();
      Frames(60 * 2);
    }
}

}  // namespace
}  // namespace yelvo::test
