// The debug console over the input queue: its opener, the categories in listing order, each kind of
// control reaching its option, hiding and showing; and the frame-rate overlay's windows and label.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CoreTest.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "debug/options/DebugConsole.h"
#include "debug/options/DebugOptions.h"
#include "debug/overlays/FPSSetOrGet.h"
#include "debug/robot/RobotPassLevelController.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ImmediateGui.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "support/WordGameModels.h"

namespace yelvo::test {
namespace {

using engine::ImmediateGui;

constexpr int kW = 640, kH = 1136;

bool Drawn(const std::string& text) {
  const auto& items = ImmediateGui::DrawList();
  return std::any_of(items.begin(), items.end(), [&](const engine::GuiDrawItem& it) {
    return it.kind == engine::GuiDrawItem::Kind::Text && it.text == text;
  });
}

// The texts drawn in order, for the headers.
std::vector<std::string> Headers() {
  std::vector<std::string> out;
  for (const auto& it : ImmediateGui::DrawList())
    if (it.kind == engine::GuiDrawItem::Kind::Text && (it.text.rfind("+ ", 0) == 0 || it.text.rfind("- ", 0) == 0))
      out.push_back(it.text);
  return out;
}

class DebugConsoleTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Screen::SetSize(kW, kH);
    StartWordGameModels();
    DebugConsole::Init();
    Step();
  }
  void TearDown() override {
    RobotPassLevelController::ResetStatics();
    CoreTest::TearDown();
  }
  static engine::Vector2 At(engine::Vector2 p) { return {p.x, static_cast<float>(kH) - 1 - p.y}; }
  static void Tap(engine::Rect r) {
    const engine::Vector2 c = r.center();
    engine::Input::QueueTouch(0, At(c), engine::TouchPhase::Began);
    Step();
    engine::Input::QueueTouch(0, At(c), engine::TouchPhase::Ended);
    Step();
  }
  static void Type(const std::string& text) {
    engine::Input::QueueText(text);
    engine::Input::QueueKey(engine::KeyCode::Return);
    Step();
  }
  // Taps a category's header, wherever it is drawn now, scrolling the list down until it shows.
  static void ToggleCategory(const std::string& label) {
    Wheel(1000);  // back to the top
    for (int notch = 0; notch < 200; ++notch) {
      for (const auto& it : ImmediateGui::DrawList())
        if (it.kind == engine::GuiDrawItem::Kind::Text && (it.text == "+ " + label || it.text == "- " + label) &&
            it.rect.y > kH * 0.05f && it.rect.y + it.rect.height < kH * 0.95f) {  // a header drawn off the view takes no tap
          Tap(it.rect);
          Step();  // the rows show from the pass after the press
          return;
        }
      Wheel(-10);  // a notch is a tenth of a wheel unit
    }
    ADD_FAILURE() << "no header " << label;
  }
  // Scrolls the list down until the member's control shows whole, in the upper part of the screen.
  static void ShowControl(const std::string& member) {
    for (int notch = 0; notch < 200; ++notch) {
      const engine::Rect r = DebugConsole::ControlRect(member);
      if (r.width > 0 && r.y + r.height < kH * 0.6f) return;
      Wheel(-10);  // a notch is a tenth of a wheel unit
    }
  }
  static void Wheel(float notches) {
    engine::Input::QueueMouseMove(At({kW * 0.5f, kH * 0.5f}));
    engine::Input::QueueWheel(notches);
    Step();
  }
};

TEST_F(DebugConsoleTest, TheOpenerShowsThePanelWithItsCategoriesInListingOrder) {
  EXPECT_TRUE(Drawn("调试"));
  EXPECT_FALSE(Drawn("调试台"));
  Tap(DebugConsole::OpenerRect());
  ASSERT_TRUE(DebugConsole::IsPanelShown());
  EXPECT_TRUE(Drawn("调试台"));
  const std::vector<std::string> headers = Headers();
  const std::vector<std::string> first{"+ 默认", "+ 基础数据修改", "+ 战令相关修改", "+ 设备号", "+ 系统SDK版本", "+ 调整倍速", "+ 广告"};
  ASSERT_GE(headers.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(headers.begin(), headers.begin() + first.size()), first);
  EXPECT_TRUE(Drawn("食谱")) << "the recipe header's colour tag is rendered, not shown";
  for (const auto& it : ImmediateGui::DrawList()) EXPECT_EQ(it.text.find("<color"), std::string::npos);

  DebugConsole::HidePanel();
  Step();
  EXPECT_FALSE(Drawn("调试台"));
  EXPECT_TRUE(Drawn("调试")) << "the opener stays";
  DebugConsole::ShowPanel();
  Step();
  EXPECT_TRUE(Drawn("调试台"));
  engine::Input::QueueKey(engine::KeyCode::F12);
  Step();
  EXPECT_FALSE(DebugConsole::IsPanelShown()) << "F12 closes it as the button does";
}

TEST_F(DebugConsoleTest, EachKindOfControlReachesItsOption) {
  DebugConsole::ShowPanel();
  Step();
  ToggleCategory("基础数据修改");
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  ASSERT_FALSE(DebugConsole::ControlRect("SetCoin").width == 0) << "the coin field is shown";
  Tap(DebugConsole::ControlRect("SetCoin"));
  // The field holds the current count; clear it first.
  for (int i = 0; i < 8; ++i) engine::Input::QueueKey(engine::KeyCode::Backspace), Step();
  Type("777");
  EXPECT_EQ(items.GetItemNum(static_cast<int>(EItemID::Coin)), 777);

  EXPECT_FALSE(FPSSetOrGet::ShowFPS);
  Tap(DebugConsole::ControlRect("EnableFPS"));
  EXPECT_TRUE(FPSSetOrGet::ShowFPS);
  EXPECT_TRUE(Drawn("True")) << "the switch shows its value";
  ToggleCategory("基础数据修改");

  ToggleCategory("自动关卡测试");
  ShowControl("ChallengeStageFileName");
  const engine::Rect grid = DebugConsole::ControlRect("ChallengeStageFileName");
  ASSERT_GT(grid.width, 0);
  // Four names in rows of three: "Challenge" is the first of the second row.
  Tap({grid.x, grid.y + grid.height * 0.5f + 2, grid.width / 3, grid.height * 0.5f - 4});
  EXPECT_EQ(RobotPassLevelController::LevelType, GameCSVType::Challenge);
  ToggleCategory("自动关卡测试");

  ToggleCategory("调整倍速");
  Tap(DebugConsole::ControlRect("GameSpeed"));
  engine::Input::QueueKey(engine::KeyCode::Backspace);
  Step();
  Type("0.5");
  EXPECT_FLOAT_EQ(DebugOptions::Current().GameSpeed, 0.5f);
  Tap(DebugConsole::ControlRect("SetSpeed"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "the button runs its action";
  engine::Time::set_timeScale(1);

  ToggleCategory("设备号");
  const std::string device = DebugOptions::Current().Find("DeviceID")->get();
  Tap(DebugConsole::ControlRect("DeviceID"));
  Type("设备-七");
  EXPECT_EQ(DebugOptions::Current().Find("DeviceID")->get(), device) << "the device fields change nothing";
  Step();
  EXPECT_TRUE(device.empty() || Drawn(device)) << "after confirming, the field shows the getter again";
}

// The overlay measures 1.5-second windows and draws only in the debug build mode while switched on.
TEST_F(DebugConsoleTest, TheFrameRateOverlayMeasuresWindowsAndDrawsOnlyInDebugWhileOn) {
  const GameConstMode saved = GameConst::GAME_MODE;
  struct Case {
    GameConstMode mode;
    float dt;
    bool show;
    float fps;       // expected after 100 frames, 0 when not measuring
    bool labelled;
  } cases[] = {
      {GameConstMode::DEBUG, 1.f / 60, true, 60, true},
      {GameConstMode::DEBUG, 1.f / 30, true, 30, true},
      {GameConstMode::DEBUG, 1.f / 60, false, 60, false},
      {GameConstMode::PREPARE, 1.f / 60, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 1000 + static_cast<int>(1 / c.dt));
    GameConst::GAME_MODE = c.mode;
    FPSSetOrGet::ShowFPS = c.show;
    engine::GameObject& host = engine::GameObject::Create("FpsHost");
    auto& fps = host.AddComponent<FPSSetOrGet>();
    Step(static_cast<int>(1.4f / c.dt), c.dt);
    EXPECT_EQ(fps.realtimeFPS, 0) << "no value before the first window ends";
    Step(static_cast<int>(0.3f / c.dt), c.dt);
    EXPECT_NEAR(fps.realtimeFPS, c.fps, 1.0f);
    bool label = false;
    for (const auto& l : ImmediateGui::Labels())
      if (l.text.rfind("FPS:", 0) == 0) {
        label = true;
        EXPECT_EQ(l.rect, (engine::Rect{200, 150, 300, 200}));
        EXPECT_EQ(l.style.fontSize, 26);
      }
    EXPECT_EQ(label, c.labelled);
    engine::DestroyImmediate(&host);
  }
  GameConst::GAME_MODE = saved;
  FPSSetOrGet::ShowFPS = false;
}

}  // namespace
}  // namespace yelvo::test
