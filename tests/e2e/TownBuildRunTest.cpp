// A timed slot build in the whole game, on a prepared home (tests/e2e/town_build_home.json: the garden
// slot 2003 under construction and plenty of coins): the count-down over the slot opens the quick-build
// pop-up, coins finish the build, the finished sign skins the slot, and the next start shows its skin.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "boot/LoadingMainViewLogic.h"
#include "boot/StartUpTest.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "core/TimeManager.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "player/ItemDataModel.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "home/BackBtnViewLogic.h"
#include "player/GameDataModel.h"
#include "town/CosplayBuildInfo.h"
#include "town/TownMapCtrl.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "town/QuickBuildViewLogic.h"
#include "town/SlotBuildBtnTouch.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/TownViewLogic.h"

namespace yelvo::test {
namespace {

template <class T>
T* OpenView() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<T*>(h.Get())) return v;
  return nullptr;
}

class TownBuildRunTest : public StartUpTest {
 protected:
  static TownModel& Town() { return *ObjectManager::GetInstance().townModel; }
  // The prepared home with its build ending `left` seconds from now.
  static void WritePreparedHome(int64_t left) {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/tests/e2e/town_build_home.json", text));
    auto home = nlohmann::json::parse(text);
    auto slot = nlohmann::json::parse(home["town_slot_key_1_2003"].get<std::string>());
    slot["CompleteTimestamp"] = Orv::TimeManager::GetTimeStamp(true) + left;
    home["town_slot_key_1_2003"] = slot.dump();
    for (auto it = home.begin(); it != home.end(); ++it) engine::PlayerPrefs::SetString(it.key(), it->get<std::string>());
  }
  void StartToTitle() {
    Start();
    FramesUntil([] { return TitleScreen() && TitleScreen()->loginBtn->activeSelf(); }, 60 * 20);
    ASSERT_NE(TitleScreen(), nullptr);
    ASSERT_NE(OpenView<TownViewLogic>(), nullptr);
    // The town on screen, as after the title.
    TitleScreen()->gameObject().SetActive(false);
    OpenView<TownViewLogic>()->SetTownViewVisible(true);
    Frames(2);
  }
  static engine::GameObject* Anchor(int slot) { return TownSlotManager::Instance().GetSlotTransformBySlotID(slot); }
  static CosplayBuildInfo* BuildTimer(int slot) {
    engine::GameObject* a = Anchor(slot);
    if (!a) return nullptr;
    for (const auto& c : a->children())
      if (c->name() == "CosplayBuildInfo") return c->GetComponent<CosplayBuildInfo>();
    return nullptr;
  }
  static std::string Look(int slot) {
    for (const auto& c : Anchor(slot)->children())
      if (c->name() != "CosplayPosImage" && c->name() != "CosplayBuildInfo") return c->name();
    return {};
  }
  // The colour the town shows at a world point, drawn offscreen; none where this machine cannot render.
  static std::optional<engine::Color32> ColourAt(engine::Vector3 world) {
    auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
    if (!renderer) return std::nullopt;
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
    if (!frame) return std::nullopt;
    const engine::Vector3 s = VxStoryManager::Instance().mCamera->WorldToScreenPoint(world);
    return frame->GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  static void Tap(SlotBuildBtnTouch& btn) {
    btn.OnTouchDown();
    btn.OnTouchUp();
    Frames(20);
  }
};

TEST_F(TownBuildRunTest, ATimedBuildIsPaidFinishedAndShowsItsSkinAfterARestart) {
  engine::PlayerPrefs::UseMemory(false);
  WritePreparedHome(1200);
  StartToTitle();
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  const int coins = items.GetItemNum(1001);
  ASSERT_GE(coins, 1000) << "the prepared home has coins to pay with";
  EXPECT_EQ(Look(2003), "r2_garden_scaffold");
  CosplayBuildInfo* timer = BuildTimer(2003);
  ASSERT_NE(timer, nullptr) << "a running build shows its count-down";
  SlotBuildBtnTouch* btn = timer->m_slotBuildBtnTouch.Get();
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->m_buildType, SlotBuildType::TIME);

  Tap(*btn);
  QuickBuildViewLogic* quick = OpenView<QuickBuildViewLogic>();
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(quick->m_price, 100) << "1200 s left: two started periods of 900 s";
  ASSERT_NE(quick->quickCoinText.Get(), nullptr);
  EXPECT_EQ(quick->quickCoinText->text, "100");
  quick->OnClickQuickCoinEvent();
  Frames(60);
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

  engine::ResetEngine();
  engine::Screen::SetSize(640, 1136);
  auto tables = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
  auto group = std::make_unique<AssetDataGroup>(tables.table);
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  engine::PlayerPrefs::UseMemory(false);
  StartToTitle();
  EXPECT_EQ(Look(2003), "r2_garden_1") << "the skin after a restart";
  EXPECT_EQ(BuildTimer(2003), nullptr);
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), coins - 100);
  engine::PlayerPrefs::UseMemory(true);
}

TEST_F(TownBuildRunTest, ABuildTaskOfTheTaskLineRevealsItsSlot) {
  StartToTitle();
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  TownTaskVO* task = tasks.GetTownTaskVO(1001);
  ASSERT_NE(task, nullptr) << "a fresh home holds the first task";
  ASSERT_EQ(task->BuildID, 2001);
  ASSERT_EQ(Look(2001), "Plot");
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
  EXPECT_EQ(Look(2001), "Plot") << "the task saves the skin; the reveal shows it";
  TownSlotManager::Instance().BuildSlotView(2001, false, BuildSlotOpenSource::TASK);
  EXPECT_EQ(Look(2001), "r2_cafe_1_1") << "the reveal's first look";
  Frames(90);
  EXPECT_EQ(Look(2001), "r2_cafe_1");
  EXPECT_EQ(unlocks, std::vector<std::string>{"1001,2001"});
  EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(2001)))["cmdData"].size(), 1u);
  if (!before) GTEST_SKIP() << "this machine cannot render offscreen";
  const std::optional<engine::Color32> after = ColourAt(cafe);
  ASSERT_TRUE(after);
  EXPECT_NE(*after, *before) << "the cafe stands where the plot was";
}


TEST_F(TownBuildRunTest, APreviewInTheOtherTownSwitchesBehindOneCloudAndComesBack) {
  StartToTitle();
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
  progress.gameDataVO->stage = 6;
  progress.gameDataVO->level_id = 6;
  Town().IsCanOpenTownMapFunByCondition();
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
