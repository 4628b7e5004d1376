// The whole game from the title to the home: a locked area's sign that the home's Play button keeps off
// its own place stands where it stood in every frame the home shows again after a full-scene window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/TownRunTestFixture.h"
#include "engine/app/Screen.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "skins/ChangeClothViewLogic.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class TownSignsRunTest : public TownRunTestFixture {};

// The town stands where a sign's own place lies under the Play button, so the sign stands above it. Dress-up
// covers the home and goes: from the home's first frame back the sign is where it stood, never first at its
// own place under the button (at the screen's foot) to glide up again a moment later.
TEST_F(TownSignsRunTest, ASignKeptOffThePlayButtonStaysOffItThroughDressUp) {
  WriteHome(ReadHome("task_line_home.json"));  // the harbour's first tasks done, its next area locked
  MainUIViewLogic* main = ToHomeFromTitle();
  ASSERT_NE(main, nullptr);
  ClosePopUps();
  Frames(30);
  SimplePolygonTouchMono* sign = nullptr;
  for (auto& [area, m] : TownMapCtrl::Instance().simpleTouchMonoDic)
    if (!sign && m.Get() && m->gameObject().activeInHierarchy()) sign = m.Get();
  ASSERT_NE(sign, nullptr) << "a locked area's sign in the town";
  engine::Camera* cam = TownCamera::Instance().m_camera();
  ASSERT_NE(cam, nullptr);
  const std::optional<engine::Rect> play = MainUIViewLogic::PlayScreenArea();
  ASSERT_TRUE(play.has_value());
  // The camera brings the sign's own place onto the Play button's middle.
  const engine::Vector3 rest = sign->transform().position();
  const engine::Vector3 onPlay = cam->ScreenToWorldPoint({play->center().x, play->center().y, 0});
  const engine::Vector3 eye = cam->transform().position();
  cam->transform().set_position({eye.x + rest.x - onPlay.x, eye.y + rest.y - onPlay.y, eye.z});
  Frames(60);
  const engine::Vector3 kept = sign->transform().position();
  ASSERT_GT(engine::Vector3::Distance(kept, rest), 0.1f) << "the Play button keeps the sign off its own place";

  // A window over the home puts its buttons away (the slot machine, whose prize opens dress-up by itself).
  engine::GameObject& opener = engine::GameObject::Create("SlotsWindow");
  MainUIViewLogic::PushSub(MainUIViewSubCell(&opener, MainUIInfoType::EMPTY));
  Frames(60);
  ASSERT_TRUE(MainUIViewLogic::ButtonsPutAway());
  main->OnClickChangeCloth();
  ChangeClothViewLogic* dress = nullptr;
  FramesUntil([&] { return (dress = OpenView<ChangeClothViewLogic>()) != nullptr; }, 60 * 3);
  ASSERT_NE(dress, nullptr) << "the dress button opens dress-up";
  Frames(120);
  // The window that opened dress-up by itself closes beneath it: the home's buttons are asked back.
  MainUIViewLogic::PopSub(&opener);
  Frames(120);
  dress->OnClickClose();
  std::string moved;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    if (OpenView<ChangeClothViewLogic>() || !main->gameObject().activeInHierarchy()) continue;  // still covered
    const engine::Vector3 at = sign->transform().position();
    if (engine::Vector3::Distance(at, kept) > 0.01f && moved.size() < 400)
      moved += "frame " + std::to_string(frame) + " at (" + std::to_string(at.x) + "," + std::to_string(at.y) + "); ";
  }
  EXPECT_EQ(OpenView<ChangeClothViewLogic>(), nullptr) << "dress-up closed";
  EXPECT_TRUE(moved.empty()) << "the sign stood at (" << kept.x << "," << kept.y << ") before dress-up, its own place at ("
                             << rest.x << "," << rest.y << "); back home: " << moved;
}

}  // namespace
}  // namespace yelvo::test
