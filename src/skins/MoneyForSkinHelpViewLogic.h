#pragma once
// The decoration shop's rules pop-up: five texts and a picture in the player's language, entering and
// leaving with its clips (the touch mask is up while it enters; a missing clip completes at once).
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

class MoneyForSkinHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Skins/MoneyForSkinHelpView")
  static constexpr const char* kEnterClip = "RankingHelpView_begin_ani";
  static constexpr const char* kExitClip = "RankingHelpView_over_ani";

  engine::Handle<engine::Text> lbTitle, lbGuide1, lbGuide, lbStar4, lbContinue;
  engine::Handle<engine::Image> picture;
  engine::Handle<engine::Animation> anim;

  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickClose() { CloseViewAin(); }
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  // The clip's length; below 0 when the view has no such clip.
  float ClipLength(const char* clip) const;

  YELVO_FIELDS(MoneyForSkinHelpViewLogic, Orv::BaseViewLogic, lbTitle, lbGuide1, lbGuide, lbStar4, lbContinue, picture, anim)

 private:
  void PlayClip(const char* clip, engine::Action onComplete, bool mask);
};
