// The skin chooser played as a player plays it, on a prepared home with town 1's fountain built (a coin
// skin of 300 and a gem skin): a long press on it through the input queue fills the ring and opens the
// chooser; the coin skin is tapped and confirmed, the coins drop, the slot keeps the skin and plays its
// build; after a restart the town still shows it. With too few coins the coin shop opens with the chooser
// hidden, and closing the shop closes the chooser with the fountain's own look put back. The ring itself:
// drawn at the finger on the pop-up layer, filling while held; let go early it closes and nothing opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TownRunTestFixture.h"
#include "core/CallTrace.h"
#include "engine/input/Input.h"
#include "player/ItemDataModel.h"
#include "shop/ShopViewLogic.h"
#include "skins/CommonTableCellLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayPressViewLogic.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/ViewManager.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownCosplayItem.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/TownSlotManager.h"
#include "town/UICloudFlipEffectViewLogic.h"

namespace yelvo::test {
namespace {

constexpr int kFountain = 1004;

class SkinChooserRunTest : public TownRunTestFixture {
 protected:
  // The prepared home with that many coins (below 0: the home as the last run left it), in town 1 with
  // the camera on the fountain.
  void ToTheFountain(int coins) {
    if (coins >= 0) {
      nlohmann::json home = ReadHome("town_home.json");
      home.update(ReadHome("chooser_town1_home.json"));
      WriteHome(home);
    }
    StartToTitle();
    ShowTown();
    ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
    if (coins >= 0) items.ChangeItemNum(1001, coins - items.GetItemNum(1001), EItemChgReason::None, false);
    Town().SaveMapPartsByTownID(1, "TownMap_1", 0, false);
    Town().SaveMapPartsByTownID(1, "TownMap_1", 0, true);
    Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
    FramesUntil([] { return !OpenView<UICloudFlipEffectViewLogic>(); }, 60 * 10);
    ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
    Frames(180);  // the entry's camera focus
    TownCamera::Instance().SetCameraPos({AnchorPos(kFountain).x, AnchorPos(kFountain).y});
    Frames(2);
  }
  // Held still on the fountain until the chooser opens (the ring fills first), then let go.
  static CosplayChoseViewLogic* LongPressTheFountain() {
    const engine::Vector2 at = ScreenOf(AnchorPos(kFountain) + engine::Vector3{0, 0.25f, 0});
    engine::Input::QueueMouseButton(0, true, at);
    for (int i = 0; i < 60 && !OpenView<CosplayChoseViewLogic>(); ++i) Frames(1);
    engine::Input::QueueMouseButton(0, false, at);
    Frames(60);  // the enter animation
    return OpenView<CosplayChoseViewLogic>();
  }
  static engine::GameObject* CardOf(CosplayChoseViewLogic& chooser, int skin) {
    if (!chooser.m_table) return nullptr;
    for (const auto& [index, cell] : chooser.m_table->m_cells)
      if (cell.Get() && chooser.m_table->getDataByIndex(index) && chooser.m_table->getDataByIndex(index)->id == skin)
        return &cell->gameObject();
    return nullptr;
  }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1001); }
  static bool Owned(int skin) { return !ObjectManager::GetInstance().cosplayDataModel->isCosplayLock(kFountain, skin); }
};

TEST_F(SkinChooserRunTest, ALongPressOpensTheChooserAndACoinSkinIsBoughtAndKept) {
  engine::PlayerPrefs::UseMemory(false);  // the store on disk: the second start reads it
  ToTheFountain(500);
  CosplayChoseViewLogic* chooser = LongPressTheFountain();
  ASSERT_NE(chooser, nullptr) << "the long press opened the chooser";
  ASSERT_EQ(chooser->Data->openType, 2);
  engine::GameObject* card = CardOf(*chooser, 2);
  ASSERT_NE(card, nullptr);
  TapUi(*card, 10);
  ASSERT_EQ(chooser->m_table->getDataByIndex(chooser->m_table->m_selectIndex)->id, 2) << "the tapped card selected";
  ASSERT_TRUE(chooser->OkBtn->gameObject().activeSelf());
  TapUi(chooser->OkBtn->gameObject(), 60);
  EXPECT_EQ(OpenView<CosplayChoseViewLogic>(), nullptr);
  EXPECT_EQ(Coins(), 200);
  EXPECT_TRUE(Owned(2)) << "saved as owned, which only the animated build does";
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFountain), 2);
  engine::PlayerPrefs::Save();
  RestartEngine();
  ToTheFountain(-1);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFountain), 2);
  std::vector<std::string> looks;
  for (const auto& c : Anchor(kFountain)->children()) looks.push_back(c->name());
  EXPECT_NE(std::find(looks.begin(), looks.end(), "r1_fountain_2"), looks.end()) << "the town shows the skin";
  engine::PlayerPrefs::UseMemory(true);
}

TEST_F(SkinChooserRunTest, TheRingFillsAtTheFingerWhileHeldAndLettingGoEarlyClosesIt) {
  ToTheFountain(500);
  const std::string owned = engine::PlayerPrefs::GetString("COSPLAY_MAP_DATA");
  const engine::Vector2 at = ScreenOf(AnchorPos(kFountain) + engine::Vector3{0, 0.25f, 0});
  // Held for a few frames past the ring's showing, then let go before it is full.
  engine::Input::QueueMouseButton(0, true, at);
  std::vector<float> fills;
  for (int i = 0; i < 30 && fills.size() < 6; ++i) {
    Frames(1);
    if (CosplayPressViewLogic* ring = OpenView<CosplayPressViewLogic>()) {
      ASSERT_NE(ring->PressIcon.Get(), nullptr);
      fills.push_back(ring->PressIcon->fillAmount());
      if (fills.size() == 1) {
        EXPECT_EQ(ring->transform().parent(), &Orv::ViewManager::Instance().LayerHost(Orv::ViewManager::ViewLayer::POP)->transform());
      }
      // Every frame it shows, not only the first: the ring stays under the finger as it fills.
      engine::Canvas::ForceUpdateCanvases();
      engine::Camera* ui = ring->GetComponentInParent<engine::Canvas>()->rootCanvas()->worldCamera.Get();
      const engine::Vector2 drawn = engine::RectTransformUtility::WorldToScreenPoint(ui, ring->PressIcon->transform().position());
      EXPECT_NEAR(drawn.x, at.x, 1.0f) << "the ring stands at the finger, frame " << fills.size();
      EXPECT_NEAR(drawn.y, at.y, 1.0f);
    }
  }
  ASSERT_EQ(fills.size(), 6u) << "the ring shows while the fountain is held";
  for (size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]) << "and fills";
  EXPECT_LT(fills.back(), 1.0f);
  engine::Input::QueueMouseButton(0, false, at);
  Frames(2);
  EXPECT_EQ(OpenView<CosplayPressViewLogic>(), nullptr) << "letting go closes the ring";
  EXPECT_EQ(OpenView<CosplayChoseViewLogic>(), nullptr) << "and opens nothing";
  EXPECT_EQ(engine::PlayerPrefs::GetString("COSPLAY_MAP_DATA"), owned);
  Frames(40);  // the release's tap punch
  // Held to the end: the chooser opens in the frame the ring is full, and the ring goes.
  engine::Input::QueueMouseButton(0, true, at);
  float last = 0;
  for (int i = 0; i < 60 && !OpenView<CosplayChoseViewLogic>(); ++i) {
    Frames(1);
    if (CosplayPressViewLogic* ring = OpenView<CosplayPressViewLogic>()) {
      last = ring->PressIcon->fillAmount();
      engine::Canvas::ForceUpdateCanvases();
      engine::Camera* ui = ring->GetComponentInParent<engine::Canvas>()->rootCanvas()->worldCamera.Get();
      const engine::Vector2 drawn = engine::RectTransformUtility::WorldToScreenPoint(ui, ring->PressIcon->transform().position());
      EXPECT_NEAR(drawn.x, at.x, 1.0f) << "under the finger until full, at " << last;
      EXPECT_NEAR(drawn.y, at.y, 1.0f);
    }
  }
  ASSERT_NE(OpenView<CosplayChoseViewLogic>(), nullptr);
  EXPECT_GT(last, 0.8f) << "the ring was nearly full the frame before";
  EXPECT_EQ(OpenView<CosplayPressViewLogic>(), nullptr);
  engine::Input::QueueMouseButton(0, false, at);
  Frames(60);
  EXPECT_EQ(OpenView<CosplayPressViewLogic>(), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetString("COSPLAY_MAP_DATA"), owned) << "opening the chooser owns nothing new";
}

// The bakery has one look, the one it was built with; the chooser lists the skins after it, so a long
// press on it would open a chooser with no card: it shows no ring and opens nothing; a tap still plays.
TEST_F(SkinChooserRunTest, ALongPressOnASlotOfOneLookOpensNoEmptyChooser) {
  constexpr int kBakery = 1002;
  nlohmann::json home = ReadHome("town_home.json");
  home.update(ReadHome("chooser_town1_home.json"));
  home["town_slot_key_1_1002"] =
      R"({"id":1002,"cmdData":[{"key":"r1_bakery_1","value":"","actionCmd":10000}],"CompleteTimestamp":0,)"
      R"("timerTaskId":0,"buildTaskId":6,"slotAtionCmd":0,"BuildStatus":3,"curCosplayId":1})";
  WriteHome(home);
  ToTheFountain(-1);
  TownCamera::Instance().SetCameraPos({AnchorPos(kBakery).x, AnchorPos(kBakery).y});
  Frames(2);
  const engine::Vector2 at = ScreenOf(AnchorPos(kBakery) + engine::Vector3{0, 0.25f, 0});
  engine::Input::QueueMouseButton(0, true, at);
  bool ring = false;
  for (int i = 0; i < 60 && !OpenView<CosplayChoseViewLogic>(); ++i) {
    Frames(1);
    ring = ring || OpenView<CosplayPressViewLogic>() != nullptr;
  }
  engine::Input::QueueMouseButton(0, false, at);
  Frames(60);
  EXPECT_FALSE(ring) << "no ring fills";
  EXPECT_EQ(OpenView<CosplayChoseViewLogic>(), nullptr) << "no chooser without a card";
  // The fountain (four looks) still opens its chooser with its cards.
  TownCamera::Instance().SetCameraPos({AnchorPos(kFountain).x, AnchorPos(kFountain).y});
  Frames(2);
  CosplayChoseViewLogic* chooser = LongPressTheFountain();
  ASSERT_NE(chooser, nullptr);
  EXPECT_FALSE(chooser->m_table->m_cells.empty());
}

TEST_F(SkinChooserRunTest, WithTooFewCoinsTheShopOpensAndItsCloseClosesTheChooser) {
  ToTheFountain(30);
  CosplayChoseViewLogic* chooser = LongPressTheFountain();
  ASSERT_NE(chooser, nullptr);
  engine::GameObject* card = CardOf(*chooser, 2);
  ASSERT_NE(card, nullptr);
  TapUi(*card, 10);
  TapUi(chooser->OkBtn->gameObject(), 30);
  ShopViewLogic* shop = OpenView<ShopViewLogic>();
  ASSERT_NE(shop, nullptr) << "the coin shop";
  EXPECT_TRUE(chooser->isHide) << "the chooser steps aside";
  EXPECT_EQ(Coins(), 30);
  ASSERT_TRUE(shop->Data && shop->Data->closeViewParamsCallback);
  shop->Data->closeViewParamsCallback(0);
  Frames(60);
  EXPECT_EQ(OpenView<CosplayChoseViewLogic>(), nullptr);
  EXPECT_FALSE(Owned(2));
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFountain), 1) << "the fountain's own look put back";
}

// A skin owned but not yet revealed: the reward screen grants the fountain's gem skin (recorded without
// its reveal, as every granted skin is) on the prepared home. Its card shows no price; confirming it pays
// nothing, builds it with its animation (which marks it revealed) and reports it got with its row's
// consume type.
TEST_F(SkinChooserRunTest, AnOwnedSkinNotYetRevealedIsBuiltWithItsAnimationAndCostsNothing) {
  ToTheFountain(500);
  CosplayDataModel& skins = *ObjectManager::GetInstance().cosplayDataModel;
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  TownSlotManager::Instance().CreateCmdAndSaveStatuSaveCosplay(kFountain, 4, -1, false);
  ASSERT_TRUE(Owned(4));
  ASSERT_FALSE(skins.GetCosplayAnimState(kFountain, 4)) << "granted without its reveal";
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFountain), 1) << "the reward does not put it on";
  items.ChangeItemNum(1004, 50 - items.GetItemNum(1004), EItemChgReason::None, false);  // enough to pay it
  const int gems = items.GetItemNum(1004);
  CosplayChoseViewLogic* chooser = LongPressTheFountain();
  ASSERT_NE(chooser, nullptr);
  engine::GameObject* card = CardOf(*chooser, 4);
  ASSERT_NE(card, nullptr) << "three skins listed, the gem skin among them";
  EXPECT_EQ(chooser->m_table->m_dataList.size(), 3u);
  const CommonTableCellLogic* face = card->GetComponent<CommonTableCellLogic>();
  ASSERT_NE(face, nullptr);
  EXPECT_FALSE(face->PriceNode->gameObject().activeSelf()) << "an owned skin shows no price";
  TapUi(*card, 10);
  ASSERT_EQ(chooser->m_table->getDataByIndex(chooser->m_table->m_selectIndex)->id, 4);
  ASSERT_TRUE(chooser->OkBtn->gameObject().activeSelf());
  Orv::CallTrace::Clear();
  TapUi(chooser->OkBtn->gameObject(), 120);
  EXPECT_EQ(OpenView<CosplayChoseViewLogic>(), nullptr);
  EXPECT_EQ(items.GetItemNum(1004), gems) << "nothing paid";
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFountain), 4);
  EXPECT_TRUE(skins.GetCosplayAnimState(kFountain, 4)) << "revealed by its build animation";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_trace_get,"),
            std::vector<std::string>{R"(AnalyticInit.OnEvent(g_trace_get,{"g_trace_id":1004,"g_trace_get_type":2,"g_trace_skin_id":4}))"})
      << "got with its row's consume type (gems)";
  std::vector<std::string> looks;
  for (const auto& c : Anchor(kFountain)->children()) looks.push_back(c->name());
  EXPECT_NE(std::find(looks.begin(), looks.end(), "r1_fountain_4"), looks.end()) << "the town shows the skin";
}

}  // namespace
}  // namespace yelvo::test
