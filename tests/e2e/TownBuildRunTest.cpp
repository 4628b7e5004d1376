// A timed slot build in the whole game, on a prepared home (tests/e2e/town_build_home.json: the garden
// slot 2003 under construction and plenty of coins): the count-down over the slot opens the quick-build
// pop-up, coins finish the build, the finished sign skins the slot, and the next start shows its skin.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "boot/LoadingMainViewLogic.h"
#include "boot/StartUpTest.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "player/ItemDataModel.h"
#include "town/CosplayBuildInfo.h"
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

}  // namespace
}  // namespace yelvo::test
