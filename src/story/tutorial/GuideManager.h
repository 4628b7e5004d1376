#pragma once
// The tutorial's manager, one per game. At launch (Init, the last step of game initialisation) it loads
// the progress and the guide table "GuideList", keeps the rows of the running build and, while any of
// them is unfinished, builds the guide camera and the guide view and listens to ten trigger events. A
// trigger picks the unfinished rows whose windows hold, orders them by priority (table order on ties)
// and queues them; the head plays at once when no guide runs. A guide is a command script parsed by
// Orv::CmdFactory and run by Orv::CmdSystem with the manager as its completion listener.
//
// While a guide plays: the back key is off, the guide camera on, IsPlayGuide holds and the home pop-up
// queue waits. However a guide ends (by itself, FinishCmd, FinishAllCmd, a script that cannot be read),
// the back key is on again and the guide camera off.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CmdSequence.h"
#include "core/SerializableDataList.h"
#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideModel.h"
#include "story/tutorial/GuideObjectData.h"

class ResLoader;
namespace Orv {
class AwaitCrossWordCmd;
}
class GuideViewLogic;
class SpotlightViewLogic;
class HighlightViewLogic;
class FingerViewLogic;
class DialogueViewLogic;
class InterceptViewLogic;

class GuideManager {
 public:
  static GuideManager& Instance();
  GuideManager();
  ~GuideManager();

  // ---- life cycle
  void Init();
  // Keeps the rows of the running build from a guide table text (enciphered or plain JSON); a text
  // that cannot be read gives an empty table, with an error.
  void SetGuideTable(const std::string& text);
  void InitCamera();
  void InitView();
  void RegisterMessage();
  void UnRegisterMessage();
  void ShowGuide();
  void HideGuide();
  void CloseGuide();

  // ---- selection and play
  using RowTest = std::function<bool(const GuideData&)>;
  // The kept rows that pass, by priority (largest first), table order on ties.
  std::vector<const GuideData*> GetPlayCmd(const RowTest& pass) const;
  void PlayCmd(const RowTest& pass);
  void PlayGuideCmd(const GuideData& row);
  void PlayCacheQueue();
  void OpenGuideByID(int id);
  void CheckOpenGuideByInfo(GuideStartType type, int subType);

  // ---- ending
  void OnCmdFinish(Orv::ICommand& script);
  void FinishCmd();
  void FinishAllCmd();
  void FinishAllGuide();
  void FinishGuide(const std::string& name) { mGuideModel.AddFinish(name); }
  GuideModel& Model() { return mGuideModel; }
  void AddSkipGuideListener();
  void RemoveSkipGuideListener();
  void OnAnyClick(int, const engine::EventData&);

  // ---- triggers
  void OnStoryPlayStart(int, const engine::EventData& data);
  void OnStoryPlayEnd(int, const engine::EventData& data);
  void OnWindowPop(int, const engine::EventData& data);
  void OnStageToHomeScene(int, const engine::EventData& data);
  void OnEnterStage(int, const engine::EventData& data);
  void OnNewFunction(int, const engine::EventData& data);
  void OnGameplayType(int, const engine::EventData& data);
  void OnStartTask(int, const engine::EventData& data);
  void OnCloseView(int, const engine::EventData& data);
  void OnBuildComplete(int, const engine::EventData& data);
  void OnSlotBuildOver(int, const engine::EventData& data);

  // ---- queries
  bool IsPlayGuide() const { return playCmd != nullptr; }
  bool IsInGuide() const { return mIsOpenGuide; }
  const GuideData* GetGuideDataById(int id) const;
  const GuideData* GetGuideDataByName(const std::string& name) const;
  // The level's check of a drawn word: false for another word than the one a word wait expects.
  bool CrossWordValid(const std::string& word);
  // Whether the level screen shows a booster's button (function id "2001" lightning, "2002" hint,
  // "2003" finger): from the stage "LevelFunOpenCondition" names on, unless the booster's unlock guide
  // is still to play; then its button is hidden and its unlock waits for the next stage entry (one
  // booster at a time).
  bool GetOpenState(const std::string& key);
  void PlayFunctionOpenAnim();
  // The booster's button name ("Shandian", "Tishi", "Shouzhi"); empty for other ids.
  static std::string GetNameByFunctionId(int id);
  bool IsOpenCosplay() const { return mGuideModel.IsOpenCosplay(); }
  bool IsFinishCosplayAnim() const { return mGuideModel.IsFinishCosplayAnim(); }
  void SetCosplayOpenState(bool on) { mGuideModel.SetCosplayOpenState(on); }
  void SetFinishCosplayAnim(bool on) { mGuideModel.SetFinishCosplayAnim(on); }
  GuideViewLogic* GuideView() const;
  SpotlightViewLogic* SpotlightView() const;
  HighlightViewLogic* HighlightView() const;
  FingerViewLogic* FingerView() const;
  DialogueViewLogic* DialogueView() const;
  InterceptViewLogic* InterceptView() const;
  engine::GameObject* GetGameViewLogic() const { return mGameViewLogic.Get(); }
  engine::GameObject* GetGameUiViewLogic() const { return mGameUIViewLogic.Get(); }
  engine::GameObject* GuideLayer() const { return mGuideLayer.Get(); }
  void SetGameView(engine::GameObject* view) { mGameViewLogic = engine::Handle<engine::GameObject>(view); }
  void SetGameUIView(engine::GameObject* view) { mGameUIViewLogic = engine::Handle<engine::GameObject>(view); }
  void SetCrossWordCmd(Orv::AwaitCrossWordCmd* cmd) { mCurCrossWordCmd = cmd; }
  void SetPlayCmd(const std::string& name, int type) {
    mSetCmdName = name;
    mSetCmdType = type;
  }
  // A world position in the root UI canvas's local space, through the UI camera; (0, 0) when it
  // cannot be mapped.
  engine::Vector2 ConvertUIPosition(engine::Vector3 world) const;
  // A scene object's name without every "(Clone)": the name of its view.
  static std::string WithoutClone(std::string name);
  // The scene objects a target stands for (empty when none is found).
  std::vector<engine::GameObject*> GetGuideGameObject(const GuideObjectData& target);
  // A guide set a ban on drawing words (BAN_OPERTION true): it is lifted when the guide ends.
  void NoteWordBan(bool banned) { mWordBanByGuide = banned; }

  // Town touches with the guide: the town camera's touch handling follows; the last value asked is kept.
  void SetTownTouchVisible(bool on);

  // The guide script's text for a name; tests and tools may replace it (the default loads the text
  // asset of that name through the manager's loader; none when missing).
  std::function<std::optional<std::string>(const std::string&)> loadScript;
  // Parses and checks a script: lines of tutorial commands whose data is not a JSON object, or that
  // lack the data their command needs, are left out with an error naming the script and the line.
  std::shared_ptr<Orv::CmdSequence> ParseScript(const std::string& name, const std::string& text) const;

  // The town and the task line as the guides read them: the saved build status of a slot (none without
  // a record; 0 unbuilt … 3 dressed), the slot's anchor in the loaded map (none without), and the task
  // type and row object of a task row payload (none when the payload is not a live task row with a row).
  static std::optional<int> SlotBuildStatus(int slotId);
  static engine::GameObject* SlotAnchor(int slotId);
  // A slot without an anchor may still be up on the highlight overlay (a lifted slot object): the direct
  // child of the overlay named as the slot's table row; none otherwise. Both steps are logged.
  engine::GameObject* LiftedSlotObject(int slotId) const;
  struct TaskRowInfo {
    int taskType = 0;
    engine::HandleBase item;
  };
  static std::optional<TaskRowInfo> TaskRowOf(const engine::EventData& data);
  // The guide camera follows the town camera onto a slot: it takes the story camera's size, moves to the
  // slot's "CameraMovePos" child (else the anchor) in 0.5 s and keeps the town camera's touch off.
  void FocusToSlotById(int slotId);
  // Tweens the guide camera to (x, y, its z); multi is not used.
  void MoveCamera(float x, float y, float multi, float seconds, engine::tween::Ease ease, std::function<void()> end);

  bool isInit = false;
  bool mIsOpenGuide = false;
  Orv::SerializableDataList<GuideData> mGuideList;
  GuideModel mGuideModel;
  std::unique_ptr<ResLoader> mResLoader;
  std::shared_ptr<Orv::CmdSequence> playCmd;
  Orv::AwaitCrossWordCmd* mCurCrossWordCmd = nullptr;
  std::optional<GuideData> mStageFunOpen;
  std::string playCmdName;
  std::string mParentName;
  std::deque<GuideData> mWaitQueue;
  std::deque<GuideData> mCacheQueue;
  std::string mSetCmdName;
  int mSetCmdType = 0;
  // The level views while a level is open (the tutorial points into them); null otherwise.
  engine::Handle<engine::GameObject> mGameViewLogic;
  engine::Handle<engine::GameObject> mGameUIViewLogic;
  engine::HandleBase mGuideTaskItem;
  bool HasOpenGuide = false;  // a guide is due or playing: home pop-ups wait
  int DisableSlotId = 0;
  int GuideSlotId = 0;
  bool QuickBuideFree = false;
  bool GotitClickAny = false;
  bool GuiThrough = false;
  int GuideStep = 1;
  int GuideID = -1;
  std::vector<int> challengeOutId{2, 9, 8, 12, 13, 15};
  bool townTouchVisible = true;

  engine::Handle<engine::GameObject> mGuideView, mInterceptView, mDialogueView, mFingerView, mHighlightView,
      mSpotlightView;
  engine::Handle<engine::GameObject> mGuideLayer;
  engine::Handle<engine::GameObject> GuideCamera;
  engine::Handle<engine::GameObject> GuideUICanvas;
  engine::Handle<engine::GameObject> UiCamera, UiCanvas;

  // The booster unlock stages: "LevelFunOpenCondition" as the pack ships it when the constant is absent.
  static constexpr const char* kBoosterStages = "2001,8|2002,4|2003,6";
  // The main-line stage from which the booster `key` is available, read from `condition` ("id,stage|…";
  // the first entry of the key wins). A key not listed needs no stage (0). An empty condition, or an
  // entry of the key whose stage is not a number, is logged and the shipped stage of the key is used.
  static int RequiredStageOf(const std::string& condition, const std::string& key);

 private:
  bool Syncing() const;
  int StageId() const;
  int StarCount() const;
  bool InLevelWindow(const GuideData& row) const;
  bool InStarWindow(const GuideData& row) const;
  bool Candidate(const GuideData& row, GuideStartType type) const;
  bool TopViewIsHome() const;
  void SetGuideCameraOn(bool on);
  void SetBackKey(bool on);
  // The end of a guide that could not start: idle again, nothing marked finished.
  void AbandonStart(const std::string& why);
  // Every overlay down and the word ban lifted: no guide leaves input locked.
  void ClearOverlays();
  bool listening_ = false;
  bool mWordBanByGuide = false;
};
