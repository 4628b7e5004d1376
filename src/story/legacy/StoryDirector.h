#pragma once
// The player of the older command-script cut-scenes: a script of story commands run by the command
// engine. It owns its own story camera and character view, hides the town's touch and interface while
// a script runs, raises START_STORY and END_STORY with its story id (-1 for a script started by text),
// and afterwards writes the lasting effects of the script's character commands (characters removed,
// AI files given) into the saved character state. Nothing in the game starts it; it is made on first
// use, by a command of a played script or by the story-test program. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "characters/CharacterActionVo.h"
#include "core/ICommand.h"
#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

class AnimationViewLogic;
class BubbleViewLogic;
class CharacterBase;
class CharacterViewLogic;
class CurtainViewLogic;
class DialogViewLogic;
class EffectViewLogic;
class ResLoader;
class SceneViewLogic;
class StoryViewLogic;
class StoryCamera;
class TownCamera;
class TownViewLogic;
namespace engine {
class Camera;
}
namespace Orv {
struct TovelSlotTestData;
}

class StoryDirector {
 public:
  static StoryDirector& Instance();
  static bool Exists();
  StoryDirector();
  ~StoryDirector();

  // Makes the camera and opens the views (scene, characters, effects, bubbles, UI animations, letterbox,
  // dialog, curtain), adds the story engine to the dialog layer and places the saved characters.
  void Init();
  // The script named by the "StoryList" row of `id`; nothing starts without a row or an asset.
  void StartStoryById(int32_t id, engine::Action endCall);
  void StartStory(const std::string& storyPath, engine::Action endCall);
  void StartStoryByJson(const std::string& jsonText, engine::Action endCall);
  // Called by the script's end command.
  void EndStory();

  bool IsStorying() const { return isStorying; }
  int32_t CurStoryId() const { return curStoryId; }
  CharacterViewLogic* Character() const;
  TownViewLogic* TownView() const;
  CharacterBase* GetCharacter(int32_t chaId) const;
  // The character when it is a figure; none for a prop or a missing one. The character table's row
  // says which: a "Prop" row is a prop (no walk, no turn, no skins, no animation names of its own),
  // every other row, and a character without row, a figure.
  CharacterBase* GetFigure(int32_t chaId) const;
  static bool IsProp(const CharacterBase& cha);
  CharacterBase* CreateCharacter(int32_t chaId, engine::Vector3 point, float angle);
  // Gives the character the AI file `aiId` (a text asset), placed at one of its points when isInit.
  void AddCharacterAI(int32_t chaId, const std::string& aiId, bool isInit = false);
  StoryCamera* GetStoryCamera() const;
  TownCamera* GetTownCamera() const;
  engine::Camera* GetCameraSelf() const;
  // Stores the town view and fits the camera's move area to its "TownBackground" sprite.
  void SetTownView(TownViewLogic* town);

  // The root command of the running (or last) script.
  const Orv::CommandPtr& LastCmd() const { return lastCmd; }

  // The views the story commands drive; none before Init. The dialog is the player's own; the curtain,
  // the effect and the animation holders are the one of each kind the story views share.
  DialogViewLogic* Dialog() const;
  CurtainViewLogic* Curtain() const;
  EffectViewLogic* Effect() const;
  AnimationViewLogic* Animation() const;
  StoryViewLogic* StoryView() const;
  BubbleViewLogic* Bubble() const;
  void PlayAnimation(const std::string& path, std::function<void()> endAction);
  // The character says the bubble (by text key) when it is there.
  void CreateBubble(int32_t chaId, const std::string& textKey, bool isLeft, float time);
  // The story effect of that id at the point, and its removal.
  void ShowEffect(int32_t effectId, engine::Vector2 pos);
  // The named effect at a position and rotation (Euler degrees).
  void ShowEffect(const std::string& effectName, engine::Vector3 pos, engine::Vector3 effectAngle);
  void RemoveEffec(int32_t effectId);
  // The scene view with the build caption (placed by Init on the GAME layer).
  SceneViewLogic* Scene() const;

  // Development entries, reached only from the story-test program: the script resource
  // "StoryTemp/story" played as a text-started story (id -1), and the character of the AI resource
  // "StoryTemp/chaai" made at the origin, turned to the file's initAngle and given that AI (the
  // character, or none when the resource is missing, empty or unreadable). Nothing starts without the
  // resource.
  static constexpr const char* kTestStory = "StoryTemp/story";
  static constexpr const char* kTestChaAI = "StoryTemp/chaai";
  void TestStory(engine::Action endCall);
  CharacterBase* TestChaAI();
  // The test-slot command's operation: it does nothing, so the end call is never made.
  void TestPlaySlotCmd(const Orv::TovelSlotTestData& data, engine::Action endCall);

 private:
  void CreateCamera();
  void LoadCharacters();
  void SetTownInputVisible(bool on);
  // Writes the lasting character effects of a command list, depth first.
  void WalkEndState(const Orv::ICommand& cmd);
  // The AI file read into a record; none when the asset is missing or unreadable (logged).
  std::optional<CharacterActionVo> ReadAI(const std::string& aiId);
  void PlayScript(const std::string& jsonText, engine::Action endCall, int32_t storyId);

  std::unique_ptr<ResLoader> _resLoader;
  engine::Handle<engine::Camera> mCamera;
  engine::Handle<engine::GameObject> mCharacter;
  engine::Handle<engine::GameObject> mDialog;
  engine::Handle<engine::GameObject> mScene;
  engine::Handle<engine::GameObject> mStorView;
  engine::Handle<engine::GameObject> mBubble;
  engine::Handle<engine::GameObject> mAnimation;
  engine::Handle<engine::GameObject> mCurtain;
  engine::Handle<engine::GameObject> mEffect;
  engine::Handle<TownViewLogic> mTownView;
  bool isStorying = false;
  Orv::CommandPtr lastCmd;
  int32_t curStoryId = -1;
  engine::Action _storyEndCallback;
};
