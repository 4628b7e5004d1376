// The decoration shop played as a player plays it, on a prepared home (tests/e2e/shop_home.json: a task
// of area 2 received, so the garden theme of area 1 is open; town 1 visited and its flower bed built with
// its first look; 20 stars and 300 coins), the main line moved on to stage 10 (past condition 37), every
// tap through the input queue: the home screen's left-column icon opens the shop, the garden theme is
// tapped open, its first skin's buy button opens the chooser in the shop's star context, its OK pays the
// stars and the skin is owned. The chooser's OK ends it without the shop (its callback belongs to the
// close path); the next skin, a coin skin, opened from the shop again and closed with the chooser's close
// button brings the shop back. After a restart the flower bed still shows the bought skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TownRunTestFixture.h"
#include "home/MainUIButtonType.h"
#include "story/engine/StoryCommandLine.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "skins/CosplayChoose_Star.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "town/ITownCosplayItem.h"
#include "skins/CosplayDataModel.h"
#include "skins/MoneyForSkinItemLogic.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/MoneyForSkinSecondItemLogic.h"
#include "skins/MoneyForSkinViewLogic.h"
#include "town/TownMapCtrl.h"

namespace yelvo::test {
namespace {

constexpr int kFlowerBed = 1003;

class DecorationShopRunTest : public TownRunTestFixture {
 protected:
  // A finger's tap on a UI object through the input queue.
  static void Touch(engine::GameObject& obj, int after) {
    engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position());
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Frames(after);
  }
  static int Stars() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1002); }
  MainUIViewLogic* Home(bool fresh) {
    if (fresh) {
      nlohmann::json home = ReadHome("town_home.json");
      home.update(ReadHome("shop_home.json"));
      WriteHome(home);
    }
    StoryCommandLine::EnterGameWhenTitleIsReady();  // past the title as the developer switches enter
    Start();
    FramesUntil([] {
      MainUIViewLogic* m = OpenView<MainUIViewLogic>();
      return m && m->gameObject().activeInHierarchy() && !Orv::ViewManager::Instance().GetTouchMaskVisible();
    }, 60 * 40);
    Frames(60);
    MainUIViewLogic* main = OpenView<MainUIViewLogic>();
    if (!main || !main->gameObject().activeInHierarchy()) return nullptr;
    for (int i = 0; i < 6; ++i) {  // the home queue's pop-ups first
      bool closed = false;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
        Orv::BaseViewLogic* v = h.Get();
        if (!v || v == main || dynamic_cast<TownViewLogic*>(v) || v->gameObject().name().rfind("TopUIView", 0) == 0 ||
            v->gameObject().name().rfind("CharacterView", 0) == 0)
          continue;
        v->CloseViewAin();
        closed = true;
        break;
      }
      if (!closed) break;
      Frames(60);
    }
    return OpenView<MainUIViewLogic>();
  }
};

TEST_F(DecorationShopRunTest, ASkinIsBoughtForStarsFromTheHomeIconAndKept) {
  engine::PlayerPrefs::UseMemory(false);
  MainUIViewLogic* main = Home(true);
  ASSERT_NE(main, nullptr);
  // Past condition 37 (stage 8): the levels won since the prepared home was saved.
  ObjectManager::GetInstance().gameDataModel->gameDataVO->stage = 10;
  main->UpdateMainUIButton(MainUIButtonType::MoneyForSkinIconUIView_Left);
  Frames(30);
  auto icon = main->systemButtonMap.find(MainUIButtonType::MoneyForSkinIconUIView_Left);
  ASSERT_NE(icon, main->systemButtonMap.end()) << "the left column shows the shop icon";
  ASSERT_NE(icon->second.Get(), nullptr);
  ASSERT_TRUE(icon->second->activeInHierarchy());
  Touch(*icon->second, 60);
  MoneyForSkinViewLogic* shop = OpenView<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr) << "the tap opened the shop";
  MoneyForSkinItemLogic* garden = shop->Item(0);
  ASSERT_NE(garden, nullptr);
  ASSERT_EQ(garden->Data->dataVO.dataVO.id, 1);
  engine::GameObject* tapArea = garden->gameObject().Find("contentNode/tapArea");
  ASSERT_NE(tapArea, nullptr);
  Touch(*tapArea, 120);
  ASSERT_TRUE(garden->mIsDisplay);
  MoneyForSkinSecondItemLogic* first = garden->SecondItem(0);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->mCanBuy);
  ASSERT_EQ(first->mCellData.slotId, kFlowerBed);
  const int skin = first->mCellData.skinId, price = first->mCellData.price;
  const int stars = Stars();
  ASSERT_GE(stars, price);
  Touch(*first->confirmBtn, 90);
  CosplayChoseViewLogic* chooser = OpenView<CosplayChoseViewLogic>();
  ASSERT_NE(chooser, nullptr) << "the chooser opened over the closed shop";
  EXPECT_EQ(OpenView<MoneyForSkinViewLogic>(), nullptr);
  ASSERT_NE(std::dynamic_pointer_cast<CosplayChoose_Star>(chooser->Data), nullptr);
  ASSERT_TRUE(chooser->OkBtn->gameObject().activeInHierarchy());
  Touch(chooser->OkBtn->gameObject(), 240);
  EXPECT_EQ(Stars(), stars - price);
  EXPECT_FALSE(ObjectManager::GetInstance().cosplayDataModel->isCosplayLock(kFlowerBed, skin));
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFlowerBed), skin);
  EXPECT_EQ(OpenView<CosplayChoseViewLogic>(), nullptr) << "the OK ended the chooser";
  EXPECT_EQ(OpenView<MoneyForSkinViewLogic>(), nullptr) << "a purchase does not bring the shop back";

  // The shop again from its icon: the bought skin counted, and the next one is a coin skin of the flower
  // bed, opened from its cell and closed with the chooser's close button.
  main = OpenView<MainUIViewLogic>();
  ASSERT_NE(main, nullptr);
  icon = main->systemButtonMap.find(MainUIButtonType::MoneyForSkinIconUIView_Left);
  ASSERT_TRUE(icon != main->systemButtonMap.end() && icon->second.Get() && icon->second->activeInHierarchy());
  Touch(*icon->second, 60);
  shop = OpenView<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr);
  garden = shop->Item(0);
  ASSERT_NE(garden, nullptr);
  EXPECT_EQ(garden->progressText->text, "1/8") << "the bought skin is counted";
  Touch(*garden->gameObject().Find("contentNode/tapArea"), 120);
  MoneyForSkinSecondItemLogic* next = garden->SecondItem(0);
  ASSERT_NE(next, nullptr);
  ASSERT_EQ(next->mCellData.slotId, kFlowerBed);
  ASSERT_EQ(next->mConsumyType, CosplayConsumeType::CCT_COIN);
  ASSERT_TRUE(next->previewBtn->activeInHierarchy());
  Touch(*next->previewBtn, 90);
  chooser = OpenView<CosplayChoseViewLogic>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(OpenView<MoneyForSkinViewLogic>(), nullptr);
  ASSERT_TRUE(chooser->CloseBtn->gameObject().activeInHierarchy());
  Touch(chooser->CloseBtn->gameObject(), 120);
  EXPECT_EQ(OpenView<CosplayChoseViewLogic>(), nullptr);
  shop = OpenView<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr) << "closing the chooser over a coin skin brings the shop back";
  EXPECT_EQ(shop->Data->state, 0);
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFlowerBed), skin) << "the close put the bought skin back";
  shop->OnClickUIClose(1);
  Frames(60);
  engine::PlayerPrefs::Save();
  RestartEngine();
  StartToTitle();
  EXPECT_EQ(Stars(), stars - price);
  EXPECT_EQ(Town().GetCurCosplayIdBySlotId(kFlowerBed), skin) << "the slot keeps the skin after a restart";
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test
