#pragma once
// One level row of the season pass: the level number, a segment of the vertical line, and the free and
// the golden reward, each with its lock, claim button, check mark or preview button. The pass view's list
// reuses these cells; one more sits in the pass view's layout as the big-reward slot. A claim records the
// reward in the model, grants it and flies it to its counter, or makes a skin the slot's own and opens
// the skin chooser while the pass view hides.
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Callback.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseTableItem.h"
#include "ui/PrefabPath.h"
#include "ui/SliderAnimation.h"

class IPuzzlePassVO;
class ProsperityAwardItemLogic;
class PuzzlePassViewLogic;

class PuzzlePassItemLogic : public Orv::BaseTableItem {
  YELVO_PREFAB_PATH("Prefab/PuzzlePass/PuzzlePassItem")

 public:
  static constexpr float cliamNodeAlpha = 0.6f;
  static constexpr const char* kShowClip = "PuzzlePassItemShow_ani";
  static constexpr const char* kHideClip = "PuzzlePassItemHide_ani";

  // ---- from the layout: the free track, the golden track, the line
  engine::Handle<engine::GameObject> freeNode, freeUnlockNode, freeLockNode, freeLockBtn, freeRewardNode,
      freeClaimBtnNode, freeCheckIcon, freePreviewBtn;
  engine::Handle<engine::CanvasGroup> freeContentNode;
  engine::Handle<engine::Text> freeClaimBtnText;
  engine::Handle<engine::GameObject> goldenNode, goldenUnlockNode, goldenLockNode, goldenLockBtn, goldenRewardNode,
      goldenClaimBtnNode, goldenCheckIcon, goldenPreviewBtn;
  engine::Handle<engine::CanvasGroup> goldenContentNode;
  engine::Handle<engine::Text> golenClaimBtnText;
  engine::Handle<Orv::SliderAnimation> progressAnimation;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Animation> freeLockIconAnim, goldenLockIconAnim;
  engine::Handle<engine::GameObject> freeLockIcon, goldenLockIcon;
  std::vector<engine::Handle<engine::GameObject>> goldenAwardBgEffectList;
  engine::Handle<engine::Image> progressBg;
  // The two tracks' show and hide clips (the big-reward slot's swap).
  engine::Handle<engine::Animation> freeNodeAnim, goldenNodeAnim;

  // ---- state
  IPuzzlePassVO* puzzlePassVo = nullptr;
  int itemShowLevel = 0;
  bool isLastOne = false;
  bool isBigRewardShow = false;
  int curUserLevel = 0;
  bool isGotPermit = false;
  engine::Handle<PuzzlePassViewLogic> puzzlePassViewLogic;
  engine::Handle<ProsperityAwardItemLogic> freeRewardItemLogic, goldenRewardItemLogic;

  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void updateView(int index, const std::shared_ptr<Orv::TableCellData>& data) override;
  void UpdateView(const std::shared_ptr<Orv::TableCellData>& data);
  void SetPuzzlePassViewLogic(Orv::BaseViewLogic* viewLogic);
  void PlayFreeAndGoldenNodeAnim(bool isShowOrHide, engine::Action callback);

  // ---- button handlers (false the free track, true the golden one)
  void OnClickCliamBtn(bool golden);
  void OnClickLockTipBtn(bool golden);
  void OnCLickPreviewBtn(bool golden);

  // The pass view: the remembered one, or the parent view of the cell's table.
  PuzzlePassViewLogic* PassView() const;

  YELVO_FIELDS(PuzzlePassItemLogic, Orv::BaseTableItem, freeNode, freeContentNode, freeUnlockNode, freeLockNode,
               freeLockBtn, freeRewardNode, freeClaimBtnNode, freeCheckIcon, freePreviewBtn, freeClaimBtnText,
               goldenNode, goldenContentNode, goldenUnlockNode, goldenLockNode, goldenLockBtn, goldenRewardNode,
               goldenClaimBtnNode, goldenCheckIcon, goldenPreviewBtn, golenClaimBtnText, progressAnimation, levelText,
               freeLockIconAnim, goldenLockIconAnim, freeLockIcon, goldenLockIcon, goldenAwardBgEffectList,
               progressBg, freeNodeAnim, goldenNodeAnim)

 private:
  void RefreshAll();
  void RefreshLevelPart();
  void RefreshTrack(bool golden);
  void RefreshRewardCell(bool golden);
  void _claimRewardAni(bool golden);
  void OnItemShow(int tag, const engine::EventData& data);
  void OnSiblingIndex(int tag, const engine::EventData& data);
  bool listening_ = false;
};
