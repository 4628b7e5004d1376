#pragma once
#include <optional>
// The daily lucky wheel's screen (layout "WheelView"), opened by WheelModel::showWheelView: the day's slots
// on a wheel, the spin paid with the price of the day's next spin (or a video), a frame-by-frame turn that
// speeds up, holds its top speed and slows down onto the drawn slot, a pointer that ticks as slots pass,
// the won slot's grant (doubled by a video where offered) and its flight. The spin is counted and its slot
// cached when it starts, so a spin cut short is claimed at the next opening. Closing happens once.
//
// Speeds are degrees per rendered frame (60 frames a second); the wheel turns towards negative angles.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/wheel/WheelItemLogic.h"
#include "minigames/wheel/WheelVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class WheelModel;

class WheelViewLogicData : public Orv::ViewData {
 public:
  engine::Vector3 playBtnPosition{0, 0, 0};
};

enum class SpinType { None = 0, Type_Coin = 1, Type_Video = 2 };
enum class SpeedState { Speed_back = 0, Speed_up = 1, Speed_flat = 2, Speed_down = 3 };
enum class BtnState { None = -1, Spin = 0, Stop_cantTap = 1, Stop = 2, Claim = 3, VideoClaim = 4, VideoSpin = 5, ShopItem = 6 };
enum class WheelLightState { Stop = 0, Loop = 1, Blink = 2 };

class WheelViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Wheel/WheelView")
  static constexpr float DIRECTION = -1;

  // ---- scene references
  engine::Handle<engine::RectTransform> pointer, targetNode;
  engine::Handle<WheelItemLogic> itemTemplate;
  std::vector<engine::Handle<engine::GameObject>> btnNodeList;  // indexed by BtnState
  engine::Handle<engine::GameObject> btnVideoClaim, spinNode, rewardNode;
  engine::Handle<engine::Image> spinIcon;
  engine::Handle<engine::Text> lbSpinPrice, lbSpinProgressNum, ShopText;
  engine::Handle<engine::Animation> wheelLightAni, rewardLight_one;
  engine::Handle<engine::Animation> itemCliamAni;  // optional: the level button's reminder on opening
  engine::Handle<engine::Text> lbTitle, lbSpine, lbStop_cantTap, lbStop, lbClaim, lbRewardVideo, lbAd, lbCliam2,
      lbVideoSpinAd, lbVideoSpin;

  // ---- state
  std::shared_ptr<WheelViewLogicData> Data;
  SpinType _SpinType = SpinType::Type_Coin;
  bool Spining = false;
  SpeedState speedState = SpeedState::Speed_up;
  BtnState btnState = BtnState::None;
  float curSpeed = 3, MaxSpeed = 12, acc = 5, acd = 0.1f;
  int maxFlatSpeedFrame = 60, minFlatSpeedFrame = 30, curFlatSpeedFrame = 0;
  std::vector<WheelVO> wheelVOList;
  int wheelIndex = 0;
  std::optional<WheelVO> wheelVO;
  float wheelRotation = 0, lastPointerRotation = 0;
  float closeDelay = 1;
  int rewardNum = 1;
  bool Closing = false, clickStop = false, rewardStatus = false, isRewardRate = false;
  std::vector<engine::Handle<WheelItemLogic>> itemList;
  int pointerTicks = 0;  // pointer ticks of this view, for the frame checks

  void OnEnter() override;
  void Spin(bool spin) { Spining = spin; }
  void ChangeSpeedState(SpeedState state) { speedState = state; }
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  bool OnBackPressed() override;

  // ---- the operations the in-level screen replaces
  virtual void initData();
  virtual void LastRewardDeal();
  virtual void OnStopSpin();
  virtual void onClickClose();
  virtual void onClickSpin();
  virtual void _InitToSpin();
  virtual void onClickClaim();
  virtual void onClickVideo();
  virtual void RefreshSpinCondition();
  virtual void ShowRewardNode(bool show);
  virtual void WheelEvent(int state, int priceId = 0, int priceNum = 0, const std::string& slot = "");
  virtual void OnClickVideoSpin();
  void CloseCountCallBack() override;

  void onClickStop();
  void ChangeBtnState(BtnState state, bool force = false);
  void ChangeLightState(WheelLightState state);
  void GiveReward(bool isVideo, bool isVideoRate);
  void BtnNoneToSpin();
  bool ToVideo(std::function<void()> callback, std::function<void()> failCallBack = {});
  void ShowAD();
  void CloseAin(bool needAnim);
  void ChooseCloseDelay();
  // One frame of the turn (the view's Update runs it while Spining).
  void TurnFrame();
  // The wheel node's angle about the screen axis, 0 to 360.
  float WheelAngle() const;

  YELVO_FIELDS(WheelViewLogic, Orv::BaseViewLogic, pointer, targetNode, itemTemplate, btnNodeList, btnVideoClaim,
               spinNode, rewardNode, spinIcon, lbSpinPrice, lbSpinProgressNum, ShopText, wheelLightAni,
               rewardLight_one, itemCliamAni, lbTitle, lbSpine, lbStop_cantTap, lbStop, lbClaim, lbRewardVideo, lbAd, lbCliam2,
               lbVideoSpinAd, lbVideoSpin)

 protected:
  // The buttons' pictures end in a shadow strip this many layout units tall.
  static constexpr float kButtonStrip = 12.0f;
  // The spin word's place over the price, as laid out (read on the first refresh).
  std::optional<float> spinWordPricedY_;
  void Update() override;
  // The extra step of a button state just shown (the price tag, the video claim's delay, the product price).
  virtual void BtnStateEntered(BtnState state);
  void ShowVideoClaim(bool show);
  virtual WheelViewClass ViewClass() const { return WheelViewClass::WheelViewLogic; }
  virtual const char* CloseClip() const { return "WheelView_over"; }
  virtual const char* VideoScene() const { return "9"; }
  virtual int GainSource() const;
  virtual const char* RewardCellPath() const { return "rewardWheelNode/WheelItem"; }
  // After a grant: the daily screen clears the cached slot and closes when the day is spun out.
  virtual void AfterGrant();
  void _InitSpinBtnState();
  void updateSpinProgressNum();
  void BuildCells();
  void PointerTick();
  void ComputeSlowDown();
  void PlayAniLockView();
  void PlayCollectAnimFinish();
  void PlayFlyAnim();
  void After(float seconds, const char* key, std::function<void()> next);
  // The optional level-button reminder of the opening: moved aside with the stage number, back after 2 s.
  void ShowItemClaimReminder();
  engine::GameObject* RewardCellObject() const;
  static WheelModel& Model();
  // The cell of slot wheelIndex on the wheel, if built.
  const WheelItemLogic* WonCell() const;
  // Takes a drawn position as the spin's slot; a position that is no slot of the wheel leaves the spin with
  // no slot (logged), never the slot of an earlier spin.
  void TakeDrawnSlot(int index);
};
