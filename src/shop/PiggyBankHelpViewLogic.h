/*
 * Declares the help window, which is both the view and its own open and close animation: the view
 * system calls the overrides, and each animation must run the onComplete it is given once its clip
 * is over.
 */
#pragma once
// How the piggy bank works: coins per won level, the bank's start and capacity, and the three steps.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

// Adds nothing to the base, since the window reads its numbers from the model.
class PiggyBankHelpViewData : public Orv::ViewData {};

class PiggyBankHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Shop/PiggyBankHelpView")

 public:
  // These handles may resolve to nothing, so they are checked before use.
  engine::Handle<engine::Image> CompleteImg;
  engine::Handle<engine::Text> goldNumText, contentText, TitleText, BeatLevelsText, collectCoinText, BuySafeText, ClickText;

  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnClickCloseBtn();

  YELVO_FIELDS(PiggyBankHelpViewLogic, Orv::BaseViewLogic, CompleteImg, goldNumText, contentText, TitleText,
               BeatLevelsText, collectCoinText, BuySafeText, ClickText)
};
