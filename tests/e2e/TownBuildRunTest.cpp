// A timed slot build in the whole game, on a prepared home (tests/e2e/town_build_home.json: the garden
// slot 2003 under construction and plenty of coins): the count-down over the slot opens the quick-build
// pop-up, coins finish the build, the finished sign skins the slot, and the next start shows its skin, all
// tapped in the window. Then the task line's builds in both towns (the first cleaning spot cleared for good, each
// cleaning task leaving bare ground), and a preview in the other town.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "home/BackBtnViewLogic.h"
#include "player/ItemDataModel.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/CosplayBuildInfo.h"
#include "town/ITownSlotItem.h"
#include "town/QuickBuildViewLogic.h"
#include "town/SlotBuildBtnTouch.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "ui/SpriteNumberLogic.h"

namespace yelvo::test {
namespace {

class TownBuildRunTest : public TownRunTestFixture {
 protected:
  // The prepared home with its build ending `left` seconds from now.
  static void WritePreparedHome(int64_t left) {
    nlohmann::json home = ReadHome("town_build_home.json");
    auto slot = nlohmann::json::parse(home["town_slot_key_1_2003"].get<std::string>());
    slot["CompleteTimestamp"] = Orv::TimeManager::GetTimeStamp(true) + left;
    home["town_slot_key_1_2003"] = slot.dump();
    WriteHome(home);
  }
  void StartToTown() {
    StartToTitle();
    ShowTown();
  }
  static CosplayBuildInfo* BuildTimer(int slot) {
    engine::GameObject* a = Anchor(slot);
    if (!a) return nullptr;
    for (const auto& c : a->children())
      if (c->name() == "CosplayBuildInfo") return c->GetComponent<CosplayBuildInfo>();
    return nullptr;
  }
  // The count-down a running build shows over its slot and the button under it, which shows the
  // count-down plate; null both, with a failure, when the slot shows none.
  struct CountDown {
    CosplayBuildInfo* timer = nullptr;
    SlotBuildBtnTouch* btn = nullptr;
  };
  static CountDown RunningCountDown(int slot) {
    CosplayBuildInfo* timer = BuildTimer(slot);
    if (!timer) {
      ADD_FAILURE() << "slot " << slot << " shows no count-down";
      return {};
    }
    SlotBuildBtnTouch* btn = timer->m_slotBuildBtnTouch.Get();
    if (!btn) {
      ADD_FAILURE() << "the count-down over slot " << slot << " has no button";
      return {};
    }
    EXPECT_EQ(btn->m_buildType, SlotBuildType::TIME) << "slot " << slot;
    return {timer, btn};
  }
  static std::string Look(int slot) {
    for (const auto& c : Anchor(slot)->children())
      if (c->name() != "CosplayPosImage" && c->name() != "CosplayBuildInfo") return c->name();
    return {};
  }
  // The pictures a slot's anchor draws, its buttons aside.
  static std::vector<std::string> Drawn(int slot) {
    std::vector<std::string> out;
    for (const auto& c : Anchor(slot)->children()) {
      if (c->name() == "CosplayPosImage" || c->name() == "CosplayBuildInfo" || !c->activeSelf()) continue;
      for (engine::SpriteRenderer* r : c->GetComponentsInChildren<engine::SpriteRenderer>())
        if (r->sprite) out.push_back(r->sprite.name());
    }
    return out;
  }
  // The colour the town shows at a world point; none where this machine cannot render.
  static std::optional<engine::Color32> ColourAt(engine::Vector3 world) {
    std::shared_ptr<engine::Texture2D> frame = Snapshot();
    if (!frame) return std::nullopt;
    return At(*frame, world);
  }
  // Runs a slot's count-down out, taps the finished sign in the window and checks the slot then shows, and keeps
  // showing, its built look `built` in place of its scaffold.
  static void FinishAndTapTheSign(int slot, const std::string& built) {
    const auto [timer, btn] = RunningCountDown(slot);
    ASSERT_NE(btn, nullptr);
    Town().GetSlotVOById(slot)->CompleteTimestamp = Orv::TimeManager::GetTimeStamp(true) - 1;
    Frames(150);
    ASSERT_EQ(btn->m_buildType, SlotBuildType::FINISH);
    TownCamera::Instance().SetCameraPos({AnchorPos(slot).x, AnchorPos(slot).y});
    Frames(2);
    Tap(*btn);
    Frames(120);
    EXPECT_EQ(BuildTimer(slot), nullptr) << "the timer is gone";
    EXPECT_EQ(Town().GetSlotVOById(slot)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
    EXPECT_EQ(Look(slot), built) << "the built look in place of the scaffold";
    Frames(300);
    EXPECT_EQ(Look(slot), built) << "and it stays";
    EXPECT_EQ(BuildTimer(slot), nullptr);
    Snapshot(("built_" + std::to_string(slot) + ".png").c_str());
  }
  // A tap in the window on the face the build button shows (the count-down plate or the finished sign).
  static void Tap(SlotBuildBtnTouch& btn) {
    engine::SpriteRenderer* face = btn.m_buildType == SlotBuildType::FINISH ? btn.FinishInfo.Get() : btn.BuildingInfo.Get();
    ASSERT_NE(face, nullptr);
    TapTown(face->transform().position(), 20);
  }
};

TEST_F(TownBuildRunTest, ATimedBuildIsPaidFinishedAndShowsItsSkinAfterARestart) {
  engine::PlayerPrefs::UseMemory(false);
  WritePreparedHome(1200);
  StartToTown();
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  const int coins = items.GetItemNum(1001);
  ASSERT_GE(coins, 1000) << "the prepared home has coins to pay with";
  EXPECT_EQ(Look(2003), "r2_garden_scaffold");
  const auto [timer, btn] = RunningCountDown(2003);
  ASSERT_NE(btn, nullptr) << "a running build shows its count-down";
  // The town scrolled to the garden, as the player would.
  TownCamera::Instance().SetCameraPos({AnchorPos(2003).x, AnchorPos(2003).y});
  Frames(2);
  std::vector<std::string> clicks;
  Orv::EventManager::Instance().AddEventListener(
      Orv::EventManager::EVENT_CLICK_BUTTON,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { clicks.push_back(d.ToString()); },
                                  "TownBuildRunTest.clicks"));

  Tap(*btn);
  EXPECT_EQ(clicks, std::vector<std::string>{"SlotBuildType"}) << "the picker handed the tap to the count-down";
  QuickBuildViewLogic* quick = OpenView<QuickBuildViewLogic>();
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(quick->m_price, 100) << "1200 s left: two started periods of 900 s";
  ASSERT_NE(quick->quickCoinText.Get(), nullptr);
  EXPECT_EQ(quick->quickCoinText->text, "100");
  ASSERT_NE(quick->quickCoinsBtn.Get(), nullptr);
  // The pop-up takes taps once its opening has lifted the screen's touch mask.
  FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  TapUi(quick->quickCoinsBtn->gameObject(), 60);
  EXPECT_EQ(OpenView<QuickBuildViewLogic>(), nullptr);
  EXPECT_EQ(items.GetItemNum(1001), coins - 100);
  EXPECT_EQ(Town().GetSlotVOById(2003)->BuildStatus, SlotBuildStatus::SBS_BUILDED);
  Frames(150);
  ASSERT_EQ(BuildTimer(2003), timer);
  EXPECT_EQ(btn->m_buildType, SlotBuildType::FINISH) << "the finished sign";

  Tap(*btn);
  Frames(30);
  EXPECT_EQ(BuildTimer(2003), nullptr) << "the timer is gone";
  const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(2003)));
  EXPECT_EQ(saved["BuildStatus"], 3);
  EXPECT_EQ(saved["cmdData"].back()["key"], "r2_garden_1");
  engine::PlayerPrefs::Save();

  RestartEngine();
  StartToTown();
  EXPECT_EQ(Look(2003), "r2_garden_1") << "the skin after a restart";
  EXPECT_EQ(BuildTimer(2003), nullptr);
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), coins - 100);
  engine::PlayerPrefs::UseMemory(true);
}

TEST_F(TownBuildRunTest, ABuildTaskOfTheTaskLineRevealsItsSlot) {
  StartToTown();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskVO* task = tasks.GetTownTaskVO(1001);
  ASSERT_NE(task, nullptr) << "a fresh home holds the first task";
  ASSERT_EQ(task->BuildID, 2001);
  ASSERT_EQ(Look(2001), "Litter") << "the terrace under its leaves and crates";
  const engine::Vector3 cafe = Anchor(2001)->transform().position() + engine::Vector3{0, 0.25f, 0};
  const std::optional<engine::Color32> before = ColourAt(cafe);

  std::vector<std::string> unlocks;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::SLOT_UNLOCK_COMPLETE, Orv::EventListener::Forever(
                                               [&](int, const engine::EventData& d) {
                                                 if (auto r = UnLockSlotCompleteData::FromEventData(d))
                                                   unlocks.push_back(std::to_string(r->TaskId) + "," + std::to_string(r->SlotId));
                                               },
                                               "TownBuildRunTest.unlocks"));
  TownTaskManager::Instance().CompleteToTask(*task);
  EXPECT_EQ(Look(2001), "Litter") << "the task saves the skin; the reveal shows it";
  TownSlotManager::Instance().BuildSlotView(2001, false, BuildSlotOpenSource::TASK);
  EXPECT_EQ(Look(2001), "r2_cafe_1_1") << "the reveal's first look";
  Frames(90);
  EXPECT_EQ(Look(2001), "r2_cafe_1");
  EXPECT_EQ(unlocks, std::vector<std::string>{"1001,2001"});
  EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(2001)))["cmdData"].size(), 1u);
  if (!before) GTEST_SKIP() << "this machine cannot render offscreen";
  const std::optional<engine::Color32> after = ColourAt(cafe);
  ASSERT_TRUE(after);
  EXPECT_NE(*after, *before) << "the cafe stands where the litter was";
}

// The first cleaning spot, by the cafe, lies dirty from the start; its task cleans it, the build of the spot
// completes (the task line goes on) and what the spot drew before never comes back, nor after a restart.
TEST_F(TownBuildRunTest, TheFirstCleaningTaskClearsTheRubbishForGood) {
  engine::PlayerPrefs::UseMemory(false);
  StartToTown();
  const auto lookAtSpot = [](const char* picture) {
    TownCamera::Instance().SetCameraPos({AnchorPos(2901).x, AnchorPos(2901).y});
    Frames(2);
    Snapshot(picture);
  };
  lookAtSpot("first_spot_before.png");
  const std::vector<std::string> dirty = Drawn(2901);
  ASSERT_FALSE(dirty.empty());
  EXPECT_NE(dirty, std::vector<std::string>{"town_plot"}) << "the spot shows its rubbish before its task, not a bare plot";
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  if (!tasks.GetTownTaskVO(1)) {
    ASSERT_TRUE(tasks.AddTask(1));
  }
  TownTaskVO* task = tasks.GetTownTaskVO(1);
  ASSERT_EQ(task->BuildID, 2901);
  std::vector<int> unlocks;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::SLOT_UNLOCK_COMPLETE, Orv::EventListener::Forever(
                                               [&](int, const engine::EventData& d) {
                                                 if (auto r = UnLockSlotCompleteData::FromEventData(d)) unlocks.push_back(r->SlotId);
                                               },
                                               "TownBuildRunTest.cleanUnlocks"));
  TownTaskManager::Instance().CompleteToTask(*task);
  TownSlotManager::Instance().BuildSlotView(2901, false, BuildSlotOpenSource::TASK);
  Frames(90);
  EXPECT_EQ(unlocks, std::vector<int>{2901}) << "the spot's build completes its unlock";
  const auto noneOf = [&](const std::vector<std::string>& shown, const char* when) {
    for (const std::string& pic : shown)
      EXPECT_EQ(std::find(dirty.begin(), dirty.end(), pic), dirty.end()) << pic << " still drawn " << when;
  };
  noneOf(Drawn(2901), "after the task");
  lookAtSpot("first_spot_after.png");
  engine::PlayerPrefs::Save();

  RestartEngine();
  StartToTown();
  noneOf(Drawn(2901), "after a restart");
  lookAtSpot("first_spot_restarted.png");
  engine::PlayerPrefs::UseMemory(true);
}

// Town 2's first two areas, task by task: each build task changes what its slot shows, and each cleaning
// task (the rubbish by the cafe, the bakery street) leaves its spot clean: the dirt it names goes, and what
// the spot shows afterwards is bare ground with a glint or two, not another heap of dirt.
TEST_F(TownBuildRunTest, EachBuildTaskOfTheFirstAreasChangesItsSlotAndEachCleaningLeavesBareGround) {
  StartToTown();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  // How much of a town picture is drawn (not see-through), from 0 to 1.
  const auto cover = [](const std::string& picture) {
    std::shared_ptr<engine::Texture2D> pic =
        engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/town/" + picture + ".png");
    if (!pic || pic->width * pic->height == 0) return 1.0;
    int drawn = 0;
    for (int y = 0; y < pic->height; ++y)
      for (int x = 0; x < pic->width; ++x) drawn += pic->GetPixel32(x, y).a > 128 ? 1 : 0;
    return static_cast<double>(drawn) / (pic->width * pic->height);
  };
  int cleaned = 0;
  for (int id : {1001, 1, 1002, 1003, 1004, 78, 1101, 1102, 1103, 1104}) {
    if (!tasks.GetTownTaskVO(id)) {
      ASSERT_TRUE(tasks.AddTask(id)) << "task " << id;
    }
    TownTaskVO* task = tasks.GetTownTaskVO(id);
    const int slot = task->BuildID;  // the completion adds the next tasks (the record may move)
    const ITownSlotItem* row = slot > 0 ? StoryDataManager::GetInstance().GetSlotById(slot) : nullptr;
    const bool cleaning = row && row->specialLogic == 300;
    // A build task changes what its slot shows (the building, or its scaffold while a timer runs).
    const std::vector<std::string> before = slot > 0 && Anchor(slot) ? Drawn(slot) : std::vector<std::string>{};
    TownTaskManager::Instance().CompleteToTask(*task);
    if (!cleaning) {
      if (slot <= 0) continue;
      TownSlotManager::Instance().BuildSlotView(slot, false, BuildSlotOpenSource::TASK);
      Frames(90);
      ASSERT_NE(Anchor(slot), nullptr) << "task " << id << ": slot " << slot << " stands in no open area";
      EXPECT_NE(Drawn(slot), before) << "task " << id << " changes nothing on the map";
      continue;
    }
    ++cleaned;
    ASSERT_NE(Anchor(slot), nullptr) << "task " << id << ": its spot stands in an open area";
    const std::vector<std::string> dirty = Drawn(slot);
    TownSlotManager::Instance().BuildSlotView(slot, false, BuildSlotOpenSource::TASK);
    Frames(90);
    for (const std::string& pic : Drawn(slot)) {
      EXPECT_EQ(std::find(dirty.begin(), dirty.end(), pic), dirty.end()) << "task " << id << ": " << pic << " still drawn";
      EXPECT_LT(cover(pic), 0.1) << "task " << id << " shows " << pic << " where its dirt lay, not bare ground";
    }
  }
  EXPECT_EQ(cleaned, 2) << "the rubbish by the cafe and the bakery street";
}

// The kiosk's task builds under a scaffold with a count-down; once the count-down has run out the scaffold
// carries the finished sign the player taps to see the kiosk.
TEST_F(TownBuildRunTest, TheKioskTasksScaffoldShowsItsCountDownAndThenTheFinishedSign) {
  StartToTown();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskManager& manager = TownTaskManager::Instance();
  const auto run = [&](int id) {
    TownTaskVO* task = tasks.GetTownTaskVO(id);
    ASSERT_NE(task, nullptr) << id;
    task->Spend_type = 0;
    manager.CompleteToTask(*task);
    manager.PlayTaskStory(*StaticDataManager::GetInstance().TaskMap.GetItem(id),
                          [&] { manager.SetPlayTaskStory(TaskState::STOP); });
    FramesUntil([] { return !VxStoryManager::Instance().isStorying; }, 60 * 30);
    Frames(120);
  };
  run(1001);
  TownSlotManager::Instance().BuildSlotView(2001, false, BuildSlotOpenSource::TASK);
  Frames(120);
  run(1002);
  EXPECT_EQ(Look(2002), "r2_kiosk_scaffold");
  const auto [timer, btn] = RunningCountDown(2002);
  ASSERT_NE(btn, nullptr) << "the kiosk's build shows its count-down";
  {
    // The count-down reads as a time on its plate: every character of "00:30" drawn in the build timer's
    // font, the colon too, all inside the plate (the digits stood far apart, a colon short, over its edges).
    Orv::SpriteNumberLogic* digits = timer->m_numLogic.Get();
    ASSERT_TRUE(btn->BuildingInfo.Get() && digits);
    EXPECT_EQ(digits->numberString.size(), digits->numRenderList.size()) << "every character of " << digits->numberString;
    const engine::Bounds plate = btn->BuildingInfo->bounds();
    for (const auto& h : digits->numRenderList) {
      const engine::SpriteRenderer* glyph = h.Get();
      ASSERT_NE(glyph, nullptr);
      const engine::Bounds b = glyph->bounds();
      EXPECT_GE(b.min().x, plate.min().x) << "a character past the plate's left end";
      EXPECT_LE(b.max().x, plate.max().x) << "a character past the plate's right end";
    }
  }
  // Thirty seconds later.
  Town().GetSlotVOById(2002)->CompleteTimestamp = Orv::TimeManager::GetTimeStamp(true) - 1;
  Frames(150);
  EXPECT_EQ(Town().GetSlotVOById(2002)->BuildStatus, SlotBuildStatus::SBS_BUILDED);
  EXPECT_EQ(BuildTimer(2002), timer);
  EXPECT_EQ(btn->m_buildType, SlotBuildType::FINISH) << "the finished sign";
  ASSERT_NE(btn->FinishInfo.Get(), nullptr);
  EXPECT_TRUE(btn->FinishInfo->gameObject().activeInHierarchy());
  EXPECT_GT(btn->FinishInfo->transform().lossyScale().x, 0.1f) << "the sign has grown in";
  run(1003);
  EXPECT_EQ(BuildTimer(2002), timer);
  EXPECT_TRUE(btn->FinishInfo->gameObject().activeInHierarchy()) << "the lemon-cake task leaves the kiosk's sign";
  run(1);
  run(1004);
  EXPECT_EQ(BuildTimer(2002), timer);
  EXPECT_TRUE(btn->FinishInfo->gameObject().activeInHierarchy()) << "and so does the garden's build";
  EXPECT_EQ(BuildTimer(2003), nullptr) << "the area's last build, the garden's tree, stands at once";
  TownSlotManager::Instance().SetCosplayMode(SlotManagerMode::SMM_COSPLAY);
  Frames(30);
  EXPECT_TRUE(btn->FinishInfo->gameObject().activeInHierarchy()) << "and the decoration mode";
}

// The kiosk's task started as a player starts it, with the start button of its row in the task panel: the
// task's end reveals the slot, which puts the scaffold up again; its count-down stays on it, and a tap on the
// count-down's plate opens the quick-build pop-up.
TEST_F(TownBuildRunTest, TheKioskTaskStartedFromThePanelLeavesItsCountDownOnTheScaffold) {
  StartToTown();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskManager& manager = TownTaskManager::Instance();
  TownTaskVO* first = tasks.GetTownTaskVO(1001);
  ASSERT_NE(first, nullptr);
  first->Spend_type = 0;
  manager.CompleteToTask(*first);  // the café's task done, its story aside
  TownSlotManager::Instance().BuildSlotView(2001, false, BuildSlotOpenSource::TASK);
  Frames(120);
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(TaskItemLogic::kStar, 5);

  TaskViewLogic::Show();
  FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
  TaskViewLogic* panel = OpenView<TaskViewLogic>();
  ASSERT_NE(panel, nullptr);
  Frames(90);  // the panel's entry
  std::vector<TaskItemLogic*> rows;
  panel->gameObject().GetComponentsInChildren(rows);
  TaskItemLogic* kiosk = nullptr;
  for (TaskItemLogic* row : rows)
    if (row->taskId == 1002) kiosk = row;
  ASSERT_NE(kiosk, nullptr) << "the panel lists the kiosk's task";
  ASSERT_TRUE(kiosk->startNode_starBtn.Get() && kiosk->startNode_starBtn->activeInHierarchy());
  TapUi(*kiosk->startNode_starBtn);
  FramesUntil([] { return !VxStoryManager::Instance().isStorying && !Orv::ViewManager::Instance().GetTouchMaskVisible(); },
              60 * 20);
  Frames(120);
  ASSERT_EQ(Town().GetSlotVOById(2002)->BuildStatus, SlotBuildStatus::SBS_BUILDING);
  EXPECT_EQ(Look(2002), "r2_kiosk_scaffold");
  const auto [timer, btn] = RunningCountDown(2002);
  ASSERT_NE(btn, nullptr) << "the scaffold shows the build's count-down";
  EXPECT_TRUE(btn->BuildingInfo.Get() && btn->BuildingInfo->gameObject().activeInHierarchy()) << "its plate";
  if (TaskViewLogic* back = OpenView<TaskViewLogic>()) back->CloseView();  // the panel comes back after a timed build
  Frames(60);
  Tap(*btn);
  FramesUntil([] { return OpenView<QuickBuildViewLogic>() != nullptr; }, 60 * 3);
  EXPECT_NE(OpenView<QuickBuildViewLogic>(), nullptr) << "a tap on the count-down offers the quick build";
}

// After the lemon-cake task the next task's button is on its slot (the home screen puts the buttons back as the
// task panel closes over the town), and the recipe's Claim then plays its clapping story: all through that story
// no slot carries a to-task button (the home's buttons are hidden and a tap on one does nothing then); when the
// story has ended the button is back on its slot.
TEST_F(TownBuildRunTest, NoSlotShowsItsToTaskButtonWhileAStoryPlays) {
  StartToTown();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  for (int id : {1001, 1, 1002, 1003}) {
    TownTaskVO* task = tasks.GetTownTaskVO(id);
    ASSERT_NE(task, nullptr) << id;
    task->Spend_type = 0;
    const int slot = task->BuildID;
    TownSlotManager::Instance().SetSlotCosplayBtnVisibleToTask(false, false);  // as a task's start does
    TownTaskManager::Instance().CompleteToTask(*task);
    if (slot > 0) TownSlotManager::Instance().BuildSlotView(slot, false, BuildSlotOpenSource::TASK);
    Frames(120);
  }
  const auto shownButtons = [] {
    std::vector<int> out;
    for (auto& [slot, parts] : TownSlotManager::Instance().GetCurTownMapParts())
      if (engine::GameObject* button = parts.cosplayPosImageTran.Get(); button && button->activeInHierarchy())
        out.push_back(slot);
    return out;
  };
  TownSlotManager::Instance().SetSlotCosplayBtnVisibleToTask(true, true);  // as the home screen comes back
  Frames(2);
  const std::vector<int> before = shownButtons();
  ASSERT_NE(std::find(before.begin(), before.end(), 2003), before.end()) << "the garden's task button";
  bool ended = false;
  VxStoryManager::Instance().StartStoryById(39, engine::Action::Forever([&] { ended = true; }), -1, StorySource::TASK);
  Frames(1);
  ASSERT_TRUE(VxStoryManager::Instance().isStorying) << "the clapping story plays";
  for (int frame = 0; frame < 60 * 60 && VxStoryManager::Instance().isStorying; ++frame) {
    EXPECT_EQ(shownButtons(), std::vector<int>{}) << "a to-task button during the story, frame " << frame;
    if (!shownButtons().empty()) break;
    TownSlotManager::Instance().SetSlotCosplayBtnVisibleToTask(true, true);  // refused while it plays
    Frames(1);
  }
  FramesUntil([&] { return ended && !VxStoryManager::Instance().isStorying; }, 60 * 60);
  ASSERT_TRUE(ended) << "the story ends";
  Frames(30);
  EXPECT_EQ(shownButtons(), before) << "the buttons are back after the story";
}

// The pier lamps' task, started from the panel with its story, builds under a count-down that is still running
// when the game is left: after the next start the scaffold shows the count-down again, the finished sign comes
// when it runs out, and a tap on the sign shows the lamps, then and after another start. (The task was a kind
// whose finished sign builds nothing, so the scaffold stood for good.)
TEST_F(TownBuildRunTest, TheLampsBuildFinishedAfterARestartShowsTheLamps) {
  engine::PlayerPrefs::UseMemory(false);
  StartToTown();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  for (int id : {1001, 1, 1002, 1003, 1004, 78, 1101, 1102}) {
    if (!tasks.GetTownTaskVO(id)) {
      ASSERT_TRUE(tasks.AddTask(id)) << "task " << id;
    }
    TownTaskVO* task = tasks.GetTownTaskVO(id);
    const int slot = task->BuildID;
    TownTaskManager::Instance().CompleteToTask(*task);
    if (slot <= 0) continue;
    TownSlotManager::Instance().BuildSlotView(slot, false, BuildSlotOpenSource::TASK);
    Frames(90);
  }
  // The tasks were completed without their panel: the first area's chest counts as shown (a chest still
  // waiting would open on the panel's first entry and close the panel).
  TownTaskManager::Instance().SetWaitingGift(-1);
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(TaskItemLogic::kStar, 10);
  // The lamps' task started from the panel, as the player does: its story, then the build under a count-down.
  TaskViewLogic::Show();
  FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
  Frames(90);
  std::vector<TaskItemLogic*> rows;
  OpenView<TaskViewLogic>()->gameObject().GetComponentsInChildren(rows);
  TaskItemLogic* lamps = nullptr;
  for (TaskItemLogic* row : rows)
    if (row->taskId == 1103) lamps = row;
  ASSERT_NE(lamps, nullptr);
  const int slot = tasks.GetTownTaskVO(1103)->BuildID;
  TapUi(*lamps->startNode_starBtn);
  FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 5);
  FramesUntil([] { return !VxStoryManager::Instance().isStorying && !Orv::ViewManager::Instance().GetTouchMaskVisible(); },
              60 * 60);
  Frames(120);
  if (TaskViewLogic* back = OpenView<TaskViewLogic>()) back->CloseView();
  Frames(60);
  ASSERT_EQ(Town().GetSlotVOById(slot)->BuildStatus, SlotBuildStatus::SBS_BUILDING);
  RunningCountDown(slot);
  engine::PlayerPrefs::Save();

  RestartEngine();
  StartToTown();
  EXPECT_NE(Look(slot).find("_scaffold"), std::string::npos) << Look(slot);
  FinishAndTapTheSign(slot, "r2_stage_1");
  engine::PlayerPrefs::Save();

  RestartEngine();
  StartToTown();
  EXPECT_EQ(Look(slot), "r2_stage_1") << "the built look after the next start";
  EXPECT_EQ(BuildTimer(slot), nullptr);
  engine::PlayerPrefs::UseMemory(true);
}

// Each timed build of the task line on the player's road: the task completed, its slot shown as the task item
// shows it, the build timer the task line creates, the count-down run out and the finished sign tapped in the
// window; the slot then shows what was built, not its scaffold, and keeps showing it.
TEST_F(TownBuildRunTest, TappingTheFinishedSignShowsTheBuiltSlotInPlaceOfItsScaffold) {
  StartToTown();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  const auto complete = [&](int id) {
    TownTaskVO* task = tasks.GetTownTaskVO(id);
    const int slot = task->BuildID;
    TownTaskManager::Instance().CompleteToTask(*task);
    if (slot <= 0) return;
    TownSlotManager::Instance().BuildSlotView(slot, false, BuildSlotOpenSource::TASK);
    Frames(90);
    TownSlotManager::Instance().CreateSlotBuildTimerBySlotId(slot);
    Frames(30);
  };
  // Town 2's first area in task order; the kiosk builds under a count-down, the garden (the area's last task,
  // whose story ends on the area's picture) at once (the timed builds of the next areas wait for a task timer,
  // town 1's flower bed is checked with town 1's tasks).
  const std::map<int, std::string> timed = {{2002, "r2_kiosk_1"}};
  for (int id : {1001, 1, 1002, 1003, 1004}) {
    SCOPED_TRACE("task " + std::to_string(id));
    ASSERT_NE(tasks.GetTownTaskVO(id), nullptr);
    const int slot = tasks.GetTownTaskVO(id)->BuildID;
    complete(id);
    const auto built = timed.find(slot);
    if (slot == 2003) {
      // The chooser opens over it on its second card (the first is the paid one): the tree wears the look of
      // the card it frames.
      EXPECT_EQ(Look(slot), "r2_garden_3") << "the tree stands once the task is done";
    }
    if (built == timed.end()) continue;
    ASSERT_NE(Anchor(slot), nullptr);
    EXPECT_NE(Look(slot).find("_scaffold"), std::string::npos) << Look(slot);
    FinishAndTapTheSign(slot, built->second);
  }
}

TEST_F(TownBuildRunTest, TheTownOneTasksOfTheLineBuildTheirSlotsThere) {
  StartToTown();
  ReachStageSix();
  engine::PlayerPrefs::SetString("first_enter_r1_map_key", "1");  // no film
  // The task rows switch to their town before they start.
  Town().OpenTownMapByTownID(1, {}, SwitchMapSource::Task);
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);

  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  std::vector<std::string> unlocks;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::SLOT_UNLOCK_COMPLETE,
      Orv::EventListener::Forever(
          [&](int, const engine::EventData& d) {
            if (auto r = UnLockSlotCompleteData::FromEventData(d))
              unlocks.push_back(std::to_string(r->TaskId) + "," + std::to_string(r->SlotId));
            else
              unlocks.push_back("slot " + std::to_string(d.AsInt()));
          },
          "TownBuildRunTest.townOneUnlocks"));
  // The bakery is built at once and revealed with its only skin.
  ASSERT_TRUE(tasks.AddTask(1204));
  TownTaskManager::Instance().CompleteToTask(*tasks.GetTownTaskVO(1204));
  TownSlotManager::Instance().BuildSlotView(1002, false, BuildSlotOpenSource::TASK);
  Frames(90);
  EXPECT_EQ(Look(1002), "r1_bakery_1");
  EXPECT_EQ(Town().GetSlotVOById(1002)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
  // The flower bed waits for its timer under a scaffold.
  ASSERT_TRUE(tasks.AddTask(1205));
  TownTaskManager::Instance().CompleteToTask(*tasks.GetTownTaskVO(1205));
  EXPECT_EQ(Look(1003), "r1_flower_scaffold");
  const TownSlotVO* flowers = Town().GetSlotVOById(1003);
  ASSERT_NE(flowers, nullptr);
  EXPECT_EQ(flowers->BuildStatus, SlotBuildStatus::SBS_BUILDING);
  EXPECT_EQ(flowers->timerTaskId, 1205);
  EXPECT_NEAR(static_cast<double>(Town().GetCompleteTime(1003)), 90.0, 2.0);
  TownSlotManager::Instance().CreateSlotBuildTimerBySlotId(1003);
  EXPECT_NE(BuildTimer(1003), nullptr);
  EXPECT_EQ(unlocks, (std::vector<std::string>{"1204,1002", "slot 1003"}));
  // Its finished sign, tapped, shows the flower bed.
  FinishAndTapTheSign(1003, "r1_flower_1");
}

TEST_F(TownBuildRunTest, APreviewInTheOtherTownSwitchesBehindOneCloudAndComesBack) {
  StartToTown();
  ReachStageSix();
  engine::PlayerPrefs::SetString("first_enter_r1_map_key", "1");  // no film
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 2);

  int clouds = 0, cloudFinish = 0, finished = 0;
  bool cloudOpen = false;
  TownSlotManager::SlotSkinSet set;
  set.insert_or_assign(1002, 1);
  TownSlotManager::Instance().PreviewCosplayByList(set, true, [&] { ++finished; }, {}, true, [&] { ++cloudFinish; });
  for (int i = 0; i < 60 * 10 && cloudFinish == 0; ++i) {
    const bool open = OpenView<UICloudFlipEffectViewLogic>() != nullptr;
    clouds += open && !cloudOpen;
    cloudOpen = open;
    Frames(1);
  }
  FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), 1) << "the preview's town first";
  EXPECT_EQ(clouds, 1) << "the switch's cloud, no second one";
  EXPECT_EQ(cloudFinish, 1);
  EXPECT_EQ(Look(1002), "r1_bakery_1");
  BackBtnViewLogic* back = OpenView<BackBtnViewLogic>();
  ASSERT_NE(back, nullptr);
  back->OnClickBack();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), 1) << "the preview ends where it is";
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// A quick click as the desktop window delivers it (the pointer's arrival, the press and the release a few
// milliseconds apart), in the frames the events happen to fall in.
class TownQuickClickTest : public TownBuildRunTest {
 protected:
  static void Arrive(engine::Vector2 p) { engine::Input::QueueMouseMove(p); }
  static void Press(engine::Vector2 p) {
    engine::Input::QueueMouseButton(0, true, p);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
  }
  static void Release(engine::Vector2 p) {
    engine::Input::QueueMouseButton(0, false, p);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
  }
  // The pointer elsewhere first, then the click on `p`, each event after the frames `gaps` names (0: in the
  // frame of the event before).
  static void Click(engine::Vector2 p, std::array<int, 3> gaps) {
    Arrive({p.x - 150, p.y + 200});
    Frames(2);
    Arrive(p);
    Frames(gaps[0]);
    Press(p);
    Frames(gaps[1]);
    Release(p);
    Frames(gaps[2]);
  }
  struct Timing {
    const char* name;
    std::array<int, 3> gaps;
  };
  static constexpr Timing kTimings[] = {
      {"arrival, press and release a frame apart", {1, 1, 1}},
      {"the press in the arrival's frame", {0, 1, 1}},
      {"arrival, press and release in one frame", {0, 0, 1}},
      {"press and release in one frame after the arrival", {1, 0, 1}},
  };
};

TEST_F(TownQuickClickTest, TheCountDownAndTheFinishedSignTakeAQuickClick) {
  WritePreparedHome(1200);
  StartToTown();
  const auto [timer, btn] = RunningCountDown(2003);
  ASSERT_NE(btn, nullptr);
  TownCamera::Instance().SetCameraPos({AnchorPos(2003).x, AnchorPos(2003).y});
  Frames(2);
  const engine::Vector2 plate = ScreenOf(btn->BuildingInfo->transform().position());
  for (const Timing& t : kTimings) {
    SCOPED_TRACE(t.name);
    Click(plate, t.gaps);
    Frames(40);  // the plate's pop, then the pop-up
    QuickBuildViewLogic* quick = OpenView<QuickBuildViewLogic>();
    if (!quick) {
      ADD_FAILURE() << "the count-down's tap opens the quick build";
      continue;
    }
    FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
    ASSERT_NE(quick->closeBtn.Get(), nullptr);
    TapUi(quick->closeBtn->gameObject(), 30);
    ASSERT_EQ(OpenView<QuickBuildViewLogic>(), nullptr);
  }

  // The finished sign, with the hardest timing: the whole click in one frame.
  Town().GetSlotVOById(2003)->CompleteTimestamp = Orv::TimeManager::GetTimeStamp(true) - 1;
  Frames(150);
  ASSERT_EQ(btn->m_buildType, SlotBuildType::FINISH);
  Click(ScreenOf(btn->FinishInfo->transform().position()), kTimings[2].gaps);
  Frames(120);
  EXPECT_EQ(BuildTimer(2003), nullptr) << "the sign's tap finished the build";
  EXPECT_EQ(Town().GetSlotVOById(2003)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
}

}  // namespace
}  // namespace yelvo::test
