#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/CustomEvent.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "level/LevelScreenTest.h"
#include "engine/scene/RectTransform.h"
#include "wordpuzzle/RotateAroundItem.h"
#include "support/SpritePixels.h"
#include "minigames/wheel/WheelModel.h"
#include "player/ItemDataModel.h"
#include "shop/IShopItem.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "platform/SDKManager.h"
#include "results/ExtraWordsViewLogic.h"
#include "shop/UserADDataModel.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

class FreeButtonsTest : public LevelScreenTest {
 protected:
  UserADDataModel& Ads() { return *ObjectManager::GetInstance().userADDataModel; }
  bool AdShown() { return view->boosterUi.ADBtn->activeSelf(); }
  // The canvas takes touches as the game's does: a raycaster on it and an event system.
  void TakeTouches() {
    view->gameObject().GetComponentInParent<engine::Canvas>()->rootCanvas()->gameObject().AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    Step();
  }
  // A finger down and up on the object's centre, under the UI camera.
  void Tap(const engine::GameObject& obj) {
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(view->GetLocalCamera(), obj.transform().position());
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Step();
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Step(2);
  }
};

// Taps on the screen, through the layout: each free button takes the finger and runs its press.
TEST_F(FreeButtonsTest, RealTapsReachTheFreeButtons) {
  StartLevel("cat");
  TakeTouches();
  Ads().userADDataVO.dateVideoCount = 2;
  view->UpdateADBtnView();
  SDKManager::Instance().rewardVideoReady = true;
  Tap(*view->boosterUi.ADBtn.Get());
  EXPECT_TRUE(static_cast<bool>(SDKManager::Instance().rewardVideoSuccess)) << "the advert is asked for";
  sounds.clear();
  Tap(*view->boosterUi.Shuaxin.Get());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_power_button_click_4"), sounds.end()) << "the shuffle ran";
  Tap(*view->boosterUi.Xingxing.Get());
  bool listed = false;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) listed |= dynamic_cast<ExtraWordsViewLogic*>(h.Get()) != nullptr;
  EXPECT_TRUE(listed) << "the extra-word list opened";
}

// The letters stand on a round backdrop: the square panel draws a square picture, so the backdrop keeps
// its round shape (a wide button picture pulled square bulged at the sides like a barrel).
TEST_F(FreeButtonsTest, TheWheelsBackdropIsItsOwnPictureStretchedEvenly) {
  StartLevel("cat");
  ASSERT_NE(view->LetterPanelBg.Get(), nullptr);
  const engine::GameObject& backdrop = view->LetterPanelBg->gameObject();
  ExpectPictureStretchedEvenly(backdrop);
  EXPECT_NE(backdrop.GetComponent<engine::Image>()->sprite.name(), "ui_btn_round") << "a backdrop, not a button";
}

// Each free button shows its own picture, drawn untinted: not a plain disc of a colour, and no two the same.
// The lucky wheel's button carries the wheel that turns on it while it is offered: a drawn wheel inside
// the button's rim, not a pale disc over a yellow one (a plain pill over the board's corner).
TEST_F(FreeButtonsTest, EachFreeButtonShowsItsOwnPicture) {
  StartLevel("cat");
  std::vector<std::string> seen;
  for (const auto& [name, button] : {std::pair{"shuffle", view->boosterUi.Shuaxin.Get()}, std::pair{"bonus words", view->boosterUi.Xingxing.Get()},
                                     std::pair{"advert coins", view->boosterUi.ADBtn.Get()},
                                     std::pair{"lucky wheel", view->boosterUi.WheelBtn.Get()}}) {
    SCOPED_TRACE(name);
    ASSERT_NE(button, nullptr);
    const auto* image = button->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->sprite.IsKnown()) << image->sprite.name();
    EXPECT_NE(image->sprite.name(), "ui_btn_round") << "a picture, not a plain disc";
    EXPECT_EQ(image->color, engine::Color::white());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), image->sprite.name()), seen.end()) << "its own picture";
    seen.push_back(image->sprite.name());
  }
  engine::GameObject* wheelBtn = view->boosterUi.WheelBtn.Get();
  const auto* turning = wheelBtn->GetComponentInChildren<RotateAroundItem>(true);
  ASSERT_NE(turning, nullptr);
  const auto* wheel = turning->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(wheel, nullptr);
  EXPECT_TRUE(wheel->sprite.IsKnown()) << wheel->sprite.name();
  EXPECT_NE(wheel->sprite.name(), "ui_btn_round") << "a wheel, not a plain disc";
  EXPECT_EQ(std::find(seen.begin(), seen.end(), wheel->sprite.name()), seen.end()) << "the wheel, not the button again";
  EXPECT_EQ(wheel->color, engine::Color::white()) << "drawn as it is, not faded over the button";
  EXPECT_GT(SpriteLuminanceSpread(wheel->sprite.name()), 0.15f) << "a drawing of light and dark parts";
  const engine::Vector2 face = wheelBtn->GetComponent<engine::RectTransform>()->rect().size();
  const engine::Vector2 disc = turning->gameObject().GetComponent<engine::RectTransform>()->rect().size();
  EXPECT_FLOAT_EQ(disc.x, disc.y) << "round, as drawn";
  EXPECT_LT(disc.x, face.x) << "inside the button's rim";
  EXPECT_GT(disc.x, 0.6f * face.x) << "the wheel fills the button";
}

// While a word is being drawn the extra-word button opens nothing.
TEST_F(FreeButtonsTest, TheExtraWordListWaitsForTheSwipeToEnd) {
  const auto listed = [] {
    int n = 0;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) n += dynamic_cast<ExtraWordsViewLogic*>(h.Get()) != nullptr;
    return n;
  };
  view->isDrawingLetter = true;
  view->onClickExtraWord();
  Step(2);
  EXPECT_EQ(listed(), 0);
  view->isDrawingLetter = false;
  view->onClickExtraWord();
  Step(2);
  EXPECT_EQ(listed(), 1);
}

TEST_F(FreeButtonsTest, TheAdvertCoinButtonFollowsTheAllowanceAndTheFirstStage) {
  struct Case {
    int left;
    bool firstStage;
    GameCSVType line;
    bool shown;
  } cases[] = {{3, false, GameCSVType::MainLine, true},
               {0, false, GameCSVType::MainLine, false},
               {3, true, GameCSVType::MainLine, false},
               {3, true, GameCSVType::Challenge, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    Ads().userADDataVO.dateVideoCount = c.left;
    view->isFirstStage = c.firstStage;
    GameViewLogicData::Instance().m_gameCsvType = c.line;
    view->UpdateADBtnView();
    EXPECT_EQ(AdShown(), c.shown);
    EXPECT_EQ(view->boosterUi.ADCountLb->text, std::to_string(c.left));
  }
  EXPECT_EQ(view->boosterUi.ADRewardLb->text, "+25");
}

// The coins are paid when the advert answers, also after the level screen has closed.
TEST_F(FreeButtonsTest, AnAdvertPaysItsCoinsWhenItAnswers) {
  SDKManager::Instance().rewardVideoReady = true;
  Ads().userADDataVO.dateVideoCount = 2;
  SetCount(1001, 10);
  view->onClickADBtn();
  view->CloseView();
  Step(2);
  SDKManager::Instance().FinishRewardVideo(true);
  EXPECT_EQ(Items().GetItemNum(1001), 35);
  EXPECT_EQ(Ads().GetVideoCount(), 1);
}

// The coins per advert come from "ADVideoRewardCoinNum" (25 when it is empty, and, logged, when it is
// no number): the label and the payment.
TEST_F(FreeButtonsTest, TheAdvertPaysTheConfiguredCoins) {
  auto& constants = StaticDataManager::GetInstance().userConfigModel->userConstantConfig;
  const struct {
    const char* constant;
    int coins;
    bool logged;
  } cases[] = {{"40", 40, false}, {"", 25, false}, {"many", 25, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.constant);
    ExpectErrors errors;
    constants.insert_or_assign("ADVideoRewardCoinNum", c.constant);
    SDKManager::Instance().rewardVideoReady = true;
    Ads().userADDataVO.dateVideoCount = 2;
    SetCount(1001, 10);
    view->UpdateADBtnView();
    EXPECT_EQ(view->boosterUi.ADRewardLb->text, "+" + std::to_string(c.coins));
    view->onClickADBtn();
    SDKManager::Instance().FinishRewardVideo(true);
    EXPECT_EQ(Items().GetItemNum(1001), 10 + c.coins);
    EXPECT_EQ(Ads().GetVideoCount(), 1);
    EXPECT_EQ(errors.Count() > 0, c.logged) << "a text that is no number is reported";
  }
  constants.erase("ADVideoRewardCoinNum");
}

// The wheel button is offered for 15 s: the checks are off meanwhile, and the hide step stamps the
// time and turns them on again, unless the player pressed the button (then the wheel view's close does).
TEST_F(FreeButtonsTest, TheWheelButtonIsOfferedForFifteenSeconds) {
  WheelModel& model = *ObjectManager::GetInstance().wheelModel;
  auto& table = StaticDataManager::GetInstance().ShopList.list;
  const auto before = table;
  IShopItem row;
  row.id = 1;
  row.device = "android";
  table = {row};
  ProductModel::Instance().shopList.clear();
  ProductModel::Instance().DbShopList.clear();
  ObjectManager::GetInstance().shopDataModel->localJsonShopList.clear();
  engine::GameObject* button = view->boosterUi.WheelBtn.Get();
  ASSERT_NE(button, nullptr);
  for (const bool pressed : {false, true}) {
    SCOPED_TRACE(pressed ? "pressed" : "left alone");
    button->SetActive(false);
    model.CanCheckWheel = true;
    model.LastShowGameWheelBtnTime = 0;
    Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::ShowGameWheel);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(model.CanCheckWheel);
    Step(50 * 14);  // 14 s
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(model.CanCheckWheel);
    if (pressed) button->SetActive(false);
    Step(50 * 2);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(model.CanCheckWheel, !pressed);
    EXPECT_EQ(model.LastShowGameWheelBtnTime != 0, !pressed);
    if (!pressed) {
      EXPECT_NEAR(static_cast<double>(model.LastShowGameWheelBtnTime),
                  static_cast<double>(Orv::TimeManager::GetTimeStamp(true)), 1.0);
    }
  }
  table = before;
}

TEST_F(FreeButtonsTest, NoAdvertNoAllowanceOrASwipeSpendsNothing) {
  Ads().userADDataVO.dateVideoCount = 0;
  SDKManager::Instance().rewardVideoReady = true;
  view->onClickADBtn();
  EXPECT_FALSE(static_cast<bool>(SDKManager::Instance().rewardVideoSuccess));
  Ads().userADDataVO.dateVideoCount = 1;
  view->isDrawingLetter = true;
  view->onClickADBtn();
  EXPECT_FALSE(static_cast<bool>(SDKManager::Instance().rewardVideoSuccess));
  view->isDrawingLetter = false;
  SDKManager::Instance().rewardVideoReady = false;
  view->onClickADBtn();
  EXPECT_EQ(Ads().GetVideoCount(), 1);
}

// The no-video toast of the level's own buttons (the video coins, a booster in its video mode) is drawn
// over the level screen for its whole flight, and it floats over the board window: clear of the mascot
// and the buttons beside the wheel all along, and of the goal and event buttons at the window's sides
// once it fades (as it fades the screen shows through it, and a bright button under a see-through toast
// reads as lying over it).
TEST_F(FreeButtonsTest, TheNoVideoToastFloatsOverTheBoardClearOfTheMascotAndTheButtons) {
  StartLevel("dog");
  Ads().userADDataVO.dateVideoCount = 2;
  view->UpdateADBtnView();
  SDKManager::Instance().rewardVideoReady = false;
  // Every button the level may show beside the board, shown at once.
  std::vector<const engine::GameObject*> sides;
  for (const char* path : {"Goals/Basket", "Goals/CookBook", "Goals/ExchangePanel", "Goals/CreamBtn", "FreeButtons/WheelBtn", "ComboBtn"}) {
    engine::Transform* t = view->transform().Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject().SetActive(true);
    sides.push_back(&t->gameObject());
  }
  const auto corners = [](const engine::GameObject& go, engine::Vector3 (&c)[4]) { go.transform().rectTransform()->GetWorldCorners(c); };
  const auto openToast = [] {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* tip = dynamic_cast<Orv::TipViewLogic*>(h.Get())) return tip;
    return static_cast<Orv::TipViewLogic*>(nullptr);
  };
  const std::vector<std::pair<const char*, std::function<void()>>> presses{
      {"the video coins", [this] { view->onClickADBtn(); }},
      {"the lightning in its video mode", [this] {
         ObjectManager::GetInstance().userADDataModel->ChangeADItemStatus(ADItemStatus::Lightning);
         view->UpdateADItemView();
         view->onClickLightning();
       }}};
  for (const auto& [what, press] : presses) {
    SCOPED_TRACE(what);
    Step(100, 0.05f);  // past the boosters' debounce
    press();
    Step();
    const engine::Handle<Orv::TipViewLogic> toast(openToast());
    ASSERT_TRUE(toast.Get()) << "the toast is up";
    engine::Vector3 window[4];
    corners(view->WindowImage->gameObject(), window);
    // Just shown (solid), half way and near its end (fading).
    const float waits[] = {0.0f, 0.9f, 0.8f};
    for (int k = 0; k < 3; ++k) {
      const float wait = waits[k];
      Step(static_cast<int>(wait / 0.02f + 0.5f));
      ASSERT_TRUE(toast.Get());
      engine::Vector3 tip[4];
      corners(toast->TipBg->gameObject(), tip);
      EXPECT_GE(tip[0].y, window[0].y) << "the toast lies over the board window";
      if (k < 2) {
        EXPECT_LE(tip[2].y, window[2].y) << "and inside it up to half way";
      }
      int toastAt = -1, n = 0;
      std::vector<std::pair<const engine::GameObject*, int>> under;
      std::vector<const engine::GameObject*> clearOf{view->Set.Get(), view->Dog.Get(), view->boosterUi.ADBtn.Get(), view->boosterUi.Shuaxin.Get(),
                                                     view->boosterUi.Xingxing.Get(), view->Tishi.Get(), view->Shandian.Get(),
                                                     view->Shouzhi.Get()};
      if (k > 0) clearOf.insert(clearOf.end(), sides.begin(), sides.end());
      for (const engine::GameObject* go : clearOf) {
        if (!go || !go->activeInHierarchy()) continue;
        engine::Vector3 c[4];
        corners(*go, c);
        const bool overlap = c[0].x < tip[2].x && tip[0].x < c[2].x && c[0].y < tip[2].y && tip[0].y < c[2].y;
        EXPECT_FALSE(overlap) << go->name() << " lies under the see-through toast";
        under.emplace_back(go, -1);
      }
      for (engine::Canvas* root : engine::Canvas::SortingRoots()) {
        std::vector<engine::Graphic*> graphics;
        root->GetGraphicsInDrawOrder(graphics);
        for (engine::Graphic* g : graphics) {
          if (!g->isActiveAndEnabled()) continue;
          if (toastAt < 0 && g->gameObject().GetComponentInParent<Orv::TipViewLogic>()) toastAt = n;
          for (auto& [go, at] : under)
            for (const engine::GameObject* o = &g->gameObject(); o; o = o->parent())
              if (o == go) at = n;
          ++n;
        }
      }
      for (const auto& [go, at] : under) EXPECT_GT(toastAt, at) << go->name() << " is drawn over the toast";
    }
    Step(30);
    EXPECT_FALSE(toast.Get()) << "the toast has gone after its two seconds";
  }
}

}  // namespace
}  // namespace yelvo::test
