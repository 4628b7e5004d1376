#pragma once
// The dice board screen: the scrolling board of 10 pages (RichmanItemLogic), the token, the count-down,
// the dice counters and buttons, the gift pop-up and help, and during the show time the end screen with
// the conversion reward. A move is committed to the model before the walk is animated; the walk blocks
// touch until its last step, and it is always released: a walk whose cells the list has not built, or
// that outlasts its length plus a second, puts the token on the landing cell at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/diceboard/RichmanItemDataVO.h"
#include "minigames/diceboard/RichmanViewData.h"
#include "player/ItemVO.h"
#include "ui/BaseTableView.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"

class RichmanMapCellLogic;
class RichmanModel;
class RichmanPlayerCellLogic;

// A walked cell a page hands back to the board.
struct RichmanViewWalkAnimData {
  engine::Handle<RichmanMapCellLogic> cellLogic;
  bool isStartGird = false;
};

class RichmanViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Richman/RichmanView")

 public:
  static constexpr float kPageWidth = 640;
  static constexpr float kPageHeight = 2268;
  static constexpr float kHeaderHeight = 128;
  static constexpr float kFooterHeight = 142;
  static constexpr float kRowHeight = 126;
  static constexpr float kBuildDelay = 0.05f;
  static constexpr float kStepSeconds = 0.6f;
  static constexpr float kScrollSeconds = 0.5f;
  static constexpr float kDiceFaceDelay = 0.9f;
  static constexpr float kTokenDrop = 32;
  static constexpr float kBottomDrop = 1.8f;
  static constexpr int kPages = 10;
  static constexpr const char* kDiceClip = "ui_RichmanDiceAnimatin_ani";

  // Page items build their cells only while true (set 0.05 s after the board is built).
  static inline bool sForceUpdate = false;

  // ---- from the layout
  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<Orv::BaseTableView> MapTableView;
  engine::Handle<engine::RectTransform> MapTableViewContent;
  engine::Handle<engine::Text> LabTitle, CountDownTimeText, LabNumTitle, LabNum, LabGoldNum;
  engine::Handle<engine::Image> ImgPlayIcon1, ImgPlayIcon2, ImgPlayIcon2_glow;
  engine::Handle<engine::GameObject> GameObjPlayer;
  engine::Handle<engine::GameObject> MapView, BottomNode, ShowNodeEnd;
  engine::Handle<engine::GameObject> EndBtnClam;
  engine::Handle<engine::Text> EndBtnClamLab, EndLabInfo, EndAwardLab;
  engine::Handle<engine::GameObject> EndAwardItem;
  engine::Handle<engine::Image> EndAwardIcon;
  engine::Handle<engine::Image> ImgPlayerGrid;
  engine::Handle<engine::ParticleSystem> EffectLight;
  engine::Handle<engine::Animation> DiceAnim;
  engine::Handle<engine::Image> DiceImg;
  engine::Handle<engine::RectTransform> TopNode, ImgTopBg1, ImgTopBg2;
  engine::Handle<engine::Transform> TopEffectFlags1, TopEffectFlags2;

  // ---- state
  std::shared_ptr<RichmanViewData> Data;
  RichmanModel* mModel = nullptr;
  engine::Handle<RichmanPlayerCellLogic> mPlayer;
  float mScrollContentHeight = 0;
  bool mIsOver = false;
  bool mIsGoStageClose = false;
  float mSafeDisTopHeight = 0;
  std::vector<RichmanViewWalkAnimData> mWalkGridList;
  engine::Vector3 bottomOriginVec3;
  bool bottomRemembered = false;
  std::shared_ptr<Orv::BaseTableView::RowList> mRows;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void OnClickDiceGeneral();
  void OnClickDiceGold();
  void OnClickShop();
  void OnClickHelp();
  void OnClickCloseRichman();
  void OnClickEndClamReward();
  void BottomNodeAni(bool show);

  // ---- called by the pages and cells
  // A page's walked cell (the callback of RICHMAN_PALYER_WALK_ANIM).
  void AddWalkCell(const RichmanViewWalkAnimData& cell) { mWalkGridList.push_back(cell); }
  // The walk of a committed move (the chooser's gold die and the roll end here).
  void _PlayWalkGridAnim(bool isGold, int walkCount);
  // Where the token's row lies above the list's bottom, clamped to the scroll range.
  float _GetCurrentPlayerHeight(int idx) const;
  bool WalkRunning() const { return walkRunning_; }

  YELVO_FIELDS(RichmanViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, MapTableView, MapTableViewContent, LabTitle,
               CountDownTimeText, LabNumTitle, LabNum, LabGoldNum, ImgPlayIcon1, ImgPlayIcon2, ImgPlayIcon2_glow,
               GameObjPlayer, MapView, BottomNode, ShowNodeEnd, EndBtnClam, EndBtnClamLab, EndLabInfo, EndAwardLab,
               EndAwardItem, EndAwardIcon, ImgPlayerGrid, EffectLight, DiceAnim, DiceImg, TopNode, ImgTopBg1, ImgTopBg2,
               TopEffectFlags1, TopEffectFlags2)

 private:
  void _InitView();
  void _UpdateCountTimeShow();
  void _UpdateDiceNum();
  bool _DiceNotEnough(bool isGold);
  void _OnUpdateTime(int tag, const engine::EventData& data);
  void _OnEventPlayerPos(int tag, const engine::EventData& data);
  void CloseSelf(int tag, const engine::EventData& data);
  void _UpdatePlayerPos(bool isAnim, bool isLast, engine::Transform* anchor, RichmanMapCellLogic* cell,
                        const std::vector<ItemVO>& rewardList);
  void _UpdatePlayerGrid(engine::Vector3 point);
  RichmanPlayerCellLogic* EnsurePlayer();
  engine::Vector3 ContentPoint(engine::Transform& anchor) const;
  // Ends a walk at once: token on the landing cell, face and reward screen, touch back.
  void ReleaseWalk();
  void FinishWalk(RichmanMapCellLogic* landing, const std::vector<ItemVO>& rewardList);
  void SetContentY(float y);

  bool walkRunning_ = false;
  int walkSerial_ = 0;
  int walkTarget_ = 0;
  std::vector<ItemVO> walkReward_;
};
