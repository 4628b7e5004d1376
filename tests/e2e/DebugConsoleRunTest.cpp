// The whole game in the debug build mode: the console's button opens it over the home screen through
// the input queue, a count typed into the coin field reaches the inventory and stays after a restart,
// and the frame-rate switch shows the overlay's label. The console's pass is drawn over the frame.
#include <gtest/gtest.h>

#include <string>

#include "core/GameConst.h"
#include "debug/options/DebugConsole.h"
#include "debug/overlays/FPSSetOrGet.h"
#include "e2e/TownRunTestFixture.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImmediateGui.h"
#include "home/MainUIViewLogic.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"

namespace yelvo::test {
namespace {

constexpr const char* kDebugPack = R"({"PackType": "main", "PackMode": "debug", "ResMode": "full", "Language": "en"})";

class DebugConsoleRunTest : public TownRunTestFixture {
 protected:
  void SetUp() override {
    TownRunTestFixture::SetUp();
    engine::PlayerPrefs::UseMemory(false);
  }
  // A tap of the GUI pass's point (top-left pixels).
  static void TapGui(engine::Rect r) {
    const engine::Vector2 c{r.center().x, 1136.0f - 1 - r.center().y};
    engine::Input::QueueTouch(0, c, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, c, engine::TouchPhase::Ended);
    Frames(2);
  }
  static void TapHeader(const std::string& label) {
    for (const auto& it : engine::ImmediateGui::DrawList())
      if (it.kind == engine::GuiDrawItem::Kind::Text && it.text == "+ " + label) {
        TapGui(it.rect);
        return;
      }
    ADD_FAILURE() << "no header " << label;
  }
  static int Coins() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin)); }
};

TEST_F(DebugConsoleRunTest, TheConsoleSetsTheCoinsThatStayAfterARestartAndSwitchesTheFrameRate) {
  UsePackConfig(kDebugPack);
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  ASSERT_EQ(GameConst::GAME_MODE, GameConstMode::DEBUG);
  ASSERT_TRUE(DebugConsole::IsInitialized());
  TapGui(DebugConsole::OpenerRect());
  ASSERT_TRUE(DebugConsole::IsPanelShown()) << "the corner button opens it";
  TapHeader("基础数据修改");
  const engine::Rect coins = DebugConsole::ControlRect("SetCoin");
  ASSERT_GT(coins.width, 0);
  TapGui(coins);
  for (int i = 0; i < 10; ++i) {
    engine::Input::QueueKey(engine::KeyCode::Backspace);
    Frames(1);
  }
  engine::Input::QueueText("4321");
  engine::Input::QueueKey(engine::KeyCode::Return);
  Frames(2);
  EXPECT_EQ(Coins(), 4321);

  // The panel is drawn over the home screen: its dark window under the coin field's row. (Not under the
  // sanitizers: SDL's software renderer, not instrumented, reads unmapped memory when a fresh offscreen
  // renderer draws a whole game frame there; the screen tour draws no pictures there either.)
#if !defined(__SANITIZE_ADDRESS__)
  {
    auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
    ASSERT_NE(renderer, nullptr);
    renderer->RenderFrame();
    auto frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Rect panel = DebugConsole::PanelRect();
    const engine::Color32 body = frame->GetPixel32(static_cast<int>(panel.x + 3), 1136 - 1 - static_cast<int>(panel.yMax() - 4));
    EXPECT_LT(body.r, 60);
    EXPECT_LT(body.g, 60);
    const engine::Color32 field = frame->GetPixel32(static_cast<int>(coins.xMax() - 6), 1136 - 1 - static_cast<int>(coins.center().y));
    EXPECT_LT(field.r, 40) << "the field's dark fill";
  }
#endif

  FPSSetOrGet::ShowFPS = false;
  TapGui(DebugConsole::ControlRect("EnableFPS"));
  EXPECT_TRUE(FPSSetOrGet::ShowFPS);
  Frames(100);
  bool label = false;
  for (const auto& l : engine::ImmediateGui::Labels()) label |= l.text.rfind("FPS:", 0) == 0 && l.text != "FPS:0";
  EXPECT_TRUE(label) << "the overlay shows the measured rate";

  RestartEngine();
  UsePackConfig(kDebugPack);
  StartToTitle();
  EXPECT_EQ(Coins(), 4321) << "the typed count was saved by the inventory";
  EXPECT_FALSE(DebugConsole::IsPanelShown()) << "a new start opens with the panel closed";
}

// An action button runs its action, and the press is the console's alone: the town beneath it (its
// slots, padlocks and figures) gets no touch.
TEST_F(DebugConsoleRunTest, AnActionButtonRunsAndItsPressStaysWithTheConsole) {
  UsePackConfig(kDebugPack);
  ASSERT_NE(ToHomeFromTitle(), nullptr);
  UserDataModel& profile = *ObjectManager::GetInstance().userDataModel;
  profile.setIsRated(true);
  TapGui(DebugConsole::OpenerRect());
  ASSERT_TRUE(DebugConsole::IsPanelShown());
  TapHeader(DebugConsole::kDefaultGroupLabel);
  const engine::Rect reset = DebugConsole::ControlRect("ResetFiveStar");
  ASSERT_GT(reset.width, 0);
  const engine::Vector2 at{reset.center().x, 1136.0f - 1 - reset.center().y};
  ASSERT_TRUE(engine::ImmediateGui::Covers(at));
  engine::EventSystem* es = engine::EventSystem::current();
  ASSERT_NE(es, nullptr);
  engine::Input::QueueTouch(0, at, engine::TouchPhase::Began);
  Frames(1);
  EXPECT_TRUE(es->IsPointerOverGameObject(0)) << "the town's picker asks this before it takes a press";
  engine::Input::QueueTouch(0, at, engine::TouchPhase::Ended);
  Frames(2);
  EXPECT_FALSE(profile.isRated()) << "the action ran";
}

}  // namespace
}  // namespace yelvo::test
