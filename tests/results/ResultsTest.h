#pragma once
// Fixture for the results screens: the shipped data pack through the resource stack, the player
// models started as on a first run, a portrait screen with the main canvas and the view manager on it.
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "wordpuzzle/StageLogicData.h"

namespace yelvo::test {

class ResultsTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Scheduler, audio and engine frame, as the scene entry drives them.
  static void Step(int n = 1, float dt = 0.02f);
  static void StepSeconds(float seconds, float dt = 0.02f);
  // Replaces a configuration table's rows ({"list":[rows]}) and a constant.
  static void SetBoxes(const std::string& rowsJson);
  static void SetConstant(const std::string& key, const std::string& value);
  // The calls noted in Orv::CallTrace that start with `prefix`.
  static std::vector<std::string> Calls(const std::string& prefix);
  // Bus events of these ids as "<id>:<payload>", in order.
  void Listen(std::initializer_list<int> tags);
  std::vector<std::string> events;
  static StageLogicData& Level();
  static int Coins();

  engine::Canvas* canvas = nullptr;
  engine::Camera* uiCamera = nullptr;
};

}  // namespace yelvo::test
