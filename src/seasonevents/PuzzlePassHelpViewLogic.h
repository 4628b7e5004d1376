#pragma once
// The season pass help: four illustrated steps drawn per season, with a picture of the word "complete"
// in the game's language, entering and leaving with its own clips. A layout without one of the clips
// finishes that step at once, so the touch mask never stays up.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "seasonevents/PuzzlePassHelpViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"

class PuzzlePassHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/PuzzlePass/PuzzlePassHelpView")

 public:
  static constexpr const char* kBeginClip = "PuzzlePassHelpView_begin_ani";
  static constexpr const char* kOverClip = "PuzzlePassHelpView_over_ani";

  engine::Handle<engine::Image> CompleteImg;
  engine::Handle<engine::Animation> anim;
  engine::Handle<engine::Text> buyGolderPassText, CollectCoinsText, IncreaseListanceText, GetRewardsText, ClickText;
  engine::Handle<engine::Image> puzzlePassIcon, listanceImage, getRewardImage, goldenPassImage;
  std::shared_ptr<PuzzlePassHelpViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickClose() { CloseViewAin(); }

  YELVO_FIELDS(PuzzlePassHelpViewLogic, Orv::BaseViewLogic, CompleteImg, anim, buyGolderPassText, CollectCoinsText,
               IncreaseListanceText, GetRewardsText, ClickText, puzzlePassIcon, listanceImage, getRewardImage,
               goldenPassImage)

 private:
  void SetPassPictures();
};
