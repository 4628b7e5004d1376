#pragma once
// The story manager, one per game. Only its camera exists so far (the camera that shows the town and
// the story scene; the canvas conversions project through it).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "characters/CharacterActionVo.h"
#include "characters/CharacterViewLogic.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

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
  // What the task line needs of the story manager until the stories come. A story started here ends at
  // once: the call is noted in Orv::CallTrace ("VxStoryManager.StartStoryById(<story>,<task>,<source>)")
  // and its end action runs.
  enum class StorySource : int { NONE = 0, TASK = 1, STORY = 2 };
  void StartStoryById(int storyId, const std::function<void()>& endAction, int taskId, StorySource source);
  // The figure of that id in the character view (none without the view or the figure).
  CharacterBase* GetCharacter(int id, const std::string& name, CharacterUseType use);
  // A walking-around behaviour by name: the ones put in characterAiData (none otherwise) until the
  // character AI files come.
  std::optional<CharacterActionVo> GetCharacterAiData(const std::string& name) const;
  std::map<std::string, CharacterActionVo> characterAiData;
  std::unique_ptr<CharacterViewLogic> characterView;
  // The town of a map name, or 0 when it is the town shown now; least form: the towns put in
  // selectTownMap (0 otherwise) until the town maps come.
  int GetSelectTownMap(const std::string& mapName) const;
  std::map<std::string, int> selectTownMap;
};

