// The lucky wheel's home icon and its advert prompt.
#include <gtest/gtest.h>

#include "boot/res/ResLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Files.h"
#include "minigames/wheel/WheelADAlertViewLogic.h"
#include "minigames/wheel/WheelMainUIButtonLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "minigames/wheel/WheelViewLogic.h"
#include "player/LocalizedLang.h"
#include "player/PlayerTest.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// Opens the wheel's two small views from the game's own layout files and presses their buttons by
// calling the handlers. SetUp copies the layouts and the English texts in, then loads tables,
// language and views in that order. Showing finds an open view by its type, and Frames lets time
// pass so that views can finish opening or closing.
class WheelSmallViewsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    for (const char* rel : {"Prefab/Wheel/WheelView.json", "Prefab/Wheel/WheelPosition.json",
                            "Prefab/Wheel/WheelADAlertView.json", "Config/Lang/Lang_UI_en.json"}) {
      std::string text;
      ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
      Write(rel, text);
    }
    LoadTables();
    LocalizedLang::InitLocalizationLang();
    SetUpViews();
  }
  template <class T>
  static T* Showing() {
    // Returns the first listed view of type T, or null when there is none, so it serves both to
    // fetch a view and to show that one is gone.
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get())) return v;
    return nullptr;
  }
  // Moves the game's timers and then the engine by the same 0.05 s each round, so 20 rounds make
  // one second.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(0.05f);
      Step(1, 0.05f);
    }
  }
};

TEST_F(WheelSmallViewsTest, TheIconOpensTheWheel) {
  ResLoader loader;
  const engine::GameObject* tpl = loader.LoadSync<engine::GameObject>("WheelPosition");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject& icon = engine::Instantiate(*tpl, nullptr, false);
  auto* logic = icon.GetComponent<WheelMainUIButtonLogic>();
  ASSERT_NE(logic, nullptr);
  EXPECT_NE(logic->wheelAnim.Get(), nullptr);
  logic->PlayAim(true);
  // Checked before the press, so the wheel found afterwards can only come from onClickWheel.
  EXPECT_EQ(Showing<WheelViewLogic>(), nullptr);
  logic->onClickWheel();
  EXPECT_NE(Showing<WheelViewLogic>(), nullptr);
}

TEST_F(WheelSmallViewsTest, TheAdvertPromptRunsItsCallbackOnlyOnConfirm) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirm" : "close");
    int runs = 0;
    auto data = std::make_shared<WheelADAlertViewData>();
    // The callback holds a reference to the local runs, so the prompt has to be gone before this
    // round of the loop ends.
    data->SureCallback = engine::Action::Forever([&runs] { ++runs; }, "WheelSmallViewsTest.Sure");
    Orv::ViewManager::Instance().ShowView<WheelADAlertViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
    Frames(20);
    WheelADAlertViewLogic* prompt = Showing<WheelADAlertViewLogic>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->TitleText->text, "Spin Again?");
    EXPECT_EQ(prompt->SkipText->text, "Watch and spin");
    if (confirm) prompt->OnConfirm();
    else prompt->OnClickClose();
    Frames(30);
    // Counted only after 1.5 s of frames, so a callback run late, while the prompt closes, is
    // caught too.
    EXPECT_EQ(runs, confirm ? 1 : 0);
    EXPECT_EQ(Showing<WheelADAlertViewLogic>(), nullptr);
  }
  // Opened without its data it confirms without a callback.
  Orv::ViewManager::Instance().ShowView<WheelADAlertViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  WheelADAlertViewLogic* bare = Showing<WheelADAlertViewLogic>();
  ASSERT_NE(bare, nullptr);
  bare->OnConfirm();
  Frames(30);
  EXPECT_EQ(Showing<WheelADAlertViewLogic>(), nullptr);
}

}  // namespace
}  // namespace yelvo::test
