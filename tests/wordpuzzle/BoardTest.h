#pragma once
// Fixture for the board: the shipped data pack through the whole resource stack, the player models
// started as on a first run, a portrait screen with the canvas under "UICamera" and a 600 x 600 board
// area on it. Levels come from the data pack's stage page or from rows made by the test.
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/GameConst.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/StageLogicData.h"

namespace yelvo::test {

class BoardTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Scheduler, audio and engine frame, as the scene entry drives them.
  static void Step(int n = 1, float dt = 0.02f);
  // A data-pack stage row of the main line, ready to be entered.
  std::shared_ptr<GameCsvData> PackRow(int stage);
  // A row of the test's own: size and word pool ("column;row;H|V;word|…"), extra words ("a;b").
  static std::shared_ptr<GameCsvData> MakeRow(int stage, int width, int height, const std::string& pool,
                                              const std::string& extras = "", int star = 1);
  // Enters a level of these rows (the first is the main row and the board in progress) and builds one
  // board per row, placed by its index.
  std::vector<Plane*> Enter(const std::vector<std::shared_ptr<GameCsvData>>& rows, StageType type = StageType::Single);
  Plane* EnterOne(const std::shared_ptr<GameCsvData>& row) { return Enter({row})[0]; }
  // Lands every letter of the last requested flight, as the level screen's letter flight does.
  static void LandFlight();
  // Bus events of these ids as "<id>:<payload>", in order.
  void Listen(std::initializer_list<int> tags);
  std::vector<std::string> events;

  static StageLogicData& Level();
  engine::RectTransform* boardArea = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::Camera* uiCamera = nullptr;
};

}  // namespace yelvo::test
