#pragma once
// The owner of the building slots' looks. A slot shows its look by an ordered list of display commands
// saved with its record (TownSlotVO.cmdData): a template placed under the slot's anchor, a child removed,
// or an animation clip played. The manager composes and saves such lists, plays one pair or a whole list,
// brings every slot of a loaded map to its saved look, and parses the slots' link tables. The anchors
// come from the SlotMonoList components of the loaded areas. It also runs a slot's build (a task's build,
// its timer, the reveal or the skin chooser), the skin buttons over slots, skin previews and reveals, and
// the area pop-up after a story. One instance for the run.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "core/GameObjectFactory.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/scene/EventData.h"
#include "engine/tween/Ease.h"
#include "engine/scene/GameObject.h"
#include "engine/text/OrderedDict.h"
#include "skins/CosplayChooseType.h"
#include "town/ITownSlotItem.h"
#include "town/SlotMonoList.h"
#include "town/TownSlotVO.h"
#include "town/UnLockSlotCompleteData.h"

class ITownTaskVO;

enum class SlotManagerMode : int { SMM_NORMAL = 0, SMM_COSPLAY = 1, SMM_COSPLAY_CHOSE = 2, SMM_TOTASK = 3 };

class TownSlotManager {
 public:
  using EndCall = std::function<void()>;

  static TownSlotManager& Instance();
  TownSlotManager();

  // Anchors and look-ups.
  void InitMapPartList(std::vector<int>* slotIds = nullptr);
  void InitSlotHandle();
  void InitSlotBySlotID(int slotId);
  void InitManager();
  void InitSlotByCmd();
  engine::GameObject* GetSlotTransformBySlotID(int slotId);
  SlotMonoData* GetSlotMonoDataBySlotID(int slotId);
  engine::OrderedDict<int, SlotMonoData>& GetCurTownMapParts() { return townMapPartsChangeDic; }
  // Stores the mode and shows the skin buttons of the slots on screen in SMM_COSPLAY (hides them otherwise).
  void SetCosplayMode(SlotManagerMode mode);

  // Composing and saving commands (nothing is played).
  TownSlotPair CreateSlotCmdPair(int slotId, int cosplayId, SlotAtionCmd cmd, const std::optional<std::string>& state = {});
  void CreateSlotSimpleCmd(int slotId, int cosplayId, SlotAtionCmd cmd);
  void CreateSlotCmdListByList(int slotId, int cosplayId, const std::vector<SlotAtionCmd>& cmds);
  void CreateSlotAnimCmdList(int slotId, int cosplayId);
  void CreaetCmdAnimAndSaveCosplay(int slotId, int cosplayId, bool withAnim);
  void CreateCmdAndSaveStatuSaveCosplay(int slotId, int cosplayId, int taskId, bool createCmd);

  // Playing commands.
  // Plays one pair; false when nothing was played, so the end call will not come.
  bool PlaySlotCmdPair(int slotId, const TownSlotPair& pair, EndCall end);
  void PlaySlotCacheLastCmd(int slotId);
  // Plays the saved list over a copy; a completed play leaves its last pair saved (one save). A second
  // request on a running chain adds its end call: all run, in request order, when the chain ends.
  void PlaySlotAllCmd(int slotId, EndCall end);
  void CreateSlotPreviewCmdAndPlay(int slotId, int cosplayId, EndCall end, bool save);
  void PlaySlotAnimByType(int slotId, SlotAtionCmd cmd, EndCall end);
  void SlotBuildOrDelete(int slotId, SlotAtionCmd cmd, const std::string& param, EndCall end);

  // Support.
  static void ClearSlot(engine::GameObject* anchor);
  engine::GameObject* CreateSlot(engine::GameObject* anchor, const std::string& name);
  static bool ExcuteCallBack(engine::GameObject* anchor, const EndCall& end);
  // The link table of a linkAction text; none for an empty text or one that does not parse (logged).
  static std::optional<SlotLinkTable> SplitLinkAction(const std::string& text);
  std::optional<std::map<std::vector<std::string>, std::vector<engine::GameObject*>>> GetLinkActionSlot(
      const std::optional<SlotLinkTable>& table);

  engine::OrderedDict<int, SlotMonoData> townMapPartsChangeDic;
  std::map<int, EndCall> slotActionCache;  // the end call of each running whole-list play
  SlotManagerMode _slotMode = SlotManagerMode::SMM_NORMAL;
  bool _toTaskUp = false;
  std::unique_ptr<ResLoader> resLoader;
  UnLockSlotCompleteData unLockSlotCompleteData;

 private:
  void PlayNextSlotCmd(int slotId, bool withList);
  EndCall WithMenuCardRest(int slotId, EndCall end);
  bool PlayAnimCmd(int slotId, engine::GameObject* anchor, const TownSlotPair& pair, EndCall& end);
 public:
  // ---- the build of a slot (a task's build, its timer, the reveal or the skin chooser) and the skin buttons
  void BuildSlot(int32_t slotId, int32_t taskId);
  void BuildSlotLogic(int32_t slotId, int32_t taskId, BuildSlotOpenSource source);
  void BuildSlotView(int32_t slotId, bool onlyOneShowChooseView, BuildSlotOpenSource source);
  // Saves (does not play) the static look of the slot's first free skin; a single skin row is taken whatever its price.
  void DoUnlockSlotFirstFreeCosplay(int32_t slotId);
  void PropTimerLogic(int32_t slotId, int32_t taskId);
  void CreateSlotBuildTimerBySlotId(int32_t slotId);
  engine::GameObject* CreateSlotBuildTimer(int32_t slotId);
  void BuildAllSlot();
  SlotManagerMode getCosplayMode() const { return _slotMode; }
  void SetSlotCosplayBtnVisible(bool visible);
  void SetSlotCosplayBtnVisible(int32_t slotId, bool show, bool ignoreLock, int32_t taskId);
  // How many slots on screen show their skin button now.
  int ShownCosplayBtnCount();
  // How many slots on screen wear one of exactly two skins: such a slot never shows a skin button, it wears
  // each new look at once.
  int WornLookOnlyCount();
  void SetSlotCosplayBtnVisibleToTask(bool visible, bool nextTask);
  // Whether the buttons over the open tasks' buildings are up (last shown and not hidden since): a map switch
  // brings them up again on the new map's buildings.
  bool ToTaskButtonsUp() const { return _toTaskUp; }
  int32_t GetToTaskSlotID() const;
  engine::GameObject* CreateGameObjectBySlotId(SlotMonoData* data);
  // The to-task buttons leave the slots while a story plays (`START_STORY`) and come back at its end.
  void StartStory(int tag, const engine::EventData& data);
  void EndStory(int tag, const engine::EventData& data);
  // Opens the area pop-up of the ended story's task once per run (0.2 s later); otherwise finish at once.
  void ShowAreaComplete(std::function<void()> finish);
  void CoverSlotData(const ITownTaskVO& row);
  void ExcuteConverSlotData();
  void CoverSlotDataFunc(const ITownTaskVO& row);
  // Who is offered a slot build first: true when it took the slot over. Unset, the town-clearing handler
  // (SpecialHandle_TownClear::SaveTownClearCmd) answers; tests set their own.
  static inline std::function<bool(int32_t slotId, int32_t taskId, bool playAnim)> townClearOffer;
  // Listens to the story end and has the story's end ask for the area pop-up; once per manager.
  void InitBuildFlow();
  // Skin buttons given back (switched off), reused before a new one is made.
  GameObjectFactory<SlotMonoData*> cosplayBtnFactory;
  std::map<int32_t, const ITownTaskVO*> taskStoryDic;
  bool buildFlowListening = false;

  // ---- previews of skins on their slots and reveals of won skins
  using SlotSkinSet = engine::OrderedDict<int32_t, int32_t>;
  void PreviewCosplayByList(const SlotSkinSet& set, bool start, EndCall finish = {}, const std::string& titleKey = {},
                            bool glint = false, EndCall cloudFinish = {}, engine::GameObject* fromView = nullptr);
  void OnebyOneShowSlotAnim(const SlotSkinSet& set, float interval, std::function<void(EndCall restore)> finish = {},
                            EndCall cloudFinish = {}, engine::GameObject* fromView = nullptr);
  // The exchange preview of a set of skins: switches to the set's town when needed, then hands the set to
  // the special handler of its first slot (its Update operation with the set and the close type).
  void PreviewAllExchangeSlot(const SlotSkinSet& set, CosplayChooseType closeType);
  void GoSwitchTownMapBySlotID(const SlotSkinSet& set, std::function<void(bool switched)> after);
  void GoSwitchTownMapBySlotID(int32_t slotId, std::function<void(bool switched)> after);
  int IsNeedChangeTownMapBySlotID(const SlotSkinSet& set) const;
  int IsNeedChangeTownMapBySlotID(int32_t slotId) const;
  int32_t OpenMapAreaAndGetMoveSlotId(int32_t slotId, int count);
  std::vector<std::pair<engine::Handle<engine::GameObject>, engine::Handle<engine::GameObject>>> GetCurSlotDic(
      const SlotSkinSet& set);
  static void DestoryPreviewAllCosplay(const std::vector<engine::Handle<engine::GameObject>>& objects);
  struct SlotSortEntry {
    int32_t slotId;
    float x;
  };
  // Left to right by the slots' camera points; equal x by slot id.
  std::vector<SlotSortEntry> GetSlotListSort(const SlotSkinSet& set);
  void ChallengeSceneHandle(engine::GameObject* fromView, EndCall& finish, EndCall& cloudFinish, bool preview);
  // anchor -> the saved look taken off it for the preview in progress
  std::vector<std::pair<engine::Handle<engine::GameObject>, engine::Handle<engine::GameObject>>> tempDic;
  engine::Vector3 previewCameraPos{};
  std::vector<engine::Handle<engine::GameObject>> previewDestroyList;

 public:
  // Camera focus over the story manager's town camera; with no camera nothing moves and no callback runs.
  // FocusToPosition switches the camera's touch off for the move and on again before calling finish.
  void FocusToPosition(engine::Vector3 position, float time, const engine::AnimationCurve* curve, EndCall finish,
                       engine::tween::Ease ease);
  void FocusToTarget(engine::GameObject* target, float time, EndCall finish, engine::tween::Ease ease);
  // Moves onto the slot's camera point (0.15 s when quick, else distance / 6 s; closer than 0.7 it does not
  // move and calls finish at once) and zooms to cameraSize when above 0. Skipped, finish not called, while
  // a story plays without curtain, or without anchor or camera.
  void FocusToSlotById(int slotId, EndCall finish, bool quick, bool curtain, float cameraSize);
  void SetScalTownCamera(float factor, float time, engine::tween::Ease ease);
  engine::Vector3 GetSlotFocusPos(int slotId);

  // Highlights: the glint of one slot (a new one replaces the remembered stop), of a group (the first
  // slot leads the pulse), the listener of STOP_SLOT_GLINTING, and the scale show of a whole slot.
  void PlayStopGlinting(int slotId, bool play);
  void PlayAllGlinting(const std::vector<int>& slotIds);
  void StopSlotGlinting(int tag, const engine::EventData& data);
  void PlaySlotScalAnim(int slotId);
  // The slot touch component on the anchor or one of its switched-on descendants; none when switched off.
  class SlotTouchMono* FindSlotTouch(int slotId);

  std::shared_ptr<engine::Material> glintingMat;  // "glintingMat", loaded on first use
  std::function<void()> stopGlintingAction;
  std::shared_ptr<engine::Material> GetGlintingMat();
  bool focusListening_ = false;
  void ListenFocusEvents();
};
