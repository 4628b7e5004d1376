#pragma once
// The story manager, one per game. So far it holds its camera (the camera that shows the town and the
// story scene; the canvas conversions project through it), the story camera behaviour, the story
// engine and the character view it was handed, and the services the story engine's groups and items
// call: finding and making characters by the current story's source, and the end of a story
// (EndStoryFun, which for now notes its call in Orv::CallTrace: "VxStoryManager.EndStoryFun False").
#include <cstdint>
#include <memory>
#include <string>

#include "characters/CharacterUseType.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

class CharacterBase;
class CharacterViewLogic;
class StoryCamera;
class VxStoryEngine;

// Why the current story plays: STORY is a replay from the story list, whose characters are story-use.
enum class StorySource : int { NONE = 0, TASK = 1, STORY = 2 };

class VxStoryManager {
 public:
  static VxStoryManager& Instance();
  static bool Exists();

  engine::Handle<engine::Camera> mCamera;
  // The town camera object of the story session (none until the story engine comes); switched off before
  // the first level.
  engine::Handle<engine::GameObject> m_townCamera;
  // True while a story plays (set by the story engine when it comes; tests set it).
  bool isStorying = false;

  int32_t curStoryId = -1;
  int32_t curTaskID = -1;
  StorySource source = StorySource::TASK;
  engine::Handle<VxStoryEngine> StoryEngine;
  engine::Handle<StoryCamera> m_storyCamera;
  // The root of the story being started (the skip-point query reads it); none before the first.
  std::shared_ptr<const engine::json::Value> StoryJsonObj;
  // The character view's object (its CharacterViewLogic).
  engine::Handle<engine::GameObject> mCharacter;

  CharacterViewLogic* Character() const;
  StoryCamera* GetStoryCamera() const;
  void SetStorySource(StorySource s) { source = s; }
  // The character by id and name; a replay looks among its story-use characters instead of `type`.
  CharacterBase* GetCharacter(int32_t chaId, const std::string& chaName, CharacterUseType type) const;
  // Makes a character (story-use during a replay); null without a character view.
  CharacterBase* CreateCharacter(int32_t chaId, engine::Vector3 position, float angle, const std::string& chaName);
  // The story engine's end of a story.
  void EndStoryFun(bool forceEnd);
};
