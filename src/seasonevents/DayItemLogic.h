#pragma once
// One day cell of the sign-in: the unshown face, the reward face (picture and amount), the day label, the
// check mark of a claimed day and today's reveal (skeleton, clip, sound, then a turning glow). Today's
// reward is rolled when the cell is first shown and stays stored ("TODAY_SIGN_REWARD") until the day is
// claimed. The timer face of the layout is always kept hidden.
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "seasonevents/ISignInVO.h"
#include "ui/BaseViewLogic.h"

class SignInModel;
class SignInViewLogic;

class DayItemLogic : public Orv::BaseViewLogic {
 public:
  // Seconds from the start of today's reveal to the glow.
  static constexpr float RevealSeconds = 1.3f;
  // Degrees per second the glow turns (clockwise on screen).
  static constexpr float GlowTurnSpeed = -100.0f;

  // ---- from the layout
  engine::Handle<engine::GameObject> mainGo, effect, defaultGo, gou, defalultBg, sign_tuowei, timerGo;
  engine::Handle<engine::Image> mainImg, day7img_7, day7img_day;
  engine::Handle<engine::Text> rewardNum, dayNum, dayTxt, timerText, timerRewardNum;
  engine::Handle<engine::skeletal::SkeletonGraphic> SkeletonGraphic;
  engine::Handle<engine::Animation> Animation;

  // ---- state
  ISignInVO* currentVO = nullptr;
  std::shared_ptr<ISignInRewardVO> rewardVO;
  engine::Handle<SignInViewLogic> mlogic;
  bool isRotate = false;
  int lifeTime = 0;

  // Shows one day: the claimed face with its check mark, or the unshown face; the day label.
  void Init(ISignInVO* vo, SignInViewLogic* view);
  // Today's roll (or the claimed reward) and its reveal.
  void ShowTodayEffect();
  // Fills the reward face from `rewardVO`.
  void SetLifeTimeSHow();
  // Rewrites the amount texts ("x " and the amount).
  void SetRewardNum();
  // The day number and the day word change places in every language but Japanese.
  void UpdateDayWordOrder();
  void FrameUpdate(float deltaTime);
  // Shows the check mark with its pop; `finish` runs when the pop reaches its last step.
  void ShowGou(engine::Action finish);

  // A reward from a candidate text "type,id,num"; none when it has fewer than three numbers.
  static std::shared_ptr<ISignInRewardVO> GetISignInRewardVOByRewardContent(const std::string& text);
  // Today's reward for `row`: the claimed one when the row is claimed, else the pending roll, else a
  // new roll (stored). Each candidate scores weight (default 10) times a draw from 0 to 99 of the
  // engine's random source, one draw per candidate in written order; the highest score wins, the first
  // written on a tie. A winner that is no reward (fewer than three numbers) gives none, logged as a
  // table fault; its text is still kept, so the next opening rolls again when it has one or two pieces.
  static std::shared_ptr<ISignInRewardVO> RollTodayReward(const ISignInVO& row, SignInModel& model);

  YELVO_FIELDS(DayItemLogic, Orv::BaseViewLogic, mainGo, effect, defaultGo, gou, defalultBg, sign_tuowei, timerGo,
               mainImg, day7img_7, day7img_day, rewardNum, dayNum, dayTxt, timerText, timerRewardNum, SkeletonGraphic,
               Animation)

 private:
  void StartReveal();
  float mainImgWidth_ = 0;  // the picture's laid-out width, so that refilling never shrinks it again
};
