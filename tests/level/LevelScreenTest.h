#pragma once
// Fixture for the level screen's combo bar, boosters and buttons: a clean engine and store, the shipped
// data pack and the player models of a first run, the main canvas under "UICamera", the view manager,
// the level screen opened on its layout, and a running level of one board built from a stage row the
// test describes (its combo row included).
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/ObjectManager.h"
#include "level/GameUIViewLogic.h"
#include "player/ItemDataModel.h"

namespace yelvo::test {

class LevelScreenTest : public CoreTest {
 protected:
  static constexpr int64_t kNowSeconds = 1700000000;

  void SetUp() override;
  void TearDown() override;
  // Frames as the scene entry drives them: the scheduler, then the engine frame.
  static void Step(int n = 1, float dt = 0.02f);
  // A running level of one board of these wheel letters, with a combo row of this type and condition
  // (none for type 0); then GAMEUIVIEW_UPDATE.
  void StartLevel(const std::string& letters, int comboType = 0, const std::string& condition = "5",
                  const std::string& reward = "1001;10");
  // Bus events of these ids, as "<id>:<payload text>".
  void Listen(std::initializer_list<int> tags);
  static ItemDataModel& Items() { return *ObjectManager::GetInstance().itemDataModel; }
  // Sets the owned count of an item (plain count), raising ITEM_UPDATE as a real change does.
  static void SetCount(int id, int n);
  std::shared_ptr<PlaneLogicData> Board() const;
  // The object's image draws a known picture stretched about evenly both ways (or sliced on its borders):
  // a picture pulled far taller than wide, or wider than tall, smears its shading and rounds its sides.
  static void ExpectPictureStretchedEvenly(const engine::GameObject& object);

  GameUIViewLogic* view = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> sounds;
};

}  // namespace yelvo::test
