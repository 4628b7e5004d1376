#pragma once
// Fixture for the story engine: a clean engine and store, the story engine on an object of its own, a
// character view the manager finds characters in, the story camera, and recording item classes
// ("TestGlobalEvent", "TestGlobalAction", "TestActorEvent", "TestActorAction") that note every call
// with the story time in `Calls()`.
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterViewLogic.h"
#include "core/CoreTest.h"
#include "engine/json/Json.h"
#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "story/engine/TimelineItem.h"
#include "story/events/StoryCamera.h"
#include "story/views/DialogViewLogic.h"
#include "town/TownCamera.h"

namespace yelvo::test {

// "<item id> <call>[ <numbers>]" in call order.
std::vector<std::string>& Calls();

// Each test item takes its name from the "id" key, so a fixture can tell items of one class apart.
class TestGlobalEvent : public CinemaGlobalEvent {
 public:
  std::string id;
  void Trigger() override;
  YELVO_FIELDS(TestGlobalEvent, CinemaGlobalEvent, id)
};

class TestGlobalAction : public CinemaGlobalAction {
 public:
  std::string id;
  void Trigger() override;
  void UpdateTime(float time, float deltaTime) override;
  void End() override;
  YELVO_FIELDS(TestGlobalAction, CinemaGlobalAction, id)
};

class TestActorEvent : public CinemaActorEvent {
 public:
  std::string id;
  void Trigger(engine::GameObject* actor) override;
  YELVO_FIELDS(TestActorEvent, CinemaActorEvent, id)
};

class TestActorAction : public CinemaActorAction {
 public:
  std::string id;
  void Trigger(float startTimer, engine::GameObject* actor) override;
  void UpdateTime(float time, float deltaTime, engine::GameObject* actor) override;
  void End(float startTimer, engine::GameObject* actor) override;
  void Pause(engine::GameObject* actor) override;
  YELVO_FIELDS(TestActorAction, CinemaActorAction, id)
};

// Lowers the story's duration to its own fire time when it fires (as the end event does).
class TestEndEvent : public CinemaGlobalEvent {
 public:
  void Trigger() override;
  YELVO_NO_FIELDS(TestEndEvent, CinemaGlobalEvent)
};

class StoryTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static engine::json::Value Parse(const std::string& text);
  // A fixture story file from tests/story/fixtures/.
  static engine::json::Value Fixture(const std::string& name);
  // Builds the story and sets the engine playing; false when the build failed.
  bool Start(const engine::json::Value& root);
  // Steps the engine's play directly with dt, n times.
  void Play(int n, float dt);

  VxStoryEngine* engine_ = nullptr;
  CharacterViewLogic* characters_ = nullptr;
  StoryCamera* camera_ = nullptr;
  TownCamera* townCamera_ = nullptr;  // beside the story camera, which zooms and pans through it
  DialogViewLogic* dialog_ = nullptr;
};

}  // namespace yelvo::test
