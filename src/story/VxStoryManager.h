#pragma once
// The story manager, one per game: sets up the story camera ("town_camera", with StoryCamera) and the
// character view once, starts a story by table id or from a parsed file, switches the town to the story's
// map first when a story without task is set elsewhere, blocks the town while the story plays, ends it
// (restoring the town, raising its events and calling the caller back, in a fixed order) and offers the
// story items their services (characters, the story camera).
//
// While a story plays isStorying is true, the town's characters outside the story are hidden, the back
// key is off and town picking ignores taps (POLYGONTOUCH_IGNORE_CLICK true). However a story ends (its
// duration, its end event, a forced stop, a failed load), the touch blocker goes down, the back key and
// the town's touch come back and the characters are shown. A start while a story plays or while the
// town switches to a story's map is refused (IsBusy). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "characters/CharacterActionVo.h"
#include "characters/CharacterUseType.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

class TownViewLogic;

class CharacterBase;
class CharacterViewLogic;
class BubbleViewLogic;
class DialogViewLogic;
class StoryCamera;
class VxStoryEngine;

// Why the current story plays: STORY is a replay from the story list, whose characters are story-use.
enum class StorySource : int { NONE = 0, TASK = 1, STORY = 2 };

class VxStoryManager {
 public:
  static VxStoryManager& Instance();
  static bool Exists();

  static bool IS_TEST;  // the debug tools' test flag; the manager does not read it
  std::unique_ptr<ResLoader> _resLoader = std::make_unique<ResLoader>();
  engine::Handle<engine::Camera> mCamera;
  // The story camera's object ("town_camera"); switched off before the first level.
  engine::Handle<engine::GameObject> m_townCamera;
  engine::Handle<StoryCamera> m_storyCamera;
  // The character view's object (its CharacterViewLogic).
  engine::Handle<engine::GameObject> mCharacter;
  // The dialog's object (its DialogViewLogic), on the dialog layer.
  engine::Handle<engine::GameObject> mDialog;
  engine::Handle<VxStoryEngine> StoryEngine;
  // True while a story plays.
  bool isStorying = false;
  int32_t curStoryId = -1;
  int32_t curTaskID = -1;
  StorySource source = StorySource::TASK;
  int64_t beginTimer = 0;  // Unix milliseconds
  int64_t endTimer = 0;
  double StoryTotalTime = 0;
  std::vector<float> SkipPointList;
  // The root of the story being started (the skip-point query reads it); none before the first.
  std::shared_ptr<const engine::json::Value> StoryJsonObj;
  bool isSkip = false;

  // The town's side of a story: switching opens the map and calls `done` when it is shown (the town
  // model's switch behind the clouds unless replaced); the area completion runs `steps` after its view
  // (at once until the slot manager installs its view).
  std::function<void(int mapId, std::function<void()> done)> openTownMap = &VxStoryManager::OpenTownMapOfTownModel;
  std::function<void(int taskId, std::function<void()> steps)> showAreaComplete;
  // The town model's map switch with source Task; a game without town model stays on its map (logged).
  static void OpenTownMapOfTownModel(int mapId, std::function<void()> done);

  // Set-up, once per town view: the camera object with its story camera, the character view, the story
  // engine of the dialog layer (added there when missing), the heroine.
  void Init();
  void FirstAddCharacter();
  // The story characters of a freshly loaded map: the heroine for the current town.
  void InitCharacterData() { FirstAddCharacter(); }
  bool IsStorying() const { return isStorying; }
  // Playing, or waiting for the town to switch to the story's map: a new start would be refused.
  bool IsBusy() const { return isStorying || switchingMap_; }
  void SetStorySource(StorySource s) { source = s; }
  std::string GetStoryMapID() const;

  void StartStoryById(int32_t id, const engine::Action& endCall, int32_t taskID, StorySource storySource);
  void LoadDataStartStory(const std::string& storyPath, const engine::Action& endCall, int32_t taskID);
  void StartStoryByJson(const engine::json::Value& root, const engine::Action& endCall, int32_t taskID);
  // The debug tools' story checks. StoryTest reads the story file of a "StoryList" row and answers it
  // without line breaks and blanks (it plays nothing and never calls `endCall`; empty when there is no
  // row or file). TestStory plays the story editor's file (kTestStory) with `endCall`; TestChaAI
  // creates the character of the editor's AI file (kTestChaAI) with its AI. Without their files
  // they log an error and do nothing.
  static constexpr const char* kTestStory = "StoryTemp/story";
  static constexpr const char* kTestChaAI = "StoryTemp/chaai";
  std::string StoryTest(int32_t storyId, const engine::Action& endCall, int32_t taskID);
  void TestStory(const engine::Action& endCall);
  CharacterBase* TestChaAI();
  void PlayStory(const engine::Action& endCall, int32_t taskID = -1);
  // Ends the playing story at once (force: no END_STORY, no analytics).
  void StopStory(bool forceEnd);
  // The engine's end of a story.
  void EndStoryFun(bool forceEnd);
  bool isSelectMap(const engine::Action& endCall, int32_t taskID, const std::string& map);
  // The id of the town map named map ("TownMap_<id>"); 0 when it is the current one or names no map.
  static int GetSelectTownMap(const std::string& map);

  CharacterViewLogic* Character() const;
  DialogViewLogic* Dialog() const;
  // A speech bubble over the character (looked up without name) for `time` seconds.
  void CreateBubble(int32_t chaId, const std::string& textKey, bool isLeft, float time);
  // A story particle effect at a world position and rotation (Euler degrees), when the effect view exists.
  void ShowEffect(const std::string& effectName, engine::Vector3 position, engine::Vector3 angle);
  StoryCamera* GetStoryCamera() const;
  engine::Camera* GetCameraSelf() const { return mCamera.Get(); }
  // The character by id and name; a replay looks among its story-use characters instead of `type`.
  CharacterBase* GetCharacter(int32_t chaId, const std::string& chaName, CharacterUseType type) const;
  // Makes a character (story-use during a replay); null without a character view.
  CharacterBase* CreateCharacter(int32_t chaId, engine::Vector3 position, float angle, const std::string& chaName);
  // Gives the character the story AI of an AI file (noted "VxStoryManager.AddCharacterAI <id> <ai>"): its
  // old AI removed, on the file's first point when initPos, attached without the greeting and started.
  // An empty id, no character or no file does nothing; a file without points is refused with an error.
  void AddCharacterAI(int32_t chaId, const std::string& aiId, bool initPos);
  std::string GetStoryEndAnalyticData() const;

 private:
  void DeferredEnd(bool forceEnd);
  void RestoreTown();
  // The town camera's drag and pinch, off while a story plays (when the camera has its behaviour).
  void SetTownCameraTouch(bool on);
  // A story that cannot start (no row, no file, a broken file): the town comes back as at a story's end,
  // no START_STORY, the end callback once, and an error naming the story.
  void FailStory(const std::string& story, const std::string& why, const engine::Action& endCall);

  engine::Action _storyEndCallback;
  std::string storyName_;
  bool switchingMap_ = false;

 public:
  // Stores the town view and fits the camera's movable rectangle to its "TownBackground" sprite.
  void SetTownView(TownViewLogic* view);
  // Gives the town camera the map's movement rectangle and zoom limit ((0, 0, 32.7, 22) and 0.8 without).
  void SetMoveRect(engine::Rect rect, float maxCameraScale);
  TownViewLogic* townView = nullptr;

  // The AI file of that name (a text asset, data/Story/ChaAI/) read as a record; one put in
  // characterAiData answers first. None for an empty name, no asset or text that is no JSON object.
  std::optional<CharacterActionVo> GetCharacterAiData(const std::string& name) const;
  std::map<std::string, CharacterActionVo> characterAiData;

  // The letterbox overlay (its StoryViewLogic), opened on the dialog layer at set-up and kept.
  engine::Handle<engine::GameObject> mStoryView;
  engine::Handle<TownViewLogic> mTownViewLogic;
  // Opens the dialog and the letterbox as sub-views of the town view, once.
  void OpenStoryViews();
 public:
  // The bubble view (`BubbleViewLogic`, layout "Prefab/Story/BubbleView"): opened once with the story views
  // on the NORMAL layer as a sub-view of the town view; null before. Story bubbles are recorded there.
  BubbleViewLogic* Bubble() const;
  void OpenBubbleView();
  engine::Handle<engine::GameObject> mBubble;
};
