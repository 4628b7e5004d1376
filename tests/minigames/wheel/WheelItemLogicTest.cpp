// The wheel's slot cell: what it shows for items, skins and products, and where it stands on each wheel.
#include "minigames/wheel/WheelItemLogic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "boot/BootTest.h"
#include "core/ObjectManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"

namespace yelvo::test {
namespace {

// Binds a single hand-built cell to slot strings and reads back its angle, texts, scales and
// visible nodes, with no wheel view around it. OnEnter does the work under test: it takes the
// parsed slot, the index and the wheel's class, and may be called again on the same cell, so
// several checks depend on what an earlier binding left behind. Products are looked up in the
// shared shop list, which a test fills before binding.
class WheelItemLogicTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    engine::GameObject& root = engine::GameObject::Create("WheelItem", nullptr, true);
    cell = &root.AddComponent<WheelItemLogic>();
    auto child = [&](const char* name, engine::Transform& parent) -> engine::GameObject& {
      return engine::GameObject::Create(name, &parent, true);
    };
    cell->icon = &child("icon", root.transform()).AddComponent<engine::Image>();
    engine::GameObject& skin = child("iconSkin", root.transform());
    cell->iconSkin = &skin.AddComponent<engine::Image>();
    // Neither the discount text nor the badge is handed to the cell, which has to reach them
    // through the hierarchy; keep their names and their place under iconSkin.
    discount = &child("discount", skin.transform()).AddComponent<engine::Text>();
    badge = &child("badge", skin.transform());
    cell->lbNum = &child("lbNum", root.transform()).AddComponent<engine::Text>();
  }
  void TearDown() override {
    // OnEnter leaves the wheel's class in this static, which would otherwise carry over into the
    // next test.
    WheelItemLogic::UIType = WheelViewClass::WheelViewLogic;
    BootTest::TearDown();
  }
  float Angle() const { return cell->transform().localEulerAngles().z; }
  // Reads the node's own flag, not its parents', so a discount inside a hidden iconSkin still has
  // to be switched off itself to count as hidden.
  bool Shown(engine::Component* c) const { return c->gameObject().activeSelf(); }

  WheelItemLogic* cell = nullptr;
  engine::Text* discount = nullptr;
  engine::GameObject* badge = nullptr;
};

TEST_F(WheelItemLogicTest, CellsStandAtTheirSlotsAnglesPerWheel) {
  // Both wheels step by 45 degrees and differ in the start: index 2 gives 22.5 + 90 = 112.5 on one
  // and 0 + 90 on the other.
  for (const auto& [viewClass, first, third] :
       {std::tuple{WheelViewClass::WheelViewLogic, 22.5f, 112.5f}, std::tuple{WheelViewClass::UIGameWheelViewLogic, 0.0f, 90.0f}}) {
    cell->OnEnter(WheelVO("1;1001;5"), 0, nullptr, viewClass);
    EXPECT_NEAR(Angle(), first, 1e-3f);
    cell->OnEnter(WheelVO("1;1001;5"), 2, nullptr, viewClass);
    EXPECT_NEAR(Angle(), third, 1e-3f);
    EXPECT_EQ(cell->index, 2);
  }
  // The loop ended on the in-level wheel, so index 7 gives 7 × 45 = 315; the other wheel's offset
  // would make it 337.5.
  EXPECT_FLOAT_EQ(WheelItemLogic::getIndexRotation(7), 315.0f) << "the class of the last binding rules";
}

TEST_F(WheelItemLogicTest, ItemsShowTheirCountOrRateAndSkinsTheirFrame) {
  struct Case {
    // Slots come in a short form of three fields and a long one of five, and the kind is numbered
    // differently: a skin is 2 in the short form but 3 in the long, where 2 is a product. With a
    // count of 0 the rate is shown, so "10;1;1001;0;5" reads x5, while "50;1;2002;1;2" keeps its
    // count, x1.
    const char* slot;
    bool num;
    const char* text;
    float scale;
    bool skin;
  } cases[] = {
      {"1;1001;100", true, "x100", 0.9f, false},
      {"10;1;1001;0;5", true, "x5", 0.9f, false},
      {"50;1;2002;1;2", true, "x1", 0.8f, false},
      {"1;1003;4", true, "x4", 1.0f, false},
      {"2;2001;3", false, "", 0.8f, true},
      {"10;3;2001;3;0", false, "", 0.8f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Cleared so that a text left by the previous row cannot pass for this one.
    cell->lbNum->set_text("");
    cell->OnEnter(WheelVO(c.slot), 1, nullptr, WheelViewClass::WheelViewLogic);
    EXPECT_EQ(Shown(cell->lbNum.Get()), c.num);
    if (c.num) {
      EXPECT_EQ(cell->lbNum->text, c.text);
    }
    EXPECT_FLOAT_EQ(cell->icon->transform().localScale().x, c.scale);
    EXPECT_EQ(Shown(cell->iconSkin.Get()), c.skin);
    EXPECT_FALSE(Shown(discount));
  }
  EXPECT_EQ(WheelItemLogic::ItemPicture(1003), "");
  EXPECT_EQ(WheelItemLogic::ItemPicture(2001), "ui_common_BigLightning");
}

TEST_F(WheelItemLogicTest, ProductsShowTheirDiscountBadgeAndAMissingOneStaysUnturned) {
  auto& shop = ObjectManager::GetInstance().shopDataModel->GetAllShopList();
  ShopVO sale;
  sale.id = 6;
  sale.discount = 30;
  ShopVO plain;
  plain.id = 7;
  shop.push_back(sale);
  shop.push_back(plain);

  cell->OnEnter(WheelVO("10;2;6;0;0"), 1, nullptr, WheelViewClass::WheelViewLogic);
  ASSERT_NE(cell->GetShopVO(), nullptr);
  EXPECT_EQ(cell->GetShopVO()->id, 6);
  {
    // The catalogue is replaced in place (same size, another order) while the wheel shows: the cell
    // keeps the product it was bound to.
    const std::vector<ShopVO> reordered(shop.rbegin(), shop.rend());
    // Assigning a list of equal size overwrites the elements where they are, so a pointer into the
    // list would now read a different product.
    shop = reordered;
    EXPECT_EQ(cell->GetShopVO()->id, 6);
    EXPECT_EQ(cell->GetShopVO()->discount, 30);
  }
  EXPECT_FALSE(Shown(cell->lbNum.Get()));
  EXPECT_TRUE(Shown(cell->iconSkin.Get()));
  EXPECT_TRUE(Shown(discount));
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(discount->text, "30%");
  EXPECT_EQ(cell->icon->gameObject().rectTransform()->anchoredPosition().y, 165.0f) << "moved up for the badge";

  // The same cell goes from a discounted product to a plain one, so the badge parts shown before
  // have to be hidden again.
  cell->OnEnter(WheelVO("10;2;7;0;0"), 2, nullptr, WheelViewClass::WheelViewLogic);
  EXPECT_FALSE(Shown(cell->iconSkin.Get()));
  EXPECT_FALSE(Shown(discount));
  EXPECT_NEAR(Angle(), 112.5f, 1e-3f);

  LogCapture log(engine::LogType::Error);
  // The last binding left the cell at 112.5. From zero, a turn to index 3 would show as 157.5, so
  // an unchanged 0 proves that none took place.
  cell->transform().set_localEulerAngles({0, 0, 0});
  cell->OnEnter(WheelVO("10;2;99;0;0"), 3, nullptr, WheelViewClass::WheelViewLogic);
  EXPECT_TRUE(log.Has("Game Wheel Error:99"));
  // Product 7 from the binding before must not linger.
  EXPECT_EQ(cell->GetShopVO(), nullptr);
  EXPECT_NEAR(Angle(), 0.0f, 1e-3f) << "no turn without its product";
}

}  // namespace
}  // namespace yelvo::test
